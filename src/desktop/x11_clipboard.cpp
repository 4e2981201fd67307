// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "desktop/x11_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <string_view>
#include <utility>

#include "controls/paste_text.h"
#include "desktop/clipboard_number.h"
#include "desktop/x11_connection.h"

namespace quarnel {
namespace {

// The whole paste, both questions to the owner and the answers.
constexpr int kBoundMilliseconds = 1000;
// A list of targets is looked at this far; ours come early in any list.
constexpr std::uint32_t kTargetsLooked = 4096;

xcb_connection_t* Connection() { return X11Connection(); }

// A question to the server, which answers at once; only the owner may not.
xcb_atom_t Intern(xcb_connection_t* c, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Atoms {
    xcb_atom_t clipboard, targets, utf8, own, incr, property;
};
const Atoms& Names(xcb_connection_t* c) {
    static const Atoms atoms{Intern(c, "CLIPBOARD"),    Intern(c, "TARGETS"), Intern(c, "UTF8_STRING"),
                             Intern(c, kOwnNumberType), Intern(c, "INCR"),    Intern(c, "QUARNEL_PASTE")};
    return atoms;
}

// The answer on our window: its type, its size and `words` of its value at most.
Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, std::uint32_t words, bool remove) {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        c, xcb_get_property(c, remove, window, Names(c).property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr));
}

}  // namespace

X11ClipboardRead::X11ClipboardRead() {
    bound_.setSingleShot(true);
    bound_.setInterval(kBoundMilliseconds);
    bound_.callOnTimeout([this] { Finish(std::nullopt); });
}

X11ClipboardRead::~X11ClipboardRead() {
    if (window_ == 0) return;
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
    if (xcb_connection_t* c = Connection()) {
        xcb_destroy_window(c, window_);
        xcb_flush(c);
    }
}

bool X11ClipboardRead::Applies() { return Connection() != nullptr && !QGuiApplication::clipboard()->ownsClipboard(); }

void X11ClipboardRead::Start(Done done) {
    xcb_connection_t* c = Connection();
    if (c == nullptr || step_ != Step::Idle) return;
    if (window_ == 0) {
        // A window of its own to receive the answers on, never shown.
        window_ = xcb_generate_id(c);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    done_ = std::move(done);
    text_.clear();
    step_ = Step::Targets;
    const Atoms& a = Names(c);
    xcb_convert_selection(c, window_, a.clipboard, a.targets, a.property, XCB_CURRENT_TIME);
    xcb_flush(c);
    bound_.start();
}

void X11ClipboardRead::Finish(std::optional<Text> text) {
    if (step_ == Step::Idle) return;
    // The property stays as it is: deleting it would ask an owner sending
    // in pieces for the next one.
    step_ = Step::Idle;
    bound_.stop();
    if (Done done = std::exchange(done_, nullptr)) done(std::move(text));
}

bool X11ClipboardRead::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (step_ == Step::Idle || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor != window_) return false;
            if (notify->property == XCB_ATOM_NONE) {
                Finish(std::nullopt);  // the owner has nothing of the kind
            } else if (step_ == Step::Targets && notify->target == Names(Connection()).targets) {
                TargetsCame();
            } else if (step_ == Step::Text && notify->target == target_) {
                TextCame();
            }
            return true;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window != window_) return false;
            if (step_ == Step::Chunks && notify->state == XCB_PROPERTY_NEW_VALUE) ChunkCame();
            return true;
        }
        default: return false;
    }
}

// Quarnel's own type where it is offered (another Quarnel's Copy), else
// UTF-8 text; the atoms are compared, never named.
void X11ClipboardRead::TargetsCame() {
    xcb_connection_t* c = Connection();
    const Atoms& a = Names(c);
    const auto reply = Property(c, window_, kTargetsLooked, true);
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return Finish(std::nullopt);
    const auto* targets = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    target_ = XCB_ATOM_NONE;
    for (int i = 0; i < count && target_ != a.own; ++i) {
        if (targets[i] == a.own || targets[i] == a.utf8) target_ = targets[i];
    }
    if (target_ == XCB_ATOM_NONE) return Finish(std::nullopt);
    step_ = Step::Text;
    xcb_convert_selection(c, window_, a.clipboard, target_, a.property, XCB_CURRENT_TIME);
    xcb_flush(c);
}

void X11ClipboardRead::TextCame() {
    xcb_connection_t* c = Connection();
    const Atoms& a = Names(c);
    // First the size alone: a text over the bound is never fetched.
    const auto size = Property(c, window_, 1, false);
    if (!size) return Finish(std::nullopt);
    if (size->type == a.incr) {
        // Sent in pieces; the first number is at least the whole size.
        const bool small = xcb_get_property_value_length(size.get()) >= 4 &&
                           *static_cast<const std::uint32_t*>(xcb_get_property_value(size.get())) <= kLongestPaste;
        if (!small) return Finish(std::nullopt);
        step_ = Step::Chunks;
        xcb_delete_property(c, window_, a.property);  // asks for the first piece
        xcb_flush(c);
        return;
    }
    if (size->type != target_ || size->format != 8 ||
        size->bytes_after + static_cast<std::uint32_t>(xcb_get_property_value_length(size.get())) > kLongestPaste) {
        xcb_delete_property(c, window_, a.property);  // a whole text, not kept on the server
        return Finish(std::nullopt);
    }
    const auto whole = Property(c, window_, (kLongestPaste + 3) / 4, true);
    if (!whole) return Finish(std::nullopt);
    Finish(Text{QByteArray(static_cast<const char*>(xcb_get_property_value(whole.get())),
                           xcb_get_property_value_length(whole.get())),
                target_ == a.own});
}

void X11ClipboardRead::ChunkCame() {
    xcb_connection_t* c = Connection();
    const auto piece = Property(c, window_, (kLongestPaste + 3) / 4, true);  // taking it asks for the next
    xcb_flush(c);
    if (!piece || piece->format != 8) return Finish(std::nullopt);
    const int length = xcb_get_property_value_length(piece.get());
    if (length == 0) return Finish(Text{text_, target_ == Names(c).own});  // the last, empty piece
    if (piece->bytes_after > 0 || static_cast<std::size_t>(text_.size() + length) > kLongestPaste) {
        return Finish(std::nullopt);
    }
    text_.append(static_cast<const char*>(xcb_get_property_value(piece.get())), length);
}

}  // namespace quarnel
