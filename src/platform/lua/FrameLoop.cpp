// The per-frame loop component and the scripts' `FrameLoop` table.
#include "platform/lua/FrameLoop.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaInternal.h"

namespace vantrel::lua {

namespace {

// Scripts put functions on per-event lists kept in the Lua state's core, and the component calls
// them: the update list from Update, the lateUpdate list from a FrameEnd hook that exists only
// between OnEnable and OnDisable. The script functions and Dispatch both reach a list through
// Subscribers, so they share the storage and the accepted names. Dispatch calls from a copy and
// drops released functions from the shared list.
constexpr std::string_view kEvents[] = {"update", "lateUpdate"};

// The name is checked before the lookup because operator[] creates a missing list: a misspelled
// event throws instead of leaving an entry that is never dispatched.
std::vector<LuaFunction>& Subscribers(lua_State* L, std::string_view event) {
    detail::StateCore* core = detail::CoreOf(L);
    if (std::find(std::begin(kEvents), std::end(kEvents), event) == std::end(kEvents)) {
        throw std::invalid_argument("unknown event '" + std::string(event) +
                                    "' (update, lateUpdate)");
    }
    return core->loopEvents[std::string(event)];
}

}  // namespace

void OpenFrameLoop(LuaState& state) {
    lua_State* L = state.raw();
    lua_newtable(L);
    // The name must be set before PushFunction, which takes over the function object.
    auto add = [L](const char* name, std::unique_ptr<detail::BoundBase> fn) {
        fn->name = std::string("FrameLoop.") + name;
        detail::PushFunction(L, std::move(fn));
        lua_setfield(L, -2, name);
    };
    add("Add", detail::Bind([L](std::string_view event, LuaFunction fn, LuaTable owner) {
            if (!fn) {
                throw std::invalid_argument("function expected");
            }
            Subscribers(L, event).emplace_back(std::move(fn), std::move(owner));
        }));
    add("Remove", detail::Bind([L](std::string_view event, const LuaFunction& fn) {
            auto& list = Subscribers(L, event);
            const auto it = std::find(list.begin(), list.end(), fn);
            // Removing a function that is not subscribed does nothing.
            if (it != list.end()) {
                list.erase(it);
            }
        }));
    lua_setglobal(L, "FrameLoop");
}

FrameLoop::FrameLoop(LuaState& state) : state_(state) {}

void FrameLoop::OnEnable() {
    // The frame's last step, after the routines waiting for the end of the frame.
    lateHook_ = engine::Engine::Instance().AddHook(engine::FramePhase::FrameEnd,
                                                   [this] { Dispatch("lateUpdate"); });
}

// The hook captures this, so it must be gone before the component is.
void FrameLoop::OnDisable() {
    engine::Engine::Instance().RemoveHook(lateHook_);
    lateHook_ = 0;
}

void FrameLoop::Update() {
    Dispatch("update");
}

void FrameLoop::Dispatch(std::string_view event) {
    auto& list = Subscribers(state_.raw(), event);
    // Changes made by the subscribers apply from the next event on.
    const std::vector<LuaFunction> snapshot = list;
    const float dt = engine::Time::deltaTime();
    const float udt = engine::Time::unscaledDeltaTime();
    for (const LuaFunction& fn : snapshot) {
        // Checked just before the call, so a function released by an earlier subscriber is skipped
        // too. The erase touches the shared list, not the snapshot being iterated.
        if (!fn.present()) {
            list.erase(std::remove(list.begin(), list.end(), fn), list.end());
            continue;
        }
        try {
            fn.Call(dt, udt);
        } catch (const ScriptError& e) {
            engine::Log::Error(e.what());
        }
    }
}

}  // namespace vantrel::lua
