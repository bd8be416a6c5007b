// Comparing the package's script folder with its manifest.
#include "cli/DevScripts.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/engine/WholeFile.h"
#include "update/ResourceManifest.h"

namespace vantrel::cli {

namespace fs = std::filesystem;

// Compares the Lua files on disk with the manifest and returns the differences as warning texts
// instead of throwing for a missing or unreadable manifest. Either of those ends the check early
// with a single warning, as there is nothing to compare with. An empty result means that no
// unlisted script was found.
std::vector<std::string> UnlistedScriptWarnings(const std::string& contentDir) {
    const fs::path manifestFile = fs::path(contentDir) / "files.txt";
    if (!fs::exists(manifestFile)) {
        return {"no files.txt in " + contentDir +
                ": a normal run would extract nothing (vantrel manifest writes it)"};
    }
    std::map<std::string, std::string> listed;
    try {
        listed = ParseLocalManifest(engine::ReadWholeFile(manifestFile));
    } catch (const std::exception& e) {
        return {manifestFile.string() + " cannot be read as a manifest: " + e.what()};
    }
    std::vector<std::string> unlisted;
    const fs::path scripts = fs::path(contentDir) / "lua";
    // With the error code, a missing lua folder ends the walk at once and yields no warnings.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(scripts, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".lua") {
            continue;
        }
        // Manifest keys are relative with forward slashes, so pkg/lua/ui/a.lua below pkg is looked
        // up as lua/ui/a.lua.
        std::string path = it->path().lexically_relative(contentDir).generic_string();
        if (listed.find(path) == listed.end()) {
            unlisted.push_back(std::move(path));
        }
    }
    // Directory order is unspecified, so sorting keeps the output the same between runs.
    std::sort(unlisted.begin(), unlisted.end());
    std::vector<std::string> warnings;
    warnings.reserve(unlisted.size());
    for (const std::string& path : unlisted) {
        warnings.push_back(path + " is not listed in files.txt: a normal run would not extract it");
    }
    return warnings;
}

}  // namespace vantrel::cli
