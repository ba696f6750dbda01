// The check loop over a memo of 200,000 known words, in words per second (items_per_second):
// every word is looked up, shown in the dialog and followed by a message pass. Once headless,
// once with the terminal driver painting into its off-screen grid (repaints are throttled, so a
// long text does not wait on the screen). Uses ENGLISH.DCT beside the program.
#include "dialogs/DialogClasses.h"
#include "dictionary/DictionaryManager.h"
#include "engine/CEBuffer.h"
#include "engine/SpellDlg.h"
#include "forms/FormResources.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/classes/Form.h"
#include "platform/controls/Memo.h"
#include "platform/terminal/TerminalDriver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <stdlib.h>
#include <string>

namespace {

constexpr int WordCount = 200'000;

std::string KnownWords() {
    const char* words[] = {"the",   "quick",  "brown", "fox",  "jumps", "over",  "a",
                           "lazy",  "dog",    "and",   "then", "it",    "runs",  "into",
                           "green", "forest", "where", "many", "old",   "trees", "stand",
                           "near",  "quiet",  "river", "with", "clear", "water", "under"};
    std::string text;
    for (int i = 0; i < WordCount; ++i) {
        text += words[i % std::size(words)];
        text += i % 12 == 11 ? ".\r\n" : " ";
    }
    return text;
}

class TNullTerminal : public TTerminal {
public:
    TPoint Size() const override { return {80, 30}; }
    void Show(const TCellGrid&) override {}
    std::optional<TTerminalInput> Read(int) override { return std::nullopt; }
};

// A form with the memo and a component whose user dictionary lives in a folder of its own.
class TCheckedMemo {
public:
    TCheckedMemo() : FFolder(MakeFolder()) {
        setenv("TYRSEL_WINDIR", FFolder.c_str(), 1);
        RegisterFormResources();
        RegisterSpellDialogClasses();
        FForm.SetBounds(0, 0, 640, 240);
        Memo = new TMemo(&FForm);
        Memo->SetParent(&FForm);
        Memo->SetBounds(8, 8, 600, 200);
        Memo->SetText(KnownWords());
        Speller = CreateComponent<TSpellDlg>(&FForm);
        Speller->UserDictionary = FFolder + "/USER.DIC";
        Speller->FShowEndMessage = false;
        FForm.Show();
    }
    ~TCheckedMemo() {
        DictionaryManager.reset();
        std::filesystem::remove_all(FFolder);
    }

    // One whole check; false when a word was not passed.
    bool Check() {
        auto buffer = TCEBuffer::Create(Memo);
        return Speller->CheckBuffer(*buffer) == 0;
    }

    TMemo* Memo = nullptr;
    TSpellDlg* Speller = nullptr;

private:
    static std::string MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "checkbench-XXXXXX");
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        return pattern;
    }
    std::string FFolder;
    TForm FForm{nullptr};
};

void CheckAll(benchmark::State& state, TCheckedMemo& memo) {
    for (auto _ : state)
        if (!memo.Check()) {
            state.SkipWithError("a known word was asked about, or the check failed");
            return;
        }
    state.SetItemsProcessed(state.iterations() * WordCount);
}

void BM_CheckBufferHeadless(benchmark::State& state) {
    THeadlessDriver driver;
    driver.BusyLimit = std::numeric_limits<long>::max();
    TDisplayDriver* previous = SetDisplayDriver(&driver);
    {
        TCheckedMemo memo;
        CheckAll(state, memo);
    }
    SetDisplayDriver(previous);
}

void BM_CheckBufferTerminal(benchmark::State& state) {
    TTerminalDriver driver(std::make_unique<TNullTerminal>());
    TCheckedMemo memo;
    CheckAll(state, memo);
}

} // namespace

BENCHMARK(BM_CheckBufferHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckBufferTerminal)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
