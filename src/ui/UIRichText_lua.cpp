// Declaration of UIRichText, with the script class of its shared character table's entries.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/engine/ui/ComponentDeclaration.h"
#include "ui/UIRichText.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Gives scripts the rich text widget and the table of character entries that rich texts share.
// RegisterCharInfo describes one entry, Members binds the widget's own calls and the static ones
// on the table, and UIRichTextDeclaration joins both. Since the table describes the text rebuilt
// last, a script calls Rebuild on its text before reading entries. CharAt is the bounds check in
// front of GetChar and SetChar: in a table of 32, index 31 passes, while 32 and -1 throw.
UIRichText::CharInfo& CharAt(int index) {
    auto& table = UIRichText::chars();
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        throw std::out_of_range("no character " + std::to_string(index) + " in a table of " +
                                std::to_string(table.size()));
    }
    return table[static_cast<std::size_t>(index)];
}

// Handed to the declaration as its companion, because GetChar and SetChar exchange this class with
// scripts. Entries travel by value: a change to one stays in the script's copy until SetChar
// writes it back.
void RegisterCharInfo(lua::LuaState& state) {
    using Info = UIRichText::CharInfo;
    lua::Class<Info> info(state, "UIRichTextCharInfo");
    info.Doc("What the last rebuilt rich text knows of one display character (a copy).")
        .Constructor<>()
        .Doc("An entry with every member false or 0.")
        .Field("visible", &Info::visible)
        .Doc("Drawn opaque.");
    // The depth of each effect tag over the character.
    const std::tuple<const char*, const char*, std::uint8_t Info::*> depths[] = {
        {"outlineDeep", "outline", &Info::outlineDeep},
        {"gradientDeep", "gradient", &Info::gradientDeep},
        {"shadowDeep", "shadow", &Info::shadowDeep},
        {"underlineDeep", "underline", &Info::underlineDeep},
        {"clickDeep", "click", &Info::clickDeep},
    };
    // The depth counters differ just in member and tag name, so one loop binds them; a new
    // std::uint8_t counter needs only a row in the table above.
    for (const auto& [name, tag, member] : depths) {
        const std::string doc = std::string("Tags open around the innermost ") + tag +
                                " tag over the character (0 for an outermost one, and for none).";
        info.Field(name, member).Doc(doc.c_str());
    }
    info.Field("line", &Info::line).Doc("The generator's line of the character (0-based).");
}

// GetChar's lambda declares no return type, so the reference from CharAt decays to a value and the
// script gets a copy. charCount is the exclusive upper bound for the index of GetChar and SetChar.
void Members(lua::LuaState& /*state*/, lua::Class<UIRichText>& cls) {
    cls.Property("parsedText", &UIRichText::parsedText)
        .Doc("The display string of the last rebuild.")
        .Method("Rebuild", [](UIRichText& t) { t.Rebuild(); })
        .Doc("Rebuilds the text now, so that the shared character table describes it.")
        .Method("GetCharRect", &UIRichText::charRect)
        .Doc(
            "Where display character `index` (0-based) lies after the last rebuild, in the "
            "rectangle's pixels from its pivot, y up: from its left edge, as wide as its "
            "advance and as high as its line; empty for a character that was not laid out.",
            "index")
        .StaticProperty("charsCacheStep", [] { return UIRichText::charsCacheStep; })
        .Doc("The step by which the shared character table grows.")
        .StaticProperty("charCount", [] { return static_cast<int>(UIRichText::chars().size()); })
        .Doc("Entries of the shared character table (it grows by 32 and never shrinks).")
        .Static("GetChar", [](int index) { return CharAt(index); })
        .Doc("A copy of entry `index` (0-based) of the shared character table.", "index")
        .Static("SetChar",
                [](int index, const UIRichText::CharInfo& info) { CharAt(index) = info; })
        .Doc("Replaces entry `index` (0-based) of the shared character table.", "index, info");
}

}  // namespace

const engine::ui::ComponentDeclaration& UIRichTextDeclaration() {
    // Built on the first call; later calls return the same object. The empty list means the widget
    // adds no template fields of its own.
    static const engine::ui::Declared<UIRichText, engine::ui::Text> declaration(
        engine::ui::TypeEntry<UIRichText, engine::ui::Text>(
            "UIRichText",
            "A text whose markup may also hold <outline=size,precision,#colour>, "
            "<gradient=#top,#bottom>, <image>, <shadow>, <underline>, <click> and <text> tags.",
            {}),
        Members,
        {.doc = "A text with effect tags: outlines, line gradients, hidden ranges; shadow, "
                "underline and click tags mark their characters in the shared table.",
         .companions = RegisterCharInfo});
    return declaration;
}

}  // namespace vantrel::ui::detail
