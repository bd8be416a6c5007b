// Walks a command line whose options may take the argument after them as their value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/UsageError.h"

namespace vantrel::cli {

/// @brief The arguments one at a time; an option that takes a value takes the next one.
class ArgReader {
  public:
    explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}

    /// @brief Moves to the next argument; false past the last.
    bool Next() { return ++next_ <= args_.size(); }
    /// @brief The argument moved to.
    const std::string& arg() const { return args_[next_ - 1]; }
    /// @brief The value of the current option (the argument after it, which it consumes).
    /// @throws UsageError "option X: missing value" at the end of the line.
    const std::string& Value() {
        if (next_ >= args_.size()) {
            throw UsageError("option " + arg() + ": missing value");
        }
        return args_[next_++];
    }

  private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
};

}  // namespace vantrel::cli
