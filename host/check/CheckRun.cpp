#include "host/check/CheckRun.h"

#include "dictionary/Dictionary.h"
#include "dictionary/NearMisses.h"
#include "host/check/ProjectIdentifiers.h"
#include "host/check/WorkerPool.h"
#include "platform/CodePages.h"
#include "review/SourceText.h"
#include "review/code/ShippedWords.h"

#include <algorithm>
#include <cstring>
#include <memory>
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
// Packed results that wait for a file before them, past which no further file is handed out.
constexpr std::size_t WaitingBytes = std::size_t(8) << 20;
// Words whose suggestions are kept for later files, when no waiting result needs them: a few
// megabytes, which spare most searches on a large tree (words repeat across its files).
constexpr std::size_t KeptWords = std::size_t(1) << 16;

std::string CheckRequestOf(std::size_t index) {
    const auto number = static_cast<std::uint64_t>(index);
    std::string request(1, CheckRequest);
    request.append(reinterpret_cast<const char*>(&number), sizeof number);
    return request;
}

// The word of a finding that the suggestions are for: the part of its token that is wrong.
const std::string& WrongWordOf(const TFinding& finding) {
    return finding.Part.empty() ? finding.Word : finding.Part;
}

// What the check would write over the raw word of the finding with `first` (code page 1252)
// for its wrong part; empty when the part is not found in the token.
std::string FixOf(const TFinding& finding, const std::string& first) {
    if (finding.Part.empty() || finding.Part == finding.Word)
        return ReplacementText(first, finding.Accelerator);
    std::string token = Utf8ToSourceAnsi(finding.Word);
    const std::string part = Utf8ToSourceAnsi(finding.Part);
    const std::size_t at = token.find(part);
    if (at == std::string::npos)
        return {};
    token.replace(at, part.size(), first);
    return ReplacementText(token, finding.Accelerator);
}

// The checkers of a run, one for each of its rules; those of the code-aware rules know the
// shipped terms and British spellings and the project's vocabulary.
class TRunCheckers {
public:
    TRunCheckers(const std::vector<TFileRules>& rules, TDictionary& dictionary,
                 const TVocabulary& project) {
        for (const TFileRules& each : rules) {
            TCodeScan* scan = nullptr;
            if (each.Rules == TRuleSet::CodeAware) {
                if (!FShipped)
                    FShipped = OpenShippedWords();
                FScans.push_back(std::make_unique<TCodeScan>(
                    dictionary, each.Code, TCodeVocabularies{&project, FShipped.get()}));
                scan = FScans.back().get();
            }
            FCheckers.emplace_back(dictionary, each.Check, scan);
        }
    }

    TFileChecker& For(std::size_t rules) { return FCheckers.at(rules); }

private:
    std::unique_ptr<TShippedWords> FShipped;
    std::vector<std::unique_ptr<TCodeScan>> FScans;
    std::vector<TFileChecker> FCheckers;
};

// What a worker does with a request.
class TServer {
public:
    TServer(const std::vector<TCheckTarget>& targets, TRunCheckers& checkers,
            TDictionary& dictionary, const TRunSettings& settings)
        : FTargets(targets), FCheckers(checkers), FSuggestions(settings.Suggestions),
          // The search the confidences use too: its index is mapped when a word first needs a
          // suggestion or a confidence, and the page cache shares it between the workers.
          FNearMisses(dictionary.NearMissSearch()) {}

    // An answer that does not unpack when the request is none of the two.
    std::string Serve(std::string_view request) {
        try {
            if (request.size() == 1 + sizeof(std::uint64_t) && request[0] == CheckRequest) {
                std::uint64_t index;
                std::memcpy(&index, request.data() + 1, sizeof index);
                return Check(FTargets.at(index));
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
    // The packed result, packed as the findings come.
    std::string Check(const TCheckTarget& target) {
        TResultPacker packer(target.File);
        const TFileResult result =
            FCheckers.For(target.Rules).Check(target, [&](const TFinding& finding) {
                packer.Add(finding);
            });
        return std::move(packer).Finish(result.Form, result.Encoding, result.Errors);
    }

    // Code page 1252 suggestions for a word given in UTF-8; none when the search fails.
    std::vector<std::string> SuggestionsFor(const std::string& word) {
        try {
            const std::unique_ptr<TStringList> list =
                FNearMisses.GetSuggestions(Utf8ToAnsi(word).value_or(word), FSuggestions);
            return {list->begin(), list->end()};
        } catch (const std::exception&) {
            return {};
        }
    }

    const std::vector<TCheckTarget>& FTargets;
    TRunCheckers& FCheckers;
    int FSuggestions;
    TNearMisses& FNearMisses;
};

class TCheckRun {
public:
    TCheckRun(const std::vector<TCheckTarget>& targets, const TRunSettings& settings, int jobs,
              TWorkerPool& pool, TResultSink& sink, const TProgress& progress)
        : FTargets(targets), FSettings(settings),
          FFilesInFlight(2 * static_cast<std::size_t>(std::max(jobs, 1))), FPool(pool), FSink(sink),
          FProgress(progress), FResults(targets.size()), FWaiting(targets.size(), 0) {}

    void Run() {
        if (FTargets.empty())
            return;
        HandOutFiles();
        ShowProgress();
        while (std::optional<TWorkerPool::TResponse> response = FPool.Next()) {
            if (response->Id < FirstSuggestId)
                TakeFile(response->Id, *response);
            else
                TakeSuggestions(response->Id, *response);
            HandOnFinished();
            HandOutFiles();
            ShowProgress();
        }
    }

private:
    struct TWord {
        bool Found = false;
        // The first suggestion in code page 1252, as it is written over the word, and all of
        // them in UTF-8, as reported.
        std::string First;
        std::vector<std::string> Shown;
        // Files whose findings wait for it, once for each finding.
        std::vector<std::size_t> Waiting;
        // Findings of the results not handed on yet that need it.
        std::size_t Needed = 0;
        // When it was last met, to keep the words met last.
        std::uint64_t LastUse = 0;
    };

    // Names the file awaited next; at the end, the last one.
    void ShowProgress() {
        FProgress(rpChecking, FChecked, FTargets.size(),
                  FTargets[std::min(FNext, FTargets.size() - 1)].File);
    }

    // Keeps two files with each worker, as long as the results that wait stay small; the file
    // awaited next is always handed out.
    void HandOutFiles() {
        while (FSubmitted < FTargets.size() && FSubmitted - FChecked < FFilesInFlight &&
               (FSubmitted == FNext || FWaitingBytes < WaitingBytes)) {
            FPool.Submit(FSubmitted, CheckRequestOf(FSubmitted));
            ++FSubmitted;
        }
    }

    // The result as packed bytes that read; a result that tells what went wrong otherwise.
    std::string ReadableResult(std::size_t index, const TWorkerPool::TResponse& response) {
        TFileResult failed;
        failed.File = FTargets[index].File;
        if (!response.Failure.empty()) {
            failed.Errors = {"the check of this file stopped: " + response.Failure};
            return PackResult(failed);
        }
        try {
            TResultReader reader(response.Bytes);
            reader.Errors();
            return response.Bytes;
        } catch (const std::exception& e) {
            failed.Errors = {std::string("the worker's result does not read: ") + e.what()};
            return PackResult(failed);
        }
    }

    void TakeFile(std::size_t index, const TWorkerPool::TResponse& response) {
        ++FChecked;
        std::string packed = ReadableResult(index, response);
        std::vector<std::string> wanted;
        if (FSettings.Suggestions > 0) {
            TResultReader reader(packed);
            for (TFinding finding; reader.Next(finding);) {
                if (!WantsSuggestions(FTargets[index].File, finding))
                    continue;
                auto [entry, added] = FWords.try_emplace(WrongWordOf(finding));
                TWord& word = entry->second;
                word.LastUse = ++FUses;
                ++word.Needed;
                if (added)
                    wanted.push_back(WrongWordOf(finding));
                if (!word.Found) {
                    word.Waiting.push_back(index);
                    ++FWaiting[index];
                }
            }
        }
        FWaitingBytes += packed.size();
        FResults[index] = std::move(packed);
        // Ahead of the files still queued: their result is what the report waits for.
        for (std::size_t start = 0; start < wanted.size(); start += WordsARequest) {
            const auto from = wanted.begin() + static_cast<std::ptrdiff_t>(start);
            std::vector<std::string> batch(from, from + static_cast<std::ptrdiff_t>(std::min(
                                                            WordsARequest, wanted.size() - start)));
            const std::uint64_t id = FirstSuggestId + FBatchesSent++;
            FPool.Submit(id, std::string(1, SuggestRequest) + PackWordLists({batch}), true);
            FBatches.emplace(id, std::move(batch));
        }
    }

    // Only the findings the report gets have their suggestions looked for.
    bool WantsSuggestions(const std::string& file, const TFinding& finding) const {
        return FSettings.Suggestions > 0 && IsWordKind(finding.Kind) &&
               FSink.Reports(file, finding);
    }

    void TakeSuggestions(std::uint64_t id, const TWorkerPool::TResponse& response) {
        const auto sent = FBatches.find(id);
        const std::vector<std::string> batch = std::move(sent->second);
        FBatches.erase(sent);
        std::vector<std::vector<std::string>> found;
        try {
            if (response.Failure.empty())
                found = UnpackWordLists(response.Bytes);
        } catch (const std::exception&) {
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // Kept: the results that wait for it need it.
            TWord& word = FWords.at(batch[i]);
            word.Found = true;
            if (i < found.size() && !found[i].empty()) {
                word.First = found[i].front();
                for (const std::string& suggestion : found[i])
                    word.Shown.push_back(AnsiToUtf8(suggestion));
            }
            for (std::size_t file : word.Waiting) {
                --FWaiting[file];
                if (found.size() != batch.size())
                    NoteOnce(file, "no suggestions could be found for some words: " +
                                       (response.Failure.empty()
                                            ? std::string("the worker's answer does not read")
                                            : response.Failure));
            }
            word.Waiting = {};
        }
    }

    void NoteOnce(std::size_t file, const std::string& error) {
        std::vector<std::string>& notes = FNotes[file];
        if (std::find(notes.begin(), notes.end(), error) == notes.end())
            notes.push_back(error);
    }

    void HandOnFinished() {
        while (FNext < FTargets.size() && FResults[FNext] && FWaiting[FNext] == 0) {
            const std::string packed = std::move(*FResults[FNext]);
            FResults[FNext].reset();
            FWaitingBytes -= packed.size();
            TResultReader reader(packed);
            FSink.StartFile(reader.Header());
            for (TFinding finding; reader.Next(finding);) {
                if (WantsSuggestions(FTargets[FNext].File, finding)) {
                    TWord& word = FWords.at(WrongWordOf(finding));
                    finding.Suggestions = word.Shown;
                    if (!word.First.empty())
                        finding.Fix = FixOf(finding, word.First);
                    --word.Needed;
                }
                FSink.AddFinding(finding);
            }
            std::vector<std::string> errors = reader.Errors();
            if (const auto notes = FNotes.find(FNext); notes != FNotes.end()) {
                errors.insert(errors.end(), notes->second.begin(), notes->second.end());
                FNotes.erase(notes);
            }
            FSink.EndFile(errors);
            ++FNext;
        }
        KeepWordsMetLast();
    }

    // Forgets the words met longest ago, once the words are too many, but for those a waiting
    // result needs; the words met last half of them stay.
    void KeepWordsMetLast() {
        if (FWords.size() <= KeptWords)
            return;
        std::vector<std::uint64_t> uses;
        for (const auto& [text, word] : FWords)
            if (word.Needed == 0)
                uses.push_back(word.LastUse);
        if (uses.size() <= KeptWords / 2)
            return;
        const auto cut = uses.end() - static_cast<std::ptrdiff_t>(KeptWords / 2);
        std::nth_element(uses.begin(), cut, uses.end());
        const std::uint64_t oldestKept = *cut;
        std::erase_if(FWords, [&](const auto& entry) {
            return entry.second.Needed == 0 && entry.second.LastUse < oldestKept;
        });
    }

    const std::vector<TCheckTarget>& FTargets;
    const TRunSettings& FSettings;
    const std::size_t FFilesInFlight;
    TWorkerPool& FPool;
    TResultSink& FSink;
    const TProgress& FProgress;
    // The packed result of each file that came and is not handed on yet.
    std::vector<std::optional<std::string>> FResults;
    std::size_t FWaitingBytes = 0;
    // Findings of each file whose suggestions have not come yet.
    std::vector<std::size_t> FWaiting;
    // Errors of a file besides those of its result.
    std::unordered_map<std::size_t, std::vector<std::string>> FNotes;
    std::unordered_map<std::string, TWord> FWords;
    std::uint64_t FUses = 0;
    // The words of each request for suggestions not answered yet.
    std::unordered_map<std::uint64_t, std::vector<std::string>> FBatches;
    std::uint64_t FBatchesSent = 0;
    std::size_t FSubmitted = 0;
    std::size_t FChecked = 0;
    std::size_t FNext = 0;
};

} // namespace

void RunChecks(const std::vector<TCheckTarget>& targets, const std::vector<TFileRules>& rules,
               TDictionary& dictionary, const TRunSettings& settings, TResultSink& sink,
               const TProgress& progress) {
    const int jobs = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(settings.Jobs, 1)), targets.size()));
    const bool codeAware = std::any_of(rules.begin(), rules.end(), [](const TFileRules& each) {
        return each.Rules == TRuleSet::CodeAware;
    });
    const TVocabulary project =
        codeAware ? ReadProjectIdentifiers(targets, jobs, progress) : TVocabulary();
    TRunCheckers checkers(rules, dictionary, project);
    TServer server(targets, checkers, dictionary, settings);
    TWorkerPool pool(jobs, [&server](std::string_view request) { return server.Serve(request); });
    TCheckRun(targets, settings, jobs, pool, sink, progress).Run();
}
