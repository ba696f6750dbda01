#pragma once
// The clipboard: the text that cut and copy put there and paste takes. There is one per process,
// shared by every control of every window (a module loaded by the host program included, since
// it shares the platform). It holds bytes as the controls hold them, line ends included.

#include <string>
#include <string_view>

class TClipboard {
public:
    TClipboard() = default;
    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;

    bool HasText() const { return !FText.empty(); }
    const std::string& AsText() const { return FText; }
    void SetAsText(std::string_view text) { FText = text; }
    void Clear() { FText.clear(); }

private:
    std::string FText;
};

TClipboard& Clipboard();
