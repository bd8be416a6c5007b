// Screen capture writer: encodes captured frames as PNG on worker threads, so that capturing
// every frame costs the frame loop only a copy of the frame. Files appear in the order the
// frames were added, each complete (written beside its name and renamed), and none is lost at
// the end: the writer finishes every frame added before it is destroyed. The first file that
// cannot be written stops the writer; its message is kept for the caller to report once.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Texture.h"

namespace vantrel::engine::ui {

/// @brief Writes frames as PNG files on worker threads, in the order they were added.
class ScreenCaptureWriter {
  public:
    /// @brief Puts a file's bytes at its path; throws std::runtime_error naming the path when
    /// it cannot. Called on the worker threads, one file at a time, in frame order.
    using Store =
        std::function<void(const std::filesystem::path& path, std::span<const std::uint8_t>)>;

    /// @brief Replaces `path` with `bytes` atomically (a temporary file beside it, renamed).
    static void StoreAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes);
    /// @brief Workers for this machine: one per core beside the frame loop's, from 1 to 4.
    static unsigned DefaultThreads();

    /// @brief A writer with `threads` workers (at least one) that stores files with `store`.
    explicit ScreenCaptureWriter(unsigned threads = DefaultThreads(),
                                 Store store = StoreAtomically);
    /// @brief Writes every frame still queued, then stops the workers.
    ~ScreenCaptureWriter();
    ScreenCaptureWriter(const ScreenCaptureWriter&) = delete;
    ScreenCaptureWriter& operator=(const ScreenCaptureWriter&) = delete;

    /// @brief Queues `frame` (row 0 at the bottom) for `path`. Waits while the workers are
    /// two frames each behind, so that memory stays bounded. Once a file could not be
    /// written, frames are dropped. `copySeconds` is what taking the frame cost the caller;
    /// it counts in the frame's encoding time.
    void Add(std::filesystem::path path, engine::Texture2D frame, double copySeconds = 0.0);
    /// @brief Waits until every frame added so far is written (or dropped after a failure).
    void Flush();
    /// @brief True once a file could not be written.
    bool failed() const;
    /// @brief The message of the file that could not be written ("cannot write 'PATH':
    /// REASON"), the first time it is asked for; nothing before a failure and afterwards.
    std::optional<std::string> TakeFailure();
    /// @brief Seconds each frame written since the last call took to copy and encode.
    std::vector<double> TakeEncodeTimes();

  private:
    struct Job {
        std::uint64_t order;
        std::filesystem::path path;
        engine::Texture2D frame;
        double copySeconds;
    };

    void Work();
    void Write(Job& job, bool skip);

    Store store_;
    std::size_t maxQueued_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    /// Frames added and not yet written or dropped.
    std::size_t pending_ = 0;
    std::uint64_t nextOrder_ = 0;
    /// The frame whose file is stored next.
    std::uint64_t nextStored_ = 0;
    bool stopping_ = false;
    bool failed_ = false;
    std::optional<std::string> failure_;
    std::vector<double> encodeTimes_;
    std::vector<std::thread> workers_;
};

}  // namespace vantrel::engine::ui
