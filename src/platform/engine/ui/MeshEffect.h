// Mesh effects: components that change the mesh of the graphic on their object after it was
// filled (shadows, outlines, and host effects such as gradients). Enabling, disabling,
// removing an effect or changing one of its settings rebuilds that graphic once.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ui/VertexHelper.h"

namespace vantrel::engine::ui {

class Graphic;

/// @brief Base of the mesh effect components.
class MeshEffect : public engine::Component, public IMeshModifier {
  public:
    /// @brief The graphic on the same object, or null.
    std::shared_ptr<Graphic> graphic() const;

  protected:
    MeshEffect() = default;
    MeshEffect(const MeshEffect&) = default;

    /// @brief Asks the graphic on the same object for a rebuild.
    void SetGraphicDirty() const;
    /// @brief Sets `field` and rebuilds the graphic when the value differs.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) {
            return;
        }
        field = value;
        SetGraphicDirty();
    }

    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace vantrel::engine::ui
