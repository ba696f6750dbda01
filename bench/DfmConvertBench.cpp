// Converting a form of about 1 MB between its binary and its text form, each way, and writing
// its text back over the binary form with one caption changed, as a checker of forms does.

#include "platform/dfm/FormConversion.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// A form whose size comes from many ordinary controls plus a picture, as large forms have.
std::string LargeText() {
    std::string text = "object BigForm: TBigForm\r\n  Caption = 'A large form'\r\n";
    text += "  Picture.Data = {";
    // 4000 rows of 32 bytes make a picture of 128,000 bytes, which takes 280,000 characters of
    // text with the line breaks and indents.
    for (int line = 0; line < 4000; ++line) {
        text += "\r\n    ";
        for (int i = 0; i < 32; ++i) {
            static const char* digits = "0123456789ABCDEF";
            // The mask keeps the value within a byte, so the pattern wraps: row 1, i = 2 gives 31
            // + 14 = 45, written as 2D, high digit first.
            const int byte = (line * 31 + i * 7) & 0xFF;
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
    }
    // The picture must be closed before the labels start, since a form's text lists an object's
    // own properties ahead of its child objects.
    text += "}\r\n";
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        // Left starts again at 8 every 600 labels while Top keeps growing: label 600 has Left 8
        // and Top 1800. The #39 in the caption is an apostrophe given by its character code
        // between two quoted pieces.
        text += "  object Label" + n +
                ": TLabel\r\n"
                "    Left = " +
                std::to_string(8 + i % 600) +
                "\r\n"
                "    Top = " +
                std::to_string(i * 3) +
                "\r\n"
                "    Caption = 'Label number " +
                n +
                " says: Don'#39't forget'\r\n"
                "    Font.Style = [fsBold, fsUnderline]\r\n"
                "    Items.Strings = (\r\n"
                "      'first line'\r\n"
                "      'second line')\r\n"
                "    OnClick = Label" +
                n +
                "Click\r\n"
                "  end\r\n";
    }
    return text + "end\r\n";
}

void TextToBinary(benchmark::State& state) {
    // Built ahead of the loop, so that only the conversion is timed.
    const std::string text = LargeText();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextToResource(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["text bytes"] = static_cast<double>(text.size());
}
BENCHMARK(TextToBinary)->Unit(benchmark::kMillisecond);

void BinaryToText(benchmark::State& state) {
    const std::string binary = FormTextToResource(LargeText());
    for (auto _ : state)
        benchmark::DoNotOptimize(FormResourceToText(binary));
    // Throughput counts the bytes read, here the binary form, so it can't be compared directly
    // with the rate of TextToBinary, which counts text.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(binary.size()));
    state.counters["binary bytes"] = static_cast<double>(binary.size());
}
BENCHMARK(BinaryToText)->Unit(benchmark::kMillisecond);

void TextOverBinary(benchmark::State& state) {
    std::string text = LargeText();
    // Converted before the caption changes, so that the binary still holds the old one.
    const std::string binary = FormTextToResource(text);
    // 12 is the length of the old caption. If LargeText no longer contained it, find would return
    // npos and replace would throw std::out_of_range.
    text.replace(text.find("A large form"), 12, "A larger form");
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextOver(text, binary));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["text bytes"] = static_cast<double>(text.size());
}
BENCHMARK(TextOverBinary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
