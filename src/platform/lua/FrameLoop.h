// The per-frame loop component: the scripts subscribe functions to its per-frame events
// through the global table `FrameLoop`:
//
//     FrameLoop.Add("update", fn [, owner])      -- every frame, in the per-frame step
//     FrameLoop.Add("lateUpdate", fn [, owner])  -- every frame, at the end of the frame
//     FrameLoop.Remove("update", fn)
//
// Each subscriber is called as fn([owner,] deltaTime, unscaledDeltaTime), in the order of
// subscription. Subscribing or removing during an event takes effect from the next event.
// A subscriber that raises an error is logged with its traceback and stays subscribed; the
// other subscribers still run. Released functions (vantrel.release) are dropped.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/lua/LuaState.h"

namespace vantrel::lua {

/// @brief Name of the scene object that carries the loop component.
inline constexpr std::string_view kFrameLoopObjectName = "LuaFrameLoop";

/// @brief Drives the scripts' per-frame events of one Lua state; also installs `FrameLoop`.
class FrameLoop : public engine::Component {
  public:
    explicit FrameLoop(LuaState& state);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// @brief Runs the subscribers of `event` ("update" or "lateUpdate") once.
    void Dispatch(std::string_view event);

  private:
    LuaState& state_;
    int lateHook_ = 0;
};

/// @brief Installs the global table `FrameLoop` in `state` (LuaState does it at start-up).
void OpenFrameLoop(LuaState& state);

}  // namespace vantrel::lua
