// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The 48 controls of the calculator window as data: what each shows, where
// it stands, and what its Click runs. The Qt window builds its widgets from
// this table and the script driver dispatches through it.
#pragma once

#include <span>
#include <string_view>

namespace quarnel {

class Calculator;

enum class ControlKind { PushButton, CheckBox, OptionButton, Label };

struct FontSpec {
    std::string_view name;
    double points;
    int weight;  // 400 is normal
};

using ClickAction = void (*)(Calculator&);

// What a mode control's click (or its key) does to it.
enum class ModeAction { None, ToggleInverse, SelectDegree, SelectRadian, ToggleHyperbolic };

struct Control {
    std::string_view name;
    // What a screen reader says for it, in English; the window translates it
    // in the context "Control".
    std::string_view spokenName;
    ControlKind kind;
    std::string_view caption;  // code page bytes, drawn through the font
    FontSpec font;
    int left, top, width, height;  // twips
    // The push button's Click; Off has none, because closing the window is
    // its owner's business.
    ClickAction click = nullptr;
    ModeAction mode = ModeAction::None;  // the mode controls' click
};

// Client area of the window, in twips.
constexpr int kClientWidth = 4935;
constexpr int kClientHeight = 4470;
// Where the client area stands before a saved position is known.
constexpr int kDesignLeft = 1035;
constexpr int kDesignTop = 360;

constexpr FontSpec kTerminalFont{"Terminal", 13.5, 400};
constexpr FontSpec kWindowFont{"MS Sans Serif", 13.5, 400};
constexpr FontSpec kMarlettFont{"Marlett", 18, 500};
constexpr FontSpec kSymbolFont{"Symbol", 14.25, 400};

// In the order Tab visits them.
std::span<const Control> Controls();
const Control* FindControl(std::string_view name);
inline bool ClosesWindow(const Control& control) {
    return control.kind == ControlKind::PushButton && control.click == nullptr;
}

}  // namespace quarnel
