// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Where the window opens and what it saves, against the screens and frames
// of the offscreen platform (which draws a frame of its own). Window
// managers' frames are checked under Xvfb by tests/wm.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <limits>
#include <memory>

#include "controls/frame_placement.h"
#include "controls/position_file.h"
#include "controls/twips.h"
#include "support/scratch_folder.h"
#include "window/calculator_window.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;
constexpr auto kFar = std::numeric_limits<std::int32_t>::max();
constexpr auto kFarNegative = std::numeric_limits<std::int32_t>::min();

class Placement : public ::testing::Test {
protected:
    void TearDown() override { window_.reset(); }

    // Opens with the frame saved at left, top (in pixels) or far away.
    QWindow& Open(std::int32_t leftTwips, std::int32_t topTwips) {
        EXPECT_TRUE(WritePositionFile(file_, {topTwips, leftTwips}));
        window_ = std::make_unique<CalculatorWindow>(file_);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_->windowHandle();
    }
    FramePlace Saved() {
        window_->close();
        const auto saved = ReadPositionFile(file_);
        EXPECT_TRUE(saved);
        return saved ? FramePlace{saved->left / 15, saved->top / 15} : FramePlace{};
    }
    static FramePlace At(const QWindow& window) {
        const QPoint p = window.framePosition();
        return {p.x(), p.y()};
    }

    const testing::ScratchFolder scratch_{"placement"};
    const std::string file_ = scratch_.File(kPositionFileName);
    std::unique_ptr<CalculatorWindow> window_;
};

TEST_F(Placement, FarAwayPlacesComeWhollyInsideAgainstTheNearestEdges) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& [left, top, corner] : {std::tuple{kFar, kFar, Qt::BottomRightCorner},
                                            {kFarNegative, kFarNegative, Qt::TopLeftCorner},
                                            {kFar, kFarNegative, Qt::TopRightCorner}}) {
        QWindow& window = Open(left, top);
        ASSERT_GT(window.frameMargins().top(), 0) << "the platform draws no frame";
        const auto corner_of = [&](const QRect& r) {
            return corner == Qt::BottomRightCorner ? r.bottomRight()
                   : corner == Qt::TopLeftCorner   ? r.topLeft()
                                                   : r.topRight();
        };
        // Against the very edge once the real frame is known.
        EXPECT_TRUE(QTest::qWaitFor([&] { return corner_of(window.frameGeometry()) == corner_of(area); }))
            << left << "," << top;
        EXPECT_TRUE(area.contains(window.frameGeometry())) << left << "," << top;
        const FramePlace at = At(window);
        EXPECT_EQ(Saved(), at);
    }
}

// The window stands still for `ms`, and then the timers due by then run. A
// plain qWait may end right after the process was held up (a loaded
// machine) without running them, and the window would seem never to have
// settled.
void StandStill(int ms) {
    const QDeadlineTimer still(ms);
    while (!still.hasExpired()) QTest::qWait(10);
    QCoreApplication::processEvents();
}

// As window managers do: the window is moved (here to the corner) and only
// then is the new state announced, in a message of its own: the move has
// been seen, and whatever it made due has run, before the state comes.
void MoveThenChangeState(CalculatorWindow& window, Qt::WindowState state) {
    window.move(0, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pos() == QPoint(0, 0); }));
    QCoreApplication::processEvents();
    window.setWindowState(state);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pos() == QPoint(0, 0) && window.windowState() & state; }));
}

// A fixed-size window has nothing to fill a larger one with: a maximise or
// full screen, granted, is taken off again and the window is back at its
// place and size, which closing saves.
TEST_F(Placement, AMaximiseOrFullScreenIsUndone) {
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        QWindow& window = Open(100 * 15, 200 * 15);
        const QSize size = window_->size();
        window_->setWindowState(state);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
                   window_->size() == size && At(window) == FramePlace{100, 200};
        })) << state;
        EXPECT_EQ(window_->size(), size) << state;
        EXPECT_EQ(Saved(), (FramePlace{100, 200})) << state;
    }
}

TEST_F(Placement, ClosedMinimisedSavesTheNormalPlace) {
    Open(100 * 15, 200 * 15);
    EXPECT_EQ(At(*window_->windowHandle()), (FramePlace{100, 200}));
    MoveThenChangeState(*window_, Qt::WindowMinimized);
    EXPECT_EQ(Saved(), (FramePlace{100, 200}));
}

TEST_F(Placement, MovedThenMinimisedSavesWhereItWasMoved) {
    QWindow& window = Open(100 * 15, 200 * 15);
    StandStill(600);  // settled where it opened, before the user moves it
    window.setFramePosition({300, 150});
    EXPECT_TRUE(QTest::qWaitFor([&] { return At(window) == FramePlace{300, 150}; }));
    // Long enough to stand still, as a user's window does between a move and a minimise.
    StandStill(600);
    MoveThenChangeState(*window_, Qt::WindowMinimized);
    EXPECT_EQ(Saved(), (FramePlace{300, 150}));
}

// A place off every screen is brought inside once; a move the user makes
// afterwards stays, and one minimised before it settled saves where it
// opened, not the place off screen.
TEST_F(Placement, AFarPlaceBroughtInsideIsCorrectedOnce) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Open(kFar, kFar);
    MoveThenChangeState(*window_, Qt::WindowMinimized);
    const FramePlace saved = Saved();
    EXPECT_TRUE(area.contains(QPoint(saved.x, saved.y))) << saved.x << "," << saved.y;

    Open(kFar, kFar);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_->frameGeometry().bottomRight() == area.bottomRight(); }));
    StandStill(600);
    window_->windowHandle()->setFramePosition({300, 150});
    EXPECT_TRUE(QTest::qWaitFor([&] { return At(*window_->windowHandle()) == FramePlace{300, 150}; }));
    StandStill(600);
    EXPECT_EQ(At(*window_->windowHandle()), (FramePlace{300, 150}));
    EXPECT_EQ(Saved(), (FramePlace{300, 150}));
}

// CTest runs these at scales 1, 1.25, 1.5, 1.75 and 2. A file the window
// saved keeps its bytes over the next start and close, and a place asked
// for opens within the one device pixel that a logical move can miss (the
// X11 run under a window manager places it to the pixel).
TEST_F(Placement, ASavedPlaceKeepsItsBytesOverAStartAndAClose) {
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const QPoint device : {QPoint(300, 181), QPoint(301, 183), QPoint(458, 97)}) {
        QWindow& window = Open(DeviceToTwips(device.x(), scale), DeviceToTwips(device.y(), scale));
        const QPoint opened = window.framePosition() * scale;
        EXPECT_LE((opened - device).manhattanLength(), 2) << device.x() << "," << device.y() << " at " << scale;
        window_->close();
        const auto first = ReadPositionFile(file_);
        ASSERT_TRUE(first);
        window_ = std::make_unique<CalculatorWindow>(file_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->close();
        EXPECT_EQ(ReadPositionFile(file_), first) << device.x() << "," << device.y() << " at " << scale;
    }
}

// Run on weston (weston_run.sh): native Wayland tells the window nothing of
// its place. A maximise, which Qt's own title bar offers, is undone, and
// closing leaves the file as it found it.
TEST(NativeWayland, AMaximiseIsUndoneAndTheFileKept) {
    if (!QGuiApplication::platformName().startsWith("wayland")) GTEST_SKIP() << "needs a Wayland compositor";
    const testing::ScratchFolder scratch("wayland");
    const std::string file = scratch.File(kPositionFileName);
    const SavedPosition written{360, 1035};
    ASSERT_TRUE(WritePositionFile(file, written));
    {
        CalculatorWindow window(file);
        window.show();
        // A busy weston (under a sanitizer's load) has answered the first
        // commit twelve seconds later: the default five are too few.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
        const QSize size = window.size();
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(window.windowState() & Qt::WindowMaximized); }));
        EXPECT_EQ(window.size(), size);
        window.close();
    }
    EXPECT_EQ(ReadPositionFile(file), written);
}

// Run with the offscreen platform's two_screens.json: 1024 x 768 at the
// origin and 800 x 600 to its right.
TEST(TwoScreens, PlacesOnEitherStayAndOneOnAGoneScreenComesToTheNearest) {
    if (QGuiApplication::screens().size() != 2) GTEST_SKIP() << "needs the two-screen offscreen configuration";
    const testing::ScratchFolder scratch("two-screens");
    const std::string file = scratch.File(kPositionFileName);
    for (const auto& [saved, expectRight, expectTop] :
         {std::tuple{QPoint(1300, 100), 0, 100}, {QPoint(100, 500), 0, 500}, {QPoint(5000, 100), 1824, 100}}) {
        ASSERT_TRUE(WritePositionFile(file, {saved.y() * 15, saved.x() * 15}));
        CalculatorWindow window(file);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QWindow& handle = *window.windowHandle();
        if (expectRight == 0) {
            EXPECT_EQ(handle.framePosition(), saved);
            StandStill(600);  // and it stays there
            EXPECT_EQ(handle.framePosition(), saved);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return handle.frameGeometry().right() + 1 == expectRight; }))
                << handle.frameGeometry().right() + 1;
            EXPECT_EQ(handle.frameGeometry().top(), expectTop);
            EXPECT_EQ(handle.screen()->name(), "right");
        }
        window.close();
    }
}

}  // namespace
}  // namespace quarnel
