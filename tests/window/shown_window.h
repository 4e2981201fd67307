// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A fixture with the real window shown, its position file in a folder of
// its own, and clicks by control name.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "controls/position_file.h"
#include "support/scratch_folder.h"
#include "window/calculator_window.h"

namespace quarnel::testing {

class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // A fresh window in place of the one open.
    void Open() {
        window_ = std::make_unique<CalculatorWindow>(positionFile_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // What the show posted: the fonts that have the captions' glyphs.
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override { window_.reset(); }

    QWidget* Widget(std::string_view name) const { return window_->control(name); }
    void Click(std::string_view names) const {
        std::istringstream in{std::string(names)};
        for (std::string name; in >> name;) QTest::mouseClick(Widget(name), Qt::LeftButton);
    }

    const ScratchFolder scratch_{"shown"};
    const std::filesystem::path dir_ = scratch_.path();
    const std::string positionFile_ = scratch_.File(kPositionFileName);
    std::unique_ptr<CalculatorWindow> window_;
};

}  // namespace quarnel::testing
