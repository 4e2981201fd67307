// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A seeded random walk of clicks and key presses over the real window,
// with focus moving between push buttons and mode controls. After every step
// the window must show exactly the engine's state, and the event must have
// reached its widget. QUARNEL_STRESS_STEPS sets the length (100000).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "controls/controls.h"
#include "controls/glyphs.h"
#include "controls/position_file.h"
#include "support/invariants.h"
#include "support/scratch_folder.h"
#include "window/calculator_window.h"

namespace quarnel {
namespace {

// Counts the key presses each widget receives.
class KeyCounter : public QObject {
public:
    // Keyed by the receiving object, so a press that a widget ignores and Qt hands on to its
    // parent is counted under each of them separately.
    std::map<QObject*, int> presses;

protected:
    // Installed on the application, it sees an event before the watched object does. Returning
    // false lets the event go on to that object, so counting changes nothing in the walk.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses[watched];
        return false;
    }
};

// Unset gives 100000. Text that is no number gives 0 through atol, and the walk then takes no step
// at all.
long StepsWanted() {
    const char* steps = std::getenv("QUARNEL_STRESS_STEPS");
    return steps ? std::atol(steps) : 100000;
}

// Every control the walk clicks, each button's clicks counted in `clicks`.
std::vector<QWidget*> ClickTargets(CalculatorWindow& window, int& clicks) {
    std::vector<QWidget*> targets;
    for (const Control& c : Controls()) {
        QWidget* widget = window.control(c.name);
        if (ClosesWindow(c)) continue;  // Off would end the walk
        targets.push_back(widget);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The lambda keeps a reference, so the caller's counter must still exist whenever a
            // button of this window is clicked.
            QObject::connect(button, &QAbstractButton::clicked, &window, [&clicks] { ++clicks; });
        }
    }
    return targets;
}

TEST(Stress, WindowShowsTheEngineStateAfterEveryClickAndKey) {
    const testing::ScratchFolder scratch("stress");
    CalculatorWindow window(scratch.File(kPositionFileName));
    window.show();
    // Without an active window there is no focus widget, and the key steps below would have
    // nowhere to send their keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    int clicks = 0;
    const std::vector<QWidget*> targets = ClickTargets(window, clicks);
    KeyCounter counter;
    qApp->installEventFilter(&counter);

    const auto* display = qobject_cast<QLabel*>(window.control("Display"));
    const auto* label = qobject_cast<QLabel*>(window.control("OperatorLabel"));
    const QWidget* off = window.control("Off");
    const Calculator& engine = window.calculator();
    testing::InvariantChecker invariants;
    // The fixed seed makes the walk repeatable: the step number in a failure message leads to the
    // same step again.
    std::mt19937 random(4711);
    const std::string keys = "0123456789.+-*/=^%#&cCsStTiIdDrRlLnNeEfFaApPoOhHbBxX !?";
    const long steps = StepsWanted();
    long keyPresses = 0;
    for (long step = 0; step < steps; ++step) {
        // Out of 100 values, 0 to 44 click a control, 45 to 51 press Tab, 52 to 54 press Backspace
        // and 55 to 99 type a character from the list.
        const int choice = static_cast<int>(random() % 100);
        QWidget* focus = QApplication::focusWidget();
        if (choice < 45) {
            QWidget* target = targets[random() % targets.size()];
            // Read afresh at each click, since Space typed on a focused button also raises the
            // count between mouse clicks.
            const int before = clicks;
            QTest::mouseClick(target, Qt::LeftButton);
            // The targets include controls that are not buttons; a click on one of those must
            // leave the count alone.
            const bool button = qobject_cast<QAbstractButton*>(target) != nullptr;
            ASSERT_EQ(clicks, before + (button ? 1 : 0)) << "click lost at step " << step;
        } else if (choice < 52) {
            QTest::keyClick(focus, Qt::Key_Tab);
            // A second Tab moves the focus past Off, so that later keys do not land there.
            if (QApplication::focusWidget() == off) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            // Indexing the map enters 0 for a widget that has had no key yet.
            const int before = counter.presses[focus];
            if (choice < 55) {
                QTest::keyClick(focus, Qt::Key_Backspace);
            } else {
                char key = keys[random() % keys.size()];
                if (key == ' ' && focus == off) key = '!';  // Space would press Off
                QTest::keyClick(focus, key);
            }
            ++keyPresses;
            ASSERT_EQ(counter.presses[focus], before + 1) << "key lost at step " << step;
        }
        ASSERT_EQ(display->text().toStdString(), Cp437ToUtf8(engine.Display())) << "step " << step;
        const OperatorLabel& shown = engine.Label();
        ASSERT_EQ(label->text().toStdString(), GlyphsToUtf8(shown.text, shown.fontName)) << "step " << step;
        ASSERT_EQ(label->font().family().toStdString(), shown.fontName) << "step " << step;
        // The engine's size is scaled by 4/3 to pixels and rounded: 9 gives 12.
        ASSERT_EQ(label->font().pixelSize(), std::lround(shown.fontSize * 4 / 3)) << "step " << step;
        const std::string fault = invariants.Check(engine);
        ASSERT_EQ(fault, "") << "step " << step;
    }
    qApp->removeEventFilter(&counter);
    // The key total leaves out the Tab presses, which are not counted as keys.
    std::cout << "window stress: " << steps << " steps, " << clicks << " button clicks, " << keyPresses
              << " key presses\n";
}

}  // namespace
}  // namespace quarnel
