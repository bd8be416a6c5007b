// Band pool: a few worker threads that draw the horizontal bands of one frame side by side.
// The caller's thread draws bands too, so a pool of one thread starts no worker at all. Each
// thread takes the next band left as it gets free, so a thread that starts late (a busy
// machine) leaves its share to the others.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel::engine::ui {

/// @brief Threads that run one job per band and wait until every band is done.
class BandPool {
  public:
    /// @brief The most threads a frame is drawn with.
    static constexpr int kMaxThreads = 16;

    /// @brief `threads` clamped to 1..kMaxThreads; 1 draws on the caller's thread alone.
    explicit BandPool(int threads);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int threads() const { return threads_; }
    /// @brief Calls `job(band, thread)` for every band of 0..bands-1, spread over the threads,
    /// and returns when all have returned. `thread` (0 for the caller, 0..threads()-1) tells
    /// which thread runs it: no two jobs with one number run at once. Jobs must not throw.
    using Job = std::function<void(int band, int thread)>;
    void Run(int bands, const Job& job);

    /// @brief The pool size to use when none is asked for: the environment variable
    /// VANTREL_DRAW_THREADS when it holds a number of 1 or more, else the hardware threads,
    /// at most 4.
    static int DefaultThreads();

  private:
    void Work(int thread);
    /// Takes bands off the current job until none is left.
    void Drain(int thread);

    int threads_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const Job* job_ = nullptr;
    int bands_ = 0;
    int next_ = 0;
    int unfinished_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace vantrel::engine::ui
