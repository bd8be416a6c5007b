// Screen capture writer: a queue of frames, workers that encode them in parallel and store
// them strictly in turn.
#include "platform/engine/ui/ScreenCaptureWriter.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/engine/WholeFile.h"

namespace vantrel::engine::ui {
namespace {

constexpr unsigned kMaxThreads = 4;
/// Frames queued per worker before Add waits: enough to keep every worker busy.
constexpr std::size_t kQueuedPerThread = 2;

}  // namespace

void ScreenCaptureWriter::StoreAtomically(const std::filesystem::path& path,
                                          std::span<const std::uint8_t> bytes) {
    try {
        // A capture survives a killed run; waiting for the disk each frame would not pay. The
        // runner made the folder: one that has gone stops the capture instead of coming back.
        engine::WriteFileAtomically(path, bytes, engine::Durability::Rename,
                                    engine::FileAccess::Shared, engine::ParentFolders::Existing);
    } catch (const std::filesystem::filesystem_error& e) {
        throw std::runtime_error("cannot write '" + path.string() + "': " + e.code().message());
    }
}

unsigned ScreenCaptureWriter::DefaultThreads() {
    // The cores this process may run on, which a CI job or taskset may hold below the machine's.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const unsigned cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                               ? static_cast<unsigned>(CPU_COUNT(&allowed))
                               : std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1U, 1U, kMaxThreads);
}

ScreenCaptureWriter::ScreenCaptureWriter(unsigned threads, Store store)
    : store_(std::move(store)), maxQueued_(std::max(threads, 1U) * kQueuedPerThread) {
    for (unsigned i = 0; i < std::max(threads, 1U); ++i) {
        workers_.emplace_back([this] { Work(); });
    }
}

ScreenCaptureWriter::~ScreenCaptureWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void ScreenCaptureWriter::Add(std::filesystem::path path, engine::Texture2D frame,
                              double copySeconds) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failed_ || pending_ < maxQueued_; });
    if (failed_) {
        return;
    }
    queue_.push_back(Job{nextOrder_++, std::move(path), std::move(frame), copySeconds});
    ++pending_;
    lock.unlock();
    changed_.notify_all();
}

void ScreenCaptureWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_ == 0; });
}

bool ScreenCaptureWriter::failed() const {
    const std::lock_guard lock(mutex_);
    return failed_;
}

std::optional<std::string> ScreenCaptureWriter::TakeFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

std::vector<double> ScreenCaptureWriter::TakeEncodeTimes() {
    const std::lock_guard lock(mutex_);
    return std::exchange(encodeTimes_, {});
}

void ScreenCaptureWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        const bool skip = failed_;
        lock.unlock();
        Write(job, skip);
        lock.lock();
    }
}

void ScreenCaptureWriter::Write(Job& job, bool skip) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::vector<std::uint8_t> png;
    try {
        if (!skip) {
            png = job.frame.EncodeToPNG();
        }
    } catch (const std::bad_alloc&) {
        // Left empty: reported as a frame that cannot be encoded, and the worker lives on.
    }
    const double seconds =
        job.copySeconds + std::chrono::duration<double>(Clock::now() - start).count();
    job.frame = engine::Texture2D(0, 0);  // the pixels are no longer needed while it waits

    std::unique_lock lock(mutex_);
    // Frames are taken in order, so every earlier one is being written already: its turn
    // comes.
    changed_.wait(lock, [&] { return nextStored_ == job.order; });
    if (!failed_) {
        lock.unlock();
        std::optional<std::string> error;
        try {
            if (png.empty()) {
                throw std::runtime_error("cannot encode '" + job.path.string() + "'");
            }
            store_(job.path, png);
        } catch (const std::exception& e) {
            error = e.what();
        }
        lock.lock();
        if (error) {
            failed_ = true;
            failure_ = std::move(error);
        } else {
            encodeTimes_.push_back(seconds);
        }
    }
    ++nextStored_;
    --pending_;
    lock.unlock();
    changed_.notify_all();
}

}  // namespace vantrel::engine::ui
