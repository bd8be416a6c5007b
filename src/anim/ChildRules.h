// Which children the containers accept.
#pragma once

#include <string_view>

#include "anim/IAction.h"

namespace vantrel::anim {

/// @brief True when a repeat-like container may wrap `action`: present, and neither a repeat nor
/// a repeat-forever container (subclasses included). Logs `foreverText` or `repeatText` for those.
bool AcceptsRepeatChild(IAction* action, std::string_view foreverText, std::string_view repeatText);

/// @brief True when a sequence or spawn may take `action`: present and not a repeat-forever
/// container (subclasses included). Logs `foreverText` for one.
bool AcceptsListChild(IAction* action, std::string_view foreverText);

}  // namespace vantrel::anim
