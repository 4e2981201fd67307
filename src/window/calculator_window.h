// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The calculator window: builds its widgets from the controls table, shows
// the engine's display and label, serves the engine as its Host and copies
// and pastes through the clipboard. Its place is WindowPlacement's.
#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "controls/position_file.h"
#include "core/calculator.h"
#include "core/host.h"
#include "desktop/x11_clipboard.h"
#include "window/window_placement.h"

class QCheckBox;
class QStyle;
class QLabel;
class QRadioButton;

namespace quarnel {

struct Control;
class ScreenReaderView;
class KeyInput;

class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorWindow(std::string positionFile = kPositionFileName);
    ~CalculatorWindow() override;

    Calculator& calculator() { return calculator_; }
    QWidget* control(std::string_view name) const;

    // Puts the display text on the clipboard, exactly as shown.
    void CopyDisplay();
    // Enters the clipboard's number as if typed; any other text changes nothing.
    void PasteClipboard();
    // Writes the window's place into the position file, as closing does.
    void SavePosition();

    // The launch this window belongs to, handed to the window manager when it
    // first shows.
    void SetStartupId(std::string id) { startupId_ = std::move(id); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The engine's view of the window: the mode controls, the clock, a
    // repaint, and the display and label to show.
    class WindowHost final : public Host {
    public:
        explicit WindowHost(CalculatorWindow& window) : window_(window) {}
        bool DegreeSelected() const override;
        void SelectDegree(bool degree) override;
        int InverseValue() const override;
        void SetInverseValue(int value) override;
        int HyperbolicValue() const override;
        void SetHyperbolicValue(int value) override;
        void ProcessPendingEvents() override;
        std::int64_t Now() const override;
        void DisplayChanged(const std::string& text) override;
        void LabelChanged(const OperatorLabel& label) override;

    private:
        CalculatorWindow& window_;
    };

    void BuildControls();
    // One control's widget, of its kind, before what every control sets.
    QWidget* BuildControl(const Control& c, const QString& caption);
    QLabel* BuildLabel(const Control& c, const QString& caption);
    void AddDisplayActions();
    // The client area's fixed size, its size hints set again for the screen
    // the window stands on.
    void KeepFixedSize();
    // Gives each caption a font that has its glyphs.
    void ChooseGlyphs();
    // Chooses the fonts of every operator label text, made to fit the label.
    void ChooseLabelGlyphs();

    // The controls call the engine and the engine calls them through its
    // host: the members are destroyed in reverse order, so the controls go
    // first, while the engine and the host still stand.
    WindowHost host_{*this};
    // The mode controls' style: it outlives them.
    std::unique_ptr<QStyle> modeStyle_;
    Calculator calculator_;
    std::unique_ptr<ScreenReaderView> screenReader_;
    std::map<std::string_view, std::unique_ptr<QWidget>> controls_;
    QLabel* display_ = nullptr;
    KeyInput* keys_ = nullptr;  // the state of the keys all push buttons share
    QLabel* operatorLabel_ = nullptr;
    QRadioButton* degree_ = nullptr;
    QRadioButton* radian_ = nullptr;
    QCheckBox* inverse_ = nullptr;
    QCheckBox* hyperbolic_ = nullptr;
    bool saved_ = false;
    bool glyphsChosen_ = false;
    bool labelGlyphsChosen_ = false;
    std::string startupId_;
    bool shown_ = false;
    bool firstFrameDone_ = false;
    // Where the window opens, and the place it saves when it closes.
    WindowPlacement placement_;
    // A paste under way on X11; it goes before the engine it types into.
    X11ClipboardRead clipboardRead_;
};

}  // namespace quarnel
