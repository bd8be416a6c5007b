// The command line of `vantrel manifest` and the command's messages.
#include "cli/ManifestCommand.h"

#include <filesystem>
#include <system_error>

#include "cli/UsageError.h"
#include "update/VersionCompare.h"

namespace vantrel::cli {

namespace fs = std::filesystem;

// Turns the arguments of `vantrel manifest` into a request and hands it to update::WriteManifest,
// which does the publishing. Parsing runs in two stages: a loop sorts each argument into an option
// or the single DIR, then checks that need the whole line run on the result. A UsageError from
// either stage becomes status 2 with the help text, while a failure of the write becomes status 1
// without it.
ManifestOptions ParseManifestOptions(const std::vector<std::string>& args) {
    ManifestOptions options;
    update::ManifestRequest& request = options.request;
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
            // Parsing goes on after the help option, so a bad argument behind it is still a usage
            // error.
            options.help = true;
        } else if (arg == "--version") {
            request.version = value();
        } else if (arg == "--control") {
            request.control = value();
        } else if (arg == "--url") {
            request.url = value();
        } else if (arg == "--page") {
            // The emptiness test must come first, because front() of an empty string is undefined.
            request.page = value();
        } else if (!arg.empty() && arg.front() == '-') {
            throw UsageError("unknown option " + arg);
        } else if (haveDir) {
            throw UsageError("only one DIR may be given");
        } else {
            request.dir = arg;
            haveDir = true;
        }
    }
    // Help waives only the need for a DIR; the checks below still apply.
    if (!options.help && !haveDir) {
        throw UsageError("missing DIR");
    }
    if (request.control && request.url.empty()) {
        throw UsageError("--control needs --url");
    }
    if (request.version && !update::IsWellFormedVersion(*request.version)) {
        throw UsageError("--version " + *request.version + ": not four numbers a.b.c.d");
    }
    // Entries must be paths below the resource folder ("lua/..."), which a package root would
    // turn into "StreamingAssets/lua/...".
    std::error_code ec;
    // Without haveDir the empty path would turn into a relative "StreamingAssets", and asking for
    // help inside a package would fail. The error code overload makes a missing folder count as no
    // package instead of throwing.
    if (haveDir && fs::is_directory(request.dir / "StreamingAssets", ec)) {
        throw UsageError(request.dir.string() + " is a package: give its resource folder " +
                         (request.dir / "StreamingAssets").string());
    }
    return options;
}

std::string ManifestHelpText() {
    return "usage: vantrel manifest DIR [--version V] [--control FILE --url URL [--page URL]]\n"
           "\n"
           "Writes DIR/files.txt, one line per file below DIR as path|md5|size with '/'\n"
           "separators, sorted by path (files.txt, version.txt and update_control.txt are not\n"
           "listed). DIR is the resource folder: a package's StreamingAssets/, not the package.\n"
           "\n"
           "  --version V     write V to DIR/version.txt (four numbers, a.b.c.d); without it\n"
           "                  an existing DIR/version.txt is kept\n"
           "  --control FILE  also write an update control file for Android and iOS alike:\n"
           "                  the version, the resource base URL and the new-version page\n"
           "  --url URL       the URL at which DIR is served, without a trailing '/'\n"
           "  --page URL      the page where users get a new app version\n";
}

int ManifestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ManifestOptions options;
    try {
        options = ParseManifestOptions(args);
    } catch (const UsageError& e) {
        err << "vantrel manifest: " << e.what() << "\n" << ManifestHelpText();
        return 2;
    }
    // Help wins over a complete request: nothing is written even when a DIR was given.
    if (options.help) {
        out << ManifestHelpText();
        return 0;
    }
    try {
        const update::ManifestSummary summary = update::WriteManifest(options.request);
        out << "vantrel manifest: " << summary.files << " files, version " << summary.version
            << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "vantrel manifest: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace vantrel::cli
