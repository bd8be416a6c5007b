// Reading a recording for a replay, and the replay's report.
#include "cli/Replay.h"

#include <algorithm>

#include "cli/PackageDigest.h"
#include "cli/UsageError.h"

namespace vantrel::cli {
namespace {

// The separator depends on `text` being non-empty, so it goes before each name but the first: `a`
// and `b` give `a, b`.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

std::string Quoted(const std::string& line) {
    return line.empty() ? std::string("nothing more") : "'" + line + "'";
}

}  // namespace

// Any TapeError, whether from reading the file or decoding the set-up, becomes a UsageError with
// the file's name, so RunCommand stops with status 2 before a frame runs.
Replay::Replay(const std::string& file) : file_(file) {
    try {
        std::vector<engine::TapeEntry> entries = engine::ReadTape(file);
        // The empty test comes first because `front()` on an empty vector is undefined.
        if (entries.empty() ||
            entries.front().channel != static_cast<std::uint8_t>(engine::TapeChannel::Start)) {
            throw engine::TapeError("damaged: the run's set-up is missing");
        }
        start_ = DecodeStart(entries.front().bytes);
        // Dropped only after decoding, which reads its bytes; the tape then holds just the entries
        // after the set-up.
        entries.erase(entries.begin());
        // Counted before the entries are moved into the tape. RunCommand uses the number as the
        // frame limit: three FrameTime entries let the replay run three frames.
        frames_ = static_cast<std::uint64_t>(
            std::count_if(entries.begin(), entries.end(), [](const engine::TapeEntry& e) {
                return e.channel == static_cast<std::uint8_t>(engine::TapeChannel::FrameTime);
            }));
        tape_ = std::make_unique<engine::RunTape>(std::move(entries));
    } catch (const engine::TapeError& e) {
        throw UsageError("cannot replay '" + file + "': " + e.what());
    }
}

void Replay::RestoreData(const std::string& dataDir) {
    try {
        RestoreDataFolder(tape_->TakeAll(engine::TapeChannel::DataFile), dataDir);
    } catch (const engine::TapeError& e) {
        throw UsageError("cannot replay '" + file_ + "': " + e.what());
    }
}

// Pairs the replay's paths with the recorded ones, as the two runs may use different folders.
// Without this call Report has no logs to compare.
void Replay::CompareLog(const std::string& dataDir, const std::string& packagePath) {
    log_.emplace(tape_->TakeAll(engine::TapeChannel::Log),
                 std::vector<std::pair<std::string, std::string>>{
                     {dataDir, start_.dataDir}, {packagePath, start_.packagePath}});
}

// Either difference alone makes the result false, which RunCommand turns into exit status 1.
// Differing files still count when the logs agree; the extra message then tells the user that they
// did not show in the log.
bool Replay::Report(const std::map<std::string, std::string>& packageFiles, std::ostream& err) {
    const std::vector<std::string> differing = DifferingFiles(start_.packageFiles, packageFiles);
    const std::optional<LogParting> parting = log_ ? log_->Finish() : std::nullopt;
    if (!differing.empty()) {
        err << "vantrel run: --replay: the package's files differ from the recorded run's: "
            << Joined(differing) << "\n";
    }
    if (parting) {
        err << "vantrel run: --replay: the runs part at frame " << parting->frame
            << ": the recorded run logged " << Quoted(parting->recorded) << ", the replay "
            << Quoted(parting->replayed) << "\n";
    } else if (!differing.empty()) {
        err << "vantrel run: --replay: the logs do not part\n";
    }
    return differing.empty() && !parting;
}

}  // namespace vantrel::cli
