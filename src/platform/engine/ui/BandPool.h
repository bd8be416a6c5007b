// Band pool: a few worker threads that draw the horizontal bands of one frame side by side.
// The caller's thread draws a band too, so a pool of one thread starts no worker at all.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel::ui {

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
    /// @brief Calls `job(band)` for every band of 0..bands-1, spread over the threads, and
    /// returns when all have returned. Jobs must not throw.
    void Run(int bands, const std::function<void(int)>& job);

    /// @brief The pool size to use when none is asked for: the environment variable
    /// VANTREL_DRAW_THREADS when it holds a number of 1 or more, else the hardware threads,
    /// at most 4.
    static int DefaultThreads();

  private:
    void Work();
    /// Takes bands off the current job until none is left.
    void Drain();

    int threads_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int bands_ = 0;
    int next_ = 0;
    int unfinished_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace vantrel::ui
