// Log texts shared by the pools.
#pragma once

namespace vantrel::core {

/// @brief Logs the error of a recycle of nothing or of an object already cached.
void LogRepeatRecycle();

}  // namespace vantrel::core
