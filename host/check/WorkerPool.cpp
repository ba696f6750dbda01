/*
 * Spreads requests over forked worker processes, or serves them in the calling process when no
 * worker is there. Submit only queues; Next does the moving: it hands requests out, polls the
 * workers that hold some and returns one response at a time, in the order they arrive, not that of
 * submission. Held lists what a worker was sent, oldest first, and has to match what its socket
 * carries. When a worker is lost, its oldest request comes back as failed and the rest return to
 * the queue.
 */
#include "host/check/WorkerPool.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A request and a response both go as this header and then their bytes.
struct THeader {
    // Sent back unchanged with the response, so that the main process can tell which request it
    // answers. The header travels as raw memory, which works because both ends are forks of one
    // program.
    std::uint64_t Id;
    std::uint64_t Size;
};

// Workers and the main process talk through socket pairs: a send to a worker that has died fails
// with an error (MSG_NOSIGNAL), where a write to a pipe would kill the main process.
bool SendAll(int socket, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // A stream socket may take only part of the bytes, so the loop goes on from where it
        // stopped. A size of 0 sends nothing and succeeds.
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
        // 0 means that the other end is closed; a message cut short fails like one that never
        // came.
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool SendMessage(int socket, std::uint64_t id, std::string_view bytes) {
    const THeader header{id, bytes.size()};
    // A failure can leave half a message in the stream, after which the socket is of no more use:
    // the worker exits and the main process calls Lost.
    return SendAll(socket, &header, sizeof header) && SendAll(socket, bytes.data(), bytes.size());
}

bool ReceiveMessage(int socket, THeader& header, std::string& bytes) {
    if (!ReceiveAll(socket, &header, sizeof header))
        return false;
    bytes.resize(header.Size);
    return ReceiveAll(socket, bytes.data(), bytes.size());
}

// Answers strictly in the order received, which Receive and Lost rely on. The loop ends when the
// main process closes its end of the socket.
[[noreturn]] void Serve(int socket, const TWorkerPool::TServe& serve) {
    THeader header{};
    std::string request;
    while (ReceiveMessage(socket, header, request))
        if (!SendMessage(socket, header.Id, serve(request)))
            _exit(1);
    // What the main process holds, its buffers included, is its own business: leave without
    // flushing or destroying anything.
    _exit(0);
}

// Waits until the process has ended and reaps it, so it may be called only once for each worker,
// after its socket is closed or the worker is known to be going.
std::string HowItEnded(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

TWorkerPool::TWorkerPool(int jobs, TServe serve) : FServe(std::move(serve)) {
    // With one job or fewer nothing is forked, and Next calls FServe itself.
    if (jobs > 1)
        Start(jobs);
}

TWorkerPool::~TWorkerPool() {
    for (TWorker& worker : FWorkers)
        if (worker.Socket >= 0) {
            // Closing comes first: it is what tells the worker to leave, and the wait below would
            // otherwise not end. A worker in the middle of a request is waited for until it has
            // finished it.
            close(worker.Socket);
            HowItEnded(worker.Pid);
        }
}

void TWorkerPool::Start(int jobs) {
    // The workers inherit the buffers; nothing in them may be written twice.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    for (int i = 0; i < jobs; ++i) {
        int pair[2];
        // Failing here or at the fork is no error: the pool goes on with the workers it has, or
        // with none.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return;
        const pid_t pid = fork();
        if (pid == 0) {
            // A copy of another worker's socket kept here would hold that connection open, and
            // that worker would not see the main process close it.
            for (const TWorker& other : FWorkers)
                close(other.Socket);
            close(pair[0]);
            Serve(pair[1], FServe);
        }
        // Only the worker may hold this end; then its death shows as the end of the stream.
        close(pair[1]);
        if (pid < 0) {
            close(pair[0]);
            return;
        }
        FWorkers.push_back({pid, pair[0], {}});
    }
}

void TWorkerPool::Submit(std::uint64_t id, std::string request, bool urgent) {
    // An urgent request overtakes those still queued, not those already with a worker; of two
    // urgent ones the later goes first.
    if (urgent)
        FQueue.push_front({id, std::move(request)});
    else
        FQueue.push_back({id, std::move(request)});
}

// Keeps two requests with each worker, so that it never waits for the next one.
void TWorkerPool::HandOut() {
    for (TWorker& worker : FWorkers) {
        while (worker.Socket >= 0 && worker.Held.size() < 2 && !FQueue.empty()) {
            // Recorded before it is sent, so that a failed send finds it in Held when Lost sorts
            // out what the worker had.
            worker.Held.push_back(std::move(FQueue.front()));
            FQueue.pop_front();
            const TRequest& request = worker.Held.back();
            if (!SendMessage(worker.Socket, request.Id, request.Bytes)) {
                if (std::optional<TResponse> failed = Lost(worker))
                    FReady.push_back(std::move(*failed));
            }
        }
    }
}

std::optional<TWorkerPool::TResponse> TWorkerPool::Lost(TWorker& worker) {
    close(worker.Socket);
    worker.Socket = -1;
    const std::string ended = "the worker process " + HowItEnded(worker.Pid);
    if (worker.Held.empty())
        return std::nullopt;
    // The oldest request is the one the worker was at, so it is reported as failed and not tried
    // again. If a worker holding 5 and 6 dies, 5 fails and 6 goes to the front of the queue.
    TResponse failed{worker.Held.front().Id, {}, ended};
    worker.Held.pop_front();
    while (!worker.Held.empty()) {
        FQueue.push_front(std::move(worker.Held.back()));
        worker.Held.pop_back();
    }
    return failed;
}

std::optional<TWorkerPool::TResponse> TWorkerPool::Receive(TWorker& worker) {
    THeader header{};
    TResponse response;
    // An id other than the oldest one's means the stream is out of step, and the worker is given
    // up like a dead one.
    if (!ReceiveMessage(worker.Socket, header, response.Bytes) ||
        header.Id != worker.Held.front().Id)
        return Lost(worker);
    worker.Held.pop_front();
    response.Id = header.Id;
    return response;
}

std::optional<TWorkerPool::TResponse> TWorkerPool::Next() {
    for (;;) {
        if (!FReady.empty()) {
            TResponse response = std::move(FReady.front());
            FReady.pop_front();
            return response;
        }
        HandOut();
        std::vector<pollfd> waiting;
        std::vector<TWorker*> owners;
        for (TWorker& worker : FWorkers)
            if (!worker.Held.empty()) {
                waiting.push_back({worker.Socket, POLLIN, 0});
                owners.push_back(&worker);
            }
        // Nothing is out with a worker. Losses during HandOut may have left failures to return
        // first; with the queue empty as well, all is answered.
        if (waiting.empty()) {
            // No worker (left): this process serves the rest itself.
            if (!FReady.empty())
                continue;
            if (FQueue.empty())
                return std::nullopt;
            TRequest request = std::move(FQueue.front());
            FQueue.pop_front();
            return TResponse{request.Id, FServe(request.Bytes), {}};
        }
        // An interrupted wait is simply repeated. After any other error each worker waited for is
        // given up, and its oldest request becomes a failed response.
        if (poll(waiting.data(), waiting.size(), -1) < 0) {
            if (errno != EINTR)
                for (TWorker* worker : owners)
                    if (std::optional<TResponse> failed = Lost(*worker))
                        FReady.push_back(std::move(*failed));
            continue;
        }
        // A hang-up or error counts as well as data; Receive finds out which it was. Answers from
        // other workers stay in their sockets for the next call.
        for (std::size_t i = 0; i < waiting.size(); ++i)
            if (waiting[i].revents != 0)
                if (std::optional<TResponse> response = Receive(*owners[i]))
                    return response;
    }
}
