// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Every caption and operator label shows all its glyphs, whatever fonts the
// machine has. CTest runs these once more for each of a few family sets
// alone (QUARNEL_TEST_FONT_SET names it), through a FONTCONFIG_FILE.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/controls.h"
#include "controls/position_file.h"
#include "window/calculator_window.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;

QString Text(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return qobject_cast<const QLabel*>(widget)->text();
}

void SetText(QWidget* widget, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else {
        qobject_cast<QLabel*>(widget)->setText(text);
    }
}

class CaptionFonts : public ::testing::Test {
protected:
    void SetUp() override {
        // A family set asked for must be all there is, or the run proves nothing.
        if (!qEnvironmentVariableIsEmpty("QUARNEL_TEST_FONT_SET")) {
            const QStringList families = QFontDatabase::families();
            ASSERT_FALSE(families.isEmpty());
            for (const QString& family : families) ASSERT_FALSE(family.startsWith("DejaVu")) << family.toStdString();
        }
        dir_ = fs::temp_directory_path() / ("quarnel-fonts-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        window_ = std::make_unique<CalculatorWindow>((dir_ / kPositionFileName).string());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        window_.reset();
        fs::remove_all(dir_);
    }

    QWidget* Widget(std::string_view name) { return window_->control(name); }

    fs::path dir_;
    std::unique_ptr<CalculatorWindow> window_;
};

// The first font the widget's font resolves to has every character, and
// laying the text out finds a real glyph for each: none is the missing one.
void ExpectAllGlyphs(const QWidget* widget, const QString& text, const std::string& what) {
    const QRawFont raw = QRawFont::fromFont(widget->font());
    ASSERT_TRUE(raw.isValid()) << what;
    for (const char32_t c : text.toStdU32String()) {
        EXPECT_TRUE(raw.supportsCharacter(c))
            << what << ": U+" << std::hex << static_cast<unsigned>(c) << " not in " << raw.familyName().toStdString();
    }
    QTextLayout layout(text, widget->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            EXPECT_NE(glyph, 0u) << what << " in " << run.rawFont().familyName().toStdString();
            ++glyphs;
        }
    }
    EXPECT_EQ(glyphs > 0, !text.isEmpty()) << what;  // fewer than characters where ligatures join them
}

// Pixels that differ between the widget as it is and with its text removed.
int InkOf(QWidget* widget) {
    const QImage drawn = widget->grab().toImage();
    const QString text = Text(widget);
    SetText(widget, "");
    const QImage blank = widget->grab().toImage();
    SetText(widget, text);
    int ink = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) ink += drawn.pixel(x, y) != blank.pixel(x, y);
    }
    return ink;
}

TEST_F(CaptionFonts, EveryCaptionHasItsGlyphs) {
    for (const Control& c : Controls()) ExpectAllGlyphs(Widget(c.name), Text(Widget(c.name)), std::string(c.name));
    // Where a glyph is missing from every installed font, a like shape stands in.
    EXPECT_TRUE(QString::fromUtf8("▸►▶").contains(Text(Widget("CBack")))) << Text(Widget("CBack")).toStdString();
    EXPECT_EQ(Text(Widget("CPi")), "π");
}

TEST_F(CaptionFonts, EveryOperatorLabelHasItsGlyphs) {
    int labels = 0;
    for (const Control& c : Controls()) {
        if (c.kind != ControlKind::PushButton || ClosesWindow(c)) continue;
        QTest::mouseClick(Widget("CClearAll"), Qt::LeftButton);
        QTest::mouseClick(Widget(c.name), Qt::LeftButton);
        const QString label = Text(Widget("LOperator"));
        if (label.isEmpty()) continue;
        ExpectAllGlyphs(Widget("LOperator"), label, std::string(c.name) + " shows \"" + label.toStdString() + "\"");
        ++labels;
    }
    EXPECT_GE(labels, 20);  // the operators and functions show theirs
    QTest::mouseClick(Widget("CClearAll"), Qt::LeftButton);
    QTest::mouseClick(Widget("CPi"), Qt::LeftButton);
    EXPECT_EQ(Text(Widget("LOperator")), "π =");
}

TEST_F(CaptionFonts, BackspaceAndPiAreNotBlank) {
    QTest::mouseClick(Widget("CPi"), Qt::LeftButton);  // the label shows the π marker
    for (const char* name : {"CBack", "CPi", "LOperator"}) EXPECT_GE(InkOf(Widget(name)), 12) << name;
}

}  // namespace
}  // namespace quarnel
