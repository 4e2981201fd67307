// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Keys and clicks that wait in the queue while π or RAN repaints the label:
// they run after the operation, in their order, never inside it.
#include "window/input_deferral.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/script.h"
#include "window/shown_window.h"

namespace quarnel {
namespace {

class TypedAhead : public testing::ShownWindow {
protected:
    static Qt::Key KeyOf(char c) { return static_cast<Qt::Key>(QChar(c).toUpper().unicode()); }
    // A script's keys and clicks faster than the window reads them: queued,
    // the keys for the focused button.
    void Post(std::string_view script) {
        for (const std::string& command : testing::Commands(script)) {
            if (!command.starts_with("type ")) {
                PostClick(command);
                continue;
            }
            for (const char c : command.substr(5)) {
                QWidget* to = QApplication::focusWidget();
                QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, KeyOf(c), Qt::NoModifier, QString(c)));
                QCoreApplication::postEvent(to,
                                            new QKeyEvent(QEvent::KeyRelease, KeyOf(c), Qt::NoModifier, QString(c)));
            }
        }
    }
    void PostClick(std::string_view name) {
        QWidget* button = Widget(name);
        const QPointF at = QRectF(button->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(
                button, new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier));
        }
    }
    std::string State() {
        // Input held back during a repaint is posted again from inside that
        // round, so it takes a round of its own, and may defer once more.
        for (int round = 0; round < 8; ++round) QCoreApplication::processEvents();
        return StateLine(window_->calculator());
    }
};

struct Case {
    const char* name;
    const char* before;   // clicks that set the scene
    const char* queued;   // keys and clicks waiting before the trigger
    const char* trigger;  // the click that repaints, or empty when the first queued key is the trigger
};

TEST_F(TypedAhead, QueuedInputRunsAfterThePiAndRandomKeysInItsOrder) {
    const Case cases[] = {
        {"digit after π", "", "type 5", "Pi"},
        {"sum after RAN", "", "type 5+2=", "Random"},
        {"equals after 2 + π", "Digit2 Add", "type =", "Pi"},
        {"RAN after π", "", "type #5*3=", "Pi"},
        {"p then 5, both typed ahead", "", "type p5", ""},
        {"# then digits, both typed ahead", "", "type #42", ""},
        {"a click after π", "", "Digit7", "Pi"},
    };
    for (const Case& c : cases) {
        // Queued: the keys wait while the trigger runs.
        Click(std::string("AllClear ") + c.before);
        Post(c.queued);
        if (*c.trigger) Click(c.trigger);
        const std::string queuedState = State();
        // One by one: the trigger, then each key once the last has run.
        Click(std::string("AllClear ") + c.before);
        if (*c.trigger) Click(c.trigger);
        Play(c.queued);
        const std::string oneByOne = State();
        EXPECT_EQ(queuedState, oneByOne) << c.name;
        EXPECT_NE(queuedState.substr(0, queuedState.find('\t')), "3.1415926535897932") << c.name;
    }
}

// Records, for each paint of the operator label, its text and the display text then.
class LabelPaints : public QObject {
public:
    LabelPaints(QWidget* label, CalculatorWindow& window) : label_(label), window_(window) {
        label->installEventFilter(this);
    }
    std::vector<std::pair<QString, std::string>> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint) {
            seen.emplace_back(static_cast<QLabel*>(label_)->text(), window_.calculator().Display());
        }
        return false;
    }

private:
    QWidget* label_;
    CalculatorWindow& window_;
};

TEST_F(TypedAhead, TheMarkerIsPaintedBeforeTheDisplayChanges) {
    for (const auto& [key, marker] : {std::pair{"Pi", "π ="}, {"Random", "RAN#"}}) {
        Click("AllClear Digit2");
        QCoreApplication::processEvents();
        LabelPaints paints(Widget("OperatorLabel"), *window_);
        Click(key);
        ASSERT_FALSE(paints.seen.empty()) << key;
        EXPECT_EQ(paints.seen.front(), std::pair(QString::fromUtf8(marker), std::string("2"))) << key;
    }
}

// Records the kinds of event it is given, among those it is asked to watch.
class EventRecorder : public QWidget {
public:
    explicit EventRecorder(std::vector<QEvent::Type> watched) : watched_(std::move(watched)) {
        setMouseTracking(true);  // else moves without a button never reach it
    }
    std::vector<QEvent::Type> seen;

protected:
    bool event(QEvent* event) override {
        if (std::ranges::find(watched_, event->type()) != watched_.end()) seen.push_back(event->type());
        return QWidget::event(event);
    }

private:
    std::vector<QEvent::Type> watched_;
};

// Every kind of input waiting for a widget: none of it runs while the
// deferral holds, other events do, and the input follows in its order.
TEST(InputDeferral, HoldsEveryKindOfInputAndPostsItAgainInItsOrder) {
    const QPointF at(4, 4);
    auto* commit = new QInputMethodEvent;
    commit->setCommitString(QStringLiteral("5"));
    const std::vector<QEvent*> input = {
        new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")),
        new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")),
        new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier),
        new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier),
        new QMouseEvent(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier),
        new QMouseEvent(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier),
        new QWheelEvent(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false),
        new QContextMenuEvent(QContextMenuEvent::Mouse, at.toPoint(), at.toPoint()),
        commit,
    };
    std::vector<QEvent::Type> types;
    for (const QEvent* event : input) types.push_back(event->type());
    std::vector<QEvent::Type> watched = types;
    watched.push_back(QEvent::User);
    EventRecorder widget(watched);
    for (QEvent* event : input) QCoreApplication::postEvent(&widget, event);
    QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
    {
        const InputDeferral deferral;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        EXPECT_EQ(widget.seen, std::vector{QEvent::User});
    }
    QCoreApplication::processEvents();
    types.insert(types.begin(), QEvent::User);
    EXPECT_EQ(widget.seen, types);
}

}  // namespace
}  // namespace quarnel
