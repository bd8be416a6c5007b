// Comparing captured frames from the command line.
#include "cli/DiffCommand.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "cli/ArgReader.h"
#include "cli/FrameCompare.h"
#include "cli/UsageError.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: vantrel diff EXPECTED ACTUAL [--tolerance N] [--output DIR]\n\n"
    "Compares two PNG frames, or the like-named PNG files of two folders. A pixel differs when\n"
    "a channel differs by more than N (0); images of different sizes differ. A diff image of\n"
    "each differing frame (changed pixels in red) goes to DIR (vantrel-diff), NAME-diff.png.\n"
    "Exit status: 0 no difference, 1 a difference, 2 a usage error or an unreadable image.\n";

struct DiffOptions {
    std::string expected;
    std::string actual;
    int tolerance = 0;
    std::string output = "vantrel-diff";
    bool help = false;
};

DiffOptions ParseDiffOptions(const std::vector<std::string>& args) {
    DiffOptions options;
    std::vector<std::string> positional;
    for (ArgReader in(args); in.Next();) {
        const std::string& arg = in.arg();
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--tolerance") {
            const std::string& text = in.Value();
            std::size_t used = 0;
            int n = -1;
            try {
                n = std::stoi(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != text.size() || n < 0 || n > 255) {
                throw UsageError("option --tolerance: expected 0 to 255, got '" + text + "'");
            }
            options.tolerance = n;
        } else if (arg == "--output") {
            options.output = in.Value();
        } else if (arg.starts_with("-")) {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            positional.push_back(arg);
        }
    }
    if (!options.help && positional.size() != 2) {
        throw UsageError("expected EXPECTED and ACTUAL");
    }
    if (!options.help) {
        options.expected = positional[0];
        options.actual = positional[1];
    }
    return options;
}

engine::RgbaImage Read(const fs::path& path) {
    auto image = ReadPngFile(path.string());
    if (!image) {
        throw UsageError("cannot read the image '" + path.string() + "'");
    }
    return *image;
}

/// Compares one pair and reports it; true when they differ.
bool ComparePair(const DiffOptions& options, const fs::path& expected, const fs::path& actual,
                 const std::string& name, std::ostream& out) {
    const FrameDifference d = CompareFrames(Read(expected), Read(actual), options.tolerance);
    if (!d.differs()) {
        return false;
    }
    const fs::path diff = fs::path(options.output) / (fs::path(name).stem().string() + "-diff.png");
    WritePngFile(diff.string(), d.diff);
    out << name << ": "
        << (d.sameSize ? std::to_string(d.changed) + " pixels differ" : std::string("sizes differ"))
        << " (diff: " << diff.string() << ")\n";
    return true;
}

std::set<std::string> PngNames(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png") {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

int Compare(const DiffOptions& options, std::ostream& out) {
    std::error_code ec;
    const bool folders = fs::is_directory(options.expected, ec);
    if (folders != fs::is_directory(options.actual, ec)) {
        throw UsageError("EXPECTED and ACTUAL must both be files or both be folders");
    }
    if (!folders) {
        const std::string name = fs::path(options.actual).filename().string();
        return ComparePair(options, options.expected, options.actual, name, out) ? 1 : 0;
    }
    const std::set<std::string> expected = PngNames(options.expected);
    const std::set<std::string> actual = PngNames(options.actual);
    std::set<std::string> all = expected;
    all.insert(actual.begin(), actual.end());
    std::size_t differing = 0;
    for (const std::string& name : all) {
        if (!expected.contains(name) || !actual.contains(name)) {
            out << name << ": missing in " << (expected.contains(name) ? "ACTUAL" : "EXPECTED")
                << "\n";
            ++differing;
        } else if (ComparePair(options, fs::path(options.expected) / name,
                               fs::path(options.actual) / name, name, out)) {
            ++differing;
        }
    }
    out << differing << " of " << all.size() << " frames differ\n";
    return differing > 0 ? 1 : 0;
}

}  // namespace

int DiffCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const DiffOptions options = ParseDiffOptions(args);
        if (options.help) {
            out << kUsage;
            return 0;
        }
        return Compare(options, out);
    } catch (const UsageError& e) {
        err << "vantrel diff: " << e.what() << "\n";
        return 2;
    } catch (const std::runtime_error& e) {
        err << "vantrel diff: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace vantrel::cli
