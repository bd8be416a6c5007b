// The canvas walk: draw order, screen positions, canvas order, group alpha, mask clipping and
// culling.
#include "platform/engine/ui/DrawList.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"

namespace vantrel::engine::ui::testing {
namespace {

using engine::Vector2;

// Tests build a small tree of boxes, call Draw and check the collected items by position, colour
// and clip. Draw can be called again after a change, as the group alpha test does.
class DrawListTest : public UiTest {
  protected:
    std::shared_ptr<Image> Box(const std::string& name, float x, float y, float w, float h,
                               engine::SceneObject* parent = nullptr) {
        return Rect(name, x, y, w, h, parent)->AddComponent<Image>();
    }
    const DrawList& Draw() {
        // The frame has to come before Collect, so that the list is gathered from a tree the
        // engine has already updated.
        Frames(1);
        list.Collect();
        return list;
    }
    // The first vertex of a box is its lower left corner, which is enough to tell the boxes apart
    // when each has its own position.
    static Vector2 LowerLeft(const DrawItem& item) { return item.vertices[0].position.xy(); }

    DrawList list;
};

TEST_F(DrawListTest, ItemsFollowHierarchyOrderInScreenPixels) {
    auto back = Box("back", 10, 10, 50, 50);
    Box("front", 5, 5, 10, 10, &back->sceneObject());
    Box("last", 100, 0, 10, 10);
    auto hidden = Box("hidden", 0, 0, 10, 10);
    hidden->sceneObject().SetActive(false);
    const auto items = Draw().items();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(LowerLeft(items[0]), Vector2(10, 10));
    // A child's position adds to its parent's: 10 + 5 = 15 on both axes. The parent is drawn
    // before its child, and the child before the parent's next sibling.
    EXPECT_EQ(LowerLeft(items[1]), Vector2(15, 15));
    EXPECT_EQ(LowerLeft(items[2]), Vector2(100, 0));
    EXPECT_EQ(items[0].indices.size(), 6U);
    EXPECT_EQ(items[0].texture, nullptr);
}

TEST_F(DrawListTest, CanvasesDrawBySortingOrder) {
    auto overlay = engine::SceneObject::CreateUI("Overlay");
    // A negative order puts this canvas before the fixture's own, although it was created later.
    overlay->AddComponent<Canvas>()->SetSortingOrder(-1);
    Box("onOverlay", 1, 1, 1, 1, overlay.get());
    Box("onMain", 2, 2, 1, 1);
    const auto items = Draw().items();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(LowerLeft(items[0]), Vector2(1, 1));
}

TEST_F(DrawListTest, GroupAlphaMultipliesUnlessAGroupIgnoresItsParents) {
    auto outer = Box("outer", 0, 0, 100, 100);
    outer->SetColor({1, 1, 1, 0.5f});
    outer->sceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto inner = Box("inner", 0, 0, 10, 10, &outer->sceneObject());
    auto own = Box("own", 0, 0, 10, 10, &outer->sceneObject());
    auto ownGroup = own->sceneObject().AddComponent<CanvasGroup>();
    // This group sets no alpha of its own and cuts itself off from the outer one, so its box stays
    // fully opaque.
    ownGroup->SetIgnoreParentGroups(true);
    const auto items = Draw().items();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].vertices[0].color.a, 64);  // 128 * 0.5
    // 255 * 0.5 is 127.5 and is cut to 127 here. The outer image's own 0.5 became 128 before the
    // group was applied.
    EXPECT_EQ(items[1].vertices[0].color.a, 127);
    EXPECT_EQ(items[2].vertices[0].color.a, 255);

    outer->sceneObject().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    // The outer box and the inner one disappear. The box that ignores its parents is the one left.
    EXPECT_EQ(Draw().items().size(), 1U) << "a transparent group draws nothing";
    EXPECT_EQ(inner->rebuildCount(), 1) << "alpha is applied while drawing, not rebuilt";
}

// The view covers 10 to 60 on both axes, and the inner mask, placed at 20 inside it, covers 30 to
// 80. The inner object has no image and so gives no item; the three expected are the view, the
// deep box and the unmasked one.
TEST_F(DrawListTest, MasksClipTheirDescendantsAndCullWhatLiesOutside) {
    auto view = Rect("view", 10, 10, 50, 50);
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    auto inner = Rect("inner", 20, 20, 50, 50, view.get());
    inner->AddComponent<RectMask>();
    Box("deep", 0, 0, 100, 100, inner.get());
    // Starts at x = 10 + 60 = 70, beyond the view's right edge at 60, so it is left out
    // altogether. The unmasked box has the same place and is still drawn.
    Box("outside", 60, 0, 10, 10, view.get());
    Box("unmasked", 60, 0, 10, 10, view.get())->SetMaskable(false);
    const auto items = Draw().items();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_FALSE(items[0].clip.has_value()) << "a mask does not clip its own object";
    ASSERT_TRUE(items[1].clip.has_value());
    // Both masks share 30 to 60 on each axis, which is a position of 30 and a size of 30.
    EXPECT_EQ(*items[1].clip, (engine::Rect{30, 30, 30, 30}));  // overlap of both masks
    EXPECT_FALSE(items[2].clip.has_value());
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
