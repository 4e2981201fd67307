// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
#include "window/calculator_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <ctime>
#include <random>
#include <utility>

#include "controls/controls.h"
#include "controls/glyphs.h"
#include "controls/keyboard_map.h"
#include "controls/twips.h"
#include "core/tokens.h"
#include "desktop/clipboard_number.h"
#include "desktop/x11_desktop.h"
#include "window/accessibility.h"
#include "window/glyph_fonts.h"
#include "window/input_deferral.h"
#include "window/key_input.h"
#include "window/layout_style.h"

namespace quarnel {
namespace {

QString Glyphs(std::string_view bytes, std::string_view fontName) {
    return QString::fromStdString(GlyphsToUtf8(bytes, fontName));
}

QRect TwipsRect(const Control& c) {
    return {TwipsToPixels(c.left), TwipsToPixels(c.top), TwipsToPixels(c.width), TwipsToPixels(c.height)};
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// What a screen reader says for the control, in the user's language.
QString SpokenName(const Control& c) {
    return QCoreApplication::translate("Control", std::string(c.spokenName).c_str());
}

// A name that starts with a variable ("x squared", "e to the power n")
// keeps it as it is: a capital X or E would be another thing.
QString Capitalised(QString text) {
    const bool variable = text.size() == 1 || (text.size() > 1 && text[1] == ' ');
    if (!text.isEmpty() && !variable) text[0] = text[0].toUpper();
    return text;
}

// "Divide [/]", or the bare name for a button without a key.
QString ToolTip(const Control& c) {
    const QString comma = LocaleHasDecimalComma() ? QCoreApplication::translate("Key", "Comma") : QString();
    const std::string keys =
        KeyHint(c.name, QCoreApplication::translate("Key", "Backspace").toStdString(), comma.toStdString());
    QString tip = Capitalised(SpokenName(c));
    if (!keys.empty()) tip += " [" + QString::fromStdString(keys) + "]";
    return tip;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

// Chosen on purpose: docs/decisions.md, "An ordinary window in the task bar".
CalculatorWindow::CalculatorWindow(std::string positionFile)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modeStyle_(std::make_unique<LayoutStyle>()),
      calculator_(host_, FreshSeed()),
      screenReader_(std::make_unique<ScreenReaderView>(*this)),
      placement_(*this, std::move(positionFile)) {
    setObjectName("Quarnel1");
    setWindowTitle("Quarnel");
    setFont(ScreenFont(kWindowFont.name, kWindowFont.points));
    KeepFixedSize();
    BuildControls();
    // Load: the position first, then the start-up state.
    placement_.Restore();
    calculator_.StartUp();
    controls_.at("Off")->setFocus();
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::KeepFixedSize() {
    const QSize size(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    if (windowHandle()) {
        // The window manager holds the size hints in the device pixels of the
        // screen they were set on; Qt sends them again only when they change.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    setFixedSize(size);
}

void CalculatorWindow::ChooseGlyphs() {
    if (std::exchange(glyphsChosen_, true)) return;
    for (const Control& c : Controls()) {
        QWidget* widget = controls_.at(c.name).get();
        const DrawnText drawn =
            WithGlyphs(ScreenFont(c.font.name, c.font.points, c.font.weight), Glyphs(c.caption, c.font.name));
        widget->setFont(drawn.font);
        // The labels' texts are the engine's.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(drawn.text);
    }
}

void CalculatorWindow::ChooseLabelGlyphs() {
    if (std::exchange(labelGlyphsChosen_, true)) return;
    // Every text the operator label shows, so that none is looked up later:
    // each in Terminal, made to fit, and in Symbol, whose font the π marker
    // sets a moment before its text (only the marker itself shows in it).
    const int room = operatorLabel_->contentsRect().width();
    for (const std::string_view text : tokens::kLabelTexts) {
        WithGlyphs(ScreenFont("Terminal", 14), Glyphs(text, "Terminal"), room);
        WithGlyphs(ScreenFont("Symbol", 14), Glyphs(text, "Symbol"), text == tokens::kPiMarker ? room : 0);
    }
    host_.LabelChanged(calculator_.Label());
}

void CalculatorWindow::BuildControls() {
    // Chosen on purpose: docs/decisions.md, "Keys go to the mode controls' own use".
    // The keys of every push button; a child of the window, it outlives them.
    keys_ = new KeyInput(this, calculator_, [this] { PopUpActionsMenu(*display_); });
    QWidget* previous = nullptr;
    for (const Control& c : Controls()) {
        // The named font and glyphs until ChooseGlyphs has looked them up.
        QWidget* widget = BuildControl(c, Glyphs(c.caption, c.font.name));
        widget->setObjectName(ToQString(c.name));
        if (c.kind != ControlKind::Label) {
            widget->setAccessibleName(SpokenName(c));
            widget->setAccessibleDescription(KeyDescription(c.name, c.mode));
        }
        widget->installEventFilter(this);
        widget->setFont(ScreenFont(c.font.name, c.font.points, c.font.weight));
        widget->setGeometry(TwipsRect(c));
        if (c.kind != ControlKind::Label) {
            if (previous) QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
        controls_.emplace(c.name, std::unique_ptr<QWidget>(widget));
    }
    degree_->setChecked(true);
    // The display sits above the operator label where their borders overlap.
    display_->raise();
    AddDisplayActions();
}

QWidget* CalculatorWindow::BuildControl(const Control& c, const QString& caption) {
    switch (c.kind) {
        case ControlKind::PushButton: {
            auto* button = new KeyButton(screenReader_->keypad(), *keys_);
            button->setText(caption);
            button->setAutoDefault(false);
            button->setToolTip(ToolTip(c));
            if (ClosesWindow(c)) {
                connect(button, &QPushButton::clicked, this, &QWidget::close);
            } else {
                connect(button, &QPushButton::clicked, this, [this, click = c.click] { click(calculator_); });
            }
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(caption, this);
            box->setStyle(modeStyle_.get());
            (c.mode == ModeAction::ToggleInverse ? inverse_ : hyperbolic_) = box;
            return box;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(caption, this);
            option->setStyle(modeStyle_.get());
            (c.mode == ModeAction::SelectDegree ? degree_ : radian_) = option;
            return option;
        }
        case ControlKind::Label: return BuildLabel(c, caption);
    }
    return nullptr;
}

QLabel* CalculatorWindow::BuildLabel(const Control& c, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    const bool isDisplay = c.name == "Display";
    palette.setColor(QPalette::Window, isDisplay ? QColor(255, 255, 128) : QColor(192, 192, 192));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAlignment(isDisplay ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    // A screen reader hears the label's text as its name.
    label->setAccessibleDescription(isDisplay ? QCoreApplication::translate("CalculatorWindow", "calculator display")
                                              : QCoreApplication::translate("CalculatorWindow", "operator"));
    (isDisplay ? display_ : operatorLabel_) = label;
    return label;
}

// Copy and Paste on the display's own menu.
void CalculatorWindow::AddDisplayActions() {
    auto* copy = new QAction(QCoreApplication::translate("CalculatorWindow", "Copy"), display_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);  // Ctrl+C itself goes through the key filter
    connect(copy, &QAction::triggered, this, &CalculatorWindow::CopyDisplay);
    display_->addAction(copy);
    auto* paste = new QAction(QCoreApplication::translate("CalculatorWindow", "Paste"), display_);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetShortcut);  // as Copy: the key filter sees Ctrl+V
    connect(paste, &QAction::triggered, this, &CalculatorWindow::PasteClipboard);
    display_->addAction(paste);
    display_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CalculatorWindow::CopyDisplay() { CopyNumber(display_->text()); }

// On X11 the owner is asked without waiting on it: the window paints and
// takes Off and the ending signals meanwhile.
void CalculatorWindow::PasteClipboard() {
    if (!X11ClipboardRead::Applies()) {
        PasteNumber(calculator_);
        return;
    }
    clipboardRead_.Start([this](std::optional<X11ClipboardRead::Text> text) {
        if (text) PasteUtf8(calculator_, text->utf8, text->ownCopy ? PasteSource::OwnCopy : PasteSource::Other);
    });
}

// Ctrl+C copies the display and Ctrl+V or Shift+Insert pastes into it
// wherever the focus is; the key still goes on to the widget and its key
// map, as every key does.
bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (keys_->Matches(*key, QKeySequence::Copy)) {
            CopyDisplay();
        } else if (keys_->Matches(*key, QKeySequence::Paste)) {
            PasteClipboard();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* CalculatorWindow::control(std::string_view name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.get();
}

void CalculatorWindow::SavePosition() { placement_.Save(); }

bool CalculatorWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        // Moved to a screen of another scale, the window keeps its size in
        // logical pixels, which that screen has in other device pixels, and
        // stays wholly on the screen at that size.
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            KeepFixedSize();
            placement_.ScreenChanged();
        });
        SetX11StartupId(*windowHandle(), startupId_);
        SetX11DesktopFile(*windowHandle());
        // Asked of the window manager once the window is mapped; its
        // focus-stealing prevention has the last word.
        activateWindow();
        // Chosen on purpose: docs/decisions.md, "Fonts chosen once, at the first show".
        // Fonts are looked up once the window is asked for and before it is
        // first painted (the paint comes with the window system's expose,
        // after what is posted now), as a bare Qt window resolves its fonts.
        QMetaObject::invokeMethod(this, &CalculatorWindow::ChooseGlyphs, Qt::QueuedConnection);
    }
    // Where the platform paints before what was posted at the show
    // (offscreen), the first paint chooses them.
    if (event->type() == QEvent::Paint) {
        ChooseGlyphs();
        if (!firstFrameDone_) {
            firstFrameDone_ = true;
            // The label's texts are measured once the first frame is drawn,
            // where it shows none of them yet; a label change before that
            // chooses them itself.
            QMetaObject::invokeMethod(this, &CalculatorWindow::ChooseLabelGlyphs, Qt::QueuedConnection);
            // The icon's seven images (and the image plugins) too: task
            // switchers and docks take it when it comes.
            QTimer::singleShot(0, this, [this] {
                // Every size a task switcher or dock asks for, so that none is scaled up.
                QIcon icon;
                for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
                    icon.addFile(QStringLiteral(":/icons/quarnel-%1.png").arg(size), QSize(size, size));
                }
                setWindowIcon(icon);
            });
        }
    }
    placement_.Notice(*event);
    return QWidget::event(event);
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    if (!saved_) {
        SavePosition();
        saved_ = true;
    }
    // The application ends when its last window has closed.
    event->accept();
}

// The mode controls are set from here only by their keys, which leave the
// focus where it is: the screen reader hears the new state from us.
bool CalculatorWindow::WindowHost::DegreeSelected() const { return window_.degree_->isChecked(); }
void CalculatorWindow::WindowHost::SelectDegree(bool degree) {
    (degree ? window_.degree_ : window_.radian_)->setChecked(true);
    window_.screenReader_->ModeChanged(degree ? QCoreApplication::translate("ScreenReader", "degrees")
                                              : QCoreApplication::translate("ScreenReader", "radians"));
}
int CalculatorWindow::WindowHost::InverseValue() const { return window_.inverse_->isChecked() ? 1 : 0; }
void CalculatorWindow::WindowHost::SetInverseValue(int value) {
    window_.inverse_->setChecked(value == 1);
    window_.screenReader_->ModeChanged(value == 1 ? QCoreApplication::translate("ScreenReader", "inverse on")
                                                  : QCoreApplication::translate("ScreenReader", "inverse off"));
}
int CalculatorWindow::WindowHost::HyperbolicValue() const { return window_.hyperbolic_->isChecked() ? 1 : 0; }
void CalculatorWindow::WindowHost::SetHyperbolicValue(int value) {
    window_.hyperbolic_->setChecked(value == 1);
    window_.screenReader_->ModeChanged(value == 1 ? QCoreApplication::translate("ScreenReader", "hyperbolic on")
                                                  : QCoreApplication::translate("ScreenReader", "hyperbolic off"));
}

// Paints what changed, the label just set among it; keys and clicks that
// came meanwhile run after the operation, not inside it, and so does the
// announcement of what the operation changes.
void CalculatorWindow::WindowHost::ProcessPendingEvents() {
    InputDeferral deferral;
    window_.screenReader_->Hold();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window_.screenReader_->Release();
}

std::int64_t CalculatorWindow::WindowHost::Now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

void CalculatorWindow::WindowHost::DisplayChanged(const std::string& text) {
    window_.display_->setText(Glyphs(text, "Terminal"));
    window_.screenReader_->DisplayChanged(*window_.display_, text);
}

void CalculatorWindow::WindowHost::LabelChanged(const OperatorLabel& label) {
    // While the window is built, the named font (the label is empty).
    if (window_.glyphsChosen_) window_.ChooseLabelGlyphs();
    const DrawnText drawn =
        ChosenGlyphs(ScreenFont(label.fontName, label.fontSize), Glyphs(label.text, label.fontName));
    window_.operatorLabel_->setFont(drawn.font);
    window_.operatorLabel_->setText(drawn.text);
    window_.screenReader_->LabelChanged(label.text);
}

}  // namespace quarnel
