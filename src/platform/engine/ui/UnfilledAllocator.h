// Storage for meshes rebuilt every frame: growing a vector leaves its new elements unfilled,
// because the builder writes each of them right after (a particle system's thousands of quads).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace vantrel::engine::ui {

/// @brief The standard allocator, except that a new element made without arguments (resize,
/// a sized constructor) keeps whatever bytes its storage held. Only for plain values: they
/// need no constructor to be valid, and nothing runs when they go.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "only plain values may be left unfilled");

    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };

    UnfilledAllocator() = default;
    template <class U>
    explicit UnfilledAllocator(const UnfilledAllocator<U>& /*other*/) noexcept {}

    template <class U>
    void construct(U* /*p*/) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        std::construct_at(p, std::forward<Args>(args)...);
    }
};

template <class T, class U>
constexpr bool operator==(const UnfilledAllocator<T>& /*a*/,
                          const UnfilledAllocator<U>& /*b*/) noexcept {
    return true;
}

}  // namespace vantrel::engine::ui
