// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "desktop/x11_desktop.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/struts.h"
#include "desktop/screen_scale.h"
#include "desktop/x11_connection.h"

namespace quarnel {
namespace {

xcb_connection_t* Connection() { return X11Connection(); }

// An atom stands as long as the server does, so each is interned once for
// the connection; the application watched as well, since a new one may
// reuse the old connection's address.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
    static QPointer<QCoreApplication> application;
    static xcb_connection_t* connection = nullptr;
    static std::map<std::string, xcb_atom_t, std::less<>> atoms;
    if (application != QCoreApplication::instance() || connection != c) {
        application = QCoreApplication::instance();
        connection = c;
        atoms.clear();
    }
    if (const auto known = atoms.find(name); known != atoms.end()) return known->second;
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    if (!reply) return XCB_ATOM_NONE;  // asked again next time
    return atoms.emplace(name, reply->atom).first->second;
}

std::optional<QPoint> RootPosition(xcb_connection_t* c, xcb_window_t window, xcb_window_t root) {
    const Reply<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!reply) return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

Reply<xcb_get_geometry_reply_t> Geometry(xcb_connection_t* c, xcb_window_t window) {
    return Reply<xcb_get_geometry_reply_t>(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// A window manager that has gone leaves its _NET_FRAME_EXTENTS behind
// (metacity and fluxbox do): they count only while the window manager named
// on the root still has its check window, which names itself.
bool WindowManagerRunning(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    auto checkWindow = [&](xcb_window_t on) -> std::optional<xcb_window_t> {
        // The check window may be gone: the error is taken here, not logged.
        xcb_generic_error_t* error = nullptr;
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, on, check, XCB_ATOM_WINDOW, 0, 1), &error));
        std::free(error);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    };
    const auto named = checkWindow(root);
    return named && checkWindow(*named) == named;
}

// Without extents: the window's ancestor just below the root is the frame,
// or the window itself while nothing has framed it yet.
std::optional<QMargins> AncestorMargins(xcb_connection_t* c, xcb_window_t window, xcb_window_t parent,
                                        xcb_window_t root, QRect client) {
    xcb_window_t frame = window;
    while (parent != root && parent != XCB_WINDOW_NONE) {
        frame = parent;
        const Reply<xcb_query_tree_reply_t> up(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
        if (!up) return std::nullopt;
        parent = up->parent;
    }
    const auto inside = RootPosition(c, frame, root);
    const auto geometry = Geometry(c, frame);
    if (!inside || !geometry) return std::nullopt;
    const int border = geometry->border_width;
    const QRect outer(*inside - QPoint(border, border),
                      QSize(geometry->width + 2 * border, geometry->height + 2 * border));
    return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                    outer.bottom() - client.bottom());
}

// A property of 32-bit values of the type, none where the window has gone.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, &error));
    std::free(error);
    std::vector<std::uint32_t> values;
    if (!reply || reply->format != 32) return values;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    values.assign(v, v + xcb_get_property_value_length(reply.get()) / 4);
    return values;
}

// The mapped windows among `windows`, asked for all at once.
std::vector<xcb_window_t> Mapped(xcb_connection_t* c, const std::vector<xcb_window_t>& windows) {
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (const xcb_window_t w : windows) cookies.push_back(xcb_get_window_attributes(c, w));
    std::vector<xcb_window_t> mapped;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        const Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c, cookies[i], &error));
        std::free(error);
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE) mapped.push_back(windows[i]);
    }
    return mapped;
}

// The children of each of `windows`, asked for all at once.
std::vector<xcb_window_t> Children(xcb_connection_t* c, const std::vector<xcb_window_t>& windows) {
    std::vector<xcb_query_tree_cookie_t> cookies;
    for (const xcb_window_t w : windows) cookies.push_back(xcb_query_tree(c, w));
    std::vector<xcb_window_t> children;
    for (const xcb_query_tree_cookie_t cookie : cookies) {
        xcb_generic_error_t* error = nullptr;
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, cookie, &error));
        std::free(error);
        if (!tree) continue;
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        children.insert(children.end(), first, first + xcb_query_tree_children_length(tree.get()));
    }
    return children;
}

// The struts of the docks and panels: of the windows the window manager
// manages, and of every mapped top-level window whatever its type, which
// some leave out of the list: icewm's taskbar has no type, is not listed
// and stands in a frame of its own, so the windows inside each mapped child
// of the root count too, two levels down, as deep as frames go. All asked
// for at once, then read.
std::vector<Strut> PanelStruts(xcb_connection_t* c, xcb_window_t root) {
    const auto get = [c](xcb_window_t w, xcb_atom_t name, xcb_atom_t type, std::uint32_t length) {
        return xcb_get_property(c, 0, w, name, type, 0, length);
    };
    std::vector<xcb_window_t> windows;
    for (const std::uint32_t w : Cardinals(c, get(root, Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 4096))) {
        windows.push_back(w);
    }
    std::vector<xcb_window_t> level = Children(c, {root});
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        level = Mapped(c, level);
        windows.insert(windows.end(), level.begin(), level.end());
        if (depth < 2) level = Children(c, level);
    }
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
    for (const xcb_window_t w : windows) {
        cookies.emplace_back(get(w, Atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 12),
                             get(w, Atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 4));
    }
    std::vector<Strut> struts;
    for (const auto& [partial, old] : cookies) {
        const std::vector<std::uint32_t> p = Cardinals(c, partial), o = Cardinals(c, old);
        if (const auto strut = StrutFromValues(p.empty() ? o : p)) struts.push_back(*strut);
    }
    return struts;
}

}  // namespace

std::optional<WindowFrame> X11Frame(const QWindow& window) {
    xcb_connection_t* c = Connection();
    if (!c || !window.handle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    const auto geometry = Geometry(c, id);
    if (!tree || !geometry) return std::nullopt;
    const auto at = RootPosition(c, id, tree->root);
    if (!at) return std::nullopt;
    const QRect client(*at, QSize(geometry->width, geometry->height));
    std::optional<QMargins> margins;
    if (WindowManagerRunning(c, tree->root)) margins = FrameExtents(c, id);
    if (!margins) margins = AncestorMargins(c, id, tree->parent, tree->root, client);
    if (!margins) return std::nullopt;
    // Native pixels to logical ones, scaled about the screen's corner as the
    // toolkit scales its own geometry.
    const QScreen* screen = window.screen();
    const qreal ratio = DeviceRatio(screen);
    const QPoint corner = client.topLeft() - QPoint(margins->left(), margins->top());
    auto scaled = [ratio](int v) { return qRound(v / ratio); };
    return WindowFrame{
        LogicalPoint(screen, corner),
        QMargins(scaled(margins->left()), scaled(margins->top()), scaled(margins->right()), scaled(margins->bottom())),
        corner, client.size().grownBy(*margins), *margins};
}

std::optional<QRect> X11WorkArea(const QScreen& screen) {
    const std::optional<QRect> area = X11DeviceWorkArea(screen);
    if (!area) return std::nullopt;
    const QPoint topLeft = LogicalPoint(&screen, area->topLeft());
    const QPoint bottomRight = LogicalPoint(&screen, area->topLeft() + QPoint(area->width(), area->height()));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

namespace {

// A root window's property of 32-bit cardinals, empty where it has none.
std::vector<std::uint32_t> RootCardinals(xcb_connection_t* c, xcb_window_t root, std::string_view name) {
    return Cardinals(c, xcb_get_property(c, 0, root, Atom(c, name), XCB_ATOM_CARDINAL, 0, 4096));
}

// The rectangle of four cardinals from index i: x, y, width, height.
QRect CardinalRect(const std::vector<std::uint32_t>& v, std::size_t i) {
    return QRect(static_cast<std::int32_t>(v[i]), static_cast<std::int32_t>(v[i + 1]), static_cast<int>(v[i + 2]),
                 static_cast<int>(v[i + 3]));
}

// Every monitor in device pixels, and which of them the screen is (`device`
// added at the end where the screen was already taken off the list).
std::pair<std::vector<ScreenRect>, std::size_t> Monitors(const QScreen& screen, const QRect& device) {
    std::vector<ScreenRect> monitors;
    std::optional<std::size_t> index;
    for (const QScreen* other : QGuiApplication::screens()) {
        if (other == &screen) index = monitors.size();
        const QRect d = DeviceGeometry(*other);
        monitors.push_back({d.x(), d.y(), d.width(), d.height()});
    }
    if (!index) {
        index = monitors.size();
        monitors.push_back({device.x(), device.y(), device.width(), device.height()});
    }
    return {monitors, *index};
}

}  // namespace

std::optional<QRect> X11DeviceWorkArea(const QScreen& screen) {
    xcb_connection_t* c = Connection();
    if (!c) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto cardinals = [&](std::string_view name) { return RootCardinals(c, root, name); };
    // The screen as the server has it, in device pixels about its corner.
    const QRect device = DeviceGeometry(screen);
    const std::vector<std::uint32_t> current = cardinals("_NET_CURRENT_DESKTOP");
    const std::uint32_t desktop = current.empty() ? 0 : current.front();
    // One area for each monitor: the one that covers most of this screen.
    QRect area;
    const std::vector<std::uint32_t> perMonitor = cardinals("_GTK_WORKAREAS_D" + std::to_string(desktop));
    for (std::size_t i = 0; i + 4 <= perMonitor.size(); i += 4) {
        const QRect on = CardinalRect(perMonitor, i).intersected(device);
        if (on.width() * on.height() > area.width() * area.height()) area = on;
    }
    // Else one area for the whole screen, weighed against the panels' struts.
    std::optional<ScreenRect> whole;
    if (area.isEmpty()) {
        const std::vector<std::uint32_t> all = cardinals("_NET_WORKAREA");
        if (all.size() >= 4 * (desktop + 1)) {
            const QRect w = CardinalRect(all, 4 * desktop);
            whole = ScreenRect{w.x(), w.y(), w.width(), w.height()};
        }
    }
    // Each monitor less the struts of the panels that stand on it, which
    // some window managers leave out of the work area.
    const auto [monitors, index] = Monitors(screen, device);
    const xcb_screen_t* x = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const ScreenRect usable =
        UsableAreas(monitors, x->width_in_pixels, x->height_in_pixels, PanelStruts(c, root), whole).at(index);
    const QRect free(usable.x, usable.y, usable.width, usable.height);
    if (area.isEmpty()) {
        area = free;
    } else if (const QRect both = area.intersected(free); !both.isEmpty()) {
        area = both;
    }
    if (area.isEmpty()) return std::nullopt;
    return area;
}

void X11PlaceUnmapped(const QWindow& window, QPoint deviceFrame) {
    xcb_connection_t* c = Connection();
    if (!c || !window.handle()) return;
    const std::uint32_t values[] = {static_cast<std::uint32_t>(deviceFrame.x()),
                                    static_cast<std::uint32_t>(deviceFrame.y())};
    xcb_configure_window(c, static_cast<xcb_window_t>(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         values);
    xcb_flush(c);
}

std::string TakeStartupId() {
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    if (id && *id) return id;
    const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!token || !*token || !platform || std::string_view(platform) != "xcb") return {};
    // Launched from Wayland but shown through XWayland: the token is this
    // launch's X11 startup id, and the toolkit ends the launch with it.
    std::string taken = token;
    ::setenv("DESKTOP_STARTUP_ID", taken.c_str(), 1);
    ::unsetenv("XDG_ACTIVATION_TOKEN");
    return taken;
}

void SetX11StartupId(const QWindow& window, const std::string& id) {
    xcb_connection_t* c = Connection();
    if (!c || id.empty() || !window.handle()) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), Atom(c, "_NET_STARTUP_ID"),
                        Atom(c, "UTF8_STRING"), 8, static_cast<std::uint32_t>(id.size()), id.data());
    xcb_flush(c);
}

void SetX11DesktopFile(const QWindow& window) {
    xcb_connection_t* c = Connection();
    if (!c || !window.handle()) return;
    const QByteArray desktop = QGuiApplication::desktopFileName().toUtf8();
    if (desktop.isEmpty()) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        Atom(c, "_KDE_NET_WM_DESKTOP_FILE"), Atom(c, "UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(desktop.size()), desktop.constData());
    xcb_flush(c);
}

}  // namespace quarnel
