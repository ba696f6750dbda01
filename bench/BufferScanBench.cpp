// The word scanner over a plain-text buffer: words per second (items_per_second) over a
// generated text of about 1 MB, plain and with HTML tags skipped.
#include "engine/PCharBuffer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Prose with punctuation, numbers and apostrophes; every eighth word in a tag pair.
std::string SampleText(bool tags) {
    const char* words[] = {"the", "quick", "brown", "fox's", "jumps", "over", "1996", "lazy"};
    std::string text;
    for (int i = 0; text.size() < (1u << 20); ++i) {
        if (tags && i % 8 == 0) {
            text += "<b class=x>";
        }
        text += words[i % 8];
        text += i % 5 == 0 ? ", " : " ";
        if (tags && i % 8 == 0) {
            text += "</b> ";
        }
    }
    return text;
}

void ScanAll(benchmark::State& state, bool html) {
    const std::string text = SampleText(html);
    std::int64_t words = 0;
    for (auto _ : state) {
        auto buffer = TPCharBuffer::CreateFromText(text.c_str());
        buffer->FSupportHTML = html;
        while (!buffer->GetNextWord().empty()) {
            ++words;
        }
    }
    state.SetItemsProcessed(words);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ScanPlainText(benchmark::State& state) {
    ScanAll(state, false);
}
void BM_ScanHtmlText(benchmark::State& state) {
    ScanAll(state, true);
}

} // namespace

BENCHMARK(BM_ScanPlainText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanHtmlText)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
