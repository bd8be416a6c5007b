// The singletons made so far in the process, so that an owner of the whole host can forget them
// all at once as it goes (the next host then makes its own).
#pragma once

namespace vantrel::core {

/// @brief Notes a `dispose` function of a singleton class that has just made its instance.
/// Any thread.
void NoteSingleton(void (*dispose)());

/// @brief Runs Dispose of every singleton class whose instance was made since the last call.
/// Any thread.
void DisposeSingletons();

}  // namespace vantrel::core
