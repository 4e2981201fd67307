// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "controls/keyboard_map.h"
#include "core/tokens.h"

namespace quarnel {
namespace {

// The role a widget of ours plays for a screen reader, kept on the widget
// for the factory below.
constexpr char kRoleProperty[] = "quarnelAccessibleRole";

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void SetRole(QWidget& widget, QAccessible::Role role) { widget.setProperty(kRoleProperty, static_cast<int>(role)); }

// A key as speech reads it: "plus" rather than "+", which punctuation
// settings would read as anything from nothing to "plus sign".
QString KeyWord(char16_t code) {
    const char* word = nullptr;
    switch (code) {
        case u'+': word = QT_TRANSLATE_NOOP("KeyWord", "plus"); break;
        case u'-': word = QT_TRANSLATE_NOOP("KeyWord", "minus"); break;
        case u'*': word = QT_TRANSLATE_NOOP("KeyWord", "asterisk"); break;
        case u'/': word = QT_TRANSLATE_NOOP("KeyWord", "slash"); break;
        case u'=': word = QT_TRANSLATE_NOOP("KeyWord", "equals"); break;
        case u'^': word = QT_TRANSLATE_NOOP("KeyWord", "caret"); break;
        case u'%': word = QT_TRANSLATE_NOOP("KeyWord", "percent"); break;
        case u'.': word = QT_TRANSLATE_NOOP("KeyWord", "period"); break;
        case u'#': word = QT_TRANSLATE_NOOP("KeyWord", "number sign"); break;
        case u'&': word = QT_TRANSLATE_NOOP("KeyWord", "ampersand"); break;
        case u'\b': word = QT_TRANSLATE_NOOP("KeyWord", "backspace"); break;
        default: return QString(QChar(code)).toUpper();
    }
    return QCoreApplication::translate("KeyWord", word);
}

}  // namespace

void JoinAccessibilityBus() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}

QString KeyDescription(std::string_view controlName, ModeAction mode) {
    QStringList keys;
    for (const KeyRow& row : KeyRows()) {
        const bool reaches = mode == ModeAction::None ? row.control == controlName : row.mode == mode;
        if (!reaches) continue;
        for (const char16_t code : row.codes) {
            if (code > 127) continue;  // as in the tooltip: the ASCII key stands for ÷, × and ı
            const QString key = KeyWord(code);
            if (!keys.contains(key)) keys << key;  // a letter counts once, whatever its case
        }
    }
    // Said rather than left out: an empty description would be the tooltip,
    // which repeats the name.
    if (keys.isEmpty()) return QCoreApplication::translate("ScreenReader", "no key");
    const QString list = keys.join(QStringLiteral(", "));
    return keys.size() == 1 ? QCoreApplication::translate("ScreenReader", "key: %1").arg(list)
                            : QCoreApplication::translate("ScreenReader", "keys: %1").arg(list);
}

QString SpokenDisplay(std::string_view text, const QString& shown) {
    return text == tokens::kErrorText ? QCoreApplication::translate("ScreenReader", "error") : shown;
}

ScreenReaderView::ScreenReaderView(QWidget& window) : window_(window), keypad_(new QWidget(&window)), notice_(nullptr) {
    QAccessible::installFactory(RoleFactory);
    // Without this the window is a filler, and the screen reader has no
    // title to read.
    SetRole(window, QAccessible::Window);
    SetRole(*keypad_, QAccessible::ToolBar);
    // Made before any control, the keypad lies under them all.
    keypad_->setObjectName("Keypad");
    window.installEventFilter(this);  // and follows the window's size
    // The notification sits in a status bar, which keeps the screen reader
    // from saying "notification" before every number. Neither is drawn.
    // A workaround for Debian 12: Qt 6.4 has no announcement event and Orca
    // 43 speaks no announcement, but it does speak a notification that
    // becomes showing, without moving the focus off the keys. Built against
    // Qt 6.8 or later, a QAccessibleAnnouncementEvent on the display
    // replaces the status bar and the notice.
    auto* statusBar = new QWidget(&window);
    SetRole(*statusBar, QAccessible::StatusBar);
    statusBar->setGeometry(0, 0, 0, 0);
    notice_ = new QWidget(statusBar);
    notice_->setObjectName("ScreenReaderNotice");
    SetRole(*notice_, QAccessible::Notification);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
}

bool ScreenReaderView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) keypad_->setGeometry(window_.rect());
    return false;
}

void ScreenReaderView::DisplayChanged(QLabel& display, std::string_view text) {
    const QString spoken = SpokenDisplay(text, display.text());
    display.setAccessibleName(spoken);
    keypad_->setAccessibleName(QCoreApplication::translate("ScreenReader", "display %1").arg(spoken));
    // One key can change the display more than once: the last text is
    // announced, after the key's work is done.
    if (pending_.isEmpty()) QTimer::singleShot(0, this, &ScreenReaderView::Announce);
    pending_ = spoken;
}

// The notice is hidden and shown again because Orca 43 speaks a
// notification as it becomes showing, and drops name changes off the focus.
void ScreenReaderView::Announce() {
    const QString spoken = std::exchange(pending_, QString());
    // Chosen on purpose: docs/decisions.md, "Only the window in use speaks".
    // Only the window in use speaks: not while it starts, nor from behind
    // another window.
    if (spoken.isEmpty() || !window_.isActiveWindow()) return;
    notice_->hide();
    notice_->setAccessibleName(spoken);
    notice_->show();  // the screen reader speaks a notification as it shows
}

}  // namespace quarnel
