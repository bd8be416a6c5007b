// Input caret: one quad per rectangle of the field's caret or selection.
#include "platform/engine/ui/InputCaret.h"

#include <array>

#include "platform/engine/ui/InputField.h"

namespace vantrel::engine::ui {

void InputCaret::OnPopulateMesh(VertexHelper& vh) {
    const std::shared_ptr<InputField> field = field_.lock();
    if (field == nullptr || field->destroyed() || !field->isFocused()) {
        return;
    }
    // The caret follows the text's layout: when the text is still to be rebuilt in this pass,
    // come back once it is.
    if (const auto& text = field->textComponent(); text != nullptr && text->rebuildPending()) {
        SetVerticesDirty();
    }
    const bool selection = field->selectionAnchorPosition() != field->selectionFocusPosition();
    if (!selection && !field->caretVisible()) {
        return;
    }
    engine::Color c = selection ? field->selectionColor() : field->caretColor();
    c.a *= color().a;
    const engine::Color32 c32 = engine::Color32::From(c);
    for (const engine::Rect& r : field->CaretRects()) {
        std::array<UIVertex, 4> quad;
        const std::array<engine::Vector2, 4> corners = {engine::Vector2{r.xMin(), r.yMin()},
                                                        {r.xMin(), r.yMax()},
                                                        {r.xMax(), r.yMax()},
                                                        {r.xMax(), r.yMin()}};
        for (std::size_t i = 0; i < 4; ++i) {
            quad[i].position = engine::Vector3(corners[i]);
            quad[i].color = c32;
        }
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace vantrel::engine::ui
