// Merging lcov tracefiles.
#include "cli/Coverage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/engine/WholeFile.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

using Counts = std::map<std::string, std::map<long, long long>>;

void AddTracefile(const std::string& path, Counts& counts) {
    std::ifstream in(path);
    std::map<long, long long>* lines = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("SF:")) {
            lines = &counts[line.substr(3)];
        } else if (line.starts_with("DA:") && lines != nullptr) {
            const std::size_t comma = line.find(',');
            if (comma == std::string::npos) {
                continue;
            }
            try {
                (*lines)[std::stol(line.substr(3, comma - 3))] +=
                    std::stoll(line.substr(comma + 1));
            } catch (const std::exception&) {
                // Not a line of ours: the tracefiles come from our own children.
            }
        } else if (line == "end_of_record") {
            lines = nullptr;
        }
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> PackageScripts(const std::string& contentDir) {
    std::vector<std::pair<std::string, std::string>> scripts;
    const fs::path root = fs::path(contentDir) / "lua";
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".lua") {
            scripts.emplace_back("lua/" + it->path().lexically_relative(root).generic_string(),
                                 fs::absolute(it->path()).lexically_normal().string());
        }
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

void MergeTracefiles(const std::vector<std::string>& tracefiles, const std::string& output) {
    Counts counts;
    for (const std::string& tracefile : tracefiles) {
        AddTracefile(tracefile, counts);
    }
    std::string text = "TN:\n";
    for (const auto& [file, lines] : counts) {
        text += "SF:" + file + "\n";
        std::size_t hit = 0;
        for (const auto& [line, count] : lines) {
            text += "DA:" + std::to_string(line) + "," + std::to_string(count) + "\n";
            hit += count > 0 ? 1 : 0;
        }
        text += "LF:" + std::to_string(lines.size()) + "\nLH:" + std::to_string(hit) +
                "\nend_of_record\n";
    }
    try {
        engine::WriteFileAtomically(output, text);
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot write the coverage file '" + output + "': " + e.what());
    }
}

}  // namespace vantrel::cli
