// Persistent key-value settings in one JSON file, replaced atomically on every write.
#include "platform/engine/Settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "platform/engine/JsonNesting.h"
#include "platform/engine/Log.h"
#include "platform/engine/WholeFile.h"

namespace vantrel::engine {
namespace {

// Holds the settings as one JSON object in memory, next to the path of the file it mirrors.
// Setters and deletions change that object first and then write all of it out through Persist,
// while getters only look in memory, so the file is read just once per SetPath. SetPath comes
// first when values should survive the run, because it throws away what was in memory before.
struct SettingsState {
    std::string path;
    nlohmann::json values = nlohmann::json::object();
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Returns true without a path, since memory-only settings have nothing to fail. A failed write is
// logged and leaves the values in memory, so the next write carries them again.
bool Persist() {
    const SettingsState& s = State();
    if (s.path.empty()) {
        return true;
    }
    // Text that is not UTF-8 is stored with replacement characters rather than failing.
    const std::string text =
        s.values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Measured on the serialized text before the file is touched, so an oversized state leaves the
    // previous file in place.
    if (text.size() > Settings::kMaxFileBytes) {
        Log::Error("settings: cannot write " + s.path + ": larger than " +
                   std::to_string(Settings::kMaxFileBytes) + " bytes");
        return false;
    }
    try {
        // The settings live where they were pointed at: a missing folder is not made.
        const std::filesystem::path dir = std::filesystem::path(s.path).parent_path();
        // A bare name such as "settings.json" has an empty parent, meaning the current folder;
        // is_directory would reject that empty path, so it is skipped.
        if (!dir.empty() && !std::filesystem::is_directory(dir)) {
            throw std::filesystem::filesystem_error(
                "settings", dir, std::make_error_code(std::errc::no_such_file_or_directory));
        }
        WriteFileAtomically(s.path, text, Durability::Flush, FileAccess::Private);
    } catch (const std::filesystem::filesystem_error& e) {
        Log::Error("settings: cannot write " + s.path + ": " + e.code().message());
        return false;
    }
    return true;
}

void Put(std::string_view key, nlohmann::json value) {
    State().values[std::string(key)] = std::move(value);
    Persist();
}

// The pointer leads into the live object and holds only until the values change, so getters copy
// out of it at once.
const nlohmann::json* Lookup(std::string_view key) {
    const auto& values = State().values;
    const auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

void Settings::SetPath(const std::string& path) {
    SettingsState& s = State();
    s.path = path;
    // Cleared before reading, so each early return below leaves empty settings instead of those of
    // the previous file.
    s.values = nlohmann::json::object();
    if (path.empty()) {
        return;
    }
    std::string text;
    try {
        text = ReadWholeFile(path, kMaxFileBytes);
    } catch (const std::filesystem::filesystem_error& e) {
        if (e.code() != std::errc::no_such_file_or_directory) {
            Log::Error("settings: cannot read " + path + ": " +
                       DescribeReadFailure(e, kMaxFileBytes) + "; starting empty");
        }
        return;  // first run: the file appears with the first write
    }
    // A value nested without bound would overflow the stack when it is next written out.
    auto parsed = JsonNestsWithin(text, kMaxDepth)
                      ? nlohmann::json::parse(text, nullptr, false)
                      : nlohmann::json(nlohmann::json::value_t::discarded);
    // Parsing runs without exceptions and marks bad text as discarded. An array or a plain number
    // is refused too, because string keys work only on an object.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("settings: " + path + " is unreadable; starting empty");
        return;
    }
    s.values = std::move(parsed);
}

const std::string& Settings::path() {
    return State().path;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto* v = Lookup(key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto* v = Lookup(key);
    // No conversion takes place: a stored 3.0 is a float and yields the fallback.
    return v != nullptr && v->is_number_integer() ? v->get<int>() : fallback;
}

void Settings::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const auto* v = Lookup(key);
    // Integers count as numbers here, so a 3 stored by SetInt reads back as 3.0f.
    return v != nullptr && v->is_number() ? v->get<float>() : fallback;
}

void Settings::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

bool Settings::HasKey(std::string_view key) {
    return Lookup(key) != nullptr;
}

void Settings::DeleteKey(std::string_view key) {
    // Deleting an absent key erases nothing and so costs no file write.
    if (State().values.erase(std::string(key)) > 0) {
        Persist();
    }
}

void Settings::DeleteAll() {
    State().values = nlohmann::json::object();
    Persist();
}

bool Settings::Save() {
    return Persist();
}

void Settings::Reset() {
    // Forgets the path along with the values and writes nothing, so the file on disk keeps its
    // contents.
    State() = SettingsState{};
}

}  // namespace vantrel::engine
