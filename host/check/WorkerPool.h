#pragma once
// Worker processes, one for each core, that serve requests handed out by the main process.
// Processes, not threads: the scan of a file keeps nothing in the process (each text brings its
// own syntax states and word characters), but the dictionary does, since each of its files
// reads its nodes through a block cache that every lookup moves; and a worker that dies loses
// only the request it was serving. Workers are forked from the main process once it has the
// dictionaries open, so they share them (the files are mapped), and each serves one request
// after another until the pool is destroyed.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TWorkerPool {
public:
    using TServe = std::function<std::string(std::string_view request)>;

    // Forks `jobs` workers that answer each request with `serve`; with fewer than two, requests
    // are served in this process when their responses are asked for. `serve` must not raise.
    TWorkerPool(int jobs, TServe serve);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    // Queues a request, behind the queued ones or, when `urgent`, ahead of them.
    void Submit(std::uint64_t id, std::string request, bool urgent = false);

    struct TResponse {
        std::uint64_t Id = 0;
        std::string Bytes;
        // Set when the request got no response: its worker ended while serving it, and how.
        // The requests the worker held besides go to the others.
        std::string Failure;
    };
    // The next response to come, waiting for it; none when no request is left.
    std::optional<TResponse> Next();

private:
    struct TRequest {
        std::uint64_t Id;
        std::string Bytes;
    };
    struct TWorker {
        int Pid = -1;
        int Socket = -1;
        std::deque<TRequest> Held;
    };

    void Start(int jobs);
    void HandOut();
    std::optional<TResponse> Receive(TWorker& worker);
    std::optional<TResponse> Lost(TWorker& worker);

    TServe FServe;
    std::deque<TRequest> FQueue;
    std::vector<TWorker> FWorkers;
    // Responses of workers that were lost while several responses were to be given at once.
    std::deque<TResponse> FReady;
};
