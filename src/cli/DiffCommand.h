// `vantrel diff EXPECTED ACTUAL [--tolerance N] [--output DIR]`: compares two PNG frames, or
// the like-named PNGs of two folders of frames, writes a diff image of each that differs and a
// short report naming them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief Runs the command; returns the exit status (0 no difference, 1 a difference, 2 a
/// usage error or an unreadable image).
int DiffCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vantrel::cli
