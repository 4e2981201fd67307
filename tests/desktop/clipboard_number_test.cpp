// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Clipboard texts pasted into the real window with Ctrl+V, Shift+Insert and
// the display's menu, on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "controls/paste_text.h"
#include "controls/script.h"
#include "window/calculator_window.h"
#include "window/shown_window.h"

namespace quarnel {
namespace {

// Drives a shown calculator window by clicks, fills the clipboard, pastes with a key or the menu,
// and compares what the display holds afterwards. The table test covers how texts are read under
// several locales; the other tests cover Quarnel's own copies, the length bound and the other ways
// to paste. Key presses go to whichever widget has the focus, since clicks may have moved it. The
// default locale decides how separators are read and belongs to the whole process, so each test
// sets it before pasting and the teardown restores the system's.
class Paste : public testing::ShownWindow {
protected:
    void TearDown() override {
        ShownWindow::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    QString Display() const { return qobject_cast<QLabel*>(window_->control("Display"))->text(); }
    // Parses the state line into a State, which lets one comparison cover flags, label and
    // accumulator along with the display.
    testing::State Now() const { return testing::ParseState(StateLine(window_->calculator())); }
    // The match is on the exact text; without one the result is null, so callers check it before
    // triggering.
    QAction* MenuAction(const QString& text) const {
        for (QAction* action : window_->control("Display")->actions()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }
};

struct ClipboardCase {
    const char* locale;
    const char* before;    // clicks
    const char* text;      // "_" stands for the locale's group separator
    const char* after;     // clicks
    // Members a row doesn't name keep State's own defaults.
    testing::State state;  // afterwards
};

// Every row through Ctrl+V; the examples first.
const ClipboardCase kClipboard[] = {
    {"en_US", "", "12.5", "", (testing::State{.display = "12.5", .flags = "HasPoint"})},
    {"en_US", "", "  -3.5e2 ", "", (testing::State{.display = "-3.5E+002", .flags = "HasPoint ExponentMode"})},
    {"en_US", "Digit4", "abc", "", (testing::State{.display = "4"})},
    {"en_US", "Digit1 Digit2 Point Digit5 Add", "2", "Equals",
     (testing::State{.display = "14.5", .label = "=", .flags = "StartNew", .accumulator = "14.5", .pending = "="})},
    {"en_US", "", "1_234_567.25\n", "", (testing::State{.display = "1234567.25", .flags = "HasPoint"})},
    {"en_US", "", "12345678901234567890", "", (testing::State{.display = "123456789012345", .flags = "DisplayFull"})},
    {"en_US", "", "1e294", "", (testing::State{.font = "Terminal 13.5"})},
    {"en_US", "Sine", "30", "Equals",
     (testing::State{.display = "0.5", .label = "=", .flags = "StartNew", .accumulator = "0.5", .pending = "="})},
    {"en_US", "Digit1 Divide Digit0 Equals", "5", "",
     (testing::State{.display = "- E -", .flags = "ErrorState ExponentMode", .accumulator = "1", .pending = "÷"})},
    {"de_DE", "", "-1_234,5", "", (testing::State{.display = "-1234.5", .flags = "HasPoint"})},
    {"de_DE", "", "0.75", "", (testing::State{.display = "0.75", .flags = "HasPoint"})},
    {"fr_FR", "", "1_234,5", "", (testing::State{.display = "1234.5", .flags = "HasPoint"})},
    {"fr_FR", "", "1,234.5", "", (testing::State{.display = "1234.5", .flags = "HasPoint"})},
    {"fr_FR", "", "\u00A0-1 234\u202F567,5 ", "", (testing::State{.display = "-1234567.5", .flags = "HasPoint"})},
    {"en_US", "", "3,14", "", (testing::State{.font = "Terminal 13.5"})},
    {"en_US", "", ",5", "", (testing::State{.font = "Terminal 13.5"})},
    {"en_US", "", "1,234,567", "", (testing::State{.display = "1234567"})},
    {"de_DE", "", "1.234", "", (testing::State{.font = "Terminal 13.5"})},
    {"de_DE", "", "1.234,5", "", (testing::State{.display = "1234.5", .flags = "HasPoint"})},
    {"de_DE", "", "12.5", "", (testing::State{.display = "12.5", .flags = "HasPoint"})},
    {"de_DE", "", "1.234.567", "", (testing::State{.display = "1234567"})},
    {"de_CH", "", "1'234.5", "", (testing::State{.display = "1234.5", .flags = "HasPoint"})},
    {"sv_SE", "", "\u22122,5", "", (testing::State{.display = "-2.5", .flags = "HasPoint"})},
};

TEST_F(Paste, CtrlVEntersTheClipboardAsTyped) {
    for (const ClipboardCase& c : kClipboard) {
        Open();
        QLocale::setDefault(QLocale(c.locale));
        QString text = QString::fromUtf8(c.text);
        // The separator comes from the locale just set: "-1_234,5" becomes "-1.234,5" under de_DE,
        // and the fr_FR row needn't know which space Qt uses there.
        text.replace('_', QLocale().groupSeparator());
        Click(c.before);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        // Acts on the pasted number as on a typed one: 12.5, Add, a pasted 2 and Equals give 14.5.
        Click(c.after);
        EXPECT_EQ(Now(), c.state) << c.locale << " | " << c.before << " | \"" << text.toStdString() << "\"";
        // The state above comes from the calculator, so the label on screen is compared with it
        // separately.
        EXPECT_EQ(Display().toStdString(), window_->calculator().Display());
    }
}

// Quarnel's own Copy reads back as it showed, even where the locale would
// read the same text from elsewhere as a thousand and more.
TEST_F(Paste, OwnCopyPastesAsItShowedUnderAnyLocale) {
    QLocale::setDefault(QLocale("de_DE"));
    Click("Digit1 Point Digit2 Digit3 Digit4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // The copy keeps the point although de_DE writes a decimal comma.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.234");
    Click("AllClear");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Display(), "1.234");
    // The same text from another program is refused.
    Click("AllClear");
    // Set by the test, this text replaces Quarnel's own copy on the clipboard; the characters are
    // the same, so only their origin can make the difference.
    QGuiApplication::clipboard()->setText("1.234");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Display(), "0");
}

TEST_F(Paste, AClipboardBeyondTheBoundChangesNothing) {
    QLocale::setDefault(QLocale("en_US"));
    Click("Digit4");
    // One character too many refuses the whole text; it is not cut to the bound, or ones would
    // follow the 4.
    QGuiApplication::clipboard()->setText(QString(static_cast<qsizetype>(kLongestPaste) + 1, '1'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Display(), "4");
    QGuiApplication::clipboard()->setText(QString(static_cast<qsizetype>(kLongestPaste), '1'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // A text of exactly the bound is taken and continues the entry: the 4 and fourteen ones fill
    // the display's 15 digits, and the remaining ones are dropped.
    EXPECT_EQ(Display(), "411111111111111");
}

TEST_F(Paste, ShiftInsertTheMenuAndAModeControlPasteToo) {
    QLocale::setDefault(QLocale("en_US"));
    QGuiApplication::clipboard()->setText("42");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Display(), "42");
    Click("Add");
    QGuiApplication::clipboard()->setText("-0.5");
    ASSERT_NE(MenuAction("Paste"), nullptr);
    MenuAction("Paste")->trigger();
    EXPECT_EQ(Display(), "-0.5");
    Click("Inverse");  // keys reach no key map here, but paste works wherever the focus is
    QGuiApplication::clipboard()->setText("7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // The entry is still open after Inverse, so the 7 is appended to -0.5 instead of starting a
    // new number.
    EXPECT_EQ(Display(), "-0.57");
    Click("Equals");
    // 42 from the first paste plus -0.57: the pasted minus became the number's sign and left the
    // pending Add alone.
    EXPECT_EQ(Display(), "41.43");
    // The menu holds Copy, then Paste.
    const QList<QAction*> actions = window_->control("Display")->actions();
    // Stops the test on any other count, as the indexing below needs both entries.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Copy");
    EXPECT_EQ(actions[1], MenuAction("Paste"));
}

}  // namespace
}  // namespace quarnel
