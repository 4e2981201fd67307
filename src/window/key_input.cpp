// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/key_input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <cctype>
#include <utility>

#include "controls/keyboard_map.h"

namespace quarnel {
namespace {

// Keys held on the way to the next one (Shift or AltGr for a digit on a
// French layout) leave a dead key waiting.
bool IsModifier(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock: return true;
        default: return false;
    }
}

// Every accent key of the layouts, from the grave to the long solidus and
// the gaps Qt leaves between them.
bool IsDeadKey(int key) { return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay; }

bool OpensMenu(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Menu) return true;
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    return event.key() == Qt::Key_F10 && held == Qt::ShiftModifier;
}

}  // namespace

std::optional<std::uint16_t> CharacterCode(const QKeyEvent& event) {
    // The keypad's decimal key is the point, whatever the layout types for it.
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (keypad && (event.key() == Qt::Key_Comma || event.key() == Qt::Key_Period)) return '.';
    switch (event.key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const char16_t code = text.at(0).unicode();
    // Ctrl with a letter types its control character (Ctrl+C is 3), also
    // where the platform reports the plain letter.
    if ((event.modifiers() & Qt::ControlModifier) && code < 128 && std::isalpha(code)) {
        return static_cast<std::uint16_t>(std::toupper(code) - '@');
    }
    return code;
}

// Chosen on purpose: docs/decisions.md, "The comma is the point only in comma locales".
bool LocaleHasDecimalComma() { return QLocale().decimalPoint() == QStringLiteral(","); }

void PopUpActionsMenu(QWidget& widget) {
    auto* menu = new QMenu(&widget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(widget.actions());
    menu->popup(widget.mapToGlobal(QPoint(0, widget.height())));
}

KeyInput::KeyInput(QObject* parent, Calculator& calculator, std::function<void()> openMenu)
    : QObject(parent), calculator_(calculator), openMenu_(std::move(openMenu)) {}

bool KeyInput::Press(const QKeyEvent& event) {
    const int key = event.key();
    if (IsModifier(key)) return false;
    // A dead key held down is one press, and so is the Space or dead key
    // that completed it, held a little long: the server's repeats of its key
    // neither end the wait nor start another, nor press the focused button.
    // A modifier let go first repeats the key at another level.
    if (held_.key != 0 && held_.Is(event) && held_.Repeats(event)) {
        held_.down = true;
        return true;
    }
    held_ = {};
    // Space cancels the accent or forms it alone, as the same dead key again
    // does; another dead key starts a wait of its own. A button clicks on the
    // release of a Space whose press it saw, so the press alone is taken up.
    if (const int waiting = std::exchange(deadKey_, 0); waiting != 0 && (key == Qt::Key_Space || key == waiting)) {
        held_ = {key, event.nativeScanCode(), true, 0};
        return true;
    }
    if (OpensMenu(event)) {
        MenuRequested();
        return true;
    }
    if (IsDeadKey(key)) {
        // Chosen on purpose: docs/decisions.md, "The dead circumflex is xⁿ at once".
        // At once: what the circumflex would form with Space is the caret;
        // no other accent has a key in the map.
        if (key == Qt::Key_Dead_Circumflex) KeyPressed(calculator_, '^');
        deadKey_ = key;
        held_ = {key, event.nativeScanCode(), true, 0};
        return false;
    }
    if (const auto code = KeyMapCode(event)) KeyPressed(calculator_, *code, LocaleHasDecimalComma());
    return false;
}

std::optional<std::uint16_t> KeyInput::KeyMapCode(const QKeyEvent& event) {
    const auto code = CharacterCode(event);
    if (!code || *code < 0x80) return code;
    const QList<uint> typed = event.text().toUcs4();
    // The signs beyond ASCII that the key map knows (× and ÷) keep their
    // meaning on every layout.
    if (typed.isEmpty() || FindKeyRow(*code)) return code;
    // Chosen on purpose: docs/decisions.md, "A digit of any script is its digit".
    if (const auto digit = DigitValue(typed.front())) return static_cast<std::uint16_t>('0' + *digit);
    // Chosen on purpose: docs/decisions.md, "Signs of no script keep themselves".
    if (!StandsForItsKey(typed.front()) && !layoutKeys_.IsUnshiftedSignOfAnotherScript(event, typed.front())) {
        return code;
    }
    // The key as it is on a Latin layout, as shortcuts take it.
    const auto latin = layoutKeys_.LatinKey(event);
    if (!latin) return std::nullopt;
    const auto lower = static_cast<char16_t>(QChar::toLower(*latin));
    if ((event.modifiers() & Qt::ControlModifier) && lower >= 'a' && lower <= 'z') return lower - 'a' + 1;
    return *latin;
}

void KeyInput::Release(const QKeyEvent& event) {
    if (held_.key == 0 || !held_.Is(event)) return;
    held_.down = false;
    held_.released = event.timestamp();
}

bool KeyInput::HeldKey::Is(const QKeyEvent& event) const {
    return event.key() == key || (scanCode != 0 && event.nativeScanCode() == scanCode);
}

// A repeat comes as a release and a press at the same moment, which Qt marks
// as such only when it reads both at once: a busy program may read the press
// later, and an input method may hand the release back after the next press.
// With detectable autorepeat it comes as presses alone. A press while its key
// has not been let go is one.
bool KeyInput::HeldKey::Repeats(const QKeyEvent& event) const {
    return event.isAutoRepeat() || down || (released != 0 && event.timestamp() == released);
}

void KeyInput::Commit(const QString& text) {
    deadKey_ = 0;
    held_ = {};
    for (const QChar c : text) KeyPressed(calculator_, c.unicode(), LocaleHasDecimalComma());
}

bool KeyInput::Matches(const QKeyEvent& event, QKeySequence::StandardKey key) {
    if (event.matches(key)) return true;
    // Qt gives the key's own character where the keymap has no Latin layout:
    // a letter or a mark of another script.
    const int typed = event.key();
    if (typed > 0x10ffff || !StandsForItsKey(static_cast<char32_t>(typed))) return false;
    const auto latin = layoutKeys_.LatinKey(event);
    if (!latin) return false;
    const auto letter = static_cast<char16_t>(QChar::toUpper(*latin));
    if (letter < 'A' || letter > 'Z') return false;
    const QKeyEvent asLatin(event.type(), Qt::Key_A + (letter - 'A'), event.modifiers());
    return asLatin.matches(key);
}

void KeyInput::MenuRequested() {
    // X11 sends a menu request beside the Menu key itself: one menu for both.
    if (!QApplication::activePopupWidget()) openMenu_();
}

void KeyInput::Reset() {
    deadKey_ = 0;
    held_ = {};
}

KeyButton::KeyButton(QWidget* parent, KeyInput& input) : QPushButton(parent), input_(input) {
    // So that Compose and input methods send what they form here.
    setAttribute(Qt::WA_InputMethodEnabled);
}

QVariant KeyButton::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Asked again as each key is pressed: a dead key stays the buttons' own.
    if (query == Qt::ImEnabled) return input_.TakesInputMethod();
    if (query == Qt::ImHints) return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    return QPushButton::inputMethodQuery(query);
}

void KeyButton::inputMethodEvent(QInputMethodEvent* event) {
    // Only what is committed counts; a sequence being formed shows nowhere.
    if (!event->commitString().isEmpty()) input_.Commit(event->commitString());
    event->accept();
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
    if (input_.Press(*event)) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void KeyButton::keyReleaseEvent(QKeyEvent* event) {
    input_.Release(*event);
    QPushButton::keyReleaseEvent(event);
}

void KeyButton::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard) {
        QPushButton::contextMenuEvent(event);
        return;
    }
    input_.MenuRequested();
    event->accept();
}

void KeyButton::focusOutEvent(QFocusEvent* event) {
    input_.Reset();
    QPushButton::focusOutEvent(event);
}

}  // namespace quarnel
