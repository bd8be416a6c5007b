// Persistent key-value settings in one JSON file, replaced atomically on every write.
#include "platform/engine/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"

namespace vantrel::engine {
namespace {

struct SettingsState {
    std::string path;
    nlohmann::json values = nlohmann::json::object();
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Writes all of `data` to `fd`; false on any failure.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename in the directory of `path` durable.
void SyncDirectory(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool Persist() {
    const SettingsState& s = State();
    if (s.path.empty()) {
        return true;
    }
    const std::string temp = s.path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("settings: cannot write " + temp + ": " + std::strerror(errno));
        return false;
    }
    // Text that is not UTF-8 is stored with replacement characters rather than failing.
    const std::string text =
        s.values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), s.path.c_str()) != 0) {
        Log::Error("settings: cannot write " + s.path + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    SyncDirectory(s.path);
    return true;
}

void Put(std::string_view key, nlohmann::json value) {
    State().values[std::string(key)] = std::move(value);
    Persist();
}

const nlohmann::json* Lookup(std::string_view key) {
    const auto& values = State().values;
    const auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

void Settings::SetPath(const std::string& path) {
    SettingsState& s = State();
    s.path = path;
    s.values = nlohmann::json::object();
    if (path.empty()) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return;  // first run: the file appears with the first write
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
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
    return v != nullptr && v->is_number_integer() ? v->get<int>() : fallback;
}

void Settings::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const auto* v = Lookup(key);
    return v != nullptr && v->is_number() ? v->get<float>() : fallback;
}

void Settings::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

bool Settings::HasKey(std::string_view key) {
    return Lookup(key) != nullptr;
}

void Settings::DeleteKey(std::string_view key) {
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
    State() = SettingsState{};
}

}  // namespace vantrel::engine
