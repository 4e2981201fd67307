// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Paste from the clipboard into the window, on the offscreen platform:
//   huge_text_refused   a clipboard of 10^8 characters, which is no number;
//                       extra_MiB is how far the peak resident memory rose
//                       above what it was with the text on the clipboard
//   4KiB_number/...     valid numbers of 4 KiB, plain and in groups
//   build/bin/quarnel_paste_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <cstdlib>
#include <fstream>
#include <string>

#include "controls/controls.h"
#include "core/calculator.h"
#include "window/calculator_window.h"

namespace {

using quarnel::CalculatorWindow;

// Times pastes through one shared calculator window and fails a run whose display ends up wrong,
// so a fast but mistaken paste does not count as a result. Each benchmark sets the default locale
// and the clipboard, clears the calculator, pastes, and checks the display once after the loop.
// Memory figures come from the process's own status in /proc, where a missing field reads as -1.
long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    }
    return -1;
}

// The peak resident size starts again from the present one.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Built on the first call, which has to come after main has created the QApplication, because a
// widget cannot exist without one. Calculator state carries over between benchmarks, hence their
// ClearAll calls.
CalculatorWindow& Window() {
    static CalculatorWindow window("/nonexistent/quarnel-bench/Quarnel1.Ini");
    return window;
}

void HugeTextRefused(benchmark::State& state) {
    QLocale::setDefault(QLocale("en_US"));
    QGuiApplication::clipboard()->setText(QString(qsizetype{100'000'000}, QLatin1Char('1')));
    CalculatorWindow& window = Window();
    window.calculator().ClearAll();
    long extra = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeak();
        // Read after the peak is reset and before the paste, so the difference from VmHWM is the
        // paste's own growth; the clipboard text is already counted here.
        const long before = StatusKiB("VmRSS:");
        state.ResumeTiming();
        window.PasteClipboard();
        state.PauseTiming();
        extra = std::max(extra, StatusKiB("VmHWM:") - before);
        state.ResumeTiming();
    }
    if (window.calculator().Display() != "0") state.SkipWithError("the huge text was entered");
    // QString holds two bytes a character: 200,000,000 bytes are about 190.7 MiB.
    state.counters["text_MiB"] = 100'000'000 * 2 / 1048576.0;
    state.counters["extra_MiB"] = static_cast<double>(extra) / 1024;
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(HugeTextRefused)->Unit(benchmark::kMillisecond)->Iterations(5);

void FourKiBNumber(benchmark::State& state, const QString& text, const char* display) {
    QLocale::setDefault(QLocale("en_US"));
    QGuiApplication::clipboard()->setText(text);
    CalculatorWindow& window = Window();
    for (auto _ : state) {
        // Inside the timed loop on purpose: without it the second paste would meet the digits of
        // the first. The reported time therefore includes the clearing.
        window.calculator().ClearAll();
        window.PasteClipboard();
    }
    if (window.calculator().Display() != display) state.SkipWithError("the number was not entered");
    state.counters["bytes"] = static_cast<double>(text.toUtf8().size());
}

QString Digits(int count, bool grouped) {
    QString text;
    // The length counts commas too. In groups, 3k digits take 4k - 1 characters, so 4095 gives
    // 3072 digits and ends on a whole group.
    for (int i = 0; text.size() < count; ++i) {
        if (grouped && i > 0 && i % 3 == 0) text += ',';
        text += QChar('1' + i % 9);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString plain = Digits(4092, false) + ".5e2";
    const QString grouped = Digits(4095, true);
    const QString zeros = QString(4094, '0') + "12";
    benchmark::RegisterBenchmark("4KiB_number/plain", FourKiBNumber, plain, "123456789123456E+002")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("4KiB_number/grouped", FourKiBNumber, grouped, "123456789123456")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("4KiB_number/leading_zeros", FourKiBNumber, zeros, "12")
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
