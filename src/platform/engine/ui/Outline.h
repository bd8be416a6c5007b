// Outline: four shadows, one towards each diagonal, that together ring the graphic.
#pragma once

#include "platform/engine/ui/Shadow.h"

namespace vantrel::engine::ui {

/// @brief An outline effect.
class Outline : public engine::CloneableComponent<Outline, Shadow> {
  protected:
    std::vector<engine::Vector2> Offsets() const override {
        const engine::Vector2 d = effectDistance();
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

}  // namespace vantrel::engine::ui
