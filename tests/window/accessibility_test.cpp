// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What the window hands a screen reader, read through Qt's accessibility
// interfaces: the frame, the tool bar named by the display and what is
// pending, one notification for each key, the descriptions.
// The screen reader itself hears them in desktop.orca_*.
#include "window/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "shown_window.h"
#include "window/key_input.h"

namespace quarnel {
namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The notifications as the screen reader sees them show, each with the name
// it had then; a notification shown again, or renamed afterwards, would make
// the screen reader say one text twice.
class Notices : public QObject {
public:
    explicit Notices(QWidget* carrier) : carrier_(carrier) { carrier->installEventFilter(this); }
    std::vector<QString> shown;

    void ExpectEachShownOnceUnrenamed() const {
        for (std::size_t i = 0; i < seen_.size(); ++i) {
            if (!seen_[i].first) continue;
            EXPECT_EQ(seen_[i].first->accessibleName(), shown[i]) << "renamed after it showed";
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(seen_[j].first, seen_[i].first) << "shown twice";
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == carrier_ && event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (watched != carrier_ && event->type() == QEvent::Show) {
            auto* notice = static_cast<QWidget*>(watched);
            EXPECT_EQ(Accessible(notice)->role(), QAccessible::Notification);
            shown.push_back(notice->accessibleName());
            seen_.emplace_back(notice, shown.back());
        }
        return false;
    }

private:
    QWidget* carrier_;
    std::vector<std::pair<QPointer<QWidget>, QString>> seen_;
};

class Accessibility : public testing::ShownWindow {
protected:
    void SetUp() override {
        ShownWindow::SetUp();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        carrier_ = window_->findChild<QWidget*>("ScreenReaderNotices");
        ASSERT_NE(carrier_, nullptr);
    }
    // Clicks one key and lets its announcement go out.
    void Key(std::string_view name) {
        Click(name);
        QCoreApplication::processEvents();
    }
    // Types a character at the focused push button.
    void Type(char character) {
        QTest::keyClick(QApplication::focusWidget(), character);
        QCoreApplication::processEvents();
    }
    QString DisplayName() { return Accessible(Widget("Display"))->text(QAccessible::Name); }
    QString ToolBarName() { return Accessible(Widget("Add"))->parent()->text(QAccessible::Name); }

    QWidget* carrier_ = nullptr;
};

TEST_F(Accessibility, TheWindowIsAFrameWithItsTitle) {
    QAccessibleInterface* frame = Accessible(window_.get());
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Quarnel");
}

TEST_F(Accessibility, EveryPushButtonSitsInAToolBarNamedByTheDisplayAndWhatIsPending) {
    // From the start, before the display has ever changed.
    EXPECT_EQ(ToolBarName(), "display 0");
    Key("Digit7");
    for (const Control& c : Controls()) {
        // The tool bar is a widget under all the others: a click anywhere
        // still reaches the control drawn there.
        QWidget* widget = Widget(c.name);
        EXPECT_EQ(window_->childAt(widget->mapTo(window_.get(), widget->rect().center())), widget) << c.name;
        if (c.kind != ControlKind::PushButton) continue;
        QAccessibleInterface* parent = Accessible(Widget(c.name))->parent();
        ASSERT_NE(parent, nullptr) << c.name;
        EXPECT_EQ(parent->role(), QAccessible::ToolBar) << c.name;
        EXPECT_EQ(parent->text(QAccessible::Name), "display 7") << c.name;
        EXPECT_EQ(parent->parent()->role(), QAccessible::Window) << c.name;
    }
    Key("Sine");
    EXPECT_EQ(ToolBarName(), "display 0, sine");
    for (const char* key : {"Digit3", "Digit0"}) Key(key);
    EXPECT_EQ(ToolBarName(), "display 30, sine");
    Key("Add");
    // The display as the screen shows it, for braille and review too.
    EXPECT_EQ(ToolBarName(), "display 0.5, plus");
}

// Flat review, say all and the status bar command walk the window from the
// top: what only carries announcements is not among what they find.
TEST_F(Accessibility, TheCarrierOfTheAnnouncementsIsNotAmongTheWindowsParts) {
    Key("Digit2");
    std::vector<QAccessibleInterface*> queue{Accessible(window_.get())};
    while (!queue.empty()) {
        QAccessibleInterface* node = queue.back();
        queue.pop_back();
        EXPECT_NE(node->role(), QAccessible::StatusBar);
        EXPECT_NE(node->role(), QAccessible::Notification);
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(node->indexOfChild(child), i);
            queue.push_back(child);
        }
    }
    // While the status bar, seen from the notification, is still there: so
    // the screen reader says no "notification" before each.
    QAccessibleInterface* carrier = Accessible(carrier_);
    EXPECT_EQ(carrier->role(), QAccessible::StatusBar);
    EXPECT_EQ(carrier->parent()->object(), window_.get());
}

TEST_F(Accessibility, EachKeyIsAnnouncedOnceWithTheDisplayAndTheLabelItLeaves) {
    Notices notices(carrier_);
    for (const char* key : {"Digit2", "Add", "Multiply", "Digit3", "Point", "Equals", "Pi", "AllClear", "Sine",
                            "Digit1", "Exponent", "ChangeSign", "AllClear", "Random"}) {
        Key(key);
    }
    ASSERT_EQ(notices.shown.size(), 14u);
    EXPECT_EQ(notices.shown[0], "2");
    EXPECT_EQ(notices.shown[1], "2, plus");
    EXPECT_EQ(notices.shown[2], "times");  // only the label changed
    EXPECT_EQ(notices.shown[3], "3");
    EXPECT_EQ(notices.shown[4], "3 point");
    EXPECT_EQ(notices.shown[5], "6, equals");
    // The marker shows before the number, inside the key's work: still one.
    EXPECT_EQ(notices.shown[6], "3 point 1 4 1 5 9 2 6 5 3 5 8 9 7 9 3 2, pi");
    EXPECT_EQ(notices.shown[7], "0");
    EXPECT_EQ(notices.shown[8], "0, sine");
    EXPECT_EQ(notices.shown[9], "1");
    EXPECT_EQ(notices.shown[10], "1 times ten to the power 0");
    EXPECT_EQ(notices.shown[11], "1 times ten to the power minus 0");
    EXPECT_EQ(notices.shown[12], "0");
    EXPECT_TRUE(notices.shown[13].endsWith(", random number")) << notices.shown[13].toStdString();
    notices.ExpectEachShownOnceUnrenamed();
    EXPECT_EQ(carrier_->findChildren<QWidget*>().size(), 1) << "a notification said is kept";
}

// Keys typed faster than the announcements go out: the newer display takes
// the place of the older, which is never said again.
TEST_F(Accessibility, KeysTypedAheadAnnounceTheLatestDisplayOnce) {
    Notices notices(carrier_);
    Click("Digit1 Digit2");
    Click("Digit3");
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.shown, (std::vector<QString>{"123"}));
    Key("Digit4");
    EXPECT_EQ(notices.shown, (std::vector<QString>{"123", "1234"}));
    notices.ExpectEachShownOnceUnrenamed();
}

// Braille and the screen reader's review read the name as it stands: the
// screen's text, while speech hears the words.
TEST_F(Accessibility, TheDisplayIsNamedAsItShowsAndSaidInWords) {
    const struct {
        const char* keys;
        const char* paste;
        const char* name;
        const char* said;
    } cases[] = {
        {"Digit1 Digit2 Point Digit5", nullptr, "12.5", "12 point 5"},
        {"Digit0 Point", nullptr, "0.", "0 point"},
        {"", "-3.5e2", "-3.5E+002", "minus 3 point 5 times ten to the power 2"},
        {"Digit7 Exponent Digit5 ChangeSign", nullptr, "7E-005", "7 times ten to the power minus 5"},
    };
    for (const auto& c : cases) {
        Key("AllClear");
        Notices notices(carrier_);
        Click(c.keys);
        if (c.paste) {
            QGuiApplication::clipboard()->setText(c.paste);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(static_cast<QLabel*>(Widget("Display"))->text(), c.name) << c.keys;
        EXPECT_EQ(DisplayName(), c.name) << c.keys;
        EXPECT_EQ(Accessible(Widget("Display"))->text(QAccessible::Description), "calculator display");
        EXPECT_EQ(ToolBarName(), QStringLiteral("display %1").arg(c.name)) << c.keys;
        ASSERT_FALSE(notices.shown.empty()) << c.keys;
        EXPECT_EQ(notices.shown.back(), c.said) << c.keys;
    }
}

TEST_F(Accessibility, AModeChangedByItsKeyIsHeardWithItsNewState) {
    Notices notices(carrier_);
    for (const char key : {'i', 'i', 'h', 'h', 'r', 'd'}) Type(key);
    EXPECT_EQ(notices.shown, (std::vector<QString>{"inverse on", "inverse off", "hyperbolic on", "hyperbolic off",
                                                   "radians", "degrees"}));
    // With a function armed in the same mode: the function's own name.
    Type('i');
    Type('s');
    EXPECT_EQ(notices.shown.back(), "0, arc sine");
}

TEST_F(Accessibility, TheErrorIsHeardAsErrorAndStillShownAsE) {
    Notices notices(carrier_);
    for (const char* key : {"Digit1", "Divide", "Digit0", "Equals"}) Key(key);
    EXPECT_EQ(static_cast<QLabel*>(Widget("Display"))->text(), "- E -");
    EXPECT_EQ(DisplayName(), "error");
    ASSERT_FALSE(notices.shown.empty());
    EXPECT_EQ(notices.shown.back(), "error");
    EXPECT_EQ(ToolBarName(), "display error");
}

TEST_F(Accessibility, AWindowNotInUseKeepsQuiet) {
    Notices notices(carrier_);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Key("Digit4");
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(DisplayName(), "4");
}

// The description says what the name does not: the key, in words.
TEST_F(Accessibility, DescriptionsNameTheKeyAndNotTheControl) {
    const struct {
        const char* control;
        const char* description;
    } cases[] = {
        {"Add", "key: plus"},
        {"Divide", "key: slash"},
        {"Multiply", "key: asterisk"},
        {"Power", "key: caret"},
        {"Backspace", "keys: backspace, B"},
        {"Sine", "key: S"},
        {"Digit0", "key: 0"},
        {"Off", "no key"},
        {"Inverse", "key: I"},
        {"Degrees", "key: D"},
        {"Random", "key: number sign"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Accessible(Widget(c.control))->text(QAccessible::Description), c.description) << c.control;
    }
    // The comma types a point only where it is the decimal separator (this
    // suite runs under such a locale too), and is named in words there.
    EXPECT_EQ(Accessible(Widget("Point"))->text(QAccessible::Description),
              LocaleHasDecimalComma() ? "keys: period, comma" : "key: period");
    for (const Control& c : Controls()) {
        if (c.kind == ControlKind::Label) continue;
        QAccessibleInterface* control = Accessible(Widget(c.name));
        const QString name = control->text(QAccessible::Name);
        const QString description = control->text(QAccessible::Description);
        EXPECT_FALSE(description.startsWith(name, Qt::CaseInsensitive)) << c.name << ": " << description.toStdString();
        EXPECT_FALSE(description.contains('[')) << c.name;
    }
}

}  // namespace
}  // namespace quarnel
