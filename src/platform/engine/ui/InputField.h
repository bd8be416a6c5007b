// Input field: an editable line (or block) of text shown through a text component. Pressing
// the field focuses it; while focused, the text typed in each frame and the editing keys
// (backspace, return, left, right, home) change it, within the character limit and what the
// content type allows. A caret and the selection are drawn on a graphic of their own just
// under the text. Listeners hear of every change of the text (at most once per frame while
// typing) and of the end of an edit (return in a single-line field, focus lost, or
// DeactivateInputField).
//
// Positions (caret, selection) count characters (code points) of the text. Typed '\b' is a
// backspace and '\n' or '\r' the return key; other control characters are dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiEvent.h"

namespace vantrel::engine::ui {

class InputCaret;

/// @brief Which characters a field accepts and how it shows them.
enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
};

/// @brief What the return key does.
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

/// @brief An input field control.
class InputField : public engine::CloneableComponent<InputField, Selectable> {
  public:
    InputField() = default;
    InputField(const InputField& other);
    ~InputField() override;

    const std::string& text() const { return text_; }
    /// @brief Sets the text, keeping only what the content type, line type and character
    /// limit allow; the listeners hear of a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    /// @brief The text component that shows the text (rich text is turned off on it).
    const std::shared_ptr<Text>& textComponent() const { return textComponent_; }
    void SetTextComponent(std::shared_ptr<Text> text);
    /// @brief A graphic shown only while the text is empty.
    const std::shared_ptr<Graphic>& placeholder() const { return placeholder_; }
    void SetPlaceholder(std::shared_ptr<Graphic> placeholder);

    /// @brief Most characters the text may have; 0: no limit. Setting it cuts the text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    /// @brief Sets the content type and keeps only the characters it allows.
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    /// @brief True (the default) when focusing the field selects all of its text.
    bool selectAllOnFocus() const { return selectAllOnFocus_; }
    void SetSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }
    /// @brief Blinks per second of the caret; 0: always shown.
    float caretBlinkRate() const { return caretBlinkRate_; }
    void SetCaretBlinkRate(float rate);
    /// @brief Caret width in pixels (1..5).
    int caretWidth() const { return caretWidth_; }
    void SetCaretWidth(int width);
    engine::Color caretColor() const { return caretColor_; }
    void SetCaretColor(engine::Color color);
    engine::Color selectionColor() const { return selectionColor_; }
    void SetSelectionColor(engine::Color color);

    bool isFocused() const { return focused_; }
    /// @brief Focuses the field (when it is interactable).
    void ActivateInputField();
    /// @brief Ends the edit: focus, caret and selection go; the end-edit listeners are told.
    void DeactivateInputField();

    /// @brief Where the caret is, 0..length.
    int caretPosition() const { return focus_; }
    /// @brief Moves the caret and empties the selection.
    void SetCaretPosition(int position);
    /// @brief The selection runs from the anchor to the focus (the caret).
    int selectionAnchorPosition() const { return anchor_; }
    void SetSelectionAnchorPosition(int position);
    int selectionFocusPosition() const { return focus_; }
    void SetSelectionFocusPosition(int position);
    void SelectAll();
    /// @brief The selected text (empty without selection).
    std::string selectedText() const;

    /// @brief Listeners of text changes, given the new text.
    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    /// @brief Listeners of the end of an edit, given the text.
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    /// @brief The text as the text component shows it (masked for passwords and pins).
    std::string displayText() const;
    /// @brief The caret's and selection's rectangles in the text component's local space.
    std::vector<engine::Rect> CaretRects() const;
    /// @brief The caret is in the visible half of its blink.
    bool caretVisible() const { return focused_ && caretOn_; }

    void Update() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override { OnDrag(e); }
    void OnDrag(const engine::PointerEvent& e) override;
    engine::PointerKinds handledPointerKinds() const override {
        return {engine::PointerEventKind::Down, engine::PointerEventKind::BeginDrag,
                engine::PointerEventKind::Drag};
    }
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    // Inserts `c` at the caret (replacing the selection) when allowed; true when it did.
    bool Insert(char32_t c);
    bool DeleteBackward();
    void Assign(std::vector<char32_t> chars, bool notify);
    std::vector<char32_t> Validated(const std::vector<char32_t>& chars) const;
    bool Allowed(const std::vector<char32_t>& before, std::size_t at, char32_t c) const;
    void Changed(bool notify);
    void ShowText();
    void MarkCaret();
    void EnsureCaret();
    int Clamp(int position) const;
    int PositionAt(engine::Vector2 screen) const;

    std::vector<char32_t> chars_;
    std::string text_;
    std::shared_ptr<Text> textComponent_;
    std::shared_ptr<Graphic> placeholder_;
    std::shared_ptr<InputCaret> caret_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool selectAllOnFocus_ = true;
    float caretBlinkRate_ = 0.85f;
    int caretWidth_ = 1;
    engine::Color caretColor_{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    engine::Color selectionColor_{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
    bool focused_ = false;
    bool caretOn_ = true;
    bool notifying_ = false;
    double blinkStart_ = 0.0;
    int anchor_ = 0;
    int focus_ = 0;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace vantrel::engine::ui
