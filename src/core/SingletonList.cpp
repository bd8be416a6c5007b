// The singletons made so far in the process.
#include "core/SingletonList.h"

#include <mutex>
#include <vector>

namespace vantrel::core {
namespace {

std::mutex& ListLock() {
    static std::mutex lock;
    return lock;
}

std::vector<void (*)()>& Made() {
    static std::vector<void (*)()> made;
    return made;
}

}  // namespace

void NoteSingleton(void (*dispose)()) {
    const std::lock_guard<std::mutex> guard(ListLock());
    Made().push_back(dispose);
}

void DisposeSingletons() {
    std::vector<void (*)()> made;
    {
        const std::lock_guard<std::mutex> guard(ListLock());
        made.swap(Made());
    }
    // Outside the lock: a Dispose is free to make (and note) another instance.
    for (void (*dispose)() : made) {
        dispose();
    }
}

}  // namespace vantrel::core
