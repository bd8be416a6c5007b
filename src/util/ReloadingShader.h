// Shader reloading markers: components authored on templates whose creation step does nothing
// at run time (the shaders they stood for are resolved by name when materials load).
#pragma once

#include <memory>

#include "platform/engine/CloneRemap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"

namespace vantrel::util {

/// @brief Marks a UI particle effect; `ps` is kept for the template and unused at run time.
class CUIReloadingShader : public engine::CloneableComponent<CUIReloadingShader> {
  public:
    std::shared_ptr<engine::ParticleSystem> ps;

  protected:
    void RemapReferences(const engine::CloneMap& map) override { ps = engine::Remapped(map, ps); }
};

/// @brief Marks an object whose materials' shaders are reloaded by name.
class ReloadingShader : public engine::CloneableComponent<ReloadingShader> {};

}  // namespace vantrel::util
