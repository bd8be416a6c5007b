// Log texts shared by the pools.
#include "core/PoolLog.h"

#include "platform/engine/Log.h"

namespace vantrel::core {

void LogRepeatRecycle() {
    engine::Log::Error("recycle obj is null or repeat recycle");
}

}  // namespace vantrel::core
