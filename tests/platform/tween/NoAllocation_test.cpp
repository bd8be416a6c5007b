// Once the pool is warm, running tweens (and starting, completing and killing them) allocates
// nothing: heap allocations are counted by the program's replacement of the global operator
// new (support/CountedAllocations).
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Shake.h"
#include "platform/tween/Shortcuts.h"
#include "support/CountedAllocations.h"

namespace vantrel::tween {
namespace {

class TweenAllocationTest : public testing::TweenTest {};

TEST_F(TweenAllocationTest, AWarmPoolAllocatesNothingPerFrame) {
    auto object = engine::SceneObject::CreateUI("target");
    auto image = object->AddComponent<engine::ui::Image>();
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
    vantrel::test::CountAllocations(true);
    frames(64);  // warm-up: the pool and the engine's own buffers reach their size
    ASSERT_GT(vantrel::test::AllocationCount(), 0) << "the counter sees the pool fill up";
    const int before = completions;
    vantrel::test::ResetAllocationCount();
    frames(1000);
    vantrel::test::CountAllocations(false);

    EXPECT_EQ(vantrel::test::AllocationCount(), 0);
    EXPECT_EQ(completions - before, 250 * 2) << "the tweens really ran";
}

}  // namespace
}  // namespace vantrel::tween
