// The exception that carries a script error to the host: the message and the script's
// traceback, as the VM reported them.
#pragma once

#include <stdexcept>
#include <string>

namespace vantrel::lua {

/// @brief A script error raised in a call from the host into the scripts.
class ScriptError : public std::runtime_error {
  public:
    /// @brief `text` is the error message followed by the script's traceback.
    explicit ScriptError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace vantrel::lua
