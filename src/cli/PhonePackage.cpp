// Writing a directory package as a phone package archive.
#include "cli/PhonePackage.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "cli/Package.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

// Packs a package directory into a zip archive, with the metadata file at the top and the files of
// StreamingAssets/ below assets/. Add only registers a file: libzip owns the source once
// zip_file_add succeeds and reads its bytes during zip_close, so the files must stay in place
// until then. When adding fails, the source is still the caller's to free.
void Add(zip_t* archive, const fs::path& file, const std::string& entry) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    if (source == nullptr || zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        throw std::runtime_error("cannot add '" + file.string() +
                                 "' to the phone package: " + zip_strerror(archive));
    }
}

}  // namespace

void WritePhonePackage(const std::string& dir, const std::string& archive) {
    int error = 0;
    // Truncating ignores what an existing archive holds, but the file itself is replaced only by
    // zip_close, so a discard leaves it untouched.
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr) {
        throw std::runtime_error("cannot create the phone package '" + archive + "'");
    }
    try {
        if (const fs::path metadata = fs::path(dir) / kPackageMetadataFile; fs::exists(metadata)) {
            Add(zip, metadata, kPackageMetadataFile);
        }
        const fs::path assets = fs::path(dir) / "StreamingAssets";
        for (const auto& entry : fs::recursive_directory_iterator(assets)) {
            if (entry.is_regular_file()) {
                Add(zip, entry.path(),
                    "assets/" + entry.path().lexically_relative(assets).generic_string());
            }
        }
    } catch (const std::exception&) {
        zip_discard(zip);
        throw;
    }
    if (zip_close(zip) != 0) {
        // A failed zip_close leaves the archive open, so it must still be discarded, and the
        // message copied first because it belongs to the archive.
        const std::string why = zip_strerror(zip);
        zip_discard(zip);
        throw std::runtime_error("cannot write the phone package '" + archive + "': " + why);
    }
}

}  // namespace vantrel::cli
