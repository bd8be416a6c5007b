// UI assets: safe names, file and bundle reads, and the decoded-image cache.
#include "platform/engine/ui/UiAssets.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/ImageCodec.h"
#include "platform/engine/Log.h"
#include "platform/engine/WholeFile.h"

namespace vantrel::engine::ui {
namespace {

// The largest asset file read: an image of the largest size accepted, stored without
// compression, stays below it.
constexpr std::size_t kMaxAssetBytes = std::size_t{64} * 1024 * 1024;

}  // namespace

std::shared_ptr<UiAssets> UiAssets::FromDirectory(std::string directory) {
    auto a = std::make_shared<UiAssets>();
    // Copied before the next line moves the string away; in the other order origin_ would be left
    // with a moved-from value.
    a->origin_ = directory;
    a->directory_ = std::move(directory);
    return a;
}

std::shared_ptr<UiAssets> UiAssets::FromBundle(std::shared_ptr<engine::AssetBundle> bundle) {
    auto a = std::make_shared<UiAssets>();
    // The path is read while the parameter still holds the bundle, since the move below empties
    // it.
    a->origin_ = bundle ? bundle->path() : std::string("(no bundle)");
    a->bundle_ = std::move(bundle);
    return a;
}

// Splits the name at each '/' and refuses it if any part is empty, "." or "..", so "a//b", "a/"
// and "a/../b" all fail. Load relies on this before it joins the name to the directory.
bool UiAssets::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second pass starts at 2,
    // equal to the size, and finds an empty part. For "icons/coin.png" the parts end at 5 and 14,
    // and start becomes 15, which ends the loop.
    while (start <= name.size()) {
        // Without a further '/', find returns npos, which min turns into the end of the name.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> UiAssets::Load(std::string_view name) const {
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    // A bundle, when set, is the only source: a name it lacks is not looked up on disk.
    if (bundle_) {
        return bundle_->LoadAsset(name);
    }
    const std::string path = directory_ + "/" + std::string(name);
    try {
        const std::string bytes = engine::ReadWholeFile(path, kMaxAssetBytes);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    } catch (const std::filesystem::filesystem_error& e) {
        // A missing asset is the caller's to report; any other failure says why here.
        if (e.code() != std::errc::no_such_file_or_directory) {
            engine::Log::Error("UI assets: cannot read " + path + ": " +
                               engine::DescribeReadFailure(e, kMaxAssetBytes));
        }
        return std::nullopt;
    }
}

std::shared_ptr<engine::Texture2D> UiAssets::Texture(std::string_view name) {
    if (const auto it = textures_.find(name); it != textures_.end()) {
        return it->second;
    }
    std::shared_ptr<engine::Texture2D> texture;
    if (const auto bytes = Load(name)) {
        // The size is checked before decoding, so a small file cannot ask for a huge image.
        const auto size = engine::ProbeImageSize(*bytes);
        if (size && size->width > 0 && size->height > 0 && size->width <= kMaxImageSide &&
            size->height <= kMaxImageSide) {
            // The 1x1 size is only a start; Sprite later measures the image through width() and
            // height(), after LoadImage has run.
            texture = std::make_shared<engine::Texture2D>(1, 1);
            if (texture->LoadImage(*bytes)) {
                texture->name = std::string(name);
            } else {
                // Drops the placeholder, so that a failed decode reaches callers as null.
                texture = nullptr;
            }
        }
    }
    // Failures are stored as null too, so a missing or broken image is tried once per UiAssets
    // object, and a file added later under that name is not picked up.
    textures_.emplace(std::string(name), texture);
    return texture;
}

std::shared_ptr<engine::Sprite> UiAssets::Sprite(std::string_view name,
                                                 std::optional<engine::Rect> rect,
                                                 engine::Vector4 border) {
    auto texture = Texture(name);
    if (!texture) {
        return nullptr;
    }
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    const engine::Rect r = rect.value_or(engine::Rect{0, 0, w, h});
    // Touching the far edge is allowed: on a 64 texel wide image, x 32 with width 32 passes and
    // width 33 is refused.
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.xMax() > w || r.yMax() > h) {
        return nullptr;
    }
    // Each call makes a new sprite with its pivot at the centre, so setting the border below
    // leaves other sprites of the same texture alone.
    auto sprite = engine::Sprite::Create(std::move(texture), r, {0.5f, 0.5f});
    sprite->border = border;
    sprite->name = std::string(name);
    return sprite;
}

}  // namespace vantrel::engine::ui
