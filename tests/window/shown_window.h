// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// A fixture with the real window shown, its position file in a folder of
// its own, and key scripts in the notation of tests/play.h.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "controls/position_file.h"
#include "play.h"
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
    // Control names only: a mouse click on each.
    void Click(std::string_view names) const {
        std::istringstream in{std::string(names)};
        for (std::string name; in >> name;) QTest::mouseClick(Widget(name), Qt::LeftButton);
    }
    // A key script, typed as a keyboard types: to whatever has the focus.
    // Besides the words of tests/play.h: "space" and "shift+space"; "dead^",
    // the dead circumflex of German and French layouts, which arrives
    // without text; "focus NAME" moves the focus to that control.
    void Play(std::string_view script) const {
        for (const std::string& command : Commands(script)) {
            QWidget* focus = QApplication::focusWidget();
            if (command.starts_with("type ")) {
                for (const char c : command.substr(5)) QTest::keyClick(QApplication::focusWidget(), c);
            } else if (command.starts_with("focus ")) {
                Widget(command.substr(6))->setFocus();
            } else if (command == "space") {
                QTest::keyClick(focus, Qt::Key_Space);
            } else if (command == "shift+space") {
                QTest::keyClick(focus, Qt::Key_Space, Qt::ShiftModifier);
            } else if (command == "dead^") {
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_Dead_Circumflex, QString(), Qt::NoModifier);
            } else {
                ASSERT_NE(Widget(command), nullptr) << "no such control or key: " << command;
                QTest::mouseClick(Widget(command), Qt::LeftButton);
            }
        }
    }

    const ScratchFolder scratch_{"shown"};
    const std::filesystem::path dir_ = scratch_.path();
    const std::string positionFile_ = scratch_.File(kPositionFileName);
    std::unique_ptr<CalculatorWindow> window_;
};

}  // namespace quarnel::testing
