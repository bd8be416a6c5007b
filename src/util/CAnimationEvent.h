// Restarts an object's effect from an animation event: the animation calls
// AnimationEventCallBack("eff") and the child "eff" is switched off and on again, which starts
// its effects from the beginning.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::util {

/// @brief Restarts the child "eff" when an animation event asks for it.
class CAnimationEvent : public engine::CloneableComponent<CAnimationEvent> {
  public:
    /// @brief With "eff" and the child found at start: deactivates and reactivates it.
    void AnimationEventCallBack(std::string_view str);

    /// @brief The effect object (the child "eff" once started), or null.
    std::shared_ptr<engine::SceneObject> effect() const { return obj.lock(); }
    /// @brief Restarts `effect` from now on (until the next start).
    void SetEffect(const std::shared_ptr<engine::SceneObject>& effect) { obj = effect; }

    void Start() override;
    bool ReceiveMessage(std::string_view method, std::string_view arg) override;

  private:
    std::weak_ptr<engine::SceneObject> obj;
};

}  // namespace vantrel::util
