// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// What the window reads from the X server: its frame and the work area on
// each monitor. CTest runs these on an Xvfb of its own with two monitors
// side by side and no window manager (x11_desktop_test.sh), at scales 1 and
// 2; the properties a window manager would publish are set here, so that
// every answer is known beforehand. The launch's startup id is read from the
// environment alone and runs anywhere.
#include "desktop/x11_desktop.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "controls/position_file.h"
#include "controls/twips.h"
#include "support/scratch_folder.h"
#include "window/calculator_window.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;

class X11Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        c_ = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        ratio_ = QGuiApplication::primaryScreen()->devicePixelRatio();
    }
    void TearDown() override {
        for (const char* name : {"_NET_WORKAREA", "_NET_CURRENT_DESKTOP", "_GTK_WORKAREAS_D1",
                                 "_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST"}) {
            if (c_) xcb_delete_property(c_, root_, Atom(name));
        }
        if (c_) xcb_flush(c_);
    }

    xcb_atom_t Atom(const char* name) const {
        auto* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }
    void SetProperty(xcb_window_t window, const char* name, const std::vector<std::uint32_t>& values,
                     xcb_atom_t type = XCB_ATOM_CARDINAL) const {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, Atom(name), type, 32,
                            static_cast<std::uint32_t>(values.size()), values.data());
        xcb_flush(c_);
    }
    xcb_window_t NewWindow(xcb_window_t parent, QRect r, std::uint16_t border) const {
        const xcb_window_t id = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, id, parent, static_cast<std::int16_t>(r.x()),
                          static_cast<std::int16_t>(r.y()), static_cast<std::uint16_t>(r.width()),
                          static_cast<std::uint16_t>(r.height()), border, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        return id;
    }
    // A shown window, its client area at a place of the primary screen.
    void Show(QWindow& window) const {
        window.setGeometry(300, 200, 200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QPoint Logical(QPoint device) const { return device / ratio_; }
    // The two monitors, the left one first.
    static std::pair<const QScreen*, const QScreen*> LeftAndRight() {
        const QScreen* left = QGuiApplication::screens()[0];
        const QScreen* right = QGuiApplication::screens()[1];
        if (left->geometry().x() > right->geometry().x()) std::swap(left, right);
        return {left, right};
    }
    // Device pixels about the screen's corner, as Qt scales each screen.
    QRect LogicalOn(const QScreen& screen, QRect device) const {
        const QPoint o = screen.geometry().topLeft();
        return QRect(o + (device.topLeft() - o) / ratio_,
                     o + (device.topLeft() + QPoint(device.width(), device.height()) - o) / ratio_ - QPoint(1, 1));
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    qreal ratio_ = 1;
};

// _NET_FRAME_EXTENTS comes as left, right, top, bottom, in device pixels,
// and the window manager that set it names itself on the root.
TEST_F(X11Desktop, FrameFromTheExtentsTheWindowManagerSets) {
    QWindow window;
    Show(window);
    const xcb_window_t check = NewWindow(root_, {0, 0, 1, 1}, 0);
    SetProperty(root_, "_NET_SUPPORTING_WM_CHECK", {check}, XCB_ATOM_WINDOW);
    SetProperty(check, "_NET_SUPPORTING_WM_CHECK", {check}, XCB_ATOM_WINDOW);
    SetProperty(static_cast<xcb_window_t>(window.winId()), "_NET_FRAME_EXTENTS", {4, 6, 22, 8});
    const auto frame = X11Frame(window);
    ASSERT_TRUE(frame);
    const QPoint client = window.position() * ratio_;
    EXPECT_EQ(frame->deviceTopLeft, client - QPoint(4, 22));
    EXPECT_EQ(frame->topLeft, Logical(client - QPoint(4, 22)));
    EXPECT_EQ(frame->margins, QMargins(4, 22, 6, 8) / ratio_);
    xcb_destroy_window(c_, check);
}

// A window manager that sets no extents: the frame is the outermost of the
// windows it put the client in, border and all.
TEST_F(X11Desktop, WithoutExtentsTheAncestorBelowTheRootIsTheFrame) {
    QWindow window;
    Show(window);
    const QSize size = window.size() * ratio_;
    const xcb_window_t outer = NewWindow(root_, {100, 60, size.width() + 30, size.height() + 50}, 6);
    const xcb_window_t inner = NewWindow(outer, {4, 16, size.width() + 10, size.height() + 24}, 0);
    xcb_reparent_window(c_, static_cast<xcb_window_t>(window.winId()), inner, 6, 8);
    xcb_flush(c_);
    const auto frame = X11Frame(window);
    ASSERT_TRUE(frame);
    // The client's corner at 100 + 6 + 4 + 6, 60 + 6 + 16 + 8; the outer
    // frame 100, 60 and 42 x 62 pixels larger than the client.
    EXPECT_EQ(frame->deviceTopLeft, QPoint(100, 60));
    EXPECT_EQ(frame->topLeft, Logical(QPoint(100, 60)));
    EXPECT_EQ(frame->margins, QMargins(16, 30, 26, 32) / ratio_);
    // Back to the root first: the frame's children go with it.
    xcb_reparent_window(c_, static_cast<xcb_window_t>(window.winId()), root_, 0, 0);
    xcb_destroy_window(c_, outer);
    xcb_flush(c_);
}

// The work area as a window manager publishes it, in device pixels, for the
// current desktop: _GTK_WORKAREAS_Dn gives one for each monitor, of which a
// screen takes the one that covers most of it; else _NET_WORKAREA, cut to
// the screen.
TEST_F(X11Desktop, WorkAreaOfTheCurrentDesktopOnEachMonitor) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "needs the two monitors of x11_desktop_test.sh";
    const auto [left, right] = LeftAndRight();
    const auto logical = [this](const QScreen* screen, QRect device) { return LogicalOn(*screen, device); };
    SetProperty(root_, "_NET_CURRENT_DESKTOP", {1});
    SetProperty(root_, "_NET_WORKAREA", {0, 0, 2560, 1600, 0, 0, 2560, 1520});
    EXPECT_EQ(X11WorkArea(*left), logical(left, {0, 0, 1280, 1520}));
    EXPECT_EQ(X11WorkArea(*right), logical(right, {1280, 0, 1280, 1520}));
    // The second area reaches into the right monitor, less of it than the first.
    SetProperty(root_, "_GTK_WORKAREAS_D1", {1280, 80, 1280, 1440, 0, 0, 1400, 1480});
    EXPECT_EQ(X11WorkArea(*left), logical(left, {0, 0, 1280, 1480}));
    EXPECT_EQ(X11WorkArea(*right), logical(right, {1280, 80, 1280, 1440}));
}

// Panels whose struts cover one monitor: a managed one at the bottom of the
// right monitor, and a mapped window the window manager does not list, of
// no type and in a frame, on the left edge of the left one (the old strut,
// along the whole edge, as icewm's taskbar has it); an unmapped one keeps
// nothing. A single
// work area cuts a monitor only where no other monitor's panel explains it:
// 20 pixels off the bottom is the right monitor's panel, 100 is the window
// manager's own.
TEST_F(X11Desktop, PanelsKeepTheirStrutsOnTheMonitorTheyStandOn) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "needs the two monitors of x11_desktop_test.sh";
    const auto [left, right] = LeftAndRight();
    const auto logical = [this](const QScreen* screen, QRect device) { return LogicalOn(*screen, device); };
    const xcb_window_t panel = NewWindow(root_, {1280, 1560, 1280, 40}, 0);
    SetProperty(panel, "_NET_WM_STRUT_PARTIAL", {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 1280, 2559});
    SetProperty(root_, "_NET_CLIENT_LIST", {panel}, XCB_ATOM_WINDOW);
    const xcb_window_t frame = NewWindow(root_, {0, 0, 50, 1600}, 0);
    const xcb_window_t side = NewWindow(frame, {0, 0, 50, 1600}, 0);
    SetProperty(side, "_NET_WM_STRUT", {50, 0, 0, 0});
    xcb_map_window(c_, side);
    xcb_map_window(c_, frame);
    const xcb_window_t hidden = NewWindow(root_, {0, 0, 2560, 100}, 0);
    SetProperty(hidden, "_NET_WM_STRUT", {0, 0, 100, 0});
    xcb_flush(c_);
    EXPECT_EQ(X11WorkArea(*left), logical(left, {50, 0, 1230, 1600}));
    EXPECT_EQ(X11WorkArea(*right), logical(right, {1280, 0, 1280, 1560}));
    SetProperty(root_, "_NET_WORKAREA", {0, 0, 2560, 1580});
    EXPECT_EQ(X11WorkArea(*left), logical(left, {50, 0, 1230, 1600}));
    EXPECT_EQ(X11WorkArea(*right), logical(right, {1280, 0, 1280, 1560}));
    SetProperty(root_, "_NET_WORKAREA", {0, 0, 2560, 1500});
    EXPECT_EQ(X11WorkArea(*left), logical(left, {50, 0, 1230, 1500}));
    EXPECT_EQ(X11WorkArea(*right), logical(right, {1280, 0, 1280, 1500}));
    for (const xcb_window_t w : {panel, frame, hidden}) xcb_destroy_window(c_, w);
    xcb_flush(c_);
}

// A place on the right monitor, in device pixels, opens on that very pixel
// at any scale (each screen scales about its own corner) and is saved back
// to the same bytes; one far off every screen is asked for nowhere near it
// and comes to the nearest corner, the primary screen's, whatever the frame.
TEST_F(X11Desktop, APlaceOpensOnItsDevicePixelOrInsideTheScreens) {
    const testing::ScratchFolder scratch("x11-desktop");
    const std::string file = scratch.File(kPositionFileName);
    constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
    for (const auto& [written, opens] :
         {std::pair{SavedPosition{DeviceToTwips(200, ratio_), DeviceToTwips(1500, ratio_)}, QPoint(1500, 200)},
          {SavedPosition{kLow, kLow}, QPoint(0, 0)}}) {
        ASSERT_TRUE(WritePositionFile(file, written));
        {
            CalculatorWindow window(file);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const auto at = [&] {
                const auto frame = X11Frame(*window.windowHandle());
                return frame ? frame->deviceTopLeft : QPoint(-1, -1);
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return at() == opens; })) << at().x() << "," << at().y();
            window.close();
        }
        const auto saved = ReadPositionFile(file);
        ASSERT_TRUE(saved);
        if (opens == QPoint(1500, 200)) {
            EXPECT_EQ(*saved, written);
        }
        EXPECT_EQ(QPoint(TwipsToDevice(saved->left, ratio_), TwipsToDevice(saved->top, ratio_)), opens);
    }
}

// The launch's id and the desktop entry, as a window manager and a task
// switcher read them: UTF-8 strings of their full length.
TEST_F(X11Desktop, StartupIdAndDesktopEntryOnTheWindow) {
    QWindow window;
    window.create();
    const QString before = QGuiApplication::desktopFileName();
    QGuiApplication::setDesktopFileName("org.quarnel.Quarnel");
    SetX11StartupId(window, "quarnel-launch-7");
    SetX11DesktopFile(window);
    QGuiApplication::setDesktopFileName(before);
    const auto text = [&](const char* name) {
        auto* reply = xcb_get_property_reply(c_,
                                             xcb_get_property(c_, 0, static_cast<xcb_window_t>(window.winId()),
                                                              Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                             nullptr);
        std::string value;
        if (reply && reply->type == Atom("UTF8_STRING") && reply->format == 8) {
            value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        }
        std::free(reply);
        return value;
    };
    EXPECT_EQ(text("_NET_STARTUP_ID"), "quarnel-launch-7");
    EXPECT_EQ(text("_KDE_NET_WM_DESKTOP_FILE"), "org.quarnel.Quarnel");
}

struct StartupCase {
    const char* name;
    const char* desktopStartupId;  // nullptr: not set
    const char* activationToken;
    const char* platform;
    std::string taken;
    const char* idAfter;
    const char* tokenAfter;
};
void PrintTo(const StartupCase& c, std::ostream* out) { *out << c.name; }

class StartupId : public ::testing::TestWithParam<StartupCase> {
protected:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Put(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    void SetUp() override {
        for (const char* name : kNames) saved_.push_back(Get(name));
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) Put(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static constexpr const char* kNames[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "QT_QPA_PLATFORM"};
    std::vector<std::optional<std::string>> saved_;
};

// A Wayland launcher's token stands for the X11 startup id only where the
// window shows through XWayland; it then moves to where the toolkit ends
// the launch with it. A Wayland window keeps the token for the toolkit.
TEST_P(StartupId, TakenFromTheLaunch) {
    const StartupCase& c = GetParam();
    Put("DESKTOP_STARTUP_ID", c.desktopStartupId);
    Put("XDG_ACTIVATION_TOKEN", c.activationToken);
    Put("QT_QPA_PLATFORM", c.platform);
    EXPECT_EQ(TakeStartupId(), c.taken);
    EXPECT_EQ(Get("DESKTOP_STARTUP_ID"), c.idAfter ? std::optional<std::string>(c.idAfter) : std::nullopt);
    EXPECT_EQ(Get("XDG_ACTIVATION_TOKEN"), c.tokenAfter ? std::optional<std::string>(c.tokenAfter) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, StartupId,
    ::testing::Values(StartupCase{"IdKept", "id-1", "token-1", "xcb", "id-1", "id-1", "token-1"},
                      StartupCase{"TokenUnderXcb", nullptr, "token-1", "xcb", "token-1", "token-1", nullptr},
                      StartupCase{"EmptyIdTokenUnderXcb", "", "token-1", "xcb", "token-1", "token-1", nullptr},
                      StartupCase{"TokenUnderWayland", nullptr, "token-1", "wayland", "", nullptr, "token-1"},
                      StartupCase{"TokenNoPlatformNamed", nullptr, "token-1", nullptr, "", nullptr, "token-1"},
                      StartupCase{"None", nullptr, nullptr, "xcb", "", nullptr, nullptr}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarnel
