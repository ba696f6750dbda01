#include "host/lsp/WorkspaceWords.h"

#include "host/check/CheckTargets.h"
#include "platform/Files.h"
#include "review/SourceText.h"

#include <filesystem>
#include <utility>

namespace {

// Words are handed over when this many files have added some, so that the server checks its
// documents again a few times during a long reading, not after every file.
constexpr std::size_t FilesPerBatch = 500;

} // namespace

TWorkspaceWords::TWorkspaceWords(std::vector<std::string> folders, std::function<void()> ready,
                                 TLimits limits)
    : FReady(std::move(ready)), FLimits(limits),
      FThread([this, folders = std::move(folders)] { Read(folders); }) {}

TWorkspaceWords::~TWorkspaceWords() {
    FStop = true;
    FThread.join();
}

TVocabulary TWorkspaceWords::Take() {
    const std::lock_guard<std::mutex> hold(FLock);
    return std::exchange(FRead, TVocabulary());
}

void TWorkspaceWords::Read(const std::vector<std::string>& folders) {
    std::uint64_t bytes = 0;
    TVocabulary batch;
    std::size_t inBatch = 0;
    const auto handOver = [&] {
        {
            const std::lock_guard<std::mutex> hold(FLock);
            FRead.Merge(batch);
        }
        batch = TVocabulary();
        inBatch = 0;
        FReady();
    };
    // Walked here rather than listed first, so that a reading of a large folder stops when
    // the server ends.
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator
                 it(folder, fs::directory_options::skip_permission_denied, error),
             end;
             !error && it != end && !FStop && FFilesRead < FLimits.Files; it.increment(error)) {
            const fs::path& path = it->path();
            // As check walks a folder: not into hidden folders, forms left out.
            if (path.filename().string().starts_with('.')) {
                it.disable_recursion_pending();
                continue;
            }
            const std::string name = path.string();
            if (!it->is_regular_file(error) || !IsSourceFileName(name) || IsFormFileName(name))
                continue;
            const std::uintmax_t size = it->file_size(error);
            if (error || bytes + size > FLimits.Bytes) {
                error.clear();
                continue;
            }
            std::string text;
            try {
                text = ReadFileBytes(name);
            } catch (const std::exception&) {
                continue;
            }
            bytes += text.size();
            ++FFilesRead;
            batch.Merge(IdentifiersOf(DecodeSourceText(text).Ansi));
            if (++inBatch == FilesPerBatch)
                handOver();
        }
    }
    FFinished = true;
    handOver();
}
