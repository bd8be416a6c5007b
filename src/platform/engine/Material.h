// Shaders and materials: a shader is known by its name; a material names its shader and holds
// the textures, colours and keywords that the shader reads.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace vantrel::engine {

/// @brief A shader, one object per name.
class Shader {
  public:
    /// @brief The shader called `name` (made on first use: every name is a known shader).
    static std::shared_ptr<Shader> Find(std::string_view name);
    const std::string& name() const { return name_; }

    explicit Shader(std::string name) : name_(std::move(name)) {}

  private:
    std::string name_;
};

/// @brief What a renderer draws with.
class Material {
  public:
    explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    std::string name;

    /// @brief True when the material has a texture or colour property of this name.
    bool HasProperty(std::string_view property) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    /// @brief The "_MainTex" texture.
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

  private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
    std::map<std::string, Color, std::less<>> colors_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace vantrel::engine
