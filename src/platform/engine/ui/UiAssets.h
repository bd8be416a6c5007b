// UI assets: the images (and templates) that templates name by asset name, read from a
// directory or from an asset bundle. Asset names are relative paths with '/' ("icons/coin.png");
// names that climb out of the directory, absolute names and images larger than 8192 texels on
// a side are refused. Each image is decoded once; sprites made from it share the texture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace vantrel::engine {
class AssetBundle;
}

namespace vantrel::engine::ui {

/// @brief Named UI assets from a directory or a bundle.
class UiAssets {
  public:
    /// @brief Assets under `directory`.
    static std::shared_ptr<UiAssets> FromDirectory(std::string directory);
    /// @brief Assets of a loaded bundle.
    static std::shared_ptr<UiAssets> FromBundle(std::shared_ptr<engine::AssetBundle> bundle);

    /// @brief The bytes of the asset, or nothing when it is missing or the name is refused.
    std::optional<std::vector<std::uint8_t>> Load(std::string_view name) const;
    /// @brief The decoded image (cached), or null when missing, refused or not an image.
    std::shared_ptr<engine::Texture2D> Texture(std::string_view name);
    /// @brief A sprite over `rect` of the image (the whole image without one) with `border`;
    /// null when the image is missing or the rectangle leaves it.
    std::shared_ptr<engine::Sprite> Sprite(std::string_view name, std::optional<engine::Rect> rect,
                                           engine::Vector4 border);
    /// @brief Where the assets come from, for messages.
    const std::string& origin() const { return origin_; }

    /// @brief True for a relative name that stays inside its directory.
    static bool IsSafeName(std::string_view name);
    /// @brief The largest image side accepted.
    static constexpr int kMaxImageSide = 8192;

  private:
    std::string origin_;
    std::string directory_;
    std::shared_ptr<engine::AssetBundle> bundle_;
    std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> textures_;
};

}  // namespace vantrel::engine::ui
