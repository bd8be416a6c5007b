// Once the pool is warm, running tweens (and starting, completing and killing them) allocates
// nothing: heap allocations are counted by replacing the global operator new in this program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "TweenFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Shake.h"
#include "platform/tween/Shortcuts.h"

namespace {

// Counted only while `gCounting` is set (main thread only in this test).
bool gCounting = false;
long gAllocations = 0;

void* CountedAlloc(std::size_t size) {
    if (gCounting) {
        ++gAllocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
// The standard library's temporary buffers take these; all forms must pair with the deletes
// below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace vantrel::tween {
namespace {

class TweenAllocationTest : public testing::TweenTest {};

TEST_F(TweenAllocationTest, AWarmPoolAllocatesNothingPerFrame) {
    auto object = engine::SceneObject::CreateUI("target");
    auto image = object->AddComponent<ui::Image>();
    float values[64] = {};
    int completions = 0;
    // Every 4th frame: float tweens, a sequence with a callback, shortcut and shake tweens;
    // each ends within 4 frames, so the slots they free serve the next round.
    auto round = [&] {
        for (float& v : values) {
            manager.Start(&v, v + 1.0f, 0.3f).SetEase(Ease::OutQuad);
        }
        manager.Sequence()
            .Append(manager.Start(&values[0], 5.0f, 0.1f))
            .AppendInterval(0.1f)
            .AppendCallback([&completions] { ++completions; });
        MoveTo(object->transform(), {1, 2, 3}, 0.2f).SetLoops(2, LoopType::Yoyo);
        AlphaTo(*image, 0.5f, 0.3f).OnComplete([&completions] { ++completions; });
        ShakeOf(object->transform(), ShakeTarget::LocalPosition, 0.3f, {1, 1, 1});
        manager.Start(&values[1], 9.0f, 1.0f).Kill();
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            if (i % 4 == 0) {
                round();
            }
            Frames(1);
        }
    };
    gCounting = true;
    frames(64);  // warm-up: the pool and the engine's own buffers reach their size
    ASSERT_GT(gAllocations, 0) << "the counter sees the pool fill up";
    const int before = completions;
    gAllocations = 0;
    frames(1000);
    gCounting = false;

    EXPECT_EQ(gAllocations, 0);
    EXPECT_EQ(completions - before, 250 * 2) << "the tweens really ran";
}

}  // namespace
}  // namespace vantrel::tween
