// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// The clipboard's text read from the X server without waiting on its owner:
// Qt's own reading blocks the window for two waits of five seconds on an
// owner that never answers, and names every target an owner lists (one
// warning for each that is no atom).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

namespace quarnel {

class X11ClipboardRead : public QAbstractNativeEventFilter {
public:
    struct Text {
        QByteArray utf8;
        bool ownCopy = false;  // under Quarnel's own type
    };
    using Done = std::function<void(std::optional<Text>)>;

    X11ClipboardRead();
    ~X11ClipboardRead() override;
    X11ClipboardRead(const X11ClipboardRead&) = delete;
    X11ClipboardRead& operator=(const X11ClipboardRead&) = delete;

    // True on X11 while another program owns the clipboard.
    static bool Applies();
    // Asks the owner for its targets and then for the text, all within one
    // bound; `done` runs once, from the event loop, with nothing when the
    // owner did not answer in time, had no text, or had more than
    // kLongestPaste bytes (refused from the size it gives first). A paste
    // asked for while one is under way is passed over.
    void Start(Done done);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    enum class Step { Idle, Targets, Text, Chunks };
    void Finish(std::optional<Text> text);
    void TargetsCame();
    void TextCame();
    void ChunkCame();

    Step step_ = Step::Idle;
    Done done_;
    QTimer bound_;
    std::uint32_t window_ = 0;
    std::uint32_t target_ = 0;
    QByteArray text_;
};

}  // namespace quarnel
