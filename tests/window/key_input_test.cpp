// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Keys as other layouts and locales send them, and the display's menu from
// the keyboard, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "controls/script.h"
#include "window/calculator_window.h"
#include "window/shown_window.h"

namespace quarnel {
namespace {

class Keys : public testing::ShownWindow {
protected:
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        ShownWindow::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    QWidget* Focus() const { return QApplication::focusWidget(); }
    QString Display() const { return qobject_cast<QLabel*>(Widget("LOut"))->text(); }
    QString Label() const { return qobject_cast<QLabel*>(Widget("LOperator"))->text(); }
};

struct DeadKeyCase {
    const char* name;
    const char* keys;
    const char* display;
    const char* label;
};

// The keys a German or French layout sends while a push button has the focus.
const DeadKeyCase kDeadKeys[] = {
    {"PowerByTheDeadKey", "type 2 dead^ type 3=", "8", "="},
    {"SpaceAfterItLeavesOffUnpressed", "dead^ space", "0", "xⁿ"},
    {"ShiftedSpaceAfterItPressesNothing", "focus C7 type 2 dead^ shift+space type 3=", "8", "="},
    {"SpaceAfterItLeavesAcUnpressed", "type 2 focus CClearAll dead^ space type 3=", "8", "="},
    {"TwiceIsOnePower", "type 2 dead^ dead^ type 3=", "8", "="},
    {"OnlyTheFirstSpaceIsTaken", "type 2 focus C7 dead^ space space", "7", "xⁿ"},
    {"ADigitAfterItActsAsItselfAndEndsTheWait", "type 2 dead^ type 3 focus C1 space type =", "2147483648", "="},
    {"AfterAResult", "type 4+5=2 dead^ space type 3=", "8", "="},
};

TEST_F(Keys, DeadCircumflexIsThePowerKeyAndItsCompletingKeyPressesNothing) {
    for (const DeadKeyCase& c : kDeadKeys) {
        Open();
        ASSERT_EQ(Focus(), Widget("COff")) << c.name;
        Play(c.keys);
        EXPECT_TRUE(window_->isVisible()) << c.name << ": a key pressed Off";
        const auto* focused = qobject_cast<QPushButton*>(Focus());
        ASSERT_NE(focused, nullptr) << c.name;
        EXPECT_FALSE(focused->isDown()) << c.name;
        EXPECT_EQ(Display(), c.display) << c.name;
        EXPECT_EQ(Label(), QString::fromUtf8(c.label)) << c.name;
    }
}

TEST_F(Keys, HeldSpaceAfterTheDeadKeyPressesNothing) {
    Play("focus C7 dead^");
    QTest::sendKeyEvent(QTest::Press, Focus(), Qt::Key_Space, QString(" "), Qt::NoModifier);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(Focus(), &repeatRelease);
        QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(Focus(), &repeatPress);
    }
    QTest::sendKeyEvent(QTest::Release, Focus(), Qt::Key_Space, QString(" "), Qt::NoModifier);
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Label(), "xⁿ");
}

// A dead acute forms nothing here, and the Space after it presses the button.
TEST_F(Keys, OtherDeadKeysStayAsTheyWere) {
    Play("focus C7 dead^ space");
    QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
    EXPECT_EQ(Label(), "xⁿ");
    Play("space");
    EXPECT_EQ(Display(), "7");
}

TEST_F(Keys, MovingTheFocusEndsTheWaitForTheCompletingKey) {
    Play("focus C7 dead^ C4 space");
    EXPECT_EQ(Display(), "44");
}

TEST_F(Keys, CommaIsThePointWhereTheLocaleWritesADecimalComma) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de_DE", "1.5", "Point [., Comma]"},
        {"fr_FR", "1.5", "Point [., Comma]"},
        {"en_US", "15", "Point [.]"},
    };
    for (const auto& [locale, display, tip] : cases) {
        QLocale::setDefault(QLocale(locale));
        Open();
        Play("type 1,5");
        EXPECT_EQ(Display(), display) << locale;
        EXPECT_EQ(Widget("CDot")->toolTip(), tip) << locale;
        // The display keeps its point, and the keypad's key is the point everywhere.
        Play("CClearAll type 7");
        QTest::keyClick(Focus(), Qt::Key_Comma, Qt::KeypadModifier);
        Play("type 2");
        EXPECT_EQ(Display(), "7.2") << locale;
    }
}

constexpr std::pair<Qt::Key, Qt::KeyboardModifier> kMenuKeys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                                  {Qt::Key_F10, Qt::ShiftModifier}};

TEST_F(Keys, EitherMenuKeyOpensTheDisplaysMenuBelowIt) {
    for (const auto& [key, modifiers] : kMenuKeys) {
        Open();
        Click("C4 C2 CAdd C7");
        QTest::keyClick(Focus(), key, modifiers);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << key;
        EXPECT_EQ(menu->actions(), Widget("LOut")->actions());
        // Just below the display's left end.
        const QPoint below = Widget("LOut")->mapToGlobal(QPoint(0, Widget("LOut")->height()));
        EXPECT_LE((menu->pos() - below).manhattanLength(), 2) << key;
    }
}

TEST_F(Keys, EscapeFromTheMenuGivesTheFocusBackWithTheStateUntouched) {
    for (const auto& [key, modifiers] : kMenuKeys) {
        Open();
        Click("C4 C2 CAdd C7");
        ASSERT_EQ(Focus(), Widget("C7"));
        const std::string before = StateLine(window_->calculator());
        QTest::keyClick(Focus(), key, modifiers);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << key;
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
        EXPECT_EQ(Focus(), Widget("C7")) << key;
        EXPECT_EQ(StateLine(window_->calculator()), before) << key;
    }
}

TEST_F(Keys, F10AloneOrEscapeWithoutAMenuDoesNothing) {
    Click("C4 C2 CAdd C7");
    QTest::keyClick(Focus(), Qt::Key_F10);
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Display(), "7");
}

TEST_F(Keys, CopyFromTheMenuByKeyboard) {
    Click("C4 C2 CDivide C8 CEqual");
    Widget("CSine")->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Focus(), Qt::Key_Menu);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5.25");
    EXPECT_EQ(Focus(), Widget("CSine"));
    EXPECT_EQ(Label(), "=");  // the Return went to the menu, not to the map or the button
}

TEST_F(Keys, AKeyboardMenuRequestOfThePlatformOpensOneMenu) {
    Widget("C5")->setFocus();
    // X11 sends this beside the Menu key itself.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), Focus()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Focus(), &request);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(Widget("C5"), Qt::Key_Menu);
    QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(5, 5), Widget("C5")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Widget("C5"), &again);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    EXPECT_EQ(window_->findChildren<QMenu*>().size(), 1);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_EQ(Focus(), Widget("C5"));
}

}  // namespace
}  // namespace quarnel
