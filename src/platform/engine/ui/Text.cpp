// Text: state changes that need a rebuild.
#include "platform/engine/ui/Text.h"

namespace vantrel::ui {

void Text::SetText(std::string text) {
    if (text_ == text) {
        return;
    }
    text_ = std::move(text);
    SetVerticesDirty();
}

void Text::SetFontSize(int size) {
    if (fontSize_ == size) {
        return;
    }
    fontSize_ = size;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment_ == alignment) {
        return;
    }
    alignment_ = alignment;
    SetVerticesDirty();
}

}  // namespace vantrel::ui
