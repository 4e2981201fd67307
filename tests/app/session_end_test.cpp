// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The session's requests inside the process: the logout's save request, and
// an ending signal, which the event loop, not the handler, acts on.
#include "app/session_end.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <filesystem>

#include "controls/position_file.h"
#include "controls/twips.h"
#include "support/scratch_folder.h"
#include "window/calculator_window.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;

class SessionEnds : public ::testing::Test {
protected:
    void SetUp() override {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.move(150, 250);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_.windowHandle()->framePosition() == QPoint(150, 250); }));
    }
    // Where the window was moved, as the file holds it: device pixels, as
    // twips at the screen's scale.
    SavedPosition Moved() const {
        const double scale = window_.devicePixelRatio();
        return {DeviceToTwips(qRound(250 * scale), scale), DeviceToTwips(qRound(150 * scale), scale)};
    }

    const testing::ScratchFolder scratch_{"session"};
    const std::string file_ = scratch_.File(kPositionFileName);
    CalculatorWindow window_{file_};
};

TEST_F(SessionEnds, LogoutSaveRequestSavesThePlaceAndKeepsTheWindow) {
    const SessionEnd end(window_);
    auto* manager = qApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    emit qApp->commitDataRequest(*manager);
    EXPECT_EQ(ReadPositionFile(file_), Moved());
    EXPECT_TRUE(window_.isVisible());  // the logout may still be cancelled
}

TEST_F(SessionEnds, SignalClosesTheWindowFromTheEventLoop) {
    const SessionEnd end(window_);
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(window_.isVisible());  // the handler itself only wakes the loop
    for (int i = 0; i < 100 && window_.isVisible(); ++i) QTest::qWait(10);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(ReadPositionFile(file_), Moved());
}

// The handlers stay when the window has gone: a signal while the program
// winds down still ends it with status 0.
TEST_F(SessionEnds, IgnoredSignalStaysIgnoredAndHandlersOutliveTheWindow) {
    std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
    {
        const SessionEnd end(window_);
        struct sigaction hangUp {};
        ::sigaction(SIGHUP, nullptr, &hangUp);
        EXPECT_EQ(hangUp.sa_handler, SIG_IGN);
    }
    struct sigaction terminate {};
    ::sigaction(SIGTERM, nullptr, &terminate);
    EXPECT_NE(terminate.sa_handler, SIG_DFL);
    EXPECT_NE(terminate.sa_handler, SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
}  // namespace quarnel
