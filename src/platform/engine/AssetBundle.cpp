// Asset bundles: zip archives of named assets, loaded at once or in the next frame.
#include "platform/engine/AssetBundle.h"

#include <zip.h>

#include <algorithm>

#include "platform/engine/Engine.h"

namespace vantrel::engine {

// Reads a whole zip archive into memory and serves its entries by name. LoadFromFile fills two
// parallel vectors, where names_[i] belongs to contents_[i], and lookups depend on that pairing.
// AssetBundleRequest puts the same load off until it is polled in a later frame, then keeps the
// outcome.
AssetBundle::AssetBundle(Private, std::string path, std::vector<std::string> names,
                         std::vector<std::vector<std::uint8_t>> contents)
    : path_(std::move(path)), names_(std::move(names)), contents_(std::move(contents)) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (zip == nullptr) {
        return nullptr;
    }
    std::vector<std::string> names;
    std::vector<std::vector<std::uint8_t>> contents;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    bool ok = count >= 0;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        if (zip_stat_index(zip, index, 0, &st) != 0) {
            ok = false;
            break;
        }
        const std::string name = st.name;
        if (name.empty() || name.back() == '/') {
            continue;  // directory entries are not assets
        }
        std::vector<std::uint8_t> data(static_cast<std::size_t>(st.size));
        zip_file_t* f = zip_fopen_index(zip, index, 0);
        // A short read counts as failure. The entry is still appended below, but the loop then
        // stops and the partial result is dropped, so a bundle is complete or null.
        ok = f != nullptr &&
             zip_fread(f, data.data(), data.size()) == static_cast<zip_int64_t>(data.size());
        if (f != nullptr) {
            zip_fclose(f);
        }
        names.push_back(name);
        contents.push_back(std::move(data));
    }
    // Closes the archive without writing anything back. It comes before the result test so that
    // success and failure both release the handle.
    zip_discard(zip);
    if (!ok) {
        return nullptr;
    }
    return std::make_shared<AssetBundle>(Private{}, path, std::move(names), std::move(contents));
}

bool AssetBundle::Contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

// Names match exactly, including case, and the first of two equal names wins. The bytes are copied
// out, so they outlive Unload.
std::optional<std::vector<std::uint8_t>> AssetBundle::LoadAsset(std::string_view name) const {
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) {
        return std::nullopt;
    }
    return contents_[static_cast<std::size_t>(it - names_.begin())];
}

// Both vectors are cleared together to keep their indexes paired; the path remains readable.
void AssetBundle::Unload() {
    names_.clear();
    contents_.clear();
}

AssetBundleRequest::AssetBundleRequest(std::string path)
    : path_(std::move(path)), startFrame_(Engine::Instance().frameCount()) {}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::LoadFromFileAsync(std::string path) {
    return std::make_shared<AssetBundleRequest>(std::move(path));
}

// The load runs inside the first call made after the starting frame: started in frame 10, it
// answers false in frame 10 and reads the file when asked in frame 11. loaded_ is set even if the
// load fails, so there is no second attempt.
bool AssetBundleRequest::isDone() const {
    if (!loaded_ && Engine::Instance().frameCount() > startFrame_) {
        loaded_ = true;
        bundle_ = AssetBundle::LoadFromFile(path_);
    }
    return loaded_;
}

// Goes through isDone(), so this call can itself trigger the load.
std::shared_ptr<AssetBundle> AssetBundleRequest::bundle() const {
    return isDone() ? bundle_ : nullptr;
}

}  // namespace vantrel::engine
