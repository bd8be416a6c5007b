// Shaders and materials: the shader registry and the material's property tables.
#include "platform/engine/Material.h"

#include <map>

namespace vantrel::engine {

// Hands out shaders by name and keeps each material's textures, colours and keywords. Find creates
// a shader on the first request and returns the same one afterwards, so the result is never null
// and an unknown name is no error. The registry has no lock.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    const auto it = shaders.find(name);
    if (it != shaders.end()) {
        return it->second;
    }
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

bool Material::HasProperty(std::string_view property) const {
    // A texture set to null still counts as present, because its entry exists.
    return textures_.contains(property) || colors_.contains(property);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    const auto it = textures_.find(property);
    return it != textures_.end() ? it->second : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

Color Material::GetColor(std::string_view property) const {
    const auto it = colors_.find(property);
    // White also stands for a missing colour; HasProperty can tell whether the name is known.
    return it != colors_.end() ? it->second : Color::White();
}

void Material::SetColor(std::string_view property, Color color) {
    colors_.insert_or_assign(std::string(property), color);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Disabling a keyword that is not enabled does nothing.
    const auto it = keywords_.find(keyword);
    if (it != keywords_.end()) {
        keywords_.erase(it);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

}  // namespace vantrel::engine
