// Log texts shared by the pools.
#include "core/PoolLog.h"

#include "platform/engine/Log.h"

namespace vantrel {

void LogRepeatRecycle() {
    engine::Log::Error("recycle obj is null or repeat recycle");
}

}  // namespace vantrel
