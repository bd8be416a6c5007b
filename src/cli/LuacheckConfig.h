// `vantrel luacheckrc [FILE]`: a configuration for luacheck whose read-only globals are the
// host's script-visible classes with their members, taken from the host's own registration,
// so that luacheck flags a misspelt host member (`CGameUtils.Raycst`) or main-table hook.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief The text of the configuration.
std::string LuacheckConfig();

/// @brief Runs the command: writes FILE (default ".luacheckrc" in the current folder); returns
/// the exit status (0 written, 1 not writable, 2 a usage error).
int LuacheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vantrel::cli
