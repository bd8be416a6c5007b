// Shadow: a copy of the graphic's mesh drawn behind it, moved by a distance and tinted by the
// effect colour (whose alpha is multiplied by each vertex's own alpha when asked to).
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/MeshEffect.h"

namespace vantrel::engine::ui {

/// @brief A drop shadow effect.
class Shadow : public engine::CloneableComponent<Shadow, MeshEffect> {
  public:
    engine::Color effectColor() const { return effectColor_; }
    void SetEffectColor(engine::Color c) { Change(effectColor_, c); }
    /// @brief Offset of the copy in the rectangle's units (x right, y up).
    engine::Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(engine::Vector2 d) { Change(effectDistance_, d); }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on) { Change(useGraphicAlpha_, on); }

    void ModifyMesh(VertexHelper& vh) override;

  protected:
    /// @brief The offsets of the copies, drawn in this order before the original.
    virtual std::vector<engine::Vector2> Offsets() const { return {effectDistance_}; }

  private:
    engine::Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace vantrel::engine::ui
