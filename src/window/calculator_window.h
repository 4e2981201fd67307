// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The calculator window: builds its widgets from the controls table, shows
// the engine's display and label, and is the engine's Host.
#pragma once

#include <QWidget>
#include <map>
#include <string>

#include "core/calculator.h"
#include "core/host.h"
#include "controls/position_file.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace quarnel {

class CalculatorWindow : public QWidget, public Host {
public:
    explicit CalculatorWindow(std::string positionFile = kPositionFileName);

    Calculator& calculator() { return calculator_; }
    QWidget* control(std::string_view name) const;

    // Host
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

    // Puts the display text on the clipboard, exactly as shown.
    void CopyDisplay();
    // Enters the clipboard's number as if typed; any other text changes nothing.
    void PasteClipboard();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void RestorePosition();
    void SavePosition();

    std::string positionFile_;
    Calculator calculator_;
    std::map<std::string_view, QWidget*> controls_;
    QLabel* display_ = nullptr;
    QLabel* operatorLabel_ = nullptr;
    QRadioButton* degree_ = nullptr;
    QRadioButton* radian_ = nullptr;
    QCheckBox* inverse_ = nullptr;
    QCheckBox* hyperbolic_ = nullptr;
    bool saved_ = false;
};

// Where the named fonts are missing, the families that stand in for them.
void InstallFontSubstitutes();
QFont ScreenFont(std::string_view name, double points, int weight = 400);

}  // namespace quarnel
