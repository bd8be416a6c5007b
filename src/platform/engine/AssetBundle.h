// Asset bundles: a file of named assets loaded without blocking a frame. The bundle file is a
// zip archive; each entry is one asset named by its path inside the archive (for example
// "prefabs/hero.json" or "icons/coin.png"). Assets are handed out as bytes; the caller knows
// what they are. A missing or unreadable file gives a finished request without a bundle. Bundle
// files and their assets are read within the size limits below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace vantrel::engine {

/// @brief A loaded bundle of named assets.
class AssetBundle {
  public:
    /// @brief The largest bundle file read.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} * 1024 * 1024;
    /// @brief The largest asset unpacked (as the largest image file a template reads).
    static constexpr std::uint64_t kMaxAssetBytes = std::uint64_t{64} * 1024 * 1024;
    /// @brief The most bytes all assets of one bundle unpack to (they are held in memory).
    static constexpr std::uint64_t kMaxTotalBytes = std::uint64_t{256} * 1024 * 1024;
    /// @brief The most entries one bundle may have.
    static constexpr std::size_t kMaxAssets = 65536;

    /// @brief Loads a bundle at once; null when the file is missing (silently) or cannot be
    /// used: not a regular file, beyond a limit, not a zip archive, an asset that does not
    /// unpack (logged as "AssetBundle: cannot load PATH: WHY").
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);

    const std::string& path() const { return path_; }
    /// @brief Every asset name, in archive order.
    const std::vector<std::string>& assetNames() const { return names_; }
    bool Contains(std::string_view name) const;
    /// @brief The bytes of the asset named `name`, or nothing.
    std::optional<std::vector<std::uint8_t>> LoadAsset(std::string_view name) const;
    /// @brief Releases the bundle; later loads find nothing.
    void Unload();

  private:
    struct Private {};
    /// The bundle at `path`, or null with the reason in `why` (empty for a missing file).
    static std::shared_ptr<AssetBundle> Read(const std::string& path, std::string& why);

  public:
    AssetBundle(Private, std::string path, std::vector<std::string> names,
                std::vector<std::vector<std::uint8_t>> contents);

  private:
    std::string path_;
    std::vector<std::string> names_;
    std::vector<std::vector<std::uint8_t>> contents_;
};

/// @brief An asynchronous bundle load; done in the frame after it was started.
class AssetBundleRequest : public AsyncOperation {
  public:
    /// @brief Starts loading the bundle file at `path`.
    static std::shared_ptr<AssetBundleRequest> LoadFromFileAsync(std::string path);

    bool isDone() const override;
    float progress() const override { return isDone() ? 1.0f : 0.0f; }
    /// @brief The bundle once done, null when the load failed or is not done.
    std::shared_ptr<AssetBundle> bundle() const;

    explicit AssetBundleRequest(std::string path);

  private:
    std::string path_;
    std::uint64_t startFrame_;
    mutable bool loaded_ = false;
    mutable std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace vantrel::engine
