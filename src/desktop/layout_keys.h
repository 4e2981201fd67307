// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What the keyboard's layouts have on a key, beyond the character its event
// carries: whether the X key being pressed is a dead key, and what a key of
// another script stands for in the key map, which knows only Latin.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <memory>
#include <optional>

class QKeyEvent;

namespace quarnel {

class LayoutKeys : public QAbstractNativeEventFilter {
public:
    // Watches the X server's key presses and keymap changes where there is one.
    LayoutKeys();
    ~LayoutKeys() override;
    LayoutKeys(const LayoutKeys&) = delete;
    LayoutKeys& operator=(const LayoutKeys&) = delete;

    // The X server's key presses are watched, so that dead keys can be kept
    // from the input method; elsewhere the buttons take none.
    bool Watching() const;
    // The X key press being handled now types a dead key.
    bool DeadKeyPressed() const { return deadKeyPressed_; }

    // The character the event's key types unshifted in the keymap's first
    // Latin layout, or in the US layout where it has none or that one types
    // nothing usable there: what a key of Cyrillic, Thai or another script
    // stands for.
    std::optional<char16_t> LatinKey(const QKeyEvent& event);
    // The character is a sign of no script that a layout of another script
    // types unshifted on the event's key (the danda on Nepali's key of the
    // point, a one dot leader on Armenian's key of 7): it stands for the key
    // too. Shifted, or on a Latin layout (§, №), it is itself.
    bool IsUnshiftedSignOfAnotherScript(const QKeyEvent& event, char32_t typed);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void SetDeadKeyPressed(bool dead);

    struct Keymaps;
    std::unique_ptr<Keymaps> keymaps_;
    bool deadKeyPressed_ = false;
};

// A character the keyboard map takes as the key it is typed on: a letter,
// mark or sign of a script other than Latin, a combining mark, or a joiner.
// Latin letters and the signs common to all scripts (§, €, ×) are
// themselves.
bool StandsForItsKey(char32_t code);
// The value of a decimal digit of any script (๓, ৩, ३ are 3).
std::optional<int> DigitValue(char32_t code);

}  // namespace quarnel
