// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Keys as other layouts and locales send them, and the display's menu from
// the keyboard, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <vector>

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
    QString Display() const { return qobject_cast<QLabel*>(Widget("Display"))->text(); }
    QString Label() const { return qobject_cast<QLabel*>(Widget("OperatorLabel"))->text(); }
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
    {"ShiftedSpaceAfterItPressesNothing", "focus Digit7 type 2 dead^ shift+space type 3=", "8", "="},
    {"SpaceAfterItLeavesAcUnpressed", "type 2 focus AllClear dead^ space type 3=", "8", "="},
    {"TwiceIsOnePower", "type 2 dead^ dead^ type 3=", "8", "="},
    {"OnlyTheFirstSpaceIsTaken", "type 2 focus Digit7 dead^ space space", "7", "xⁿ"},
    {"ADigitAfterItActsAsItselfAndEndsTheWait", "type 2 dead^ type 3 focus Digit1 space type =", "2147483648", "="},
    {"AfterAResult", "type 4+5=2 dead^ space type 3=", "8", "="},
};

TEST_F(Keys, DeadCircumflexIsThePowerKeyAndItsCompletingKeyPressesNothing) {
    for (const DeadKeyCase& c : kDeadKeys) {
        Open();
        ASSERT_EQ(Focus(), Widget("Off")) << c.name;
        Play(c.keys);
        EXPECT_TRUE(window_->isVisible()) << c.name << ": a key pressed Off";
        const auto* focused = qobject_cast<QPushButton*>(Focus());
        ASSERT_NE(focused, nullptr) << c.name;
        EXPECT_FALSE(focused->isDown()) << c.name;
        EXPECT_EQ(Display(), c.display) << c.name;
        EXPECT_EQ(Label(), QString::fromUtf8(c.label)) << c.name;
    }
}

// The Space or the dead key again that completed a dead key, held past the
// repeat delay: each way the server's repeats reach the button is taken up
// until the key is let go, and the next press of it is a press again.
TEST_F(Keys, AHeldCompletingKeyIsOnePress) {
    struct Event {
        QEvent::Type type;
        ulong time;
        bool repeat = false;
    };
    constexpr auto P = QEvent::KeyPress;
    constexpr auto R = QEvent::KeyRelease;
    const std::tuple<const char*, int, std::vector<Event>> cases[] = {
        // the repeats after the completing press at 1000, and the key's last release
        {"MarkedRepeats",
         Qt::Key_Space,
         {{R, 1660, true}, {P, 1660, true}, {R, 1700, true}, {P, 1700, true}, {R, 1900}}},
        // a busy program read each release before the press that came with it
        {"UnmarkedRepeats",
         Qt::Key_Space,
         {{R, 1660}, {P, 1660}, {R, 1700}, {P, 1700}, {R, 1740}, {P, 1740}, {R, 1900}}},
        // an input method handed the release back after the press
        {"ReleaseAfterItsPress", Qt::Key_Space, {{P, 1660}, {R, 1660}, {R, 1900}}},
        // detectable autorepeat: presses without releases
        {"PressesAlone", Qt::Key_Space, {{P, 1660}, {P, 1700}, {P, 1740}, {R, 1900}}},
        {"TheDeadKeyAgain",
         Qt::Key_Dead_Acute,
         {{R, 1660}, {P, 1660}, {R, 1700}, {P, 1700}, {R, 1740}, {P, 1740}, {R, 1900}}},
        {"TheDeadKeyAgainPressedAlone", Qt::Key_Dead_Acute, {{P, 1660}, {P, 1700}, {P, 1740}, {R, 1900}}},
    };
    for (const auto& [name, key, events] : cases) {
        Open();
        Play("focus Digit7");
        const auto send = [&](QEvent::Type type, ulong time, bool repeat, int sent) {
            QKeyEvent event(type, sent, Qt::NoModifier, sent == Qt::Key_Space ? 65 : 21, 0, 0,
                            sent == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
            event.setTimestamp(time);
            QApplication::sendEvent(Focus(), &event);
        };
        send(P, 500, false, Qt::Key_Dead_Acute);
        send(R, 600, false, Qt::Key_Dead_Acute);
        send(P, 1000, false, key);
        for (const Event& e : events) send(e.type, e.time, e.repeat, key);
        ASSERT_TRUE(window_->isVisible()) << name;
        EXPECT_EQ(Display(), "0") << name << ": a repeat pressed the button";
        EXPECT_FALSE(qobject_cast<QPushButton*>(Focus())->isDown()) << name;
        // Let go, the key presses the button again, no dead key waiting.
        send(P, 3000, false, Qt::Key_Space);
        send(R, 3100, false, Qt::Key_Space);
        EXPECT_EQ(Display(), "7") << name;
    }
}

// Every dead key of Qt's range, the circumflex among them, the gaps between
// them as well: the accent itself runs nothing but the circumflex's power, and
// neither the Space nor the same key again that completes it presses a button,
// also after the key was held down.
TEST_F(Keys, EveryDeadKeyAndTheKeyThatCompletesItPressNoButton) {
    const std::tuple<const char*, std::vector<const char*>, const char*> sequences[] = {
        // keys before the dead key, keys after it, the display at the end
        {"", {"space"}, "0"},
        {"", {"shift+space"}, "0"},
        {"", {"again"}, "0"},
        {"type 4+5=", {"space"}, "9"},
        {"focus Digit7", {"space", "space"}, "7"},  // only the first Space is taken
        {"focus Digit1", {"type 2"}, "2"},          // a digit acts as itself
        {"", {"held", "space"}, "0"},
        {"type 4+5=", {"held", "space"}, "9"},  // held down, then Space
    };
    for (int key = Qt::Key_Dead_Grave; key <= Qt::Key_Dead_Longsolidusoverlay; ++key) {
        for (const auto& [before, after, display] : sequences) {
            Open();
            const std::string name = QString::number(key, 16).toStdString() + " after '" + before + "'";
            Play(before);
            const std::string state = StateLine(window_->calculator());
            QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key(key), QString(), Qt::NoModifier);
            if (key != Qt::Key_Dead_Circumflex) {
                EXPECT_EQ(StateLine(window_->calculator()), state) << name;
            }
            for (const std::string word : after) {
                if (word == "again") {
                    QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key(key), QString(), Qt::NoModifier);
                } else if (word == "held") {
                    // The server's repeats while the key is held down.
                    for (int i = 0; i < 3; ++i) {
                        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                        QApplication::sendEvent(Focus(), &repeat);
                    }
                } else {
                    Play(word);
                }
            }
            ASSERT_TRUE(window_->isVisible()) << name << ": a key pressed Off";
            EXPECT_EQ(Display(), display) << name;
            EXPECT_FALSE(qobject_cast<QPushButton*>(Focus())->isDown()) << name;
        }
    }
}

// Shift+AltGr held on the key of French's dead ogonek, and Shift let go
// first, as the server sends it: the repeats come at the third level, '}',
// before the key's own release. It is still one press of the dead key.
TEST_F(Keys, AHeldDeadKeyRepeatedAtAnotherLevelIsStillOnePress) {
    constexpr quint32 kScanCode = 21;
    const auto send = [this](QEvent::Type type, int key, const QString& text, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, kScanCode, 0, 0, text, repeat);
        QApplication::sendEvent(Focus(), &event);
    };
    Play("type 4+5=");
    send(QEvent::KeyPress, Qt::Key_Dead_Ogonek, {}, false);
    send(QEvent::KeyPress, Qt::Key_Dead_Ogonek, {}, true);
    send(QEvent::KeyPress, Qt::Key_BraceRight, "}", true);
    send(QEvent::KeyRelease, Qt::Key_Equal, "=", false);
    Play("space");
    ASSERT_TRUE(window_->isVisible()) << "the Space pressed Off";
    EXPECT_EQ(Display(), "9");
}

// A repeat the platform did not mark: a busy program read the server's
// release before the press that came with it at the same moment, or an
// input method handed the release back only after that press.
TEST_F(Keys, AHeldDeadKeysRepeatReadLateIsStillOnePress) {
    const auto send = [this](QEvent::Type type, ulong time) {
        QKeyEvent event(type, Qt::Key_Dead_Acute, Qt::NoModifier, 21, 0, 0, QString());
        event.setTimestamp(time);
        QApplication::sendEvent(Focus(), &event);
    };
    // presses and releases with their times: the release read before its
    // press, and the release an input method handed back after the press
    const std::vector<std::vector<std::pair<QEvent::Type, ulong>>> orders = {
        {{QEvent::KeyPress, 1000}, {QEvent::KeyRelease, 1660}, {QEvent::KeyPress, 1660}, {QEvent::KeyRelease, 1800}},
        {{QEvent::KeyPress, 1000}, {QEvent::KeyPress, 1660}, {QEvent::KeyRelease, 1660}, {QEvent::KeyRelease, 1800}},
    };
    for (const auto& order : orders) {
        Open();
        Play("type 4+5=");
        for (const auto& [type, time] : order) send(type, time);
        Play("space");
        ASSERT_TRUE(window_->isVisible()) << "the Space pressed Off, order " << &order - orders.data();
        EXPECT_EQ(Display(), "9");
    }
}

// What Compose or an input method commits acts as the one character it
// forms; what it is still forming does nothing.
TEST_F(Keys, CommittedCharactersActAsTyped) {
    const auto commit = [this](const QString& text, const QString& preedit = {}) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(text);
        QApplication::sendEvent(Focus(), &event);
    };
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        // keys, committed, keys, display
        {"type 8", "÷", "type 2=", "4"},
        {"type 6", "×", "type 7=", "42"},
        {"type 2", "^", "type 3=", "8"},  // a dead circumflex and Space
        {"focus Sine type 4", "", "", "4"},
        {"focus Digit5 type 4", "´", "type 2", "42"},  // an accent alone runs nothing and presses nothing
    };
    for (const auto& [before, committed, after, display] : cases) {
        Open();
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(Focus(), &query);
        // Only on X11, where dead keys are told apart before the input method sees them.
        EXPECT_EQ(query.value(Qt::ImEnabled).toBool(), QGuiApplication::platformName() == "xcb");
        Play(before);
        commit(QString::fromUtf8(committed), QStringLiteral("·"));
        Play(after);
        EXPECT_EQ(Display(), display) << before << " " << committed;
        EXPECT_FALSE(qobject_cast<QPushButton*>(Focus())->isDown());
    }
}

// A key pressed and let go with the text a layout gives it, on that key
// code; the offscreen platform has no keymap of its own, so the Latin
// layout is the US one.
void TypeOnKey(const QString& text, quint32 scanCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const int key = text.isEmpty() ? 0 : int(QChar::toUpper(text.toUcs4().front()));
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

struct LayoutKeyCase {
    const char* name;
    // Each step a key script (scan code 0) or a character typed on a key code.
    std::vector<std::pair<const char*, quint32>> steps;
    const char* display;
    const char* label;
    const char* modes = "Deg";
};

// Letters, vowel signs, tone marks, digits and signs of other scripts act as
// their key on the US layout; a digit of any script is its digit; what the
// key map knows, Latin letters and the signs of no script keep themselves.
const LayoutKeyCase kLayoutKeys[] = {
    {"RussianOnS", {{"ы", 39}, {"type 90=", 0}}, "1", "="},
    {"GreekOnS", {{"σ", 39}, {"type 90=", 0}}, "1", "="},
    {"HebrewOnS", {{"ד", 39}}, "0", "sin"},
    {"ArabicOnS", {{"س", 39}}, "0", "sin"},
    {"CyrillicOnL", {{"д", 46}}, "0", "log"},
    {"CyrillicOnTheKeyOfSemicolonIsNothing", {{"type 7", 0}, {"ж", 47}}, "7", ""},
    {"NoKeyKnownIsNothing", {{"type 7", 0}, {"ы", 0}}, "7", ""},
    {"ThaiLetterOnS", {{"ห", 39}}, "0", "sin"},
    {"ThaiVowelSignOnN", {{"ื", 57}, {"type 1=", 0}}, "0", "="},
    {"ThaiToneMarkOnH", {{"้", 43}}, "0", "", "Deg Hyp"},
    {"ThaiVowelSignOnB", {{"type 25", 0}, {"ิ", 56}}, "2", ""},
    {"ThaiMainRowTypesDigits",
     {{"ๅ", 10}, {"ภ", 13}, {"ถ", 14}, {"ุ", 15}, {"ึ", 16}, {"ค", 17}, {"ต", 18}, {"จ", 19}},
     "14567890",
     ""},
    {"ThaiKeyOfEqualIsEqual", {{"type 2+3", 0}, {"ช", 21}}, "5", "="},
    {"ThaiKeyOfMinusIsMinus", {{"type 9", 0}, {"ข", 20}, {"type 2=", 0}}, "7", "="},
    {"ThaiSlashAndMinusStayDivideAndMinus",
     {{"type 8", 0}, {"/", 11}, {"type 2", 0}, {"-", 12}, {"type 1=", 0}},
     "3",
     "="},
    {"ThaiDigitOnAShiftedKeyIsItsDigit", {{"๑", 11}, {"๒", 12}}, "12", ""},
    {"DevanagariSignOnS", {{"े", 39}, {"type 30=", 0}}, "0.5", "="},
    {"DevanagariSignOnT", {{"ू", 28}, {"type 45=", 0}}, "1", "="},
    {"DevanagariSignOnA", {{"ो", 38}}, "0", "│x│"},
    {"DevanagariSignOnF", {{"type 3", 0}, {"ि", 41}}, "6", ""},
    {"DevanagariSignOnR", {{"ी", 27}}, "0", "", "Rad"},
    {"DevanagariDigits", {{"१", 10}, {"२", 11}}, "12", ""},
    {"BengaliSignOnC", {{"ে", 54}, {"type 60=", 0}}, "0.5", "="},
    {"BengaliSignOnH", {{"া", 43}}, "0", "", "Deg Hyp"},
    {"BengaliDigits", {{"১", 10}, {"০", 19}}, "10", ""},
    {"LaoSignOnA", {{"ັ", 38}}, "0", "│x│"},
    {"LaoToneMarkOnH", {{"້", 43}}, "0", "", "Deg Hyp"},
    {"KhmerSignOnI", {{"ិ", 31}}, "0", "", "Deg Inv"},
    {"KhmerSignOnO", {{"type 4", 0}, {"ោ", 32}}, "0.25", ""},
    {"KhmerDigits", {{"៣", 12}, {"៧", 16}}, "37", ""},
    {"ArabicMarkOfNoScriptOnI", {{"ّ", 31}}, "0", "", "Deg Inv"},  // Afghan's Shift+I
    {"VietnameseToneMarkOnTheKeyOf5", {{"̀", 14}}, "5", ""},       // a combining mark of a Latin layout
    {"NepaliJoinerOnTheKeyOfEqual", {{"type 2+3", 0}, {"\u200d", 21}}, "5", "="},
    {"EthiopicNumberOnTheKeyOf1", {{"፩", 10}}, "1", ""},  // a number, but no decimal digit
    {"ArabicIndicDigit", {{"٣", 12}}, "3", ""},
    {"FrenchLatinLetterIsItself", {{"type 7", 0}, {"é", 11}}, "7", ""},
    {"GermanSignOfNoScriptIsItself", {{"type 7", 0}, {"§", 12}}, "7", ""},
    {"RussianNumeroSignIsItself", {{"type 7", 0}, {"№", 12}}, "7", ""},
    {"SignsOfTheMapKeepTheirMeaning", {{"type 6", 0}, {"×", 53}, {"type 7=", 0}}, "42", "="},
};

TEST_F(Keys, KeysOfOtherScriptsActAsTheirKeyOnALatinLayout) {
    for (const LayoutKeyCase& c : kLayoutKeys) {
        Open();
        for (const auto& [text, scanCode] : c.steps) {
            if (scanCode == 0 && std::string_view(text).starts_with("type ")) {
                Play(text);
            } else {
                TypeOnKey(QString::fromUtf8(text), scanCode);
            }
        }
        const testing::State state = testing::ParseState(StateLine(window_->calculator()));
        EXPECT_EQ(state.display, c.display) << c.name;
        EXPECT_EQ(state.label, c.label) << c.name;
        EXPECT_EQ(state.modes, c.modes) << c.name;
        EXPECT_FALSE(qobject_cast<QPushButton*>(Focus())->isDown()) << c.name;
    }
}

// Ctrl+C copies and Ctrl+V pastes by the keys of C and V, whatever the
// layout types there: a Cyrillic letter, a Bengali or Thai vowel sign.
TEST_F(Keys, CopyAndPasteByTheKeysOfCAndVOnEveryScript) {
    const std::tuple<const char*, const char*, const char*> keys[] = {
        {"С", "М", "Russian"}, {"ে", "র", "Bengali"}, {"แ", "อ", "Thai"}};
    for (const auto& [c, v, layout] : keys) {
        Open();
        Play("type 42");
        QGuiApplication::clipboard()->clear();
        TypeOnKey(QString::fromUtf8(c), 54, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "42") << layout;
        EXPECT_EQ(Display(), "42") << layout;
        // Pasted as digits typed onto the display.
        QGuiApplication::clipboard()->setText(QStringLiteral("17"));
        TypeOnKey(QString::fromUtf8(v), 55, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Display() == "4217"; }, 2000))
            << layout << ": " << Display().toStdString();
    }
}

TEST_F(Keys, MovingTheFocusEndsTheWaitForTheCompletingKey) {
    Play("focus Digit7 dead^ Digit4 space");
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
        EXPECT_EQ(Widget("Point")->toolTip(), tip) << locale;
        // The display keeps its point, and the keypad's key is the point everywhere.
        Play("AllClear type 7");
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
        Play("type 42+7");
        QTest::keyClick(Focus(), key, modifiers);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << key;
        EXPECT_EQ(menu->actions(), Widget("Display")->actions());
        // Just below the display's left end.
        const QPoint below = Widget("Display")->mapToGlobal(QPoint(0, Widget("Display")->height()));
        EXPECT_LE((menu->pos() - below).manhattanLength(), 2) << key;
    }
}

TEST_F(Keys, EscapeFromTheMenuGivesTheFocusBackWithTheStateUntouched) {
    for (const auto& [key, modifiers] : kMenuKeys) {
        Open();
        Play("type 42+ Digit7");  // the click leaves the focus on 7
        ASSERT_EQ(Focus(), Widget("Digit7"));
        const std::string before = StateLine(window_->calculator());
        QTest::keyClick(Focus(), key, modifiers);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << key;
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
        EXPECT_EQ(Focus(), Widget("Digit7")) << key;
        EXPECT_EQ(StateLine(window_->calculator()), before) << key;
    }
}

TEST_F(Keys, F10AloneOrEscapeWithoutAMenuDoesNothing) {
    Play("type 42+7");
    QTest::keyClick(Focus(), Qt::Key_F10);
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Display(), "7");
}

TEST_F(Keys, CopyFromTheMenuByKeyboard) {
    Play("type 42/8= focus Sine");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Focus(), Qt::Key_Menu);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5.25");
    EXPECT_EQ(Focus(), Widget("Sine"));
    EXPECT_EQ(Label(), "=");  // the Return went to the menu, not to the map or the button
}

TEST_F(Keys, AKeyboardMenuRequestOfThePlatformOpensOneMenu) {
    Widget("Digit5")->setFocus();
    // X11 sends this beside the Menu key itself.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), Focus()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Focus(), &request);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(Widget("Digit5"), Qt::Key_Menu);
    QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(5, 5), Widget("Digit5")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Widget("Digit5"), &again);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    EXPECT_EQ(window_->findChildren<QMenu*>().size(), 1);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_EQ(Focus(), Widget("Digit5"));
}

}  // namespace
}  // namespace quarnel
