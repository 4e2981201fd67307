// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "controls/position_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

class PositionFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quarnel-position-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / kPositionFileName).string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const Bytes& bytes) {
        std::ofstream out(path_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read() const {
        std::ifstream in(path_, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(PositionFile, ReadsTopThenLeftLittleEndian) {
    Write({0x68, 0x01, 0x00, 0x00, 0x0B, 0x04, 0x00, 0x00});
    EXPECT_EQ(ReadPositionFile(path_), (SavedPosition{360, 1035}));
    Write({0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x01});
    EXPECT_EQ(ReadPositionFile(path_),
              (SavedPosition{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}));
}

TEST_F(PositionFile, MissingOrShortFilesGiveNothing) {
    EXPECT_EQ(ReadPositionFile(path_), std::nullopt);
    for (std::size_t size = 0; size < 8; ++size) {
        Write(Bytes(size, 0x11));
        EXPECT_EQ(ReadPositionFile(path_), std::nullopt) << size << " bytes";
    }
    fs::remove(path_);
    fs::create_directory(path_);
    EXPECT_EQ(ReadPositionFile(path_), std::nullopt);
}

TEST_F(PositionFile, WriteCreatesAMissingFile) {
    ASSERT_TRUE(WritePositionFile(path_, {-15, 3000}));
    EXPECT_EQ(Read(), (Bytes{0xF1, 0xFF, 0xFF, 0xFF, 0xB8, 0x0B, 0x00, 0x00}));
}

TEST_F(PositionFile, WriteReplacesTheFirstEightBytesAndKeepsTheRest) {
    Write({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(WritePositionFile(path_, {360, 1035}));
    EXPECT_EQ(Read(), (Bytes{0x68, 0x01, 0x00, 0x00, 0x0B, 0x04, 0x00, 0x00, 9, 10, 11}));
}

TEST_F(PositionFile, WriteThatCannotHappenSaysSo) {
    EXPECT_FALSE(WritePositionFile((dir_ / "missing-folder" / kPositionFileName).string(), {1, 2}));
    fs::create_directory(path_);
    EXPECT_FALSE(WritePositionFile(path_, {1, 2}));
}

TEST(KeepTitleBarOnScreen, LeavesAReachableWindowWhereItIs) {
    const std::vector<ScreenRect> screens{{0, 0, 800, 600}};
    EXPECT_EQ(KeepTitleBarOnScreen({69, 24}, 331, 20, screens).x, 69);
    EXPECT_EQ(KeepTitleBarOnScreen({-200, 500}, 331, 20, screens).y, 500);  // part of it still shows
}

TEST(KeepTitleBarOnScreen, MovesALostTitleBarOntoTheNearestScreen) {
    const std::vector<ScreenRect> screens{{0, 0, 800, 600}, {800, 0, 1024, 768}};
    const FramePlace farRight = KeepTitleBarOnScreen({100000, 100}, 331, 20, screens);
    EXPECT_EQ(farRight.x, 800 + 1024 - 331);
    EXPECT_EQ(farRight.y, 100);
    const FramePlace aboveTop = KeepTitleBarOnScreen({100, -5}, 331, 20, screens);
    EXPECT_EQ(aboveTop.x, 100);
    EXPECT_EQ(aboveTop.y, 0);
    // Eleven pixels of the title bar show: too few to grab.
    const FramePlace sliver = KeepTitleBarOnScreen({-320, 100}, 331, 20, screens);
    EXPECT_EQ(sliver.x, 0);
    EXPECT_EQ(sliver.y, 100);
    const FramePlace extreme = KeepTitleBarOnScreen({-143165576, -143165576}, 331, 20, screens);
    EXPECT_EQ(extreme.x, 0);
    EXPECT_EQ(extreme.y, 0);
    // Below the shorter screen, beside the taller one.
    const FramePlace gap = KeepTitleBarOnScreen({100, 700}, 331, 20, screens);
    EXPECT_EQ(gap.y, 600 - 20);
}

}  // namespace
}  // namespace quarnel
