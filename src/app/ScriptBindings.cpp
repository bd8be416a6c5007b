// What the scripts see of the host: every folder's registration and the per-frame loop object.
#include "app/ScriptBindings.h"

#include <string>

#include "anim/AnimBindings.h"
#include "app/AppBindings.h"
#include "net/NetBindings.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/FrameLoop.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/UiBindings.h"
#include "sdk/SdkBindings.h"
#include "update/UpdateBindings.h"
#include "util/UtilBindings.h"

namespace vantrel {

// Fills a script state with the host's classes by calling one registration function per area,
// engine and UI types first. It belongs before the first script that uses those classes, while
// EnsureFrameLoopObject separately supplies the object that ties the state to the frame loop.
void RegisterAllBindings(lua::LuaState& state) {
    lua::RegisterEngineBindings(state);
    lua::RegisterUiBindings(state);
    RegisterAppBindings(state);
    RegisterUtilBindings(state);
    RegisterNetBindings(state);
    RegisterUpdateBindings(state);
    RegisterSdkBindings(state);
    RegisterAnimBindings(state);
}

void EnsureFrameLoopObject(lua::LuaState& state) {
    // The name is the only test, so an existing object is kept even if it was created for another
    // state.
    if (engine::SceneObject::FindByNameIncludingInactive(lua::kFrameLoopObjectName)) {
        return;
    }
    auto loop = engine::SceneObject::Create(std::string(lua::kFrameLoopObjectName));
    loop->AddComponent<lua::FrameLoop>(state);
    loop->DontDestroyOnLoad();
}

}  // namespace vantrel
