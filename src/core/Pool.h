// A pool whose whole behaviour comes from four callbacks of its owner; fetch hands out the free
// objects in the order they were made. Objects are looked up by hash, so making n objects
// costs n steps.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantrel::core {

/// @brief Callback pool of objects of type T (a hashable pointer or handle that tests as null
/// when absent).
template <class T>
class Pool {
  public:
    using CreateObjectDelegate = std::function<T()>;
    using DestroyObjectDelegate = std::function<void(T)>;
    using LoadObjectDelegate = std::function<void(T)>;
    using UnloadObjectDelegate = std::function<void(T)>;

    /// @brief A pool that holds nothing yet; `create` will make max(0, initSize) objects.
    explicit Pool(int initSize = 5, CreateObjectDelegate createObjectDelegate = {},
                  DestroyObjectDelegate destroyObjectDelegate = {},
                  LoadObjectDelegate loadObjectDelegate = {},
                  UnloadObjectDelegate unloadObjectDelegate = {})
        : size(std::max(0, initSize)),
          onCreateObject(std::move(createObjectDelegate)),
          onDestroyObject(std::move(destroyObjectDelegate)),
          onLoadObject(std::move(loadObjectDelegate)),
          onUnloadObject(std::move(unloadObjectDelegate)) {}
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// @brief Makes `size` more objects and records them as free. Throws std::invalid_argument
    /// when the create callback gives a null object or one already recorded.
    void create() {
        for (int i = 0; i < size; ++i) {
            T obj = createObject();
            if (IsNull(obj) || places.contains(obj)) {
                throw std::invalid_argument("Pool: create gave a null or repeated object");
            }
            places.emplace(obj, pool.size());
            pool.push_back(Entry{std::move(obj), false});
        }
    }

    /// @brief Hands out the first free object in creation order, or a new unrecorded one.
    T fetch() {
        auto free = std::find_if(pool.begin(), pool.end(), [](const Entry& e) { return !e.used; });
        T obj;
        if (free != pool.end()) {
            free->used = true;
            obj = free->object;
        } else {
            obj = createObject();
        }
        loadObject(obj);
        return obj;
    }

    /// @brief Takes `t` back: unload it, then free it, or destroy it when it was not recorded.
    void drop(T t) {
        unloadObject(t);
        if (const auto place = places.find(t); place != places.end()) {
            pool[place->second].used = false;
        } else {
            destroyObject(std::move(t));
        }
    }

    /// @brief Destroys every recorded object, free or handed out, and forgets them all.
    void destroy() {
        // Moved out first so that a destroy callback may use the pool again.
        std::vector<Entry> recorded = std::move(pool);
        pool.clear();
        places.clear();
        for (Entry& e : recorded) {
            destroyObject(std::move(e.object));
        }
    }

  protected:
    virtual T createObject() { return onCreateObject ? onCreateObject() : T{}; }
    virtual void destroyObject(T t) {
        if (onDestroyObject) {
            onDestroyObject(std::move(t));
        }
    }
    virtual void loadObject(T t) {
        if (onLoadObject) {
            onLoadObject(std::move(t));
        }
    }
    virtual void unloadObject(T t) {
        if (onUnloadObject) {
            onUnloadObject(std::move(t));
        }
    }

  private:
    struct Entry {
        T object;
        bool used;  // true while handed out
    };

    static bool IsNull(const T& obj) {
        if constexpr (std::is_constructible_v<bool, const T&>) {
            return !static_cast<bool>(obj);
        } else {
            return false;
        }
    }

    int size;
    std::vector<Entry> pool;  // insertion order is the order fetch hands objects out
    std::unordered_map<T, std::size_t> places;  // each recorded object's entry in `pool`
    CreateObjectDelegate onCreateObject;
    DestroyObjectDelegate onDestroyObject;
    LoadObjectDelegate onLoadObject;
    UnloadObjectDelegate onUnloadObject;
};

}  // namespace vantrel::core
