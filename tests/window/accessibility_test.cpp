// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What the window hands a screen reader, read through Qt's accessibility
// interfaces: the frame, the tool bar named by the display, one
// notification for each key that changes the display, the descriptions.
// The screen reader itself hears them in desktop.orca_*.
#include "window/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "shown_window.h"

namespace quarnel {
namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The names the notification had each time it showed.
class Notices : public QObject {
public:
    explicit Notices(QWidget* notice) : notice_(notice) { notice->installEventFilter(this); }
    std::vector<QString> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == notice_ && event->type() == QEvent::Show) shown.push_back(notice_->accessibleName());
        return false;
    }

private:
    QWidget* notice_;
};

class Accessibility : public testing::ShownWindow {
protected:
    void SetUp() override {
        ShownWindow::SetUp();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        notice_ = window_->findChild<QWidget*>("ScreenReaderNotice");
        ASSERT_NE(notice_, nullptr);
    }
    // Clicks one key and lets its announcement go out.
    void Key(std::string_view name) {
        Click(name);
        QCoreApplication::processEvents();
    }
    QString DisplayName() { return Accessible(Widget("LOut"))->text(QAccessible::Name); }

    QWidget* notice_ = nullptr;
};

TEST_F(Accessibility, TheWindowIsAFrameWithItsTitle) {
    QAccessibleInterface* frame = Accessible(window_.get());
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Quarnel");
}

TEST_F(Accessibility, EveryPushButtonSitsInAToolBarNamedByTheDisplay) {
    Key("C7");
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
}

TEST_F(Accessibility, EachKeyThatChangesTheDisplayIsAnnouncedOnce) {
    ASSERT_EQ(Accessible(notice_)->role(), QAccessible::Notification);
    // In a status bar, so that the screen reader does not say "notification".
    EXPECT_EQ(Accessible(notice_)->parent()->role(), QAccessible::StatusBar);
    Notices notices(notice_);
    for (const char* key : {"C2", "CAdd", "C3", "CEqual", "CPi", "CClearAll"}) Key(key);
    EXPECT_EQ(notices.shown, (std::vector<QString>{"2", "2", "3", "5", "3.1415926535897932", "0"}));
    EXPECT_EQ(DisplayName(), "0");
}

TEST_F(Accessibility, TheErrorIsHeardAsErrorAndStillShownAsE) {
    Notices notices(notice_);
    for (const char* key : {"C1", "CDivide", "C0", "CEqual"}) Key(key);
    EXPECT_EQ(static_cast<QLabel*>(Widget("LOut"))->text(), "- E -");
    EXPECT_EQ(DisplayName(), "error");
    ASSERT_FALSE(notices.shown.empty());
    EXPECT_EQ(notices.shown.back(), "error");
    EXPECT_EQ(Accessible(Widget("CAdd"))->parent()->text(QAccessible::Name), "display error");
}

TEST_F(Accessibility, AWindowNotInUseKeepsQuiet) {
    Notices notices(notice_);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Key("C4");
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(DisplayName(), "4");
}

// The description says what the name does not: the key, in words.
TEST_F(Accessibility, DescriptionsNameTheKeyAndNotTheControl) {
    const struct {
        const char* control;
        const char* description;
    } cases[] = {
        {"CAdd", "key: plus"},
        {"CDivide", "key: slash"},
        {"CMultiply", "key: asterisk"},
        {"CPower", "key: caret"},
        {"CBack", "keys: backspace, B"},
        {"CSine", "key: S"},
        {"C0", "key: 0"},
        {"COff", "no key"},
        {"OInverse", "key: I"},
        {"ODegree", "key: D"},
        {"CRandom", "key: number sign"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Accessible(Widget(c.control))->text(QAccessible::Description), c.description) << c.control;
    }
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
