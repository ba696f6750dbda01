// The pipe-mode checker's list mode (morvanel -l): its speed in words per second
// (items_per_second), and the peak memory of the program itself over the same texts, which must
// stay flat (under 16 MiB) whatever the input.
//
// Texts:
// - FpcComments: the words of every comment in the Free Pascal sources (the fpc-source package,
//   /usr/share/fpcsrc, or the folder MORVANEL_BENCH_FPC names), found by the add-in's own Pascal
//   lexer as its comment check finds them. Skipped when the sources are missing.
// - Zipf: four million words of ENGLISH.DCT drawn with Zipf's law (word k of a shuffled list
//   about 1/k as often as the first, as in natural text), one in fifty misspelt; or the file
//   MORVANEL_BENCH_TEXT names.
// - Even: as many words drawn evenly from the whole dictionary.
// - Random: three million random tokens of 4 to 12 letters, where nothing repeats.
//
// ListMode/* runs the checker in this process; PeakMemory/* runs build/bin/morvanel -l over the
// text in a child process and reports its peak resident size (peak_MiB). CheckEnglishWordGraph
// times the check of the dictionary's whole graph that morvanel makes when it starts.

#include "dictionary/Dictionary.h"
#include "dictionary/WordGraphCheck.h"
#include "platform/CharCase.h"
#include "platform/Files.h"
#include "review/PascalLexer.h"
#include "review/SyntaxKinds.h"
#include "tools/morvanel/AnswerMemory.h"
#include "tools/morvanel/PipeChecker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <csignal>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t GeneratedWords = 4'000'000;
constexpr std::size_t RandomTokens = 3'000'000;

std::string ProgramFolder() {
    return ModuleFolder(reinterpret_cast<const void*>(&ProgramFolder));
}

std::vector<std::string> DictionaryWords() {
    TDCTFile file(ProgramFolder() + "ENGLISH.DCT");
    std::vector<std::string> words;
    file.ForEachWord([&](std::string_view word) { words.emplace_back(word); });
    return words;
}

enum TDraw { dwZipf, dwEven };

// ASCII words only, so the text reads the same in either encoding.
std::string GenerateText(TDraw draw) {
    std::vector<std::string> words;
    for (std::string& word : DictionaryWords())
        if (std::all_of(word.begin(), word.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            words.push_back(std::move(word));
    std::mt19937 random(1996);
    std::shuffle(words.begin(), words.end(), random);
    std::vector<double> weights(words.size());
    for (std::size_t k = 0; k < words.size(); ++k)
        weights[k] = draw == dwZipf ? 1.0 / static_cast<double>(k + 1) : 1.0;
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    std::uniform_int_distribution<int> percent(0, 99);
    std::string text;
    for (std::size_t i = 0; i < GeneratedWords; ++i) {
        std::string word = words[pick(random)];
        if (percent(random) < 2 && word.size() > 2)
            std::swap(word[1], word[2]);
        text += word;
        text += i % 12 == 11 ? ".\n" : " ";
    }
    return text;
}

std::string RandomText() {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> length(4, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string text;
    for (std::size_t i = 0; i < RandomTokens; ++i) {
        for (int n = length(random); n > 0; --n)
            text.push_back(static_cast<char>(letter(random)));
        text += i % 10 == 9 ? "\n" : " ";
    }
    return text;
}

bool IsPascalFile(const std::filesystem::path& path) {
    const std::string extension = LowerCase(path.extension().string());
    return extension == ".pas" || extension == ".pp" || extension == ".inc" || extension == ".dpr";
}

// The comment characters of each line, the rest blanked; lines without a comment left out.
std::string CommentText(const std::string& source) {
    std::string text;
    bool inBrace = false, inParen = false, inString = false;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        TSyntaxStr kinds;
        LexLine(line, inBrace, inParen, inString, kinds);
        std::string comment;
        for (std::size_t i = 0; i < static_cast<std::size_t>(kinds.KindCount) && i < line.size();
             ++i)
            comment.push_back(kinds.Kinds[i] == skComment ? line[i] : ' ');
        if (comment.find_first_not_of(' ') != std::string::npos)
            text += comment + "\n";
    }
    return text;
}

std::string FpcComments() {
    const char* folder = std::getenv("MORVANEL_BENCH_FPC");
    const std::filesystem::path root = folder ? folder : "/usr/share/fpcsrc";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        return "";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error))
        if (entry.is_regular_file() && IsPascalFile(entry.path()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string text;
    for (const auto& file : files)
        text += CommentText(ReadFileBytes(file.string()));
    return text;
}

const std::string& Text(const std::string& name) {
    static std::map<std::string, std::string> texts;
    auto [place, added] = texts.try_emplace(name);
    if (added) {
        const char* given = std::getenv("MORVANEL_BENCH_TEXT");
        place->second = name == "FpcComments" ? FpcComments()
                        : name == "Random"    ? RandomText()
                        : name == "Even"      ? GenerateText(dwEven)
                        : given               ? ReadFileBytes(given)
                                              : GenerateText(dwZipf);
    }
    return place->second;
}

std::size_t CountWords(const std::string& text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool wordChar = std::isalnum(u) || c == '\'' || u >= 0x80;
        words += wordChar && !inWord;
        inWord = wordChar;
    }
    return words;
}

void ListMode(benchmark::State& state, const std::string& name) {
    const std::string& text = Text(name);
    if (text.empty()) {
        state.SkipWithError("no Free Pascal sources (the fpc-source package)");
        return;
    }
    TDictionary dictionary;
    if (!dictionary.OpenDictionary(ProgramFolder() + "ENGLISH.DCT")) {
        state.SkipWithError("ENGLISH.DCT not found beside the benchmark");
        return;
    }
    const std::size_t words = CountWords(text);
    std::size_t written = 0;
    for (auto _ : state) {
        TPipeChecker checker(dictionary, 10);
        std::istringstream in(text);
        std::ostringstream out;
        checker.RunListMode(in, out);
        written += out.view().size();
    }
    benchmark::DoNotOptimize(written);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["words"] = static_cast<double>(words);
}

// The peak resident size (VmHWM) of a stopped process, in KiB; negative when unknown.
double PeakKiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6));
    return -1;
}

// Runs morvanel -l over the text from a file; its peak resident size in MiB, or a negative number
// when it could not run. The child's own rusage would not do: it counts what the child held
// before it started the program, a copy of this process with all its texts. So the child is
// traced and its peak read as it exits, before its memory is gone.
double PeakMemoryOfProgram(const std::string& text) {
    std::string input = (std::filesystem::temp_directory_path() / "morvanel-bench-XXXXXX").string();
    const int fd = mkstemp(input.data());
    if (fd < 0)
        return -1;
    close(fd);
    std::ofstream(input, std::ios::binary) << text;
    const std::string program = ProgramFolder() + "morvanel";
    const std::string windows = std::filesystem::temp_directory_path().string();
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(127);
        setenv("TYRSEL_WINDIR", windows.c_str(), 1);
        execl(program.c_str(), program.c_str(), "-l", static_cast<char*>(nullptr));
        _exit(127);
    }
    double peakKiB = -1;
    int status = 0;
    // Stopped first at the program's start, then at its exit.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT);
        ptrace(PTRACE_CONT, child, nullptr, nullptr);
        while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
            int signal = WSTOPSIG(status);
            if (status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
                peakKiB = PeakKiB(child);
                signal = 0;
            }
            ptrace(PTRACE_CONT, child, nullptr, signal);
        }
    }
    std::filesystem::remove(input);
    const bool ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return ran && peakKiB >= 0 ? peakKiB / 1024.0 : -1;
}

void PeakMemory(benchmark::State& state, const std::string& name) {
    const std::string& text = Text(name);
    if (text.empty()) {
        state.SkipWithError("no Free Pascal sources (the fpc-source package)");
        return;
    }
    double peak = 0;
    for (auto _ : state)
        peak = std::max(peak, PeakMemoryOfProgram(text));
    if (peak < 0) {
        state.SkipWithError("build/bin/morvanel did not run");
        return;
    }
    state.counters["peak_MiB"] = peak;
    state.counters["answer_memory_MiB"] =
        static_cast<double>(TAnswerMemory::Bytes()) / (1024.0 * 1024.0);
    state.counters["input_MiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}

// What morvanel adds to its start: the check of the dictionary's whole word graph.
void CheckEnglishWordGraph(benchmark::State& state) {
    TDCTFile file(ProgramFolder() + "ENGLISH.DCT");
    for (auto _ : state)
        CheckWordGraph(file);
    state.counters["nodes"] = file.NodeCount();
}
BENCHMARK(CheckEnglishWordGraph)->Unit(benchmark::kMicrosecond);

void RegisterTexts() {
    for (const char* name : {"FpcComments", "Zipf", "Even", "Random"}) {
        benchmark::RegisterBenchmark(("ListMode/" + std::string(name)).c_str(),
                                     [name](benchmark::State& state) { ListMode(state, name); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PeakMemory/" + std::string(name)).c_str(),
                                     [name](benchmark::State& state) { PeakMemory(state, name); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    RegisterTexts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
