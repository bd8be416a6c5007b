// An action that runs one callback and finishes at once.
#pragma once

#include <functional>

#include "anim/CPooledAction.h"
#include "anim/IAction.h"

namespace vantrel::anim {

/// @brief Invokes `mEvent` on every step and finishes on it.
class CEventAction : public CPooledAction<CEventAction>, public IAction {
  public:
    /// @brief A callback without arguments or result.
    using Callback = std::function<void()>;

    CEventAction() = default;

    /// @brief An event action from the pool that runs `ac`.
    static CEventAction* Allocate(Callback ac);

    void OnRecycle() override;
    bool OnExecute(float t) override;
    /// @brief Nothing to do: the callback runs again on the next step.
    void Reset() override {}
    void Dispose() override;

  private:
    Callback mEvent;
};

}  // namespace vantrel::anim
