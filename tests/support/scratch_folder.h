// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A folder of a test's own under the temporary folder: empty when it is
// made, gone with all it holds when it goes, also where the test took the
// rights to it away. Its name carries the process and the test, so that
// test programs run side by side (ctest -j), and the tests of one program,
// never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quarnel::testing {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view what)
        : path_(std::filesystem::temp_directory_path() /
                ("quarnel-" + std::string(what) + "-" + std::to_string(::getpid()) + "-" + TestName())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file's name in the folder, such as the position file's.
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    static std::string TestName() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? test->name() : "outside-a-test";
        std::replace(name.begin(), name.end(), '/', '-');  // a parameterised test's number
        return name;
    }

    std::filesystem::path path_;
};

}  // namespace quarnel::testing
