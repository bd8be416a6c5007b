// The native-call journal: JSON lines kept in memory and appended to a file.
#include "platform/native/Journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace vantrel::native {

Journal& Journal::Shared() {
    static Journal journal;
    return journal;
}

bool Journal::Open(const std::string& path) {
    std::lock_guard lock(mutex_);
    path_.clear();
    if (path.empty()) {
        return true;
    }
    // A new file for each run: lines of an earlier run would read as this run's calls.
    std::ofstream probe(path, std::ios::trunc);
    if (!probe) {
        engine::Log::Error("journal: cannot open " + path);
        return false;
    }
    path_ = path;
    return true;
}

void Journal::WriteLine(std::string_view jsonObject) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(jsonObject);
    if (!path_.empty()) {
        // Opened per line so that every line is on disk even if the process dies.
        std::ofstream out(path_, std::ios::app);
        out << jsonObject << '\n';
    }
}

std::string Journal::Quote(std::string_view text) {
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Journal::JavaCall(std::string_view className, std::string_view method,
                       const std::optional<std::string>& arg) {
    WriteLine(R"({"type":"java-call","class":)" + Quote(className) + R"(,"method":)" +
              Quote(method) + R"(,"arg":)" + (arg ? Quote(*arg) : std::string("null")) + "}");
}

void Journal::JavaMessage(std::string_view object, std::string_view method, std::string_view arg) {
    WriteLine(R"({"type":"java-message","object":)" + Quote(object) + R"(,"method":)" +
              Quote(method) + R"(,"arg":)" + Quote(arg) + "}");
}

std::vector<std::string> Journal::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void Journal::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    path_.clear();
}

}  // namespace vantrel::native
