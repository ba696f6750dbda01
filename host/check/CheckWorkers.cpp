/*
 * Checks each target through a callback, spread over forked worker processes or in the calling
 * process, and hands the results on in target order. A worker gets the index of a target over its
 * socket, checks it and sends back a packed result, looping until the main process closes its end.
 * The main process waits on the workers that hold files, takes in results in whatever order they
 * come, and keeps those that arrive early until the earlier ones are in. When a worker is lost,
 * its oldest file is given an error and its other file goes back into the queue.
 */
#include "host/check/CheckWorkers.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Worker and main process talk through a socket pair: a send to a worker that has died fails
// with an error (MSG_NOSIGNAL), where a write to a pipe would kill the main process.
bool SendAll(int socket, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // The socket may take only part of the bytes, so the loop sends on from where the last
        // call stopped. A call broken off by a signal is simply repeated.
        const ssize_t sent = send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool ReceiveAll(int socket, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = recv(socket, bytes, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the other end has closed. That is how a worker learns that there is no more
        // work, and how the main process notices that a worker has gone.
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// A message from a worker: the index of the file, then the size of the packed result that
// follows.
struct TResultHeader {
    std::uint64_t Index;
    std::uint64_t Size;
};

// Turns an exception from the check into a result that carries its message, so one bad file ends
// neither a worker nor the run. Files checked in the main process go through here too and report
// such errors the same way.
TFileResult CheckCatching(const TCheckOne& check, const TCheckTarget& target) {
    try {
        return check(target);
    } catch (const std::exception& e) {
        TFileResult result;
        result.File = target.File;
        result.Errors.push_back(e.what());
        return result;
    }
}

[[noreturn]] void RunWorker(int socket, const std::vector<TCheckTarget>& targets,
                            const TCheckOne& check) {
    for (std::uint64_t index; ReceiveAll(socket, &index, sizeof index);) {
        // The index alone is enough to find the target, because the fork gave the worker its own
        // copy of the list. What the check changes in memory stays in this process; only the
        // packed result gets back.
        const std::string packed = PackResult(CheckCatching(check, targets[index]));
        const TResultHeader header{index, packed.size()};
        if (!SendAll(socket, &header, sizeof header) ||
            !SendAll(socket, packed.data(), packed.size()))
            _exit(1);
    }
    // The main process's own buffers and the objects it owns are its business: leave without
    // flushing or destroying anything.
    _exit(0);
}

struct TWorker {
    pid_t Pid = -1;
    int Socket = -1;
    // Files handed to the worker and not yet done, oldest first.
    std::deque<std::size_t> Tasks;
};

std::string HowItEnded(pid_t pid) {
    int status = 0;
    // Besides giving the text for the error, this wait reaps the child, which would otherwise stay
    // behind as a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

class TWorkerPool {
public:
    TWorkerPool(const std::vector<TCheckTarget>& targets, const TCheckOne& check,
                const TResultReady& ready, const TProgress& progress)
        : FTargets(targets), FCheck(check), FReady(ready), FProgress(progress),
          FResults(targets.size()) {}

    void Run(int jobs) {
        Start(jobs);
        for (TWorker& worker : FWorkers)
            HandOut(worker);
        while (FDone < FTargets.size()) {
            std::vector<pollfd> waiting;
            std::vector<TWorker*> owners;
            for (TWorker& worker : FWorkers)
                if (!worker.Tasks.empty()) {
                    // Pointers to the workers stay valid during the run, since FWorkers no longer
                    // grows once Start has returned.
                    waiting.push_back({worker.Socket, POLLIN, 0});
                    owners.push_back(&worker);
                }
            // Files are still open but no worker holds one: none could be started, or all have
            // been lost.
            if (waiting.empty()) {
                CheckTheRestHere();
                break;
            }
            if (poll(waiting.data(), waiting.size(), -1) < 0) {
                if (errno == EINTR)
                    continue;
                for (TWorker* worker : owners)
                    Lost(*worker);
                continue;
            }
            // A closed connection also sets revents, so a dead worker comes through here as well;
            // the read in TakeResult then fails and leads to Lost.
            for (std::size_t i = 0; i < waiting.size(); ++i)
                if (waiting[i].revents != 0)
                    TakeResult(*owners[i]);
            ShowProgress();
        }
        // Closing the socket ends the worker's receive loop, so the wait that follows comes to an
        // end. The text it returns is not needed here.
        for (TWorker& worker : FWorkers)
            if (worker.Socket >= 0) {
                close(worker.Socket);
                HowItEnded(worker.Pid);
            }
    }

private:
    void Start(int jobs) {
        // Output still buffered at the fork would be copied into each child, which could then
        // write it a second time.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        for (int i = 0; i < jobs; ++i) {
            int pair[2];
            if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
                break;
            const pid_t pid = fork();
            if (pid == 0) {
                // The child inherits the main process's ends of the earlier workers' sockets. If
                // it kept them open, those workers would not see the end of their input when the
                // main process closes its own.
                for (const TWorker& other : FWorkers)
                    close(other.Socket);
                close(pair[0]);
                RunWorker(pair[1], FTargets, FCheck);
            }
            close(pair[1]);
            if (pid < 0) {
                close(pair[0]);
                break;
            }
            FWorkers.push_back({pid, pair[0], {}});
        }
    }

    std::optional<std::size_t> NextTask() {
        // Files taken back from a lost worker go first: they come before those not yet handed out,
        // and later results wait for them.
        if (!FRequeued.empty()) {
            const std::size_t task = FRequeued.front();
            FRequeued.pop_front();
            return task;
        }
        if (FNext < FTargets.size())
            return FNext++;
        return std::nullopt;
    }

    // Keeps two files with each worker, so that it never waits for the next one.
    void HandOut(TWorker& worker) {
        while (worker.Socket >= 0 && worker.Tasks.size() < 2) {
            const std::optional<std::size_t> task = NextTask();
            if (!task)
                return;
            const std::uint64_t index = *task;
            // The task is noted before the send, so that when the send fails Lost finds it among
            // the worker's tasks and the file is not dropped.
            worker.Tasks.push_back(*task);
            if (!SendAll(worker.Socket, &index, sizeof index)) {
                Lost(worker);
                return;
            }
        }
    }

    void TakeResult(TWorker& worker) {
        TResultHeader header{};
        std::string packed;
        // A worker answers in the order it was asked, so the index must be that of its oldest
        // task. Anything else, like a result that cannot be unpacked, counts as losing the worker.
        bool received = ReceiveAll(worker.Socket, &header, sizeof header) &&
                        !worker.Tasks.empty() && header.Index == worker.Tasks.front();
        if (received) {
            packed.resize(header.Size);
            received = ReceiveAll(worker.Socket, packed.data(), packed.size());
        }
        std::optional<TFileResult> result;
        if (received) {
            try {
                result = UnpackResult(packed);
            } catch (const std::exception&) {
            }
        }
        if (!result) {
            Lost(worker);
            return;
        }
        worker.Tasks.pop_front();
        Finish(header.Index, std::move(*result));
        HandOut(worker);
    }

    // The worker is gone: the file it was checking gets the error, the others go to the rest.
    void Lost(TWorker& worker) {
        close(worker.Socket);
        // Marks the worker as gone before files are handed out again, since HandOut passes over
        // workers without a socket. HandOut may itself call Lost for another worker.
        worker.Socket = -1;
        const std::string ended = HowItEnded(worker.Pid);
        if (worker.Tasks.empty())
            return;
        const std::size_t failed = worker.Tasks.front();
        worker.Tasks.pop_front();
        // With tasks 4 and 7, file 4 gets the error and 7 goes to the front of the queue.
        FRequeued.insert(FRequeued.begin(), worker.Tasks.begin(), worker.Tasks.end());
        worker.Tasks.clear();
        TFileResult result;
        result.File = FTargets[failed].File;
        result.Errors.push_back("the check of this file stopped: its worker process " + ended);
        Finish(failed, std::move(result));
        for (TWorker& other : FWorkers)
            HandOut(other);
    }

    // No worker is left to take them.
    void CheckTheRestHere() {
        for (std::optional<std::size_t> task = NextTask(); task; task = NextTask())
            Finish(*task, CheckCatching(FCheck, FTargets[*task]));
    }

    // Must be called once for each file, as FDone decides when Run stops. If file 1 finishes
    // before file 0, its result waits in FResults; when file 0 is done, both are handed on and
    // FReported becomes 2.
    void Finish(std::size_t index, TFileResult&& result) {
        FResults[index] = std::move(result);
        ++FDone;
        while (FReported < FResults.size() && FResults[FReported]) {
            FReady(std::move(*FResults[FReported]));
            FResults[FReported].reset();
            ++FReported;
        }
    }

    void ShowProgress() {
        // Names the first file not yet reported, which may be one that others have overtaken. The
        // reference keeps the temporary string alive until the call is done.
        const std::string& next =
            FReported < FTargets.size() ? FTargets[FReported].File : std::string();
        FProgress(FDone, FTargets.size(), next);
    }

    const std::vector<TCheckTarget>& FTargets;
    const TCheckOne& FCheck;
    const TResultReady& FReady;
    const TProgress& FProgress;
    std::vector<TWorker> FWorkers;
    std::vector<std::optional<TFileResult>> FResults;
    std::deque<std::size_t> FRequeued;
    std::size_t FNext = 0;
    std::size_t FDone = 0;
    std::size_t FReported = 0;
};

} // namespace

void CheckInWorkers(const std::vector<TCheckTarget>& targets, int jobs, const TCheckOne& check,
                    const TResultReady& ready, const TProgress& progress) {
    // A single file or a single job is not worth a fork. There are never more workers than files:
    // 8 jobs for 3 files start 3.
    if (jobs > 1 && targets.size() > 1) {
        TWorkerPool(targets, check, ready, progress)
            .Run(static_cast<int>(
                std::min<std::size_t>(static_cast<std::size_t>(jobs), targets.size())));
        return;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        progress(i, targets.size(), targets[i].File);
        ready(CheckCatching(check, targets[i]));
    }
    progress(targets.size(), targets.size(), "");
}
