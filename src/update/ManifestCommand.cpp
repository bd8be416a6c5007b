// The manifest tool: lists every file of a resource folder as "path|md5|size" in path order.
#include "update/ManifestCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "app/Md5Digest.h"
#include "platform/engine/WholeFile.h"
#include "update/ManifestPath.h"
#include "update/VersionCompare.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Turns a command line into a published resource folder: arguments become one options value, the
// folder's files are listed into files.txt, and version.txt and an update control file follow when
// asked for. A bad command line travels as UsageError and ends in exit code 2 with the help text;
// a failure during publishing ends in code 1 with its message alone. The version is checked and
// the whole manifest text is built before the first write, so a malformed version or a refused
// file name leaves the earlier output files unchanged.
struct ManifestOptions {
    fs::path dir;
    std::optional<std::string> version;
    std::optional<fs::path> control;
    std::string url;
    std::string page;
    bool help = false;
};

// Kept as its own type so that RunManifestCommand can answer a mistake in the arguments with the
// help text and code 2, apart from the runtime errors of the publishing step.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Options and DIR may come in any order. A repeated option overwrites its earlier value, while a
// second DIR is refused.
ManifestOptions ParseOptions(const std::vector<std::string>& args) {
    ManifestOptions options;
    bool haveDir = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw UsageError(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = value();
        } else if (arg == "--control") {
            options.control = value();
        } else if (arg == "--url") {
            options.url = value();
        } else if (arg == "--page") {
            options.page = value();
        } else if (!arg.empty() && arg.front() == '-') {
            throw UsageError("unknown option " + arg);
        } else if (haveDir) {
            throw UsageError("only one DIR may be given");
        } else {
            options.dir = arg;
            haveDir = true;
        }
    }
    // These checks wait until the loop has ended because DIR or --url may be the last argument.
    if (!options.help && !haveDir) {
        throw UsageError("missing DIR");
    }
    if (options.control && options.url.empty()) {
        throw UsageError("--control needs --url");
    }
    return options;
}

/// @brief The files the update flow itself reads; they are not resources.
bool IsControlFile(const std::string& path) {
    // The whole relative path is compared, so version.txt is left out at the top of the folder but
    // "lua/version.txt" is listed as a resource.
    return path == "files.txt" || path == "version.txt" || path == "update_control.txt";
}

std::string ManifestText(const fs::path& dir, const std::optional<fs::path>& skip) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::error_code ec;
        // The control file may lie inside the folder under a name of its own, and a copy from an
        // earlier run must not become a resource. With ec, a control file that does not exist yet
        // compares as false instead of throwing.
        if (!entry.is_regular_file() || (skip && fs::equivalent(entry.path(), *skip, ec))) {
            continue;
        }
        std::string path = entry.path().lexically_relative(dir).generic_string();
        if (IsControlFile(path)) {
            continue;
        }
        // A '|' in a name would shift the fields: "a|b.txt" would be read back as path "a" with
        // digest "b.txt".
        if (!IsSafeResourcePath(path) || path.find('|') != std::string::npos) {
            throw std::runtime_error("file name not allowed in a manifest: " + path);
        }
        paths.push_back(std::move(path));
    }
    // Directory iteration has no specified order; sorting makes the same tree give the same text
    // on each run.
    std::sort(paths.begin(), paths.end());
    std::string text;
    for (const std::string& path : paths) {
        std::ifstream in(dir / path, std::ios::binary);
        text += path + "|" + Md5Hex(in) + "|" + std::to_string(fs::file_size(dir / path)) + "\n";
    }
    return text;
}

std::string TrimVersion(std::string v) {
    std::erase_if(v, [](char c) { return c == '\n' || c == '\r'; });
    return v;
}

}  // namespace

std::string ManifestHelpText() {
    return "usage: vantrel manifest DIR [--version V] [--control FILE --url URL [--page URL]]\n"
           "\n"
           "Writes DIR/files.txt, one line per file below DIR as path|md5|size with '/'\n"
           "separators, sorted by path (files.txt, version.txt and update_control.txt are not\n"
           "listed).\n"
           "\n"
           "  --version V     write V to DIR/version.txt (four numbers, a.b.c.d); without it\n"
           "                  an existing DIR/version.txt is kept\n"
           "  --control FILE  also write an update control file for Android and iOS alike:\n"
           "                  the version, the resource base URL and the new-version page\n"
           "  --url URL       the URL at which DIR is served, without a trailing '/'\n"
           "  --page URL      the page where users get a new app version\n";
}

int RunManifestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ManifestOptions options;
    try {
        options = ParseOptions(args);
    } catch (const UsageError& e) {
        err << "vantrel manifest: " << e.what() << "\n" << ManifestHelpText();
        return 2;
    }
    if (options.help) {
        out << ManifestHelpText();
        return 0;
    }
    try {
        if (!fs::is_directory(options.dir)) {
            throw std::runtime_error(options.dir.string() + " is not a directory");
        }
        std::string version;
        if (options.version) {
            version = *options.version;
        } else if (fs::exists(options.dir / "version.txt")) {
            version = TrimVersion(engine::ReadWholeFile(options.dir / "version.txt"));
        } else {
            throw std::runtime_error("no version.txt in " + options.dir.string() +
                                     ": give --version");
        }
        if (!IsWellFormedVersion(version)) {
            throw std::runtime_error("version is not four numbers a.b.c.d: " + version);
        }
        const std::string manifest = ManifestText(options.dir, options.control);
        engine::WriteFileAtomically(options.dir / "files.txt", manifest);
        if (options.version) {
            engine::WriteFileAtomically(options.dir / "version.txt", version);
        }
        if (options.control) {
            std::string url = options.url;
            while (!url.empty() && url.back() == '/') {
                url.pop_back();
            }
            // Each value is written twice, first for Android and then for iOS. The page lines are
            // written even when empty, so the line positions that ParseUpdateControl relies on
            // stay fixed.
            const std::string control = version + "\n" + version + "\n" + url + "\n" + url + "\n" +
                                        options.page + "\n" + options.page + "\n";
            engine::WriteFileAtomically(*options.control, control);
        }
        const auto count = std::count(manifest.begin(), manifest.end(), '\n');
        out << "vantrel manifest: " << count << " files, version " << version << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "vantrel manifest: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace vantrel
