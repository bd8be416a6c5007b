// The lazy, process-wide instance of a singleton class, safe to reach from any thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "core/CSingletonCreator.h"
#include "core/ISingleton.h"
#include "core/SingletonList.h"

namespace vantrel::core {

/// @brief Holds the one instance of T, made on first use under a lock of its own per type.
///
/// Reading an existing instance takes no lock. Dispose only forgets the instance: the old object
/// stays valid for whoever still holds it (nothing is called on it) and is kept until the process
/// ends, so a reference taken before Dispose never dangles.
template <SingletonType T>
class CSingletonProperty {
  public:
    CSingletonProperty() = delete;

    /// @brief The one T, created on first use.
    static T& Instance() {
        if (Holder* held = mInstance.load(std::memory_order_acquire)) {
            return *held->object;
        }
        std::lock_guard<std::mutex> guard(mLock);
        Holder* held = mInstance.load(std::memory_order_acquire);
        if (held == nullptr) {
            auto fresh = std::make_unique<Holder>();
            fresh->object = CSingletonCreator::Create<T>();
            held = fresh.release();
            mInstance.store(held, std::memory_order_release);
            NoteSingleton(&Dispose);
        }
        return *held->object;
    }

    /// @brief Forgets the instance; the next Instance makes a new one.
    static void Dispose() {
        Holder* old = mInstance.exchange(nullptr, std::memory_order_acq_rel);
        if (old == nullptr) {
            return;
        }
        // Lock-free push onto the list of retired instances (never popped).
        old->next = mRetired.load(std::memory_order_relaxed);
        while (!mRetired.compare_exchange_weak(old->next, old, std::memory_order_release,
                                               std::memory_order_relaxed)) {
        }
    }

  private:
    struct Holder {
        std::unique_ptr<T> object;
        Holder* next = nullptr;
    };

    static inline std::atomic<Holder*> mInstance{nullptr};
    static inline std::atomic<Holder*> mRetired{nullptr};
    static inline std::mutex mLock;
};

}  // namespace vantrel::core
