// The recorded start: JSON for the set-up, one entry per data folder file.
#include "cli/RecordedStart.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine/WholeFile.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The options a replay may give: where it keeps its data and what it writes out.
constexpr std::array<std::string_view, 8> kReplayOptions = {
    "--replay", "--data", "--log", "--journal", "--screenshot", "--capture", "--every", "--help"};

// An empty optional leaves its key out instead of storing null: TakeOptional goes by the key's
// presence, and reading a null as a number or string would throw.
template <class T>
void PutOptional(json& j, const char* key, const std::optional<T>& value) {
    if (value) {
        j[key] = *value;
    }
}

// A missing key leaves `value` as it was, which is empty in a freshly made struct, so an unset
// option survives the round trip as unset.
template <class T>
void TakeOptional(const json& j, const char* key, std::optional<T>& value) {
    if (j.contains(key)) {
        value = j.at(key).get<T>();
    }
}

// Keys and types here must match DecodeOptions one for one. Fields without a key, such as the log
// file or the capture folder, come back with their defaults.
json EncodeOptions(const RunOptions& o) {
    json j = {{"platform", o.platform},
              {"appVersion", o.appVersion},
              {"language", o.language},
              {"deviceModel", o.deviceModel},
              {"reachability", o.reachability},
              {"updateUrl", o.updateUrl},
              {"noUpdate", o.noUpdate},
              {"testModel", o.testModel},
              {"strict", o.strict},
              {"dev", o.dev},
              {"inputFile", o.inputFile},
              {"nativeActivity", o.nativeActivity},
              {"screenWidth", o.screenWidth},
              {"screenHeight", o.screenHeight},
              {"window", o.window}};
    PutOptional(j, "frames", o.frames);
    PutOptional(j, "seconds", o.seconds);
    PutOptional(j, "fixedDt", o.fixedDt);
    PutOptional(j, "fps", o.fps);
    return j;
}

// `at` throws for a missing key and `get` for a wrong type; DecodeStart turns both into a
// TapeError. A new key read this way makes recordings without it unreadable, whereas one read with
// TakeOptional does not.
RunOptions DecodeOptions(const json& j) {
    RunOptions o;
    o.platform = j.at("platform").get<std::string>();
    o.appVersion = j.at("appVersion").get<std::string>();
    o.language = j.at("language").get<std::string>();
    o.deviceModel = j.at("deviceModel").get<std::string>();
    o.reachability = j.at("reachability").get<std::string>();
    o.updateUrl = j.at("updateUrl").get<std::string>();
    o.noUpdate = j.at("noUpdate").get<bool>();
    o.testModel = j.at("testModel").get<bool>();
    o.strict = j.at("strict").get<bool>();
    o.dev = j.at("dev").get<bool>();
    o.inputFile = j.at("inputFile").get<std::string>();
    o.nativeActivity = j.at("nativeActivity").get<std::string>();
    o.screenWidth = j.at("screenWidth").get<int>();
    o.screenHeight = j.at("screenHeight").get<int>();
    o.window = j.at("window").get<bool>();
    TakeOptional(j, "frames", o.frames);
    TakeOptional(j, "seconds", o.seconds);
    TakeOptional(j, "fixedDt", o.fixedDt);
    TakeOptional(j, "fps", o.fps);
    return o;
}

}  // namespace

std::string EncodeStart(const RecordedStart& start) {
    json j = {{"options", EncodeOptions(start.options)},
              {"packagePath", start.packagePath},
              {"dataDir", start.dataDir},
              {"packageFiles", start.packageFiles}};
    PutOptional(j, "native", start.nativeConfig);
    PutOptional(j, "input", start.inputScript);
    return j.dump();
}

// JSON errors, from the parse as well as from a missing or mistyped key, leave as
// engine::TapeError, the one type that the Replay constructor catches to name the recording file.
RecordedStart DecodeStart(std::string_view bytes) {
    try {
        const json j = json::parse(bytes);
        RecordedStart start;
        start.options = DecodeOptions(j.at("options"));
        start.packagePath = j.at("packagePath").get<std::string>();
        start.dataDir = j.at("dataDir").get<std::string>();
        start.packageFiles = j.at("packageFiles").get<std::map<std::string, std::string>>();
        TakeOptional(j, "native", start.nativeConfig);
        TakeOptional(j, "input", start.inputScript);
        return start;
    } catch (const json::exception& e) {
        throw engine::TapeError(std::string("damaged: the run's set-up is unreadable: ") +
                                e.what());
    }
}

// Refuses before it merges: `--fps` on a replay's command line, for example, is not in
// kReplayOptions and ends in a UsageError instead of being silently ignored.
RunOptions ReplayOptions(const RunOptions& recorded, const RunOptions& given) {
    for (const std::string& name : given.given) {
        if (std::find(kReplayOptions.begin(), kReplayOptions.end(), name) == kReplayOptions.end()) {
            throw UsageError("option " + name + ": a replay takes it from the recording");
        }
    }
    // Starts from the recorded options and overwrites the replay's own fields even where they are
    // empty. An empty `dataDir` is meaningful: RunCommand then falls back to the recorded folder.
    RunOptions o = recorded;
    o.package = given.package;
    o.replayFile = given.replayFile;
    o.dataDir = given.dataDir;
    o.logFile = given.logFile;
    o.journalFile = given.journalFile;
    o.screenshotFile = given.screenshotFile;
    o.captureDir = given.captureDir;
    o.captureEvery = given.captureEvery;
    // Nobody sits at a replay: the window's input comes from the recording.
    o.window = false;
    return o;
}

// Has to run before the first frame, because the scripts may change these files. A missing folder
// sets `ec` in the iterator's constructor, so the loop body does not run and nothing is recorded.
void RecordDataFolder(engine::RunTape& tape, const std::string& dataDir) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dataDir, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Directories get no entry of their own, so an empty one is not recorded;
        // RestoreDataFolder recreates the others from the file paths.
        if (!it->is_regular_file(ec)) {
            continue;
        }
        const std::string bytes = engine::ReadWholeFile(it->path());
        // The path goes in before the contents, and RestoreDataFolder reads them in that order. It
        // is relative, with forward slashes, so that a replay can restore into another folder:
        // `/d/a/b.txt` below `/d` becomes `a/b.txt`.
        tape.Put(engine::TapeChannel::DataFile,
                 engine::TapeOut()
                     .Bytes(fs::relative(it->path(), dataDir).generic_string())
                     .Bytes(bytes)
                     .str());
    }
}

void RestoreDataFolder(const std::vector<engine::TapeEntry>& files, const std::string& dataDir) {
    std::error_code ec;
    // Checked before anything is written, since leftover files would mix with the recorded ones
    // and change what the replay starts from. A missing folder passes.
    if (fs::exists(dataDir, ec) && !fs::is_empty(dataDir, ec)) {
        throw UsageError("--replay: the data folder '" + dataDir +
                         "' is not empty; give --data an empty or new folder");
    }
    for (const engine::TapeEntry& entry : files) {
        engine::TapeIn in(entry.bytes);
        // Normalizing first brings any climb out of the folder to the front: `a/../../x` becomes
        // `../x` and is refused below, while `a/../b` becomes `b` and is accepted.
        const fs::path relative = fs::path(in.Bytes()).lexically_normal();
        // The empty test must come before `*relative.begin()`, which has no element to read in an
        // empty path.
        if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
            throw UsageError("--replay: the recording names a data file outside the data folder: " +
                             relative.string());
        }
        const fs::path target = fs::path(dataDir) / relative;
        fs::create_directories(target.parent_path(), ec);
        // This second `Bytes()` call yields the contents, so it must stay after the one that read
        // the path.
        engine::WriteFileAtomically(target, in.Bytes(), engine::Durability::Rename);
    }
}

}  // namespace vantrel::cli
