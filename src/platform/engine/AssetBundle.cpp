// Asset bundles: zip archives of named assets, loaded at once or in the next frame.
#include "platform/engine/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/WholeFile.h"

namespace vantrel::engine {
namespace {

// Reads a zip archive whole into memory and serves its entries as named byte blocks. Read does the
// work and passes failures back as text, which LoadFromFile logs; the archive is discarded once
// its entries are unpacked, so a bundle needs neither the file nor libzip afterwards.
// AssetBundleRequest puts off the same load until it is queried in a later frame.
struct ZipDiscard {
    void operator()(zip_t* zip) const { zip_discard(zip); }
};

}  // namespace

AssetBundle::AssetBundle(Private, std::string path, std::vector<std::string> names,
                         std::vector<std::vector<std::uint8_t>> contents)
    : path_(std::move(path)), names_(std::move(names)), contents_(std::move(contents)) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::string why;
    auto bundle = Read(path, why);
    // An empty reason means the file does not exist, which callers see only as null.
    if (!bundle && !why.empty()) {
        Log::Error("AssetBundle: cannot load " + path + ": " + why);
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Read(const std::string& path, std::string& why) {
    // The file is read with the engine's whole-file read (regular files only, never waiting)
    // and opened from memory.
    std::string file;
    try {
        file = ReadWholeFile(path, kMaxFileBytes);
    } catch (const std::filesystem::filesystem_error& e) {
        if (e.code() != std::errc::no_such_file_or_directory) {
            why = DescribeReadFailure(e, kMaxFileBytes);
        }
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes owned by `file`, which libzip reads in place. `file` is declared
    // before `zip` and so outlives it.
    zip_source_t* source = zip_source_buffer_create(file.data(), file.size(), 0, &error);
    const std::unique_ptr<zip_t, ZipDiscard> zip(
        source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
    if (!zip) {
        // The text belongs to `error`, so it is copied before zip_error_fini releases it.
        why = zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(source);  // still ours when the archive did not open
        return nullptr;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    // Directory entries count towards this limit too, although they are skipped below.
    if (count > static_cast<zip_int64_t>(kMaxAssets)) {
        why = "more than " + std::to_string(kMaxAssets) + " assets";
        return nullptr;
    }
    // The sizes come from the archive's directory and are all checked before anything is
    // unpacked, so a small file cannot ask for more memory than the limits allow.
    std::vector<std::string> names;
    std::vector<zip_uint64_t> indices;
    std::vector<std::uint64_t> sizes;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        // libzip fills in only the fields flagged in `valid`, so name and size are checked before
        // use.
        if (zip_stat_index(zip.get(), index, 0, &st) != 0 || (st.valid & ZIP_STAT_NAME) == 0 ||
            (st.valid & ZIP_STAT_SIZE) == 0) {
            why = "entry " + std::to_string(i) + " cannot be read";
            return nullptr;
        }
        std::string name = st.name;
        if (name.empty() || name.back() == '/') {
            continue;  // directory entries are not assets
        }
        if (st.size > kMaxAssetBytes) {
            why = "asset " + name + " is larger than " + std::to_string(kMaxAssetBytes) + " bytes";
            return nullptr;
        }
        // The sum cannot wrap: it is at most 256 MiB before this step and grows by at most 64 MiB.
        // Four assets of 64 MiB just fit; one more byte is refused.
        total += st.size;
        if (total > kMaxTotalBytes) {
            why =
                "its assets together are larger than " + std::to_string(kMaxTotalBytes) + " bytes";
            return nullptr;
        }
        names.push_back(std::move(name));
        // Skipped directories make positions differ from archive indices: with "icons/" first and
        // "icons/coin.png" second, names[0] has index 1.
        indices.push_back(index);
        sizes.push_back(st.size);
    }
    std::vector<std::vector<std::uint8_t>> contents;
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::vector<std::uint8_t> data(static_cast<std::size_t>(sizes[k]));
        zip_file_t* f = zip_fopen_index(zip.get(), indices[k], 0);
        // A short read counts as failure, and one bad asset fails the whole bundle.
        const bool read = f != nullptr && zip_fread(f, data.data(), data.size()) ==
                                              static_cast<zip_int64_t>(data.size());
        if (f != nullptr) {
            zip_fclose(f);
        }
        if (!read) {
            why = "asset " + names[k] + " cannot be unpacked";
            return nullptr;
        }
        contents.push_back(std::move(data));
    }
    return std::make_shared<AssetBundle>(Private{}, path, std::move(names), std::move(contents));
}

bool AssetBundle::Contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

std::optional<std::vector<std::uint8_t>> AssetBundle::LoadAsset(std::string_view name) const {
    // A linear search; if a name occurs twice, the first entry wins.
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) {
        return std::nullopt;
    }
    // The position in names_ is also the position in contents_, so both must change together. The
    // caller gets a copy, which stays valid after Unload.
    return contents_[static_cast<std::size_t>(it - names_.begin())];
}

void AssetBundle::Unload() {
    names_.clear();
    contents_.clear();
}

AssetBundleRequest::AssetBundleRequest(std::string path)
    : path_(std::move(path)), startFrame_(Engine::Instance().frameCount()) {}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::LoadFromFileAsync(std::string path) {
    return std::make_shared<AssetBundleRequest>(std::move(path));
}

bool AssetBundleRequest::isDone() const {
    // No work happens in the background: the first query in a later frame loads the bundle within
    // this call. A request made in frame 10 stays unfinished throughout that frame and loads when
    // asked in frame 11 or after.
    if (!loaded_ && Engine::Instance().frameCount() > startFrame_) {
        // Set whatever the outcome, so a failed load is neither repeated nor logged again.
        loaded_ = true;
        bundle_ = AssetBundle::LoadFromFile(path_);
    }
    return loaded_;
}

std::shared_ptr<AssetBundle> AssetBundleRequest::bundle() const {
    // isDone must run first, as it may fill bundle_. Callers share one bundle, so an Unload by one
    // affects the others.
    return isDone() ? bundle_ : nullptr;
}

}  // namespace vantrel::engine
