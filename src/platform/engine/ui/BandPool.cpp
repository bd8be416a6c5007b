// Band pool: one job at a time; the workers and the caller take bands under one lock (a frame
// has a handful of bands, so the lock is taken a handful of times).
#include "platform/engine/ui/BandPool.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vantrel::engine::ui {

// Spreads the bands of one job over the calling thread and a fixed set of workers. Run publishes
// the job and its counters under the mutex, wakes the workers and drains bands itself as thread 0,
// while workers numbered from 1 sleep in Work until generation_ changes and then share Drain. One
// set of job fields serves the pool, so calls to Run must not overlap.
BandPool::BandPool(int threads) : threads_(std::clamp(threads, 1, kMaxThreads)) {
    for (int i = 1; i < threads_; ++i) {
        workers_.emplace_back([this, i] { Work(i); });
    }
}

BandPool::~BandPool() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so that a worker between testing its wait condition and falling
        // asleep cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& w : workers_) {
        w.join();
    }
}

int BandPool::DefaultThreads() {
    if (const char* asked = std::getenv("VANTREL_DRAW_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(asked, &end, 10);
        if (end != asked && *end == '\0' && n >= 1) {
            return static_cast<int>(std::min<long>(n, kMaxThreads));
        }
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    // An unknown hardware count is reported as 0, which becomes 1; 8 becomes 4.
    return std::clamp(static_cast<int>(hardware), 1, 4);
}

void BandPool::Run(int bands, const Job& job) {
    if (bands <= 0) {
        return;
    }
    if (workers_.empty() || bands == 1) {
        for (int b = 0; b < bands; ++b) {
            job(b, 0);
        }
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        bands_ = bands;
        next_ = 0;
        unfinished_ = bands;
        ++generation_;
    }
    wake_.notify_all();
    Drain(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return unfinished_ == 0; });
    // A worker waking late finds no job and sleeps again, so it never touches the caller's job
    // after Run returns.
    job_ = nullptr;
}

void BandPool::Drain(int thread) {
    std::unique_lock lock(mutex_);
    while (job_ != nullptr && next_ < bands_) {
        const int band = next_++;
        const auto* job = job_;
        lock.unlock();
        (*job)(band, thread);
        lock.lock();
        // Counted after the job returns: next_ can reach bands_ while bands are still being drawn.
        if (--unfinished_ == 0) {
            done_.notify_all();
        }
    }
}

void BandPool::Work(int thread) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) {
                return;
            }
            seen = generation_;
        }
        Drain(thread);
    }
}

}  // namespace vantrel::engine::ui
