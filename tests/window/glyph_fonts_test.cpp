// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Every caption and operator label shows all its glyphs and fits its control,
// whatever fonts the machine has and at any font DPI. CTest runs these once
// more for each of a few family sets alone (QUARNEL_TEST_FONT_SET names it),
// through a FONTCONFIG_FILE, and under X servers whose Xft.dpi is 120 to 192,
// with and without Qt's high-DPI scaling (QUARNEL_TEST_FONT_DPI says so).
#include "window/glyph_fonts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <string>

#include "controls/controls.h"
#include "core/tokens.h"
#include "window/shown_window.h"

namespace quarnel {
namespace {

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

class CaptionFonts : public testing::ShownWindow {
protected:
    void SetUp() override {
        // A family set asked for must be all there is, or the run proves nothing.
        if (!qEnvironmentVariableIsEmpty("QUARNEL_TEST_FONT_SET")) {
            const QStringList families = QFontDatabase::families();
            ASSERT_FALSE(families.isEmpty());
            for (const QString& family : families) ASSERT_FALSE(family.startsWith("DejaVu")) << family.toStdString();
        }
        // So must the font DPI: as fonts in points would, the check fails
        // where fonts outgrow the layout.
        if (const QString dpi = qEnvironmentVariable("QUARNEL_TEST_FONT_DPI"); !dpi.isEmpty()) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const double scale = dpi.toDouble() / 96;
            if (qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == "0") {
                ASSERT_EQ(screen->logicalDotsPerInch(), dpi.toDouble());
                ASSERT_EQ(screen->devicePixelRatio(), 1);
            } else {
                ASSERT_EQ(screen->devicePixelRatio(), scale);
            }
        }
        ShownWindow::SetUp();
    }

    // Every label text a key can show: each push button but Off after AC,
    // under each setting of Inv and Hyp; `check` runs while it shows.
    template <typename Check>
    void ForEveryLabelText(Check check) {
        for (const Control& c : Controls()) {
            if (c.kind != ControlKind::PushButton || ClosesWindow(c)) continue;
            for (const char* modes : {"", "Inverse", "Hyperbolic", "Inverse Hyperbolic"}) {
                Click("AllClear");
                Click(modes);
                Click(c.name);
                check(c, modes);
                Click(modes);
            }
        }
    }
};

// The fonts scripts/setup-deps installs have every glyph the tests below
// look for; a run on one family set alone may lack some.
bool OnAFamilySetAlone() { return !qEnvironmentVariableIsEmpty("QUARNEL_TEST_FONT_SET"); }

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
    EXPECT_TRUE(QString::fromUtf8("▸►▶").contains(Text(Widget("Backspace"))))
        << Text(Widget("Backspace")).toStdString();
    EXPECT_EQ(Text(Widget("Pi")), "π");
}

TEST_F(CaptionFonts, EveryOperatorLabelHasItsGlyphs) {
    int labels = 0;
    for (const Control& c : Controls()) {
        if (c.kind != ControlKind::PushButton || ClosesWindow(c)) continue;
        Click("AllClear");
        Click(c.name);
        const QString label = Text(Widget("OperatorLabel"));
        if (label.isEmpty()) continue;
        ExpectAllGlyphs(Widget("OperatorLabel"), label, std::string(c.name) + " shows \"" + label.toStdString() + "\"");
        ++labels;
    }
    EXPECT_GE(labels, 20);  // the operators and functions show theirs
    Click("AllClear Pi");
    EXPECT_EQ(Text(Widget("OperatorLabel")), "π =");
}

TEST_F(CaptionFonts, NoCaptionIsClipped) {
    for (const Control& c : Controls()) {
        auto* button = qobject_cast<QAbstractButton*>(Widget(c.name));
        if (!button) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const bool check = c.kind == ControlKind::CheckBox;
        const QStyle::SubElement contentsElement = c.kind == ControlKind::PushButton ? QStyle::SE_PushButtonContents
                                                   : check                           ? QStyle::SE_CheckBoxContents
                                                                                     : QStyle::SE_RadioButtonContents;
        const QRect contents = button->style()->subElementRect(contentsElement, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), contents.width()) << c.name;
        EXPECT_LE(button->fontMetrics().tightBoundingRect(button->text()).height(), button->height()) << c.name;
        if (c.kind == ControlKind::PushButton) continue;
        // The circle or box of a mode control, whole inside it, beside its caption.
        const QRect indicator = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        EXPECT_TRUE(button->rect().contains(indicator))
            << c.name << ": the indicator " << indicator.width() << "x" << indicator.height() << " at " << indicator.y()
            << " in " << button->width() << "x" << button->height();
        EXPECT_LE(indicator.right(), contents.left()) << c.name;
        EXPECT_GE(indicator.height(), 10) << c.name;  // and not shrunk out of sight
    }
    // The longest display text fits the display, and every label text the label.
    const auto* display = qobject_cast<QLabel*>(Widget("Display"));
    EXPECT_LE(display->fontMetrics().horizontalAdvance("-0.123456789012345E+000"), display->contentsRect().width());
    ForEveryLabelText([this](const Control& c, const char* modes) {
        const auto* label = qobject_cast<QLabel*>(Widget("OperatorLabel"));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << c.name << " " << modes << ": " << label->text().toStdString();
    });
}

// Fonts are looked up while the window is built: a label text that shows
// later finds its font chosen already, and nothing is looked up again.
TEST_F(CaptionFonts, NothingIsLookedUpOnceShown) {
    const GlyphCounts before = GlyphCounters();
    ForEveryLabelText([this](const Control&, const char*) {
        Click("Pi Random Digit2 Add Pi");  // the markers after an operator and after each other
    });
    const GlyphCounts after = GlyphCounters();
    EXPECT_EQ(after.lookups, before.lookups);
    EXPECT_EQ(after.unknown, before.unknown);
}

bool Installed(char32_t c) {
    for (const QString& family : QFontDatabase::families()) {
        if (QRawFont::fromFont(QFont(family)).supportsCharacter(c)) return true;
    }
    return false;
}

// A glyph the named font lacks is drawn by a family that has it wherever
// one is installed.
TEST_F(CaptionFonts, AGlyphTheFontLacksComesFromAFamilyThatHasIt) {
    // U+EFBF: a private-use glyph of URW's families alone, which Qt lists
    // by foundry ("Nimbus Sans [urw]") where two foundries make them.
    for (const char32_t c : {U'⇔', U'\uEFBF'}) {
        const DrawnText drawn = WithGlyphs(ScreenFont("Terminal", 14), QString::fromUcs4(&c, 1));
        EXPECT_EQ(QRawFont::fromFont(drawn.font).supportsCharacter(c), Installed(c))
            << std::hex << static_cast<unsigned>(c) << " in " << drawn.font.family().toStdString();
    }
}

// A glyph that some family has is kept even where no one family has the
// whole text (Noto Sans alone has the ˪ here): only a glyph that no family
// has gives way to a stand-in.
TEST_F(CaptionFonts, AGlyphIsKeptWhereNoOneFamilyHasTheWholeText) {
    if (!Installed(U'▸')) {
        if (OnAFamilySetAlone()) GTEST_SKIP() << "no family of this set has ▸";
        FAIL() << "no installed family has ▸, which DejaVu Sans has";
    }
    const QString mixed = QString::fromUtf8("▸˪");
    EXPECT_EQ(WithGlyphs(ScreenFont("Marlett", 18, 500), mixed).text, mixed);
}

// Of a family's substitutes, the first that has the text draws it, before
// any other family that has it: here the last of those in the database's
// order, behind one that lacks it.
TEST_F(CaptionFonts, TheFirstSubstituteThatHasTheGlyphDrawsIt) {
    QString lacking, having;
    for (const QString& family : QFontDatabase::families()) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        // A family Qt names with its foundry is no substitute's name.
        if (!raw.isValid() || family.contains(QLatin1String(" ["))) continue;
        if (!raw.supportsCharacter(U'▸')) {
            if (lacking.isEmpty()) lacking = family;
        } else {
            having = family;
        }
    }
    if (lacking.isEmpty() || having.isEmpty()) {
        const char* missing = lacking.isEmpty() ? "no family lacks ▸" : "no family has ▸";
        if (OnAFamilySetAlone()) GTEST_SKIP() << missing;
        FAIL() << missing << " among the fonts scripts/setup-deps installs";
    }
    QFont::insertSubstitutions("Quarnel Substitute Test", {lacking, having});
    const DrawnText drawn = WithGlyphs(QFont("Quarnel Substitute Test"), QString::fromUtf8("▸"));
    // Qt keeps substitutes' names in lower case.
    EXPECT_EQ(QRawFont::fromFont(drawn.font).familyName().toLower().toStdString(), having.toLower().toStdString())
        << "behind " << lacking.toStdString();
}

// A substitute name that no installed family has still draws where Qt
// resolves it to a family with the text: only a name that lands on a
// family found lacking is passed over. Here it comes before a family
// that has the glyph too, the last of those in the database's order.
TEST_F(CaptionFonts, ASubstituteNotInstalledDrawsWhereItLandsOnAFamilyWithTheGlyph) {
    const QString missing = QStringLiteral("Quarnel Family Nowhere Installed");
    ASSERT_FALSE(QFontDatabase::hasFamily(missing));
    const QRawFont landed = QRawFont::fromFont(QFont(missing));
    ASSERT_TRUE(landed.isValid());
    for (const char32_t c : {U'▸', U'►', U'⇔', U'√', U'π', U'±'}) {
        if (!landed.supportsCharacter(c)) continue;
        QString lacking, having;
        for (const QString& family : QFontDatabase::families()) {
            const QRawFont raw = QRawFont::fromFont(QFont(family));
            if (!raw.isValid() || family.contains(QLatin1String(" ["))) continue;
            if (!raw.supportsCharacter(c)) {
                if (lacking.isEmpty()) lacking = family;
            } else if (raw.familyName() != landed.familyName()) {
                having = family;
            }
        }
        if (lacking.isEmpty() || having.isEmpty()) continue;
        QFont::insertSubstitutions(lacking, {missing, having});
        const DrawnText drawn = WithGlyphs(QFont(lacking), QString::fromUcs4(&c, 1));
        QFont::removeSubstitutions(lacking);
        EXPECT_EQ(QRawFont::fromFont(drawn.font).familyName().toStdString(), landed.familyName().toStdString())
            << std::hex << static_cast<unsigned>(c) << " behind " << lacking.toStdString() << ", before "
            << having.toStdString();
        return;
    }
    if (OnAFamilySetAlone()) GTEST_SKIP() << "no glyph that one family lacks and another has besides";
    FAIL() << "no glyph that one family lacks and another has besides " << landed.familyName().toStdString();
}

TEST_F(CaptionFonts, BackspaceAndPiAreNotBlank) {
    Click("Pi");  // the label shows the π marker
    for (const char* name : {"Backspace", "Pi", "OperatorLabel"}) EXPECT_GE(InkOf(Widget(name)), 12) << name;
}

}  // namespace
}  // namespace quarnel
