// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// An owner of the X clipboard for the paste tests, kind or not:
//   clipboard_owner text VALUE       answers TARGETS and UTF8_STRING
//   clipboard_owner pieces VALUE     sends VALUE in pieces (INCR)
//   clipboard_owner silent           takes the clipboard and never answers
//   clipboard_owner late VALUE       answers as text does, each time 1.5 s late
//   clipboard_owner stalls           starts a transfer in pieces and stops
//   clipboard_owner atoms            lists 1 048 576 targets that are no atoms
//   clipboard_owner huge             offers 10^8 characters in pieces
// Says "owning" once it holds the clipboard, and "piece" for each piece sent.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {

xcb_connection_t* c;

xcb_atom_t Intern(std::string_view name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
}

// A transfer in pieces under way: to whom, and what is left of it.
struct Transfer {
    xcb_window_t requestor = 0;
    xcb_atom_t property = 0;
    std::size_t left = 0;
    std::string value;  // the text, or empty for as many '1's as left says
    bool active = false;
};

constexpr std::size_t kPiece = 65536;
xcb_atom_t targets, utf8, incr;

// Answers one request for the clipboard as the mode has it.
void Answer(const xcb_selection_request_event_t& request, std::string_view mode, const std::string& value,
            Transfer& transfer) {
    if (mode == "late") {
        const timespec late{1, 500000000};
        nanosleep(&late, nullptr);
    }
    if (request.target == targets) {
        std::vector<xcb_atom_t> list = {targets, utf8};
        if (mode == "atoms") {
            list.clear();
            for (std::uint32_t i = 0; i < 1048576; ++i) list.push_back(0x10000000 + i);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(list.size()), list.data());
        Notify(request, request.property);
    } else if (request.target == utf8 && (mode == "text" || mode == "late")) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, utf8, 8,
                            static_cast<std::uint32_t>(value.size()), value.data());
        Notify(request, request.property);
    } else if (request.target == utf8) {
        const std::uint32_t size = mode == "huge" ? 100000000u : static_cast<std::uint32_t>(value.size());
        // Told of the property's deletion, which asks for each next piece.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, incr, 32, 1, &size);
        Notify(request, request.property);
        transfer = {request.requestor, request.property, mode == "huge" ? std::size_t{100000000} : value.size(),
                    mode == "huge" ? std::string() : value, mode != "stalls"};
    } else {
        Notify(request, XCB_ATOM_NONE);
    }
}

// Sends the transfer's next piece once the requestor has taken the last.
void SendNextPiece(const xcb_property_notify_event_t& notify, Transfer& transfer) {
    static const std::string ones(kPiece, '1');
    if (!transfer.active || notify.window != transfer.requestor || notify.atom != transfer.property ||
        notify.state != XCB_PROPERTY_DELETE) {
        return;
    }
    const std::size_t n = std::min(kPiece, transfer.left);
    const char* bytes =
        transfer.value.empty() ? ones.data() : transfer.value.data() + transfer.value.size() - transfer.left;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property, utf8, 8,
                        static_cast<std::uint32_t>(n), bytes);
    transfer.left -= n;
    if (n == 0) transfer.active = false;  // the empty piece ends it
    std::puts("piece");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string_view mode = argv[1];
    const std::string value = argc > 2 ? argv[2] : "";
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Intern("CLIPBOARD");
    targets = Intern("TARGETS");
    utf8 = Intern("UTF8_STRING");
    incr = Intern("INCR");
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::puts("owning");
    std::fflush(stdout);
    Transfer transfer;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const int type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_REQUEST && mode != "silent") {
            Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event), mode, value, transfer);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            SendNextPiece(*reinterpret_cast<xcb_property_notify_event_t*>(event), transfer);
        }
        std::free(event);
        xcb_flush(c);
    }
    return 0;
}
