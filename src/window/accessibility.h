// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What the window tells a screen reader beyond its controls' names: the
// window is a frame, the push buttons sit in a tool bar named by the display
// (so "where am I" on any of them reads it), every display change is handed
// over as a notification once, and each control's description names its key.
#pragma once

#include <QObject>
#include <QString>
#include <string_view>

#include "controls/controls.h"

class QLabel;
class QWidget;

namespace quarnel {

// Chosen on purpose: docs/decisions.md, "Always on the accessibility bus".
// Called before the application object exists. Qt 6.4 joins the
// accessibility bus only if the desktop says a screen reader runs at the
// moment it starts, and never looks again: a screen reader started (or
// restarted) later would find nothing. GTK programs are always there, and
// so is Quarnel: it sets Qt's switch, which Qt reads as on whatever its value.
// A switch set from inside, not in the desktop entry, so that a start from a
// terminal or another launcher gets it too; once Quarnel builds against a Qt
// that follows the screen reader's coming and going while it runs, this goes.
void JoinAccessibilityBus();

// "key: plus", "keys: backspace, B", "no key", in the user's language.
QString KeyDescription(std::string_view controlName, ModeAction mode);

// The display as a screen reader says it, from the engine's text and what
// the label shows: the error state is "error".
QString SpokenDisplay(std::string_view text, const QString& shown);

class ScreenReaderView : public QObject {
public:
    // Made before the window sets its title, which would otherwise fix its
    // role for good.
    explicit ScreenReaderView(QWidget& window);

    // The parent of the push buttons: it covers the whole window, under the
    // labels and mode controls, and draws nothing.
    QWidget* keypad() const { return keypad_; }

    // After the display shows a new text: its name, the tool bar's, and one
    // notification once the key's work is done.
    void DisplayChanged(QLabel& display, std::string_view text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Announce();

    QWidget& window_;
    QWidget* keypad_;
    QWidget* notice_;
    QString pending_;
};

}  // namespace quarnel
