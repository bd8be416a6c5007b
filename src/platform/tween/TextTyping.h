// Typing tweens: a text component shows its target string character by character. The text
// component's own tags ("<color=red>", "</b>"; a rich text widget adds its effect tags) can be
// kept whole, so that the markup stays valid on every step; any other '<' is a character. The
// characters not yet typed show random digits or nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace vantrel::tween {

/// @brief What stands in for the characters not yet typed.
enum class Untyped {
    Hidden,  ///< nothing
    Digits,  ///< a random digit each (new digits on every step)
};

/// @brief How a text is typed.
struct TypingStyle {
    /// @brief Keep every tag of the target whole (and shown, so that the markup stays
    /// balanced).
    bool rich = true;
    Untyped untyped = Untyped::Hidden;
};

/// @brief Types `text` into `target` over `duration` seconds (the ease shapes the pace).
Tween& TypeText(engine::ui::Text& target, std::string text, float duration, TypingStyle style = {});

/// @brief The shown string when `typed` characters of `text` are typed into `target`; `digit`
/// gives the random digits. The target's tags count as no characters when `style.rich` is set.
void TypedPrefix(const engine::ui::Text& target, std::string_view text, int typed,
                 const TypingStyle& style, char (*digit)(void*), void* context, std::string& out);

/// @brief Number of characters (code points, the target's tags left out when `rich`) of `text`.
int TypedLength(const engine::ui::Text& target, std::string_view text, bool rich);

}  // namespace vantrel::tween
