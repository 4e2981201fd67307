// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The real window on the offscreen platform, driven by clicks and keys.
#include "window/calculator_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "controls/controls.h"
#include "controls/position_file.h"
#include "controls/twips.h"
#include "driver/script_session.h"
#include "window/shown_window.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;

// Each test opens the window itself, once it has set up the position file.
class Window : public testing::ShownWindow {
protected:
    // Replaces the base set-up with nothing, so window_ has no window to offer until Open runs.
    // Widget, Display and Label all go through window_, so a test calls Open before it uses them.
    void SetUp() override {}

    // Hides the base class's Open and adds the wait for focus. Key events in these tests go to
    // QApplication::focusWidget(), which is null while no window of the program is active.
    CalculatorWindow& Open() {
        ShownWindow::Open();
        window_->activateWindow();
        // EXPECT and not ASSERT, since ASSERT returns without a value and so does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        return *window_;
    }

    // Hides the base's Widget to give the control its own type, which the tests need for text(),
    // isChecked() and alignment(). Without a type argument it is a plain QWidget, enough for
    // geometry, font and focus.
    template <typename T = QWidget>
    T* Widget(std::string_view name) {
        // The cast yields null when the control is of another class than T, so the check below
        // reports a wrong type under the control's name.
        auto* widget = qobject_cast<T*>(window_->control(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Display() { return Widget<QLabel>("Display")->text(); }
    QString Label() { return Widget<QLabel>("OperatorLabel")->text(); }
};

TEST_F(Window, StartsWithTheDesignState) {
    CalculatorWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), "Quarnel");
    EXPECT_STREQ(window.metaObject()->className(), "quarnel::CalculatorWindow");
    // The width ends with the last column of buttons: 6 * 48 + 41 = 329. The last row ends at 64 +
    // 5 * 40 + 33 = 297, one pixel above the bottom.
    EXPECT_EQ(window.size(), QSize(329, 298));
    // Equal limits are what keeps the user from resizing the window; the controls stand at fixed
    // places.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // An ordinary window: window managers raise, focus and list it in the taskbar.
    EXPECT_EQ(window.windowType(), Qt::Window);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Label(), "");
    EXPECT_TRUE(Widget<QRadioButton>("Degrees")->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>("Radians")->isChecked());
    EXPECT_FALSE(Widget<QCheckBox>("Inverse")->isChecked());
    EXPECT_FALSE(Widget<QCheckBox>("Hyperbolic")->isChecked());
    // Off is also the first tab stop, and typed keys go through it until another control takes the
    // focus.
    EXPECT_EQ(QApplication::focusWidget(), Widget("Off"));
    EXPECT_EQ(Widget<QLabel>("Display")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(Widget<QLabel>("OperatorLabel")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(Widget("Display")->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_EQ(Widget("OperatorLabel")->palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(Window, EveryControlStandsWhereTheLayoutPutsIt) {
    Open();
    // The grid of push buttons, row by row; each cell is 615 x 495 twips.
    const char* grid[] = {
        "Not And Or Xor Absolute Factorial Off",
        "Log PowerOfTen NaturalLog PowerOfE Reciprocal Square Power",
        "SquareRoot Digit7 Digit8 Digit9 Sine ClearEntry AllClear",
        "ChangeSign Digit4 Digit5 Digit6 Cosine Multiply Divide",
        "Backspace Digit1 Digit2 Digit3 Tangent Add Subtract",
        "Exponent Digit0 Point Pi Random Percent Equals",
    };
    // A twip is a fifteenth of a pixel here, so a cell of 615 x 495 twips is 41 x 33 pixels.
    // Columns start 48 pixels apart and rows 40, which leaves gaps of 7. Digit9, in row 2 and
    // column 3, stands at x = 3 * 48 = 144 and y = 64 + 2 * 40 = 144.
    for (int row = 0; row < 6; ++row) {
        std::istringstream in(grid[row]);
        int column = 0;
        for (std::string name; in >> name; ++column) {
            EXPECT_EQ(Widget(name)->geometry(), QRect(column * 48, 64 + row * 40, 41, 33)) << name;
        }
        // A name left out of a row's string would shift the ones after it or shorten the row; the
        // count catches a row cut short at its end.
        EXPECT_EQ(column, 7);
    }
    EXPECT_EQ(Widget("Degrees")->geometry(), QRect(8, 32, 73, 25));
    EXPECT_EQ(Widget("Radians")->geometry(), QRect(88, 32, 73, 25));
    EXPECT_EQ(Widget("Inverse")->geometry(), QRect(168, 32, 73, 25));
    EXPECT_EQ(Widget("Hyperbolic")->geometry(), QRect(248, 32, 73, 25));
    EXPECT_EQ(Widget("OperatorLabel")->geometry(), QRect(0, 0, 49, 25));
    EXPECT_EQ(Widget("Display")->geometry(), QRect(48, 0, 281, 25));
    // Covers the labels and mode controls as well as the grid. The rightmost pixel column is 328,
    // the last one inside a window 329 wide.
    for (const Control& c : Controls()) {
        EXPECT_TRUE(QRect(QPoint(0, 0), window_->size()).contains(Widget(c.name)->geometry())) << c.name;
    }
}

TEST_F(Window, CaptionsShowTheirGlyphsInTheirFonts) {
    Open();
    const std::pair<const char*, const char*> captions[] = {
        {"Divide", "÷"},     {"Power", "xⁿ"},       {"PowerOfTen", "10ⁿ"}, {"PowerOfE", "eⁿ"},
        {"SquareRoot", "√"}, {"Absolute", "│x│"},   {"Square", "x²"},      {"Backspace", "▸"},
        {"Pi", "π"},         {"Reciprocal", "1/x"}, {"ChangeSign", "+/-"}, {"Off", "Off"}};
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(Widget<QPushButton>(name)->text(), QString::fromUtf8(caption)) << name;
    }
    // font() gives the family that was asked for, and QFontInfo the one that really draws. Both
    // are checked, since the old family names are kept while an installed font stands in for them.
    EXPECT_EQ(Widget("Digit7")->font().family(), "Terminal");
    EXPECT_EQ(Widget("Digit7")->font().pixelSize(), 18);  // 13.5 points in the layout's pixels
    EXPECT_EQ(QFontInfo(Widget("Digit7")->font()).family(), "DejaVu Sans Mono");
    EXPECT_EQ(Widget("Reciprocal")->font().family(), "MS Sans Serif");
    // Weights of 400 and below draw normal, heavier ones (Marlett's 500) medium.
    EXPECT_EQ(Widget("Digit7")->font().weight(), QFont::Normal);
    EXPECT_EQ(Widget("Backspace")->font().weight(), QFont::Medium);
    EXPECT_EQ(Widget("ChangeSign")->font().family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(Widget("ChangeSign")->font()).family(), "DejaVu Sans");
    EXPECT_EQ(Widget("Backspace")->font().family(), "Marlett");
    EXPECT_EQ(Widget("Backspace")->font().pixelSize(), 24);
    EXPECT_EQ(Widget("Pi")->font().family(), "Symbol");
    EXPECT_EQ(Widget("Pi")->font().pixelSize(), 19);
    // Every caption's glyphs exist in the font that draws them.
    for (const Control& c : Controls()) {
        // The metrics come from the widget's own font, so each caption is tested against the font
        // it is drawn in. The two labels are no buttons: their text stays empty here and the loop
        // below has nothing to test for them.
        const QFontMetrics metrics(Widget(c.name)->font());
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(Widget(c.name))) text = button->text();
        for (const QChar ch : text) EXPECT_TRUE(metrics.inFontUcs4(ch.unicode())) << c.name;
    }
}

TEST_F(Window, EveryControlHasASpokenNameAndButtonsNameTheirKeys) {
    Open();
    const std::pair<const char*, const char*> names[] = {
        {"Divide", "divide"}, {"SquareRoot", "square root"}, {"Power", "x to the power n"}, {"Backspace", "backspace"},
        {"Pi", "pi"},         {"Degrees", "degrees"},        {"Hyperbolic", "hyperbolic"}};
    for (const auto& [name, spoken] : names) EXPECT_EQ(Widget(name)->accessibleName(), spoken) << name;
    for (const Control& c : Controls()) {
        if (c.kind == ControlKind::Label) continue;
        EXPECT_FALSE(Widget(c.name)->accessibleName().isEmpty()) << c.name;
    }
    // The tool tip adds the keys in brackets, separated by commas. A button without a key, such as
    // SquareRoot, shows its name alone.
    EXPECT_EQ(Widget("Divide")->toolTip(), "Divide [/]");
    EXPECT_EQ(Widget("Sine")->toolTip(), "Sine [S]");
    EXPECT_EQ(Widget("Backspace")->toolTip(), "Backspace [Backspace, B]");
    EXPECT_EQ(Widget("SquareRoot")->toolTip(), "Square root");
    EXPECT_EQ(Widget("Display")->accessibleDescription(), "calculator display");
    EXPECT_FALSE(window_->windowIcon().isNull());
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(window_->windowIcon().availableSizes().contains(QSize(size, size))) << size;
    }
}

TEST_F(Window, CtrlCCopiesTheDisplayAndChangesNothingElse) {
    CalculatorWindow& window = Open();
    Play("type 2/3=");
    // The state line is taken before the copy and compared after it, so a change to the label, the
    // flags or a pending operation shows up as well as one to the display.
    const std::string before = StateLine(window.calculator());
    // Emptied first, so that text left from earlier cannot pass for a copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.666666666666667");
    EXPECT_EQ(StateLine(window.calculator()), before);
    // From a mode control as well, and through the display's menu.
    Click("Inverse AllClear Digit4 ChangeSign");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-4");
    ASSERT_EQ(Widget("Display")->actions().size(), 2);  // Copy, Paste
    EXPECT_EQ(Widget("Display")->actions().front()->text(), "Copy");
    // The clipboard already holds -4 from the key; without this the menu's action could do nothing
    // and still pass.
    QGuiApplication::clipboard()->clear();
    Widget("Display")->actions().front()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-4");
}

TEST_F(Window, CtrlWithALetterTypesItsControlCharacter) {
    Open();
    Play("type 12");
    // The character deletes the 2 of 12. The unchecked box below shows that the key was not also
    // taken for the plain letter H, which switches Hyperbolic.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);  // 8, as Backspace types
    EXPECT_EQ(Display(), "1");
    EXPECT_FALSE(Widget<QCheckBox>("Hyperbolic")->isChecked());
}

TEST_F(Window, KeypadDecimalKeyIsThePointInEveryLayout) {
    Open();
    Play("type 1");
    // The keypad modifier sets this comma apart from the one in the main block, which types a
    // point only under a locale with a decimal comma.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Comma, Qt::KeypadModifier);  // a comma layout
    Play("type 5");
    EXPECT_EQ(Display(), "1.5");
    Play("AllClear");
    // With no digit typed before it, the point follows the zero already in the display, hence 0.2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period, Qt::KeypadModifier);
    Play("type 2");
    EXPECT_EQ(Display(), "0.2");
}

TEST_F(Window, ClicksChangeTheDisplayAndTheLabelAsTheEngineSays) {
    Open();
    Click("Digit7 Multiply");
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(Label(), "*");
    Click("Digit6 Equals");
    EXPECT_EQ(Display(), "42");
    EXPECT_EQ(Label(), "=");
    Click("AllClear Digit1 Point Digit5 Divide");
    EXPECT_EQ(Label(), "÷");
    // 1.5 / 0 puts the engine in the error state, which also empties the label.
    Click("Digit0 Equals");
    EXPECT_EQ(Display(), "- E -");
    EXPECT_EQ(Label(), "");
    // A digit, an operator and a logic key all leave the error standing; AllClear, in the next
    // step, is what ends it.
    Click("Digit5 Add Or");
    EXPECT_EQ(Display(), "- E -");
    // 6 is 110 and 3 is 011 in binary, so their exclusive or is 101, which is 5.
    Click("AllClear Digit6 Xor Digit3 Equals");
    EXPECT_EQ(Display(), "5");
}

TEST_F(Window, FunctionLabelsShowTheirGlyphs) {
    Open();
    const std::pair<const char*, const char*> labels[] = {{"Power", "xⁿ"},       {"PowerOfE", "eⁿ"},
                                                          {"PowerOfTen", "10ⁿ"}, {"SquareRoot", " √ "},
                                                          {"Absolute", "│x│"},   {"Sine", "sin"}};
    for (const auto& [name, label] : labels) {
        Click(name);
        EXPECT_EQ(Label(), QString::fromUtf8(label)) << name;
        EXPECT_EQ(Widget("OperatorLabel")->font().family(), "Terminal");
    }
    // Pi is the case where the label changes font as well as text: 14 points of Symbol are 18.67
    // pixels, rounded to 19. The click on Random afterwards checks that the font goes back to
    // Terminal, since a label left in Symbol would draw its letters as Greek.
    Click("AllClear Pi");
    EXPECT_EQ(Label(), "π =");
    EXPECT_EQ(Widget("OperatorLabel")->font().family(), "Symbol");
    EXPECT_EQ(Widget("OperatorLabel")->font().pixelSize(), 19);
    EXPECT_EQ(Display(), "3.1415926535897932");
    Click("Random");
    EXPECT_EQ(Label(), "RAN#");
    EXPECT_EQ(Widget("OperatorLabel")->font().family(), "Terminal");
}

TEST_F(Window, ModeControlsReachTheEngine) {
    Open();
    Click("Radians Inverse Sine");
    EXPECT_EQ(Label(), "sin~");
    // The arc sine of 1 is half of pi in radians and would be 90 in degrees, so the result proves
    // that both Radians and Inverse reached the engine.
    Click("Digit1 Equals");
    EXPECT_EQ(Display(), "1.5707963267949");
    // This second click on Inverse switches it off again, which is why the label is cosh without
    // the tilde.
    Click("Hyperbolic Inverse Cosine");
    EXPECT_EQ(Label(), "cosh");
}

TEST_F(Window, TabVisitsTheControlsInTabOrder) {
    Open();
    // Labels take no focus, and of the two option buttons only the selected
    // one is a tab stop, as in every desktop toolkit.
    const std::string expected =
        "Off Add Subtract Multiply Divide Equals Digit0 Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Digit8 Digit9 "
        "Point "
        "Sine Cosine Tangent Log NaturalLog Percent SquareRoot Pi Square Power Factorial "
        "ChangeSign Backspace ClearEntry AllClear PowerOfE PowerOfTen Random Degrees Inverse "
        "Exponent Reciprocal Absolute Xor Or And Not Hyperbolic";
    std::string visited;
    // The name is noted before Tab is pressed, so the list starts with the control focused on
    // opening, and the last Tab leads from Hyperbolic back to it.
    for (int stop = 0; stop < 45; ++stop) {  // 48 controls but the two labels and Rad
        if (!visited.empty()) visited += ' ';
        visited += QApplication::focusWidget()->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(QApplication::focusWidget(), Widget("Off"));  // and round again
}

// Runs the same keys through the window and through a script session without one, then compares
// the two states. Off is left out because it would close the window that the remaining rounds
// need.
TEST_F(Window, EveryPushButtonRunsTheOperationOfItsName) {
    CalculatorWindow& window = Open();
    for (const Control& c : Controls()) {
        if (c.kind != ControlKind::PushButton || ClosesWindow(c)) continue;
        // One window serves all the rounds, so AllClear removes what the last one left, while the
        // session is new each time. With 2 + 3 pending, binary operators, functions and editing
        // keys all have something to work on.
        Click("AllClear Digit2 Add Digit3");
        Click(c.name);
        ScriptSession session;
        for (const char* command : {"Digit2", "Add", "Digit3"}) session.Run(command);
        session.Run(c.name);
        testing::State expected = testing::StateOf(session);
        testing::State actual = testing::ParseState(StateLine(window.calculator()));
        if (c.name == "Random") {
            // A different generator: compare all but the number and the flags
            // that follow its text (point, exponent form, full display).
            for (testing::State* state : {&expected, &actual}) {
                // Both states get their flags rebuilt from the same three names in the same order,
                // so the comparison still covers these and the rest of the state.
                std::string kept;
                for (const char* flag : {"StartNew", "ErrorState", "AwaitingOperand"}) {
                    if (state->Has(flag)) kept += (kept.empty() ? "" : " ") + std::string(flag);
                }
                state->display.clear();
                state->flags = kept;
            }
        }
        EXPECT_EQ(actual, expected) << c.name;
        // The state comes from the engine; this checks that the label on screen was brought up to
        // date with it.
        EXPECT_EQ(Display().toStdString(), window.calculator().Display()) << c.name;
    }
}

TEST_F(Window, TypedKeysReachTheMapThroughTheFocusedPushButton) {
    Open();
    // Typing starts with the focus on Off, which must pass the characters on and not close the
    // window.
    ASSERT_EQ(QApplication::focusWidget(), Widget("Off"));
    Play("type 2+3=");
    EXPECT_EQ(Display(), "5");
    Play("Digit7");
    EXPECT_EQ(QApplication::focusWidget(), Widget("Digit7"));
    Play("type *2");
    // Backspace takes the 2 away, so the sum is 7 * 3 = 21. Were the key lost, it would be 7 * 23
    // = 161.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    Play("type 3=");
    EXPECT_EQ(Display(), "21");
    Play("type ih");
    EXPECT_TRUE(Widget<QCheckBox>("Inverse")->isChecked());
    EXPECT_TRUE(Widget<QCheckBox>("Hyperbolic")->isChecked());
    Play("type r");
    EXPECT_TRUE(Widget<QRadioButton>("Radians")->isChecked());
}

TEST_F(Window, KeysDoNothingWhileAModeControlHasTheFocus) {
    Open();
    // The click gives Inverse the focus, and the keys typed next go to it and not to a push
    // button.
    Play("Inverse");
    ASSERT_EQ(QApplication::focusWidget(), Widget("Inverse"));
    Play("type 5+h");
    EXPECT_EQ(Display(), "0");
    EXPECT_FALSE(Widget<QCheckBox>("Hyperbolic")->isChecked());
    // Clicking Digit1 moves the focus back to a push button, after which the typed 2 is taken
    // again.
    Play("Digit1 type 2");
    EXPECT_EQ(Display(), "12");
}

TEST_F(Window, SpaceStillPressesTheFocusedButton) {
    Open();
    Play("focus Digit7 space");
    EXPECT_EQ(Display(), "7");
    Play("focus Add space");
    EXPECT_EQ(Label(), "+");
}

TEST_F(Window, OpensAtTheSavedPositionAndSavesTheNewOneOnOff) {
    {
        // The block around the stream closes it, so the bytes are on disk before the window reads
        // them.
        std::ofstream out(positionFile_, std::ios::binary);
        // Two little-endian 32-bit numbers in twips, top before left: 0x168 is 360 and 0x40B is
        // 1035. At 15 twips to a pixel that is y = 24 and x = 69. The length is given because the
        // zero bytes would otherwise end the string.
        out.write(
            "\x68\x01\x00\x00\x0B\x04\x00\x00"
            "tail",
            12);
    }
    CalculatorWindow& window = Open();
    EXPECT_EQ(window.pos(), QPoint(69, 24));  // frame at left 1035, top 360 twips
    window.move(100, 200);
    // The platform may report a move later than the call, so the test waits for the frame to
    // arrive before Off saves the position.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->framePosition() == QPoint(100, 200); }));
    Play("type 1/0= Off");  // Off works in the error state too
    EXPECT_FALSE(window.isVisible());
    std::ifstream in(positionFile_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // 200 * 15 = 3000 is 0xBB8 and 100 * 15 = 1500 is 0x5DC. The tail is still there because
    // saving overwrites the first eight bytes and does not cut the file.
    EXPECT_EQ(bytes, std::string("\xB8\x0B\x00\x00\xDC\x05\x00\x00"
                                 "tail",
                                 12));  // top 3000, left 1500
}

TEST_F(Window, WithoutAFileOpensAtTheDesignPlaceAndCreatesIt) {
    CalculatorWindow& window = Open();
    EXPECT_EQ(window.geometry().topLeft(), QPoint(69, 24));  // the client area
    EXPECT_EQ(window.calculator().Display(), "0");
    window.close();
    // The frame's corner in device pixels, as twips at the screen's scale.
    const double scale = window.devicePixelRatio();
    // Qt's positions are in logical pixels, so they are scaled to device pixels and rounded before
    // the conversion. At scale 1, a y of 24 gives 360 twips.
    const auto twips = [scale](int logical) { return DeviceToTwips(qRound(logical * scale), scale); };
    EXPECT_EQ(ReadPositionFile(positionFile_), (SavedPosition{twips(window.pos().y()), twips(window.pos().x())}));
}

TEST_F(Window, ShortFileIsPassedOver) {
    {
        std::ofstream out(positionFile_, std::ios::binary);
        // Five bytes hold the whole top but a single byte of the left. A position counts only when
        // both numbers are complete, so the window opens at the design place, and closing writes
        // all eight bytes.
        out.write("\x68\x01\x00\x00\x0B", 5);
    }
    CalculatorWindow& window = Open();
    EXPECT_EQ(window.geometry().topLeft(), QPoint(69, 24));
    EXPECT_EQ(Display(), "0");
    window.close();
    EXPECT_EQ(fs::file_size(positionFile_), 8u);
}

TEST_F(Window, UnreadableAndUnwritableFileDoesNotStopStartOrClose) {
    // A folder in the file's place makes opening it fail for root too, whom file modes would not
    // stop.
    fs::create_directory(positionFile_);  // neither readable as a file nor writable
    CalculatorWindow& window = Open();
    EXPECT_EQ(window.geometry().topLeft(), QPoint(69, 24));
    Play("type 2+2=");
    EXPECT_EQ(Display(), "4");
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(fs::is_directory(positionFile_));
}

TEST_F(Window, PositionFarOffScreenIsBroughtBack) {
    // Top comes first, then left. Both are near the limits of 32 bits and of opposite sign, so one
    // lies far past the bottom edge and the other far past the left one.
    ASSERT_TRUE(WritePositionFile(positionFile_, {2000000000, -2000000000}));
    CalculatorWindow& window = Open();
    const QRect screen = window.screen()->geometry();
    // The frame's top left corner is what must lie on the screen; the rest of the window is not
    // checked.
    EXPECT_TRUE(screen.contains(window.pos())) << window.pos().x() << "," << window.pos().y();
}

}  // namespace
}  // namespace quarnel
