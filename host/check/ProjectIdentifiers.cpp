#include "host/check/ProjectIdentifiers.h"

#include "host/check/WorkerPool.h"
#include "platform/Files.h"
#include "review/SourceText.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

std::string PackIndexes(const std::vector<std::uint64_t>& indexes) {
    return {reinterpret_cast<const char*>(indexes.data()), indexes.size() * sizeof(std::uint64_t)};
}

std::vector<std::uint64_t> UnpackIndexes(std::string_view bytes) {
    std::vector<std::uint64_t> indexes(bytes.size() / sizeof(std::uint64_t));
    std::memcpy(indexes.data(), bytes.data(), indexes.size() * sizeof(std::uint64_t));
    return indexes;
}

// Files a worker reads the identifiers of in one request: enough that the answers are few to
// merge, few enough that every worker gets some.
std::size_t FilesABatch(std::size_t files, int jobs) {
    return std::clamp<std::size_t>(files / (4 * static_cast<std::size_t>(std::max(jobs, 1))), 1,
                                   32);
}

} // namespace

TVocabulary ReadProjectIdentifiers(const std::vector<TCheckTarget>& targets, int jobs,
                                   const TProgress& progress) {
    std::vector<std::uint64_t> sources;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (!targets[i].Form && targets[i].Problem.empty())
            sources.push_back(i);
    // A worker answers only the words it has not answered before, packed as TVocabulary packs
    // them: the main process then has few to merge.
    std::unordered_set<std::string> answered;
    TWorkerPool pool(jobs, [&targets, &answered](std::string_view request) {
        std::string packed;
        for (const std::uint64_t index : UnpackIndexes(request)) {
            try {
                const TVocabulary words =
                    IdentifiersOf(DecodeSourceText(ReadFileBytes(targets.at(index).File)).Ansi);
                for (const std::string& word : words.Words())
                    if (answered.insert(word).second)
                        packed.append(word).push_back('\0');
            } catch (const std::exception&) {
            }
        }
        return packed;
    });
    const std::size_t batch = FilesABatch(sources.size(), jobs);
    std::vector<std::vector<std::uint64_t>> batches;
    for (std::size_t start = 0; start < sources.size(); start += batch) {
        const auto from = sources.begin() + static_cast<std::ptrdiff_t>(start);
        batches.emplace_back(
            from, from + static_cast<std::ptrdiff_t>(std::min(batch, sources.size() - start)));
        pool.Submit(batches.size() - 1, PackIndexes(batches.back()));
    }
    // Merged once at the end, where the vocabulary sorts them and drops the few that more than
    // one worker answered: a merge for each answer would copy the growing list each time.
    std::vector<std::string> words;
    std::size_t read = 0;
    while (const std::optional<TWorkerPool::TResponse> response = pool.Next()) {
        for (std::string_view packed = response->Bytes; !packed.empty();) {
            const std::size_t end = std::min(packed.find('\0'), packed.size());
            words.emplace_back(packed.substr(0, end));
            packed.remove_prefix(std::min(end + 1, packed.size()));
        }
        const std::vector<std::uint64_t>& files = batches.at(response->Id);
        read += files.size();
        progress(rpReadingIdentifiers, read, sources.size(), targets[files.back()].File);
    }
    return TVocabulary(words);
}
