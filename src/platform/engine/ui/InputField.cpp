// Input field: validation, typing, focus, caret placement and the caret graphic.
#include "platform/engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/ui/InputCaret.h"

namespace vantrel::engine::ui {
namespace {

using engine::Input;
using engine::KeyCode;

// Keeps the edited text as code points in chars_ with a UTF-8 copy in text_, and turns keys and
// pointer events into edits, caret moves and redraws. Text set as a whole is filtered through
// Assign and Validated; typed characters go singly through Insert, and Update calls Changed once
// for all of them. Both routes ask Allowed. The selection lies between anchor_ and focus_, which
// are equal for a bare caret and must stay within 0 and the size of chars_, since edits use them
// as unchecked offsets. MarkCaret makes the caret graphic redraw, and that graphic reads
// CaretRects back.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}
bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool Contains(const std::vector<char32_t>& chars, char32_t c) {
    return std::find(chars.begin(), chars.end(), c) != chars.end();
}
// displayText, PositionAt and CaretRects have to agree on this test: masked text shows one star
// per character, so there a position and a drawn unit are the same number.
bool IsMasked(ContentType t) {
    return t == ContentType::Password || t == ContentType::Pin;
}

// The component of type T on `copy` at the same place among T components as `original` has
// on its own object.
template <class T>
std::shared_ptr<T> Counterpart(const std::shared_ptr<T>& original, const engine::CloneMap& map) {
    if (original == nullptr || original->sceneObjectPtr() == nullptr) {
        return original;
    }
    const auto it = map.find(original->sceneObjectPtr().get());
    if (it == map.end()) {
        return original;  // outside the copied subtree: keep pointing at it
    }
    // Counts the T components that come before the original on its own object. With two Text
    // components and the second one referenced, index is 1, and the loop below passes one Text on
    // the copy before it returns the next.
    std::size_t index = 0;
    for (const auto& c : original->sceneObject().components()) {
        if (c.get() == original.get()) {
            break;
        }
        index += dynamic_cast<T*>(c.get()) != nullptr ? 1 : 0;
    }
    for (const auto& c : it->second->components()) {
        if (auto t = std::dynamic_pointer_cast<T>(c); t != nullptr && index-- == 0) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace

// Focus, blink state, selection, the notifying flag and the caret graphic are left at their
// defaults, so a copy starts unfocused and makes its own caret later. A new setting must be added
// to this list by hand, or copies lose it.
InputField::InputField(const InputField& other)
    : CloneableComponent(other),
      chars_(other.chars_),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      readOnly_(other.readOnly_),
      selectAllOnFocus_(other.selectAllOnFocus_),
      caretBlinkRate_(other.caretBlinkRate_),
      caretWidth_(other.caretWidth_),
      caretColor_(other.caretColor_),
      selectionColor_(other.selectionColor_),
      onValueChanged_(other.onValueChanged_),
      onEndEdit_(other.onEndEdit_) {}

InputField::~InputField() = default;

void InputField::SetText(std::string_view text) {
    Assign(engine::DecodeUtf8(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(engine::DecodeUtf8(text), false);
}

void InputField::SetTextComponent(std::shared_ptr<Text> text) {
    textComponent_ = std::move(text);
    if (textComponent_ != nullptr) {
        // Typed '<' must show as typed.
        textComponent_->SetSupportRichText(false);
    }
    // Fills the new component at once, because otherwise it would keep its old content until the
    // next change of the text.
    ShowText();
}

void InputField::SetPlaceholder(std::shared_ptr<Graphic> placeholder) {
    placeholder_ = std::move(placeholder);
    ShowText();
}

void InputField::SetCharacterLimit(int limit) {
    // Negative limits become 0, which means no limit. Assign then filters the current text again:
    // a limit of 3 turns "hello" into "hel" and tells the listeners.
    characterLimit_ = std::max(limit, 0);
    Assign(chars_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Assign(chars_, true);
}

void InputField::SetLineType(LineType type) {
    lineType_ = type;
    // Filters the present text again, so going to SingleLine joins "a\nb" into "ab".
    Assign(chars_, true);
}

void InputField::SetCaretBlinkRate(float rate) {
    // The finite test comes first because std::clamp hands NaN back unchanged, and the blink test
    // in Update would then never show the caret.
    caretBlinkRate_ = std::isfinite(rate) ? std::clamp(rate, 0.0f, 4.0f) : 0.0f;
}

void InputField::SetCaretWidth(int width) {
    caretWidth_ = std::clamp(width, 1, 5);
    MarkCaret();
}

void InputField::SetCaretColor(engine::Color color) {
    caretColor_ = color;
    MarkCaret();
}

void InputField::SetSelectionColor(engine::Color color) {
    selectionColor_ = color;
    MarkCaret();
}

// Tells whether `c` may be put at index `at` of `before`, which is the text without `c` and
// without any selection it replaces. It looks only at that text, so Insert and Validated can both
// try a candidate before storing it.
bool InputField::Allowed(const std::vector<char32_t>& before, std::size_t at, char32_t c) const {
    if (c == U'\n') {
        return lineType_ != LineType::SingleLine && (contentType_ == ContentType::Standard ||
                                                     contentType_ == ContentType::Autocorrected);
    }
    if (IsControl(c)) {
        return false;
    }
    // Zero stands for "no neighbour" at either end. It cannot be mistaken for a character of the
    // text, since control characters are refused above.
    const char32_t prev = at > 0 ? before[at - 1] : 0;
    const char32_t next = at < before.size() ? before[at] : 0;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsAsciiDigit(c);
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            if (at == 0 && next == U'-') {
                return false;  // nothing goes before the sign
            }
            if (IsAsciiDigit(c)) {
                return true;
            }
            // A minus sign is taken only in front: "12" accepts it at index 0 and refuses it at 1.
            // A second one in front is already refused above.
            if (c == U'-') {
                return at == 0;
            }
            return c == U'.' && contentType_ == ContentType::DecimalNumber &&
                   !Contains(before, U'.');
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsAsciiDigit(c);
        case ContentType::Name:
            if (c == U' ' || c == U'\'') {
                // A space or apostrophe needs a neighbour before it and may not touch another
                // separator on either side. In "Mary Ann" a further space is refused both just
                // before and just after the existing one.
                return at > 0 && prev != U' ' && prev != U'\'' && next != U' ' && next != U'\'';
            }
            // Everything from 0x80 up passes as a letter, so that names outside ASCII work; the
            // ideographic space U+3000 is the exception.
            return IsAsciiLetter(c) || (c >= 0x80 && c != U'\u3000');
        case ContentType::EmailAddress: {
            static constexpr std::u32string_view kSpecial = U"!#$%&'*+-/=?^_`{|}~.";
            if (c == U'@') {
                return !Contains(before, U'@');
            }
            return IsAsciiLetter(c) || IsAsciiDigit(c) ||
                   kSpecial.find(c) != std::u32string_view::npos;
        }
    }
    // Reached only when contentType_ holds a value outside the enumeration, as each enumerator
    // returns above.
    return false;
}

// Replays the characters as if typed one after another at the end of `out`, so each is judged
// against what has been kept so far and not against the raw input. For a Name, "mary  ann" gives
// "Mary Ann": the second space is dropped and the letter after the remaining one is raised.
std::vector<char32_t> InputField::Validated(const std::vector<char32_t>& chars) const {
    std::vector<char32_t> out;
    for (char32_t c : chars) {
        // The limit counts kept characters, so refused ones do not use it up.
        if (characterLimit_ > 0 && out.size() >= static_cast<std::size_t>(characterLimit_)) {
            break;
        }
        if (c == U'\r') {
            continue;
        }
        if (!Allowed(out, out.size(), c)) {
            continue;
        }
        if (contentType_ == ContentType::Name && IsAsciiLetter(c)) {
            const bool wordStart = out.empty() || out.back() == U' ';
            c = wordStart ? static_cast<char32_t>(std::toupper(static_cast<int>(c)))
                          : static_cast<char32_t>(std::tolower(static_cast<int>(c)));
        }
        out.push_back(c);
    }
    return out;
}

void InputField::Assign(std::vector<char32_t> chars, bool notify) {
    chars = Validated(chars);
    const bool same = chars == chars_;
    chars_ = std::move(chars);
    // The new text may be shorter than the old one, so both ends are pulled back into range before
    // anything reads them as offsets.
    anchor_ = Clamp(anchor_);
    focus_ = Clamp(focus_);
    // Unchanged text is shown again but not announced. The display can still differ: switching
    // "1234" from Standard to Pin keeps the characters but now shows stars.
    if (same) {
        ShowText();
        return;
    }
    Changed(notify);
}

void InputField::Changed(bool notify) {
    text_ = engine::EncodeUtf8(chars_);
    blinkStart_ = engine::Time::unscaledTime();
    caretOn_ = true;
    ShowText();
    // A listener that changes the text again is not told of its own change (no endless
    // ping-pong between a field and its listener).
    if (notify && !notifying_) {
        notifying_ = true;
        // The listeners get a copy because one of them may set the text again, which rewrites
        // text_ while the others still hold the reference.
        const std::string copy = text_;
        // Holds the field during the calls, since notifying_ is written afterwards even if a
        // listener drops the last other reference. On an object not owned by a shared_ptr, lock()
        // gives null and does not throw.
        const std::shared_ptr<engine::Component> keepAlive = weak_from_this().lock();
        onValueChanged_.Invoke(copy);
        notifying_ = false;
    }
}

std::string InputField::displayText() const {
    return IsMasked(contentType_) ? std::string(chars_.size(), '*') : text_;
}

void InputField::ShowText() {
    if (textComponent_ != nullptr && !textComponent_->destroyed()) {
        textComponent_->SetText(displayText());
    }
    if (placeholder_ != nullptr && !placeholder_->destroyed()) {
        placeholder_->SetEnabled(chars_.empty());
    }
    MarkCaret();
}

int InputField::Clamp(int position) const {
    return std::clamp(position, 0, static_cast<int>(chars_.size()));
}

void InputField::SetCaretPosition(int position) {
    anchor_ = focus_ = Clamp(position);
    caretOn_ = true;
    blinkStart_ = engine::Time::unscaledTime();
    MarkCaret();
}

void InputField::SetSelectionAnchorPosition(int position) {
    anchor_ = Clamp(position);
    MarkCaret();
}

void InputField::SetSelectionFocusPosition(int position) {
    focus_ = Clamp(position);
    MarkCaret();
}

void InputField::SelectAll() {
    anchor_ = 0;
    focus_ = static_cast<int>(chars_.size());
    MarkCaret();
}

std::string InputField::selectedText() const {
    const auto lo = static_cast<std::size_t>(std::min(anchor_, focus_));
    const auto hi = static_cast<std::size_t>(std::max(anchor_, focus_));
    return engine::EncodeUtf8(
        std::vector<char32_t>(chars_.begin() + static_cast<std::ptrdiff_t>(lo),
                              chars_.begin() + static_cast<std::ptrdiff_t>(hi)));
}

// Works on a copy with the selection already removed, so the replaced characters count neither
// towards the limit nor against the content rules. In a DecimalNumber "1.5" with the point
// selected, typing a point is tested against "15" and accepted. On refusal chars_ and the
// selection stay as they were. On success the caller has to call Changed, because text_ is still
// the old text.
bool InputField::Insert(char32_t c) {
    const auto lo = static_cast<std::size_t>(std::min(anchor_, focus_));
    const auto hi = static_cast<std::size_t>(std::max(anchor_, focus_));
    std::vector<char32_t> next = chars_;
    next.erase(next.begin() + static_cast<std::ptrdiff_t>(lo),
               next.begin() + static_cast<std::ptrdiff_t>(hi));
    if (!Allowed(next, lo, c) ||
        (characterLimit_ > 0 && next.size() >= static_cast<std::size_t>(characterLimit_))) {
        return false;
    }
    if (contentType_ == ContentType::Name && IsAsciiLetter(c)) {
        const bool wordStart = lo == 0 || next[lo - 1] == U' ';
        c = wordStart ? static_cast<char32_t>(std::toupper(static_cast<int>(c)))
                      : static_cast<char32_t>(std::tolower(static_cast<int>(c)));
    }
    next.insert(next.begin() + static_cast<std::ptrdiff_t>(lo), c);
    chars_ = std::move(next);
    anchor_ = focus_ = static_cast<int>(lo) + 1;
    return true;
}

// Removes the selection, or the one character before a bare caret; at the start of the text
// without a selection it returns false. Like Insert, it leaves text_ and the display to a later
// Changed.
bool InputField::DeleteBackward() {
    int lo = std::min(anchor_, focus_);
    const int hi = std::max(anchor_, focus_);
    if (lo == hi) {
        if (lo == 0) {
            return false;
        }
        --lo;
    }
    chars_.erase(chars_.begin() + lo, chars_.begin() + hi);
    anchor_ = focus_ = lo;
    return true;
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) {
        return;
    }
    // Set before the calls below, so a nested activation returns at the test above.
    focused_ = true;
    caretOn_ = true;
    blinkStart_ = engine::Time::unscaledTime();
    if (selectAllOnFocus_) {
        SelectAll();
    } else {
        anchor_ = focus_ = Clamp(focus_);
    }
    Input::SetSelectedObject(sceneObjectPtr());
    // The caret graphic is made on first focus. This has to come before MarkCaret, which does
    // nothing while there is no caret.
    EnsureCaret();
    MarkCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the listeners run, so a listener that deactivates the field again gets an
    // immediate return and the end of the edit is told once.
    focused_ = false;
    anchor_ = focus_;
    MarkCaret();
    const std::string copy = text_;
    onEndEdit_.Invoke(copy);
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    // Listeners called below may drop the last other reference to this field, and its members are
    // still read after them.
    const std::shared_ptr<engine::Component> keepAlive = shared_from_this();
    // Pressing another object ends the edit.
    if (const auto selected = Input::selectedObject(); selected != nullptr) {
        // Climbs from the selected object to the root. Meeting this field's object on the way
        // means the field or something inside it is selected, and the edit goes on. With nothing
        // selected at all, it also goes on.
        const engine::SceneObject* o = selected.get();
        while (o != nullptr && o != &sceneObject()) {
            o = o->parent();
        }
        if (o == nullptr) {
            DeactivateInputField();
            return;
        }
    }
    const double elapsed = engine::Time::unscaledTime() - blinkStart_;
    // Each blink period shows the caret in its first half. At the default 0.85 a period lasts
    // about 1.18 seconds: after 0.5 s the phase is 0.425 and the caret shows, after 0.7 s it is
    // 0.595 and it is hidden.
    const bool on = caretBlinkRate_ <= 0.0f ||
                    std::fmod(elapsed * static_cast<double>(caretBlinkRate_), 1.0) < 0.5;
    if (on != caretOn_) {
        caretOn_ = on;
        MarkCaret();
    }
    // A read-only field keeps focus, blinking and pointer selection, but from here on handles no
    // keys, not even the arrows.
    if (readOnly_) {
        return;
    }
    bool changed = false;
    bool submit = false;
    const auto onReturn = [&] {
        // Only MultiLineNewline puts a break in on return, and Insert may still refuse it for the
        // content type. MultiLineSubmit ends the edit instead, though text set by code may contain
        // breaks.
        if (lineType_ == LineType::MultiLineNewline) {
            changed = Insert(U'\n') || changed;
        } else {
            submit = true;
        }
    };
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        changed = DeleteBackward() || changed;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        onReturn();
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        // With a selection, an arrow goes to its edge and takes no step: for 2..5, left gives 2
        // and right gives 5. Without one, a step past either end is clamped by SetCaretPosition.
        SetCaretPosition(anchor_ != focus_ ? std::min(anchor_, focus_) : focus_ - 1);
    }
    if (Input::GetKeyDown(KeyCode::RightArrow)) {
        SetCaretPosition(anchor_ != focus_ ? std::max(anchor_, focus_) : focus_ + 1);
    }
    if (Input::GetKeyDown(KeyCode::Home)) {
        SetCaretPosition(0);
    }
    for (const char32_t c : engine::DecodeUtf8(Input::inputString())) {
        if (submit) {
            break;
        }
        if (c == U'\b') {
            changed = DeleteBackward() || changed;
        } else if (c == U'\n' || c == U'\r') {
            onReturn();
        } else {
            changed = Insert(c) || changed;
        }
    }
    // One call covers the whole frame's edits, and it comes before the end of the edit so that
    // onEndEdit gets the new text.
    if (changed) {
        Changed(true);
    }
    // A value listener may just have ended the edit or destroyed the field, so both are checked
    // again.
    if (submit && focused_ && !destroyed()) {
        DeactivateInputField();
    }
}

int InputField::PositionAt(engine::Vector2 screen) const {
    if (textComponent_ == nullptr || textComponent_->destroyed() ||
        textComponent_->sceneObjectPtr() == nullptr) {
        return focus_;
    }
    const TextGenerator& gen = textComponent_->cachedTextGenerator();
    if (gen.lines().empty()) {
        return 0;
    }
    // The generator's positions are in pixels, so the local point is scaled by ppu before any
    // comparison.
    const float ppu = textComponent_->pixelsPerUnit();
    const engine::Vector2 local =
        textComponent_->transform().InverseTransformPoint(engine::Vector3(screen)).xy() * ppu;
    // The line under the point, or the nearest one.
    std::size_t line = 0;
    // Lines run downwards with falling topY. With tops at 40 and 20 and heights of 20, y = 10 is
    // below 40 - 20 and moves to the second line; points above the first or below the last line
    // stay on that line.
    while (line + 1 < gen.lines().size() &&
           local.y < gen.lines()[line].topY - gen.lines()[line].height) {
        ++line;
    }
    const int begin = gen.lines()[line].startCharIndex;
    int end = line + 1 < gen.lines().size() ? gen.lines()[line + 1].startCharIndex
                                            : gen.visibleCharacterCount();
    const auto& chars = gen.characters();
    // Before a line's closing line break, never after it.
    if (end > begin && line + 1 < gen.lines().size()) {
        --end;
    }
    // Passes each character whose middle lies left of the point. For a cursor at 10 and a width of
    // 8, x = 13 stays before the character and x = 15 goes after it.
    int unit = begin;
    while (unit < end && unit < static_cast<int>(chars.size()) &&
           local.x > chars[static_cast<std::size_t>(unit)].cursor.x +
                         chars[static_cast<std::size_t>(unit)].width / 2.0f) {
        ++unit;
    }
    if (IsMasked(contentType_)) {
        return Clamp(unit);
    }
    // The generator counts UTF-16 units while positions count code points. If the second of three
    // characters takes two units, unit 3 gives position 2; unit 2, inside that pair, also gives 2,
    // so the caret never splits a character.
    int units = 0;
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        if (units >= unit) {
            return static_cast<int>(i);
        }
        units += engine::Utf16Length(chars_[i]);
    }
    return static_cast<int>(chars_.size());
}

std::vector<engine::Rect> InputField::CaretRects() const {
    std::vector<engine::Rect> out;
    if (textComponent_ == nullptr || textComponent_->destroyed() ||
        textComponent_->sceneObjectPtr() == nullptr) {
        return out;
    }
    const TextGenerator& gen = textComponent_->cachedTextGenerator();
    const auto& lines = gen.lines();
    const auto& chars = gen.characters();
    if (lines.empty()) {
        return out;
    }
    const float ppu = textComponent_->pixelsPerUnit();
    // The reverse of the conversion at the end of PositionAt: code points before the position,
    // summed in UTF-16 units.
    const auto unitOf = [this](int position) {
        if (IsMasked(contentType_)) {
            return position;
        }
        int units = 0;
        for (int i = 0; i < position; ++i) {
            units += engine::Utf16Length(chars_[static_cast<std::size_t>(i)]);
        }
        return units;
    };
    // Finds the last line that starts at or before the unit. With starts 0 and 6, unit 6 belongs
    // to the second line, so a caret right after a break is drawn on the new line.
    const auto lineOf = [&lines](int unit) {
        std::size_t n = 0;
        while (n + 1 < lines.size() && lines[n + 1].startCharIndex <= unit) {
            ++n;
        }
        return n;
    };
    // Pen x of a unit: its cursor, the end of the character before it, or where an empty
    // line starts.
    const auto xOf = [&](int unit, std::size_t line) {
        if (unit < static_cast<int>(chars.size())) {
            return chars[static_cast<std::size_t>(unit)].cursor.x;
        }
        if (unit > lines[line].startCharIndex && unit - 1 < static_cast<int>(chars.size())) {
            const TextCharacter& c = chars[static_cast<std::size_t>(unit - 1)];
            return c.cursor.x + c.width;
        }
        const engine::Rect r = textComponent_->rectTransform() != nullptr
                                   ? textComponent_->rectTransform()->rect()
                                   : engine::Rect{};
        // The alignment's remainder by 3, being 0, 1 or 2, becomes 0, 0.5 or 1 of the width, so an
        // empty line has its caret where its first character would be aligned.
        const float fx =
            static_cast<float>(static_cast<int>(textComponent_->alignment()) % 3) / 2.0f;
        return std::round((r.xMin() + r.width * fx) * ppu);
    };
    // Positions past what the generator laid out are pulled back to its end. A selection wholly
    // beyond it collapses to lo == hi and is drawn as a caret.
    const int visible = gen.visibleCharacterCount();
    const int lo = std::min(unitOf(std::min(anchor_, focus_)), visible);
    const int hi = std::min(unitOf(std::max(anchor_, focus_)), visible);
    if (lo == hi) {
        const std::size_t line = lineOf(lo);
        const float x = xOf(lo, line);
        out.emplace_back(x / ppu, (lines[line].topY - lines[line].height) / ppu,
                         static_cast<float>(caretWidth_), lines[line].height / ppu);
        return out;
    }
    // Gives one rectangle per line touched. With line starts 0 and 6, a selection 4..8 gives 4..6
    // and 6..8. A selection ending exactly at 6 also reaches the second line, where the span is
    // empty and is skipped.
    for (std::size_t line = lineOf(lo); line <= lineOf(hi) && line < lines.size(); ++line) {
        const int from = std::max(lo, lines[line].startCharIndex);
        const int lineEnd = line + 1 < lines.size() ? lines[line + 1].startCharIndex : visible;
        const int to = std::min(hi, lineEnd);
        if (to <= from && line != lineOf(lo)) {
            continue;
        }
        const float x0 = xOf(from, line);
        const float x1 = to > from ? chars[static_cast<std::size_t>(to - 1)].cursor.x +
                                         chars[static_cast<std::size_t>(to - 1)].width
                                   : x0;
        // Selected characters without width still get a sliver one generator pixel wide, so the
        // selection stays visible there.
        out.emplace_back(x0 / ppu, (lines[line].topY - lines[line].height) / ppu,
                         std::max(x1 - x0, 1.0f) / ppu, lines[line].height / ppu);
    }
    return out;
}

void InputField::EnsureCaret() {
    // Keeps a living caret and makes a new one only if there is none or it was destroyed. Without
    // a usable text component there is nothing to place it beside.
    if ((caret_ != nullptr && !caret_->destroyed()) || textComponent_ == nullptr ||
        textComponent_->destroyed() || textComponent_->sceneObjectPtr() == nullptr) {
        return;
    }
    engine::SceneObject& textObject = textComponent_->sceneObject();
    auto object =
        engine::SceneObject::CreateUI(sceneObject().name() + " Caret", textObject.parent());
    // Just under the text, so that the selection never hides the glyphs.
    object->SetSiblingIndex(textObject.GetSiblingIndex());
    // InputCaret stores this pointer weakly, so the field owns its caret without the two keeping
    // each other alive.
    caret_ =
        object->AddComponent<InputCaret>(std::static_pointer_cast<InputField>(shared_from_this()));
}

void InputField::MarkCaret() {
    if (caret_ == nullptr || caret_->destroyed() || textComponent_ == nullptr ||
        textComponent_->destroyed() || textComponent_->sceneObjectPtr() == nullptr) {
        return;
    }
    // The caret has the text's rectangle.
    const engine::RectTransform* from = textComponent_->rectTransform();
    engine::RectTransform* to = caret_->rectTransform();
    // The caret is a sibling of the text, so local values mean the same for both and can be copied
    // as they are. The position comes last, so nothing an earlier setter does to it can remain.
    if (from != nullptr && to != nullptr) {
        to->SetAnchorMin(from->anchorMin());
        to->SetAnchorMax(from->anchorMax());
        to->SetPivot(from->pivot());
        to->SetSizeDelta(from->sizeDelta());
        to->SetLocalRotation(from->localRotation());
        to->SetLocalScale(from->localScale());
        to->SetLocalPosition(from->localPosition());
    }
    caret_->SetVerticesDirty();
}

void InputField::OnPointerDown(const engine::PointerEvent& e) {
    if (!IsInteractable()) {
        return;
    }
    // Read before activation, which sets focused_. The press that focuses the field keeps the full
    // selection if selectAllOnFocus_ is on; a later press places the caret.
    const bool wasFocused = focused_;
    ActivateInputField();
    if (wasFocused || !selectAllOnFocus_) {
        SetCaretPosition(PositionAt(e.position));
    }
}

void InputField::OnDrag(const engine::PointerEvent& e) {
    if (focused_) {
        // Only the focus end follows the pointer; the anchor stays where the press left it, so the
        // selection grows from there.
        SetSelectionFocusPosition(PositionAt(e.position));
    }
}

void InputField::OnDisable() {
    // Losing the object ends the edit silently: nothing of the scene may be left to tell.
    focused_ = false;
    anchor_ = focus_;
    MarkCaret();
}

void InputField::OnDestroy() {
    // The caret's object was created under the text's parent and not under this field, so it is
    // destroyed here explicitly.
    if (caret_ != nullptr && !caret_->destroyed()) {
        if (const auto object = caret_->sceneObjectPtr(); object != nullptr) {
            object->Destroy();
        }
    }
    caret_ = nullptr;
}

// A fresh copy still points at the original's text and placeholder, and would write into them.
// Counterpart swaps them for the copied ones, or keeps them when they lie outside the copied
// subtree. caret_ needs no remapping, as the copy constructor leaves it null.
void InputField::RemapReferences(const engine::CloneMap& map) {
    textComponent_ = Counterpart(textComponent_, map);
    placeholder_ = Counterpart(placeholder_, map);
}

}  // namespace vantrel::engine::ui
