// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The state invariants that no sequence of keys may break. Used by the
// fuzzer, the random walks and the window stress test.
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/calculator.h"
#include "core/tokens.h"
#include "entry/exponent_field.h"

namespace quarnel::testing {

// Tracks what it has seen, since the label's design font may only show
// before the first reset of the label.
class InvariantChecker {
public:
    // Empty when the state is sound, else what is wrong.
    std::string Check(const Calculator& c) {
        const std::string& display = c.Display();
        const OperatorLabel& label = c.Label();
        if (c.AwaitingOperand() && !c.StartNew()) return "AwaitingOperand without StartNew";
        if (c.ErrorState() != (display == tokens::kErrorText)) return "ErrorState does not match the display";
        if (c.ErrorState() && !label.text.empty()) return "label not empty in the error state";
        if (c.ExponentMode() != (display.find('E') != std::string::npos)) return "ExponentMode does not match";
        if (display.size() > kLongestDisplay) return "display longer than " + std::to_string(kLongestDisplay);
        if (!c.ErrorState()) {
            try {
                if (!std::isfinite(NumberFromTextStrict(display))) return "display reads as infinity";
            } catch (const ArithmeticFault&) {
                return "display is not a number";
            }
            if (!c.StartNew() && c.ExponentMode()) {
                if (!EndsInExponentField(display)) return "typed exponent field is not E, sign, three digits";
                if (std::stoi(display.substr(display.size() - 3)) > 293) return "exponent above 293";
            }
        }
        const std::string& text = label.text;
        const bool knownText = std::ranges::find(tokens::kLabelTexts, text) != std::end(tokens::kLabelTexts);
        if (!knownText) return "label holds an unknown text";
        const bool designFont = label.fontName == "Terminal" && label.fontSize == 13.5;
        if (!designFont) labelReset_ = true;
        const bool symbol = label.fontName == "Symbol" && label.fontSize == 14;
        const bool terminal = label.fontName == "Terminal" && label.fontSize == 14;
        if (text == tokens::kPiMarker) {
            if (!symbol) return "pi marker not in Symbol 14";
        } else if (symbol) {
            if (!(text.empty() && c.ErrorState())) return "Symbol font without the pi marker";
        } else if (!terminal && !(designFont && !labelReset_ && text.empty())) {
            return "label font is " + label.fontName + " " + TextFromNumber(label.fontSize);
        }
        if (!std::isfinite(c.Accumulator())) return "Accumulator is not finite";
        return {};
    }

    void Restart() { labelReset_ = false; }

private:
    bool labelReset_ = false;
};

}  // namespace quarnel::testing
