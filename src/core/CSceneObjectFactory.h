// The factory of scene-object pools: clones of one template object.
#pragma once

#include <memory>

#include "core/IObjectFactory.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::core {

/// @brief A shared handle to a scene object.
using SceneObjectPtr = std::shared_ptr<engine::SceneObject>;

/// @brief Makes clones of `mTemplate` at the scene root, with the template's active state.
class CSceneObjectFactory final : public IObjectFactory<SceneObjectPtr> {
  public:
    explicit CSceneObjectFactory(SceneObjectPtr obj) : mTemplate(std::move(obj)) {}

    /// @brief A new clone of the template; null once the template was destroyed.
    SceneObjectPtr Create() override;

  private:
    SceneObjectPtr mTemplate;
};

}  // namespace vantrel::core
