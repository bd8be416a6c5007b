// The one error of a command line that the runner's commands refuse (exit status 2).
#pragma once

#include <stdexcept>

namespace vantrel::cli {

/// @brief A command line or an input file that a command refuses; the message says why.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vantrel::cli
