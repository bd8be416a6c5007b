// Graphics: the UI components that draw something (texts, images). They carry a colour and
// whether they take pointer hits; changing what they show marks them for the UI rebuild pass.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vantrel::ui {

/// @brief Base of the UI components that draw.
class Graphic : public engine::Component {
  public:
    engine::Color color() const { return color_; }
    void SetColor(engine::Color color);
    /// @brief True when pointer events may hit this graphic (on by default).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    /// @brief Number of rebuilds run so far (the mesh is rebuilt once per change and frame).
    int rebuildCount() const { return rebuildCount_; }

    /// @brief Asks for a rebuild in this frame's UI rebuild pass.
    void SetVerticesDirty();
    void Rebuild() override { ++rebuildCount_; }

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

  private:
    engine::Color color_ = engine::Color::White();
    bool raycastTarget_ = true;
    int rebuildCount_ = 0;
};

}  // namespace vantrel::ui
