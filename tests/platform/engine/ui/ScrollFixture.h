// Test fixture for what scrolls: the UI fixture with a vertical scroll view, its content and one
// entry in it.
#pragma once

#include <memory>

#include "UiFixture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/ScrollView.h"

namespace vantrel::engine::ui::testing {

/// @brief A 100 x 50 view (an image, a mask, a scroll view that scrolls vertically only) over a
/// 100 x 250 content, top edges aligned, and an entry with an image that fills the view at the
/// top of the content. No frame has run yet.
class ScrollFixture : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        viewObject = Rect("view", 0, 0, 100, 50);
        viewObject->AddComponent<Image>();
        viewObject->AddComponent<RectMask>();
        view = viewObject->AddComponent<ScrollView>();
        content = Rect("content", 0, 0, 100, 250, viewObject.get());
        content->rectTransform()->SetPivot({0, 1});
        content->rectTransform()->SetAnchoredPosition({0, 50});
        contentRect = std::static_pointer_cast<engine::RectTransform>(
            content->transform().shared_from_this());
        view->SetContent(contentRect);
        view->SetHorizontal(false);
        entry = Rect("entry", 0, 200, 100, 50, content.get());
        entryImage = entry->AddComponent<Image>();
    }
    /// @brief The content's vertical place.
    float Y() const { return contentRect->anchoredPosition().y; }

    std::shared_ptr<engine::SceneObject> viewObject;
    std::shared_ptr<ScrollView> view;
    std::shared_ptr<engine::SceneObject> content;
    std::shared_ptr<engine::RectTransform> contentRect;
    std::shared_ptr<engine::SceneObject> entry;
    std::shared_ptr<Image> entryImage;
};

}  // namespace vantrel::engine::ui::testing
