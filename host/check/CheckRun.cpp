#include "host/check/CheckRun.h"

#include "dictionary/Dictionary.h"
#include "dictionary/NearMisses.h"
#include "host/check/WorkerPool.h"
#include "platform/CodePages.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace {

// Requests start with their kind: a file to check (its index follows), or words to look for
// suggestions for (packed word lists follow).
constexpr char CheckRequest = 'F';
constexpr char SuggestRequest = 'S';
// Words a request for suggestions holds at most, so that the search spreads over the workers.
constexpr std::size_t WordsARequest = 64;
// Request ids: files by index; requests for suggestions counted from here.
constexpr std::uint64_t FirstSuggestId = std::uint64_t(1) << 62;

std::string CheckRequestOf(std::size_t index) {
    const auto number = static_cast<std::uint64_t>(index);
    std::string request(1, CheckRequest);
    request.append(reinterpret_cast<const char*>(&number), sizeof number);
    return request;
}

// What a worker does with a request.
class TServer {
public:
    TServer(const std::vector<TCheckTarget>& targets, TDictionary& dictionary,
            const TRunSettings& settings)
        : FTargets(targets), FChecker(dictionary, settings.Check),
          FSuggestions(settings.Suggestions) {
        if (FSuggestions > 0) {
            FNearMisses = std::make_unique<TNearMisses>(dictionary);
            // Reads the dictionary files into memory now, so that every worker shares them.
            FNearMisses->GetSuggestions("a", 1);
        }
    }

    // An answer that does not unpack when the request is none of the two.
    std::string Serve(std::string_view request) {
        try {
            if (request.size() == 1 + sizeof(std::uint64_t) && request[0] == CheckRequest) {
                std::uint64_t index;
                std::memcpy(&index, request.data() + 1, sizeof index);
                return PackResult(Check(FTargets.at(index)));
            }
            const std::vector<std::vector<std::string>> words = UnpackWordLists(request.substr(1));
            std::vector<std::vector<std::string>> found;
            for (const std::string& word : words.at(0))
                found.push_back(SuggestionsFor(word));
            return PackWordLists(found);
        } catch (const std::exception&) {
            return {};
        }
    }

private:
    TFileResult Check(const TCheckTarget& target) {
        try {
            return FChecker.Check(target);
        } catch (const std::exception& e) {
            TFileResult result;
            result.File = target.File;
            result.Errors.push_back(e.what());
            return result;
        }
    }

    // Code page 1252 suggestions for a word given in UTF-8; none when the search fails.
    std::vector<std::string> SuggestionsFor(const std::string& word) {
        try {
            const std::unique_ptr<TStringList> list =
                FNearMisses->GetSuggestions(Utf8ToAnsi(word).value_or(word), FSuggestions);
            return {list->begin(), list->end()};
        } catch (const std::exception&) {
            return {};
        }
    }

    const std::vector<TCheckTarget>& FTargets;
    TFileChecker FChecker;
    int FSuggestions;
    std::unique_ptr<TNearMisses> FNearMisses;
};

class TCheckRun {
public:
    TCheckRun(const std::vector<TCheckTarget>& targets, const TRunSettings& settings,
              TWorkerPool& pool, const TResultReady& ready, const TProgress& progress)
        : FTargets(targets), FSettings(settings), FPool(pool), FReady(ready), FProgress(progress),
          FResults(targets.size()), FWordsOf(targets.size()), FWaiting(targets.size(), 0) {}

    void Run() {
        for (std::size_t index : LargestFirst())
            FPool.Submit(index, CheckRequestOf(index));
        while (std::optional<TWorkerPool::TResponse> response = FPool.Next()) {
            if (response->Id < FirstSuggestId)
                TakeFile(response->Id, *response);
            else
                TakeSuggestions(response->Id, *response);
            HandOnFinished();
            FProgress(FChecked, FTargets.size(),
                      FNext < FTargets.size() ? FTargets[FNext].File : std::string());
        }
    }

private:
    struct TWord {
        bool Found = false;
        // Code page 1252, as found, and in UTF-8, as reported.
        std::vector<std::string> Suggestions;
        std::vector<std::string> Shown;
        // Files whose findings wait for it, once for each finding.
        std::vector<std::size_t> Waiting;
    };

    std::vector<std::size_t> LargestFirst() const {
        std::vector<std::uintmax_t> sizes;
        for (const TCheckTarget& target : FTargets) {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(target.File, error);
            sizes.push_back(error ? 0 : size);
        }
        std::vector<std::size_t> order(FTargets.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
        return order;
    }

    void TakeFile(std::size_t index, const TWorkerPool::TResponse& response) {
        ++FChecked;
        TFileResult result;
        try {
            if (response.Failure.empty())
                result = UnpackResult(response.Bytes);
        } catch (const std::exception& e) {
            result.Errors = {std::string("the worker's result does not read: ") + e.what()};
        }
        if (!response.Failure.empty())
            result.Errors = {"the check of this file stopped: " + response.Failure};
        result.File = FTargets[index].File;
        std::vector<std::string> wanted;
        std::vector<const TWord*>& words = FWordsOf[index];
        if (FSettings.Suggestions > 0)
            for (const TFinding& finding : result.Findings) {
                if (finding.Kind == TFindingKind::TooLong) {
                    words.push_back(nullptr);
                    continue;
                }
                auto [word, added] = FWords.try_emplace(finding.Word);
                if (added)
                    wanted.push_back(finding.Word);
                if (!word->second.Found) {
                    word->second.Waiting.push_back(index);
                    ++FWaiting[index];
                }
                words.push_back(&word->second);
            }
        FResults[index] = std::move(result);
        // Ahead of the files still queued: their result is what the report waits for.
        for (std::size_t start = 0; start < wanted.size(); start += WordsARequest) {
            const auto from = wanted.begin() + static_cast<std::ptrdiff_t>(start);
            const std::vector<std::string> batch(
                from,
                from + static_cast<std::ptrdiff_t>(std::min(WordsARequest, wanted.size() - start)));
            const std::uint64_t id = FirstSuggestId + FBatches.size();
            FPool.Submit(id, std::string(1, SuggestRequest) + PackWordLists({batch}), true);
            FBatches.push_back(batch);
        }
    }

    void TakeSuggestions(std::uint64_t id, const TWorkerPool::TResponse& response) {
        const std::vector<std::string>& batch = FBatches.at(id - FirstSuggestId);
        std::vector<std::vector<std::string>> found;
        try {
            if (response.Failure.empty())
                found = UnpackWordLists(response.Bytes);
        } catch (const std::exception&) {
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            TWord& word = FWords.at(batch[i]);
            word.Found = true;
            if (i < found.size())
                word.Suggestions = std::move(found[i]);
            for (const std::string& suggestion : word.Suggestions)
                word.Shown.push_back(AnsiToUtf8(suggestion));
            for (std::size_t file : word.Waiting) {
                --FWaiting[file];
                if (found.size() != batch.size())
                    NoteOnce(*FResults[file],
                             "no suggestions could be found for some words: " +
                                 (response.Failure.empty()
                                      ? std::string("the worker's answer does not read")
                                      : response.Failure));
            }
            word.Waiting.clear();
        }
    }

    static void NoteOnce(TFileResult& result, const std::string& error) {
        if (std::find(result.Errors.begin(), result.Errors.end(), error) == result.Errors.end())
            result.Errors.push_back(error);
    }

    void HandOnFinished() {
        while (FNext < FTargets.size() && FResults[FNext] && FWaiting[FNext] == 0) {
            TFileResult result = std::move(*FResults[FNext]);
            FResults[FNext].reset();
            const std::vector<const TWord*> words = std::move(FWordsOf[FNext]);
            ++FNext;
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (!words[i])
                    continue;
                TFinding& finding = result.Findings[i];
                const TWord& word = *words[i];
                finding.Suggestions = word.Shown;
                if (word.Suggestions.empty())
                    continue;
                finding.Fix = ReplacementText(word.Suggestions.front(), finding.Accelerator);
            }
            FReady(std::move(result));
        }
    }

    const std::vector<TCheckTarget>& FTargets;
    const TRunSettings& FSettings;
    TWorkerPool& FPool;
    const TResultReady& FReady;
    const TProgress& FProgress;
    std::vector<std::optional<TFileResult>> FResults;
    // The word of each finding of each file, null for a run too long for a word; empty without
    // suggestions.
    std::vector<std::vector<const TWord*>> FWordsOf;
    // Findings of each file whose suggestions have not come yet.
    std::vector<std::size_t> FWaiting;
    std::unordered_map<std::string, TWord> FWords;
    std::vector<std::vector<std::string>> FBatches;
    std::size_t FChecked = 0;
    std::size_t FNext = 0;
};

} // namespace

void RunChecks(const std::vector<TCheckTarget>& targets, TDictionary& dictionary,
               const TRunSettings& settings, const TResultReady& ready, const TProgress& progress) {
    TServer server(targets, dictionary, settings);
    const int jobs = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(settings.Jobs, 1)), targets.size()));
    TWorkerPool pool(jobs, [&server](std::string_view request) { return server.Serve(request); });
    TCheckRun(targets, settings, pool, ready, progress).Run();
}
