#pragma once
// The identifiers of the Pascal files in the workspace folders, for the project's vocabulary of
// the code-aware rules, read by a thread of its own so that no answer waits for them: the files
// tyrsel check would find in the folders (forms left out), at most 20,000 of them and 200 MB in
// all, each decoded as check decodes it. A file that cannot be read, or that would go past the
// bytes left, is passed over. The words are taken in batches on the server's thread, which
// `ready` wakes.

#include "review/code/Vocabulary.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TWorkspaceWords {
public:
    struct TLimits {
        std::size_t Files = 20000;
        std::uint64_t Bytes = std::uint64_t(200) << 20;
    };

    // Starts reading the folders. `ready` is called on the reading thread whenever words wait
    // to be taken, and once more when the reading has ended.
    TWorkspaceWords(std::vector<std::string> folders, std::function<void()> ready, TLimits limits);
    // Stops the reading, between two files, and waits for it.
    ~TWorkspaceWords();
    TWorkspaceWords(const TWorkspaceWords&) = delete;
    TWorkspaceWords& operator=(const TWorkspaceWords&) = delete;

    // The words read since the last call.
    TVocabulary Take();
    // Whether every file to be read has been.
    bool Finished() const { return FFinished; }
    // The files read so far.
    std::size_t FilesRead() const { return FFilesRead; }

private:
    void Read(const std::vector<std::string>& folders);

    std::function<void()> FReady;
    TLimits FLimits;
    std::mutex FLock;
    TVocabulary FRead;
    std::atomic<bool> FStop = false;
    std::atomic<bool> FFinished = false;
    std::atomic<std::size_t> FFilesRead = 0;
    std::thread FThread;
};
