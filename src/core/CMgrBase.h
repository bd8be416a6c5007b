// The base of manager components: each lives on its own scene object under the persistent
// root object "MgrRoot".
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::core {

/// @brief A manager component whose scene object hangs under "MgrRoot".
class CMgrBase : public engine::Component {
  protected:
    /// @brief Makes a scene object `name` under "MgrRoot" (made first when absent) and adds a
    /// new T to it.
    template <class T>
    static std::shared_ptr<T> CreateNode(std::string name) {
        std::shared_ptr<engine::SceneObject> node =
            engine::SceneObject::Create(std::move(name), Root().get());
        return node->AddComponent<T>();
    }

  private:
    /// @brief The root "MgrRoot", made again (surviving scene changes) when absent or destroyed.
    static std::shared_ptr<engine::SceneObject> Root();

    static inline std::weak_ptr<engine::SceneObject> mRoot;
};

}  // namespace vantrel::core
