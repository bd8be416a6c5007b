// Internal to the engine: runs one component step, and writes an exception that escapes it to
// the error log instead of letting it end the frame.
#pragma once

#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace vantrel::engine::detail {

/// @brief Runs `step`; an escaping exception is logged as "[error] <what()>". Returns false
/// when the step failed.
template <class F>
bool Guarded(F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("unknown exception in a component step");
    }
    return false;
}

}  // namespace vantrel::engine::detail
