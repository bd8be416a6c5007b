// Test helpers: the error text of a chunk, and a table of chunks with the errors they raise.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lua/LuaState.h"

namespace vantrel::lua::testing {

/// The error (message and traceback) that running `code` raises, "" when it runs.
inline std::string ErrorOf(LuaState& state, const std::string& code) {
    try {
        state.DoString(code);
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "";
}

/// A chunk and a part of the error it must raise.
struct ErrorCase {
    const char* code;
    const char* message;
};

/// Runs every case and expects its error to contain its message.
inline void ExpectErrors(LuaState& state, const std::vector<ErrorCase>& cases) {
    for (const ErrorCase& c : cases) {
        const std::string error = ErrorOf(state, c.code);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.code << "\n  got: " << error;
    }
}

}  // namespace vantrel::lua::testing
