// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What the window tells a screen reader beyond its controls' names: the
// window is a frame, the push buttons sit in a tool bar named by the display
// as shown and what is pending (so "where am I" on any of them reads it),
// what a key changed is handed over in words as one notification once its
// work is done, and each control's description names its key.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <string>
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

// The display as a screen reader says it, from the engine's text: every
// character in words where speech would drop it, the error state "error".
QString SpokenDisplay(std::string_view text);

// The display as the screen shows it, for its name and for braille: the
// engine's text, the error state "error".
QString ShownDisplay(std::string_view text);

// The operator label's text in words ("sine", "times"), empty for none.
QString SpokenLabel(std::string_view text);

// The keypad's role: a tool bar, or a panel where the platform's catalogue
// of role names gives the tool bar another role's name.
QAccessible::Role KeypadRole();

class ScreenReaderView : public QObject, private QAccessible::ActivationObserver {
public:
    // Made before the window sets its title, which would otherwise fix its
    // role for good.
    explicit ScreenReaderView(QWidget& window);
    ~ScreenReaderView() override;

    // The parent of the push buttons: it covers the whole window, under the
    // labels and mode controls, and draws nothing.
    QWidget* keypad() const { return keypad_; }

    // What the engine or a key changed; all that one key changes is
    // announced together once its work is done.
    void DisplayChanged(QLabel& display, std::string_view text);
    void LabelChanged(std::string_view text);
    void ModeChanged(const QString& state);

    // While the engine lets queued events run inside a key's work, the key
    // is not done: nothing is announced until it is.
    void Hold() { ++held_; }
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schedule();
    void Announce();
    void NameKeypad();
    void accessibilityActiveChanged(bool active) override;
    void RetellFocus();

    QWidget& window_;
    QWidget* keypad_;
    QWidget* notices_;
    QPointer<QWidget> notice_;
    QString display_ = QStringLiteral("0");  // as shown
    QString spoken_;
    std::string label_;
    // What the key at work has changed so far.
    bool scheduled_ = false;
    bool displayWritten_ = false;
    std::string labelBefore_;
    QStringList modes_;
    int held_ = 0;
    bool deferred_ = false;
    // The bus came up and the window's activation has not reached it since.
    bool retellPending_ = false;
};

}  // namespace quarnel
