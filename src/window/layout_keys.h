// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What the keyboard's layouts have on a key, beyond the character its event
// carries: whether the X key being pressed is a dead key, and the Latin
// letter of a key whose own letter is of another script.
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

    // The lower-case Latin letter the event's key types in the first layout
    // of the keymap that has one there, or in the US layout where none has:
    // what a letter of Cyrillic, Greek or another script stands for.
    std::optional<char16_t> LatinLetter(const QKeyEvent& event);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void SetDeadKeyPressed(bool dead);

    struct Keymaps;
    std::unique_ptr<Keymaps> keymaps_;
    bool deadKeyPressed_ = false;
};

// A letter of a script other than Latin, which the keyboard map knows nothing of.
bool IsLetterOfAnotherScript(char16_t code);

}  // namespace quarnel
