// The active tape and its record and playback queues.
#include "platform/engine/RunTape.h"

#include <atomic>

#include "platform/engine/Time.h"

namespace vantrel::engine {
namespace {

// Keeps one process-wide pointer to the tape in use and serves both directions of a run through
// it. Recording hands bytes to the writer stamped with the current frame; playback splits the
// loaded entries into one queue per channel, and a read removes what it returns. A mutex in each
// tape guards its writer and queues, while the shared pointer is atomic. Reading joins the two
// sides by choosing live, record or replay from the active tape.
std::atomic<RunTape*>& Active() {
    static std::atomic<RunTape*> tape{nullptr};
    return tape;
}

std::uint8_t Index(TapeChannel channel) {
    return static_cast<std::uint8_t>(channel);
}

}  // namespace

RunTape::RunTape(std::unique_ptr<TapeWriter> writer)
    : mode_(Mode::Record), writer_(std::move(writer)) {}

// Entries keep their given order within a channel, and the frame checks in Due and Take rely on
// that order.
RunTape::RunTape(std::vector<TapeEntry> entries) : mode_(Mode::Replay) {
    for (TapeEntry& entry : entries) {
        entries_[entry.channel].push_back(std::move(entry));
    }
}

RunTape* RunTape::active() {
    return Active().load(std::memory_order_acquire);
}

// The release store pairs with the acquire load in active(), so a thread that sees the pointer
// also sees the constructed tape.
void RunTape::SetActive(RunTape* tape) {
    Active().store(tape, std::memory_order_release);
}

bool RunTape::recording() {
    const RunTape* tape = active();
    return tape != nullptr && tape->mode_ == Mode::Record;
}

bool RunTape::replaying() {
    const RunTape* tape = active();
    return tape != nullptr && tape->mode_ == Mode::Replay;
}

void RunTape::Put(TapeChannel channel, std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    // A replay tape has no writer, so Put does nothing there.
    if (writer_) {
        writer_->Append(Index(channel), Time::frameCount(), bytes);
    }
}

std::optional<std::string> RunTape::Next(TapeChannel channel) {
    const std::lock_guard lock(mutex_);
    auto& queue = entries_[Index(channel)];
    if (queue.empty()) {
        return std::nullopt;
    }
    std::string bytes = std::move(queue.front().bytes);
    queue.pop_front();
    return bytes;
}

std::optional<std::string> RunTape::Due(TapeChannel channel) {
    const std::lock_guard lock(mutex_);
    auto& queue = entries_[Index(channel)];
    // Only the front counts: an entry of frame 12 stays queued at frame 11 and blocks those behind
    // it.
    if (queue.empty() || queue.front().frame > Time::frameCount()) {
        return std::nullopt;
    }
    std::string bytes = std::move(queue.front().bytes);
    queue.pop_front();
    return bytes;
}

std::optional<std::string> RunTape::Next(TapeChannel channel, std::string_view prefix) {
    return Take(channel, prefix, false);
}

std::optional<std::string> RunTape::Due(TapeChannel channel, std::string_view prefix) {
    return Take(channel, prefix, true);
}

std::optional<std::string> RunTape::Take(TapeChannel channel, std::string_view prefix,
                                         bool dueOnly) {
    const std::lock_guard lock(mutex_);
    auto& queue = entries_[Index(channel)];
    const std::uint64_t now = Time::frameCount();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (dueOnly && it->frame > now) {
            break;
        }
        // Entries with another prefix are passed over and keep their place; with prefix "7:",
        // "7:ok" yields "ok".
        if (it->bytes.starts_with(prefix)) {
            std::string bytes = it->bytes.substr(prefix.size());
            queue.erase(it);
            return bytes;
        }
    }
    return std::nullopt;
}

std::vector<TapeEntry> RunTape::TakeAll(TapeChannel channel) {
    const std::lock_guard lock(mutex_);
    auto& queue = entries_[Index(channel)];
    std::vector<TapeEntry> all(std::make_move_iterator(queue.begin()),
                               std::make_move_iterator(queue.end()));
    queue.clear();
    return all;
}

void RunTape::Close() {
    const std::lock_guard lock(mutex_);
    if (writer_) {
        writer_->Close();
    }
}

double RunTape::Reading(TapeChannel channel, const std::function<double()>& live) {
    RunTape* tape = active();
    if (tape == nullptr) {
        return live();
    }
    if (tape->mode_ == Mode::Replay) {
        // Readings are matched by the order asked, not by frame.
        if (const auto recorded = tape->Next(channel)) {
            return TapeIn(*recorded).Double();
        }
        return live();
    }
    const double value = live();
    tape->Put(channel, TapeOut().Double(value).str());
    return value;
}

}  // namespace vantrel::engine
