// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The start-up yardstick: a Qt window with the calculator's 48 widgets, their
// captions, places and fonts (the same families and substitutes), and no
// logic at all: no engine, no glyph choice, no position file, no desktop
// integration. bench/startup.sh compares Quarnel's start against it, and
// against it with Qt's default font everywhere (--default-font): no
// substitutes, no font of the controls' own.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "controls/controls.h"
#include "controls/glyphs.h"
#include "controls/twips.h"
#include "window/glyph_fonts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool ownFonts = !QCoreApplication::arguments().contains(QStringLiteral("--default-font"));
    if (ownFonts) quarnel::InstallFontSubstitutes();
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle("Quarnel");
    if (ownFonts) window.setFont(quarnel::ScreenFont(quarnel::kWindowFont.name, quarnel::kWindowFont.points));
    window.setFixedSize(quarnel::TwipsToPixels(quarnel::kClientWidth), quarnel::TwipsToPixels(quarnel::kClientHeight));
    for (const quarnel::Control& c : quarnel::Controls()) {
        const QString caption = QString::fromStdString(quarnel::GlyphsToUtf8(c.caption, c.font.name));
        QWidget* widget = nullptr;
        switch (c.kind) {
            case quarnel::ControlKind::PushButton: widget = new QPushButton(caption, &window); break;
            case quarnel::ControlKind::CheckBox: widget = new QCheckBox(caption, &window); break;
            case quarnel::ControlKind::OptionButton: widget = new QRadioButton(caption, &window); break;
            case quarnel::ControlKind::Label: {
                auto* label = new QLabel(caption, &window);
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
                label->setAutoFillBackground(true);
                widget = label;
                break;
            }
        }
        if (ownFonts) widget->setFont(quarnel::ScreenFont(c.font.name, c.font.points, c.font.weight));
        widget->setGeometry(quarnel::TwipsToPixels(c.left), quarnel::TwipsToPixels(c.top),
                            quarnel::TwipsToPixels(c.width), quarnel::TwipsToPixels(c.height));
    }
    window.show();
    return QApplication::exec();
}
