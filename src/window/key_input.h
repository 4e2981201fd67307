// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// How typed keys reach the keyboard map from the push buttons: the
// character a key types, the dead keys of the layouts (the circumflex taken
// as "^", the key that completes any of them taken up), what an input method
// forms, the comma of a decimal-comma locale, and the keys that open the
// display's menu.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <optional>

#include "desktop/layout_keys.h"

class QInputMethodEvent;
class QKeyEvent;

namespace quarnel {

class Calculator;

// The character code a typed key carries, or nothing for keys that type none.
std::optional<std::uint16_t> CharacterCode(const QKeyEvent& event);

// The user's locale writes numbers with a decimal comma.
bool LocaleHasDecimalComma();

// Opens the widget's actions as a menu just below it, without waiting for
// the menu to close; Escape closes it and the focus goes back where it was.
void PopUpActionsMenu(QWidget& widget);

// The key state all push buttons share. Dead keys are left to the buttons
// rather than the input method, so they arrive bare and the key that would
// complete one (Space, or the dead key again) would press the focused button;
// Compose sequences and other input methods give their character whole. A
// key of another script acts as its key on a Latin layout.
class KeyInput : public QObject {
public:
    KeyInput(QObject* parent, Calculator& calculator, std::function<void()> openMenu);

    // Runs what the key does; true when it is used up and the button must
    // not see it.
    bool Press(const QKeyEvent& event);
    // A key let go; the held dead key's release, or that of the key that
    // completed it, is what tells the server's repeats of it from a new press.
    void Release(const QKeyEvent& event);
    // The Menu key, Shift+F10, or the platform's own request for a menu
    // from the keyboard.
    void MenuRequested();
    // The focus moved: a dead key waits no longer.
    void Reset();
    // What an input method or Compose sequence formed, each character as
    // if typed.
    void Commit(const QString& text);
    // The event is that standard key, also where the layout types a letter of
    // another script on it.
    bool Matches(const QKeyEvent& event, QKeySequence::StandardKey key);
    // The input method may take the key being pressed: not a dead key, and
    // only where dead keys can be told before it sees them (X11).
    bool TakesInputMethod() const { return layoutKeys_.Watching() && !layoutKeys_.DeadKeyPressed(); }

private:
    Calculator& calculator_;
    std::function<void()> openMenu_;
    LayoutKeys layoutKeys_;
    // The dead key waiting for the key that would complete it.
    int deadKey_ = 0;
    // The key the server may be repeating, while its repeats are taken up:
    // the waiting dead key, or the key that completed it, until let go. Told
    // by its key or the key code it came on, where the platform says;
    // whether it is down, and when it was last let go, where the platform
    // gives event times.
    struct HeldKey {
        int key = 0;
        quint32 scanCode = 0;
        bool down = false;
        quint64 released = 0;

        bool Is(const QKeyEvent& event) const;
        bool Repeats(const QKeyEvent& event) const;
    };
    HeldKey held_;

    // The character code the key map takes the key as.
    std::optional<std::uint16_t> KeyMapCode(const QKeyEvent& event);
};

// A push button whose KeyPress feeds the keyboard map and then goes on to
// the toolkit's own handling; only the keys KeyInput uses up stop there.
class KeyButton : public QPushButton {
public:
    KeyButton(QWidget* parent, KeyInput& input);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeyInput& input_;
};

}  // namespace quarnel
