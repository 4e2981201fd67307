// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A fixture with the real window shown, its position file in a folder of
// its own, and clicks by control name.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "controls/position_file.h"
#include "window/calculator_window.h"

namespace quarnel::testing {

class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("quarnel-shown-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Open();
    }
    // A fresh window in place of the one open.
    void Open() {
        window_ = std::make_unique<CalculatorWindow>((dir_ / kPositionFileName).string());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // What the show posted: the fonts that have the captions' glyphs.
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override {
        window_.reset();
        std::filesystem::remove_all(dir_);
    }

    QWidget* Widget(std::string_view name) const { return window_->control(name); }
    void Click(std::string_view names) const {
        std::istringstream in{std::string(names)};
        for (std::string name; in >> name;) QTest::mouseClick(Widget(name), Qt::LeftButton);
    }

    std::filesystem::path dir_;
    std::unique_ptr<CalculatorWindow> window_;
};

}  // namespace quarnel::testing
