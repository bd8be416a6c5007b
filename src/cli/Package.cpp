// Opening a package and reading its metadata file, from a directory or through libzip.
#include "cli/Package.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/WholeFile.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

// Opens a game package, a directory or a zip archive, and settles how it can run. OpenPackage
// makes the path absolute, picks the reader by the kind of package and passes the metadata text it
// finds to VersionOf. PackagePlatform then works on that Package, matching the requested platform
// to its kind and checking a directory's resource folder through PackageContentDir. Problems these
// steps recognise are reported as PackageError.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

/// The metadata text of an archive, or nothing when it has none.
std::optional<std::string> ReadArchiveMetadata(const std::string& path) {
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        // The message is copied before zip_error_fini, which releases the text that
        // zip_error_strerror returned.
        std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        throw PackageError("cannot open package archive '" + path + "': " + why);
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // An archive without the entry is acceptable: the caller then keeps the default version.
    if (zip_stat(archive.get(), kPackageMetadataFile, 0, &st) != 0) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive.get(), kPackageMetadataFile, 0);
    if (file == nullptr) {
        throw PackageError(std::string("cannot read ") + kPackageMetadataFile + " in '" + path +
                           "'");
    }
    std::string text(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t got = zip_fread(file, text.data(), st.size);
    zip_fclose(file);
    // The sign is tested first, since a result of -1 cast to unsigned would become a huge count. A
    // short read is refused too, because the buffer would end in zero bytes.
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
        throw PackageError(std::string("cannot read ") + kPackageMetadataFile + " in '" + path +
                           "'");
    }
    return text;
}

std::optional<std::string> ReadDirectoryMetadata(const fs::path& dir) {
    const fs::path file = dir / kPackageMetadataFile;
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    try {
        return engine::ReadWholeFile(file);
    } catch (const fs::filesystem_error&) {
        throw PackageError("cannot read '" + file.string() + "'");
    }
}

std::string VersionOf(const std::string& metadata, const std::string& where) {
    // With exceptions turned off, malformed text gives a discarded value, so it meets the same
    // error as a wrong shape. The tests below run in this order because indexing a const object
    // with a key it lacks is undefined.
    const auto doc = nlohmann::json::parse(metadata, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("version") ||
        !doc["version"].is_string()) {
        throw PackageError(std::string(kPackageMetadataFile) + " in '" + where +
                           "' must be a JSON object with a string \"version\"");
    }
    return doc["version"].get<std::string>();
}

}  // namespace

Package OpenPackage(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec || !fs::exists(absolute, ec)) {
        throw PackageError("package '" + path + "' does not exist");
    }
    Package package;
    package.path = absolute.lexically_normal().string();
    // Normalising keeps a trailing slash: "/games/demo/" becomes "/games/demo" here, so that
    // PackageContentDir can append "/Raw" without doubling it. The size test keeps the root "/"
    // from becoming empty.
    if (package.path.size() > 1 && package.path.back() == '/') {
        package.path.pop_back();
    }
    std::optional<std::string> metadata;
    if (fs::is_directory(absolute, ec)) {
        metadata = ReadDirectoryMetadata(absolute);
    } else {
        const std::string ext = absolute.extension().string();
        if (ext != ".apk" && ext != ".zip") {
            throw PackageError("package '" + path + "' is neither a directory nor an .apk/.zip");
        }
        package.archive = true;
        metadata = ReadArchiveMetadata(package.path);
    }
    // Without metadata the version keeps the default of the Package type; a metadata file that is
    // present but lacks a version is an error.
    if (metadata) {
        package.version = VersionOf(*metadata, path);
    }
    return package;
}

std::string PackagePlatform(const Package& package, const std::string& requested) {
    // An archive has one possible platform, so an empty request and "android" give the same answer
    // and others are refused.
    if (package.archive) {
        if (!requested.empty() && requested != "android") {
            throw PackageError("package '" + package.path + "' is an .apk/.zip phone package: it " +
                               "runs as --platform android, not " + requested);
        }
        return "android";
    }
    std::string platform = requested.empty() ? "desktop" : requested;
    if (platform == "android") {
        throw PackageError("package '" + package.path +
                           "' is a directory: --platform android needs an .apk/.zip package");
    }
    // The folder depends on the platform, so the same directory can pass as "desktop" and fail as
    // "ios" when it has StreamingAssets/ but no Raw/.
    const std::string content = PackageContentDir(package, platform);
    if (!fs::is_directory(content)) {
        throw PackageError("package '" + package.path + "' has no " +
                           fs::path(content).filename().string() + "/ folder (an installed " +
                           platform + " build keeps its resources there)");
    }
    return platform;
}

std::string PackageContentDir(const Package& package, const std::string& platform) {
    return package.path + (platform == "ios" ? "/Raw" : "/StreamingAssets");
}

}  // namespace vantrel::cli
