// The exception that carries a script error to the host: the message and the script's
// traceback, as the VM reported them; and the one observer that hears of every such error as
// it is raised (the runner's strict mode ends the run at the first).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace vantrel::lua {

/// @brief A script error raised in a call from the host into the scripts.
class ScriptError : public std::runtime_error {
  public:
    /// @brief `text` is the error message followed by the script's traceback. Tells the
    /// observer, if one is set.
    explicit ScriptError(const std::string& text);
};

/// @brief Receives the text of every script error raised to the host, whether or not the host
/// goes on after it (main thread only).
using ScriptErrorObserver = std::function<void(const std::string& text)>;

/// @brief Sets the observer (an empty function: none).
void SetScriptErrorObserver(ScriptErrorObserver observer);

}  // namespace vantrel::lua
