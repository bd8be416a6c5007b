// The interface that marks the actions the scheduler may run at top level.
#pragma once

#include "anim/IAction.h"

namespace vantrel::anim {

/// @brief An action that the scheduler may run at top level: a container of other actions.
class IActionContainer : public IAction {};

}  // namespace vantrel::anim
