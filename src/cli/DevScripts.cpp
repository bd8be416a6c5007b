// Comparing the package's script folder with its manifest, and the main table with the hooks.
#include "cli/DevScripts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <string_view>

#include "platform/engine/WholeFile.h"
#include "update/ResourceManifest.h"

namespace vantrel::cli {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::vector<std::string> ManifestWarnings(const std::string& contentDir) {
    const fs::path manifestFile = fs::path(contentDir) / "files.txt";
    if (!fs::exists(manifestFile)) {
        return {"no files.txt in " + contentDir +
                ": a normal run would extract nothing (vantrel manifest writes it)"};
    }
    std::string text;
    std::set<std::string> listed;
    try {
        text = engine::ReadWholeFile(manifestFile);
        for (const auto& [path, digest] : update::ParseLocalManifest(text)) {
            listed.insert(path);
        }
    } catch (const std::exception& e) {
        return {manifestFile.string() + " cannot be read as a manifest: " + e.what()};
    }
    std::vector<std::string> warnings;
    const std::vector<std::string> lines = update::ManifestLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!update::IsManifestLine(lines[i])) {
            warnings.push_back("files.txt:" + std::to_string(i + 1) +
                               ": not a line path|md5|size: '" + lines[i] + "'");
        }
    }
    std::error_code ec;
    for (const std::string& path : listed) {
        if (!fs::is_regular_file(fs::path(contentDir) / path, ec)) {
            std::string warning = path;
            warning.append(" is listed in files.txt but missing from ")
                .append(contentDir)
                .append(": a normal run would fail to extract it");
            warnings.push_back(std::move(warning));
        }
    }
    std::vector<std::string> unlisted;
    const fs::path scripts = fs::path(contentDir) / "lua";
    for (fs::recursive_directory_iterator it(scripts, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".lua") {
            continue;
        }
        std::string path = it->path().lexically_relative(contentDir).generic_string();
        if (!listed.contains(path)) {
            unlisted.push_back(std::move(path));
        }
    }
    std::sort(unlisted.begin(), unlisted.end());
    for (const std::string& path : unlisted) {
        warnings.push_back(path + " is not listed in files.txt: a normal run would not extract it");
    }
    return warnings;
}

std::vector<std::string> MisspelledHookWarnings(const std::vector<std::string>& defined) {
    std::vector<std::string> warnings;
    for (const std::string& name : defined) {
        for (const std::string_view hook : kLuaMainHooks) {
            if (name != hook && Lower(name) == Lower(hook)) {
                warnings.push_back("luaMain." + name +
                                   " is no hook the host calls; did you mean luaMain." +
                                   std::string(hook) + "?");
            }
        }
    }
    std::sort(warnings.begin(), warnings.end());
    return warnings;
}

}  // namespace vantrel::cli
