// The factory of scene-object pools.
#include "core/CSceneObjectFactory.h"

#include "platform/engine/NullTest.h"

namespace vantrel::core {

SceneObjectPtr CSceneObjectFactory::Create() {
    if (engine::IsNull(mTemplate)) {
        return nullptr;
    }
    return mTemplate->Clone();
}

}  // namespace vantrel::core
