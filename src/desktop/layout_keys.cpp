// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "desktop/layout_keys.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <QByteArray>
#include <QChar>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <utility>
#include <vector>

namespace quarnel {
namespace {

std::optional<char32_t> Unshifted(xkb_keymap* keymap, xkb_keycode_t code, xkb_layout_index_t layout) {
    if (layout >= xkb_keymap_num_layouts_for_key(keymap, code)) return std::nullopt;
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, code, layout, 0, &syms) < 1) return std::nullopt;
    const std::uint32_t c = xkb_keysym_to_utf32(syms[0]);
    if (c == 0) return std::nullopt;
    return c;
}

// A layout is Latin where most of the keys of the US letters type a Latin
// letter: AZERTY and Dvorak are, a Latin letter or two on a Thai layout
// does not make it one.
bool IsLatinLayout(xkb_keymap* keymap, xkb_layout_index_t layout) {
    constexpr std::pair<xkb_keycode_t, xkb_keycode_t> kLetterRows[] = {{24, 33}, {38, 46}, {52, 58}};
    int latin = 0;
    for (const auto& [first, last] : kLetterRows) {
        for (xkb_keycode_t code = first; code <= last; ++code) {
            const auto c = Unshifted(keymap, code, layout);
            if (c && QChar::isLetter(*c) && QChar::script(*c) == QChar::Script_Latin) ++latin;
        }
    }
    return latin >= 13;
}

// What the key map can take a key of another script as: a character that
// stands for nothing else, printable and of one unit.
std::optional<char16_t> Usable(std::optional<char32_t> c) {
    if (!c || *c < 0x20 || *c > 0xffff || *c == 0x7f || StandsForItsKey(*c)) return std::nullopt;
    return static_cast<char16_t>(*c);
}

}  // namespace

struct LayoutKeys::Keymaps {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xcb_connection_t* connection = nullptr;
    std::uint8_t xkbEvent = 0;  // the XKEYBOARD extension's first event code
    std::int32_t device = -1;
    xkb_keymap* server = nullptr;
    xkb_state* state = nullptr;
    bool stale = true;                        // the server's keymap changed since it was read
    std::vector<bool> latinLayouts;           // which of the server keymap's layouts are Latin
    std::optional<xkb_layout_index_t> latin;  // the first of them
    xkb_keymap* us = nullptr;

    ~Keymaps() {
        xkb_state_unref(state);
        xkb_keymap_unref(server);
        xkb_keymap_unref(us);
        xkb_context_unref(context);
    }

    // Read again after each change, so that a layout switched while the
    // window is open counts.
    xkb_keymap* Server() {
        if (stale && connection && context && device >= 0) {
            stale = false;
            if (xkb_keymap* fresh =
                    xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
                xkb_state_unref(state);
                xkb_keymap_unref(server);
                server = fresh;
                state = xkb_state_new(server);
                latinLayouts.clear();
                latin.reset();
                for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts(server); ++layout) {
                    latinLayouts.push_back(IsLatinLayout(server, layout));
                    if (latinLayouts.back() && !latin) latin = layout;
                }
            }
        }
        return server;
    }

    // Compiled once, on the first key that needs it.
    xkb_keymap* Us() {
        if (!us && context) {
            const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
            us = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        }
        return us;
    }
};

LayoutKeys::LayoutKeys() : keymaps_(std::make_unique<Keymaps>()) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    std::uint8_t firstEvent = 0;
    if (!xkb_x11_setup_xkb_extension(x11->connection(), XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &firstEvent, nullptr)) {
        return;
    }
    keymaps_->connection = x11->connection();
    keymaps_->xkbEvent = firstEvent;
    keymaps_->device = xkb_x11_get_core_keyboard_device_id(x11->connection());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LayoutKeys::~LayoutKeys() = default;

bool LayoutKeys::Watching() const { return keymaps_->connection != nullptr; }

bool LayoutKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == keymaps_->xkbEvent) {
        // The second byte names the XKB event: a new keyboard (0) or a new map (1).
        const std::uint8_t xkbType = reinterpret_cast<const std::uint8_t*>(event)[1];
        if (xkbType == 0 || xkbType == 1) keymaps_->stale = true;
    } else if (type == XCB_KEY_PRESS) {
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
        bool dead = false;
        if (keymaps_->Server() && keymaps_->state) {
            // The core state holds the eight real modifiers and the layout in bits 13 and 14.
            xkb_state_update_mask(keymaps_->state, press->state & 0xff, 0, 0, 0, 0, (press->state >> 13) & 3);
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(keymaps_->state, press->detail);
            dead = sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_longsolidusoverlay;
        }
        SetDeadKeyPressed(dead);
    } else if (type == XCB_KEY_RELEASE) {
        SetDeadKeyPressed(false);
    }
    return false;
}

void LayoutKeys::SetDeadKeyPressed(bool dead) {
    if (dead == deadKeyPressed_) return;
    deadKeyPressed_ = dead;
    // The input method keeps its answer until told that it changed.
    if (auto* method = QGuiApplication::inputMethod()) method->update(Qt::ImEnabled);
}

std::optional<char16_t> LayoutKeys::LatinKey(const QKeyEvent& event) {
    const xkb_keycode_t code = event.nativeScanCode();
    if (code == 0) return std::nullopt;
    // A Latin layout's own marks (the tone keys of Vietnamese) are no
    // answer; the US layout's key is.
    if (xkb_keymap* server = keymaps_->Server(); server && keymaps_->latin) {
        if (const auto c = Usable(Unshifted(server, code, *keymaps_->latin))) return c;
    }
    if (xkb_keymap* us = keymaps_->Us()) return Usable(Unshifted(us, code, 0));
    return std::nullopt;
}

bool LayoutKeys::IsUnshiftedSignOfAnotherScript(const QKeyEvent& event, char32_t typed) {
    const xkb_keycode_t code = event.nativeScanCode();
    xkb_keymap* server = keymaps_->Server();
    if (code == 0 || !server || typed < 0x80) return false;
    const QChar::Script script = QChar::script(typed);
    if (script != QChar::Script_Common && script != QChar::Script_Inherited) return false;
    // The layout the key was typed in, from the core state's bits 13 and 14.
    const std::size_t layout = (event.nativeModifiers() >> 13) & 3;
    if (layout >= keymaps_->latinLayouts.size() || keymaps_->latinLayouts[layout]) return false;
    return Unshifted(server, code, static_cast<xkb_layout_index_t>(layout)) == typed;
}

bool StandsForItsKey(char32_t code) {
    if (code < 0x80 || DigitValue(code)) return false;
    const QChar::Script script = QChar::script(code);
    if (script == QChar::Script_Latin) return false;
    switch (QChar::category(code)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format: return true;
        default: return script != QChar::Script_Common && script != QChar::Script_Inherited;
    }
}

std::optional<int> DigitValue(char32_t code) {
    if (QChar::category(code) != QChar::Number_DecimalDigit) return std::nullopt;
    return QChar::digitValue(code);
}

}  // namespace quarnel
