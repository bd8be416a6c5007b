// Draw list fixtures: one frame's draw items and the textures they sample, kept in a file so
// that a drawing benchmark replays a real screen without running its game.
//
// The file is little-endian binary: "VDL1"; the texture count, then per texture its width and
// height (int32), its format (uint8: 0 RGBA, 1 coverage only) and its texels (4 bytes each, or
// 1 for coverage); the item count, then per item its texture (int32, -1 for none), whether it
// has a clip (uint8) and the clip's x, y, width, height (float), its vertex count (uint32) and
// per vertex x, y (float), r, g, b, a (uint8), u, v (float), its index count (uint32) and the
// indices (uint32).
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/engine/ui/DrawList.h"

namespace vantrel::bench {

/// @brief A frame's draw items with the storage they view.
struct DrawListFixture {
    std::vector<std::unique_ptr<engine::Texture2D>> textures;
    std::vector<std::vector<engine::ui::UIVertex>> vertices;
    std::vector<std::vector<std::uint32_t>> indices;
    std::vector<engine::ui::DrawItem> items;
};

namespace fixture_detail {

template <typename T>
T Read(std::istream& in) {
    T value{};
    in.read(reinterpret_cast<char*>(&value), sizeof(T));
    if (!in) {
        throw std::runtime_error("draw list fixture ends early");
    }
    return value;
}

/// A count read from the file, refused past `limit` (a damaged file).
inline std::uint32_t Count(std::istream& in, std::uint32_t limit) {
    const auto n = Read<std::uint32_t>(in);
    if (n > limit) {
        throw std::runtime_error("draw list fixture has a count of " + std::to_string(n));
    }
    return n;
}

}  // namespace fixture_detail

/// @brief Reads the fixture at `path`; throws std::runtime_error when it cannot.
inline DrawListFixture LoadDrawListFixture(const std::string& path) {
    using fixture_detail::Count;
    using fixture_detail::Read;
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    if (!in || std::string(magic, 4) != "VDL1") {
        throw std::runtime_error("not a draw list fixture: " + path);
    }
    DrawListFixture f;
    const std::uint32_t textures = Count(in, 4096);
    for (std::uint32_t t = 0; t < textures; ++t) {
        const auto w = Read<std::int32_t>(in);
        const auto h = Read<std::int32_t>(in);
        const bool coverage = Read<std::uint8_t>(in) == 1;
        if (w < 0 || h < 0 || w > engine::Texture2D::kMaxImageSide ||
            h > engine::Texture2D::kMaxImageSide) {
            throw std::runtime_error("draw list fixture has a texture of a bad size");
        }
        auto texture = std::make_unique<engine::Texture2D>(
            w, h, coverage ? engine::TextureFormat::Alpha8 : engine::TextureFormat::RGBA32);
        std::vector<engine::Color32> texels(static_cast<std::size_t>(w) *
                                            static_cast<std::size_t>(h));
        for (auto& c : texels) {
            c = coverage ? engine::Color32{0, 0, 0, Read<std::uint8_t>(in)}
                         : Read<engine::Color32>(in);
        }
        texture->SetPixels(std::move(texels));
        f.textures.push_back(std::move(texture));
    }
    const std::uint32_t items = Count(in, 1U << 20U);
    f.vertices.resize(items);
    f.indices.resize(items);
    std::vector<std::int32_t> itemTextures;
    std::vector<std::optional<engine::Rect>> clips;
    for (std::uint32_t i = 0; i < items; ++i) {
        itemTextures.push_back(Read<std::int32_t>(in));
        const bool clipped = Read<std::uint8_t>(in) == 1;
        const engine::Rect clip{Read<float>(in), Read<float>(in), Read<float>(in), Read<float>(in)};
        clips.push_back(clipped ? std::optional<engine::Rect>(clip) : std::nullopt);
        const std::uint32_t vertices = Count(in, 1U << 24U);
        for (std::uint32_t v = 0; v < vertices; ++v) {
            engine::ui::UIVertex vertex;
            vertex.position.x = Read<float>(in);
            vertex.position.y = Read<float>(in);
            vertex.color = Read<engine::Color32>(in);
            vertex.uv0.x = Read<float>(in);
            vertex.uv0.y = Read<float>(in);
            f.vertices[i].push_back(vertex);
        }
        const std::uint32_t indices = Count(in, 1U << 24U);
        for (std::uint32_t k = 0; k < indices; ++k) {
            f.indices[i].push_back(Read<std::uint32_t>(in));
        }
    }
    for (std::uint32_t i = 0; i < items; ++i) {
        const std::int32_t t = itemTextures[i];
        const engine::Texture2D* texture = t >= 0 && static_cast<std::uint32_t>(t) < textures
                                               ? f.textures[static_cast<std::size_t>(t)].get()
                                               : nullptr;
        f.items.push_back(engine::ui::DrawItem{f.vertices[i], f.indices[i], texture, clips[i]});
    }
    return f;
}

}  // namespace vantrel::bench
