// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include <libintl.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <string>
#include <utility>

#include "controls/keyboard_map.h"
#include "controls/spoken_text.h"
#include "core/tokens.h"
#include "window/key_input.h"

namespace quarnel {
namespace {

// The role a widget of ours plays for a screen reader, kept on the widget
// for the factory below.
constexpr char kRoleProperty[] = "quarnelAccessibleRole";
// A widget its parent does not list among its children: a screen reader
// that walks the window (flat review, say all, the status bar command)
// never comes upon it, while its own parent is still the window.
constexpr char kUnlistedProperty[] = "quarnelUnlisted";

class ListingWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(Listed().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> listed = Listed();
        return index >= 0 && index < listed.size() ? listed.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Listed().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> Listed() const {
        QList<QAccessibleInterface*> listed;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !(child->object() && child->object()->property(kUnlistedProperty).toBool())) {
                listed << child;
            }
        }
        return listed;
    }
};

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new ListingWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void SetRole(QWidget& widget, QAccessible::Role role) { widget.setProperty(kRoleProperty, static_cast<int>(role)); }

// A key as speech reads it: "plus" rather than "+", which punctuation
// settings would read as anything from nothing to "plus sign".
QString KeyWord(char16_t code) {
    const std::string_view word = SpokenKey(code);
    if (word.empty()) return QString(QChar(code)).toUpper();
    return QCoreApplication::translate("KeyWord", word.data());
}

// The name a screen reader gives a role, from the platform's catalogue of
// role names (at-spi2-core's, ATK's before it) in the user's language, as
// Orca looks it up; the English name where the catalogue has none.
std::string RoleName(const char* role) {
    for (const char* domain : {"at-spi2-core", "atk10"}) {
        const char* name = dgettext(domain, role);
        if (name != role) return name;
    }
    return role;
}

}  // namespace

QAccessible::Role KeypadRole() {
    // Chosen on purpose: docs/decisions.md, "The keypad is a panel where a tool bar has another role's name".
    // Where am I reads a tool bar among the keys' ancestors, and no other
    // container; but a catalogue that names the tool bar as another role
    // (Debian 12's Spanish one calls it the status bar) would have it heard
    // as that role, so there the keypad is a panel.
    const std::string toolBar = RoleName("tool bar");
    for (const char* other : {"statusbar", "frame", "push button", "check box", "radio button", "label", "notification",
                              "popup menu", "menu item"}) {
        if (RoleName(other) == toolBar) return QAccessible::Pane;
    }
    return QAccessible::ToolBar;
}

void JoinAccessibilityBus() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}

QString KeyDescription(std::string_view controlName, ModeAction mode) {
    const bool decimalComma = LocaleHasDecimalComma();
    QStringList keys;
    for (const KeyRow& row : KeyRows()) {
        const bool reaches = mode == ModeAction::None ? row.control == controlName : row.mode == mode;
        if (!reaches || (row.decimalCommaOnly && !decimalComma)) continue;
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

QString SpokenDisplay(std::string_view text) {
    if (text == tokens::kErrorText) return QCoreApplication::translate("ScreenReader", "error");
    QStringList said;
    for (const SpokenPiece& piece : SpokenNumber(text)) {
        said << (piece.word ? QCoreApplication::translate("Spoken", piece.text.c_str())
                            : QString::fromStdString(piece.text));
    }
    return said.join(' ');
}

QString ShownDisplay(std::string_view text) {
    if (text == tokens::kErrorText) return QCoreApplication::translate("ScreenReader", "error");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString SpokenLabel(std::string_view text) {
    const std::string_view word = LabelWord(text);
    return word.empty() ? QString() : QCoreApplication::translate("Spoken", word.data());
}

ScreenReaderView::ScreenReaderView(QWidget& window)
    : window_(window), keypad_(new QWidget(&window)), notices_(new QWidget(&window)) {
    QAccessible::installFactory(RoleFactory);
    // Without this the window is a filler, and the screen reader has no
    // title to read.
    SetRole(window, QAccessible::Window);
    SetRole(*keypad_, KeypadRole());
    // Made before any control, the keypad lies under them all.
    keypad_->setObjectName("Keypad");
    window.installEventFilter(this);  // and follows the window's size
    // The notifications sit in a status bar, which keeps the screen reader
    // from saying "notification" before every number. Neither is drawn, and
    // the window does not list the status bar: it carries nothing to read.
    // A workaround for Debian 12: Qt 6.4 has no announcement event and Orca
    // 43 speaks no announcement, but it does speak a notification that
    // becomes showing, without moving the focus off the keys. Built against
    // Qt 6.8 or later, a QAccessibleAnnouncementEvent on the display
    // replaces the status bar and the notices.
    SetRole(*notices_, QAccessible::StatusBar);
    notices_->setObjectName("ScreenReaderNotices");
    notices_->setProperty(kUnlistedProperty, true);
    notices_->setGeometry(0, 0, 0, 0);
    NameKeypad();
    QAccessible::installActivationObserver(this);
}

ScreenReaderView::~ScreenReaderView() { QAccessible::removeActivationObserver(this); }

bool ScreenReaderView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) keypad_->setGeometry(window_.rect());
    // Activated with the bus up: the bridge tells it itself.
    if (watched == &window_ && event->type() == QEvent::WindowActivate) retellPending_ = false;
    return false;
}

// Chosen on purpose: docs/decisions.md, "Told again when the bus answers late".
// Qt 6.4 joins the accessibility bus only once the bus has answered, after
// the event loop has started; on a busy machine the window manager can
// activate the window first. The bridge drops the window's activation and
// the focus it was not there for, and the screen reader, never told, stays
// silent about the new window. So the one time the bridge comes up, both are
// told again if the window is the active one by then. Called before the
// bridge has made what sends events: they go out from the event loop.
// Once Quarnel builds against a Qt that tells the screen reader of the
// active window as it joins the bus, this goes.
void ScreenReaderView::accessibilityActiveChanged(bool active) {
    if (active && !std::exchange(retellPending_, true)) {
        QTimer::singleShot(0, this, &ScreenReaderView::RetellFocus);
    }
}

void ScreenReaderView::RetellFocus() {
    // Out of Qt's walk over its observers, which a removal there would upset.
    QAccessible::removeActivationObserver(this);
    if (!std::exchange(retellPending_, false) || !window_.isActiveWindow()) return;
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activated(&window_, active);
    QAccessible::updateAccessibility(&activated);
    if (QWidget* focus = window_.focusWidget()) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

// The name is what the screen shows, which braille and the screen reader's
// review read as it stands; the words are for speech, in the announcement.
void ScreenReaderView::DisplayChanged(QLabel& display, std::string_view text) {
    display_ = ShownDisplay(text);
    spoken_ = SpokenDisplay(text);
    display.setAccessibleName(display_);
    Schedule();
    displayWritten_ = true;
    NameKeypad();
}

void ScreenReaderView::LabelChanged(std::string_view text) {
    Schedule();
    label_ = text;
    NameKeypad();
}

void ScreenReaderView::ModeChanged(const QString& state) {
    Schedule();
    modes_ << state;
}

void ScreenReaderView::NameKeypad() {
    const QString pending = SpokenLabel(label_);
    keypad_->setAccessibleName(
        pending.isEmpty() ? QCoreApplication::translate("ScreenReader", "display %1").arg(display_)
                          : QCoreApplication::translate("ScreenReader", "display %1, %2").arg(display_, pending));
}

// One key can change the display and the label, more than once: what they
// show when its work is done is announced.
void ScreenReaderView::Schedule() {
    if (std::exchange(scheduled_, true)) return;
    labelBefore_ = label_;
    QTimer::singleShot(0, this, &ScreenReaderView::Announce);
}

void ScreenReaderView::Release() {
    if (--held_ == 0 && std::exchange(deferred_, false)) QTimer::singleShot(0, this, &ScreenReaderView::Announce);
}

// Each announcement is a notification that becomes showing, because Orca 43
// speaks one as it shows, and drops name changes off the focus.
void ScreenReaderView::Announce() {
    if (held_ > 0) {
        deferred_ = true;
        return;
    }
    scheduled_ = false;
    QStringList parts;
    if (std::exchange(displayWritten_, false)) parts << spoken_;
    if (label_ != labelBefore_) parts << SpokenLabel(label_);
    parts << std::exchange(modes_, {});
    parts.removeAll(QString());
    // Chosen on purpose: docs/decisions.md, "Only the window in use speaks".
    // Only the window in use speaks: not while it starts, nor from behind
    // another window.
    if (parts.isEmpty() || !window_.isActiveWindow()) return;
    // A notification of its own each time: the screen reader reads the name
    // when it comes to the event, and a reused one would by then say the
    // newer text twice. One it has not come to yet goes, unsaid.
    delete notice_.data();
    notice_ = new QWidget(notices_);
    SetRole(*notice_, QAccessible::Notification);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->setAccessibleName(parts.join(QStringLiteral(", ")));
    notice_->show();  // the screen reader speaks a notification as it shows
}

}  // namespace quarnel
