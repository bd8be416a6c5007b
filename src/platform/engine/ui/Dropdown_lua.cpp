// Declaration of Dropdown.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/ControlListeners.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

namespace {

// Describes the dropdown to Lua: its callable methods, its change listeners and its fields with
// their getters and setters. DropdownDeclaration builds the description once and passes it
// Members, which registers the methods on the class. Most entries point straight at Dropdown's own
// functions; SetOptionSprite is an adapter, needed because the control offers no way to change a
// single option.
void SetOptionSprite(Dropdown& d, int index, const std::shared_ptr<engine::Sprite>& sprite) {
    // A copy, since options() gives read-only access.
    auto options = d.options();
    // Unlike SetValue, which clamps, a wrong index is an error here: with three options, 3 and -1
    // both throw.
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) {
        throw std::out_of_range("no option " + std::to_string(index));
    }
    options[static_cast<std::size_t>(index)].image = sprite;
    // Handing the whole list back refreshes the caption, so a new sprite on the chosen option
    // shows at once. The count is unchanged, so the chosen index stays.
    d.SetOptions(std::move(options));
}

void Members(lua::LuaState&, lua::Class<Dropdown>& cls) {
    cls.Method("AddOptions", &Dropdown::AddOptions)
        .Doc("Adds options with these texts.", "texts")
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Doc("Removes every option and chooses index 0.")
        .Method("SetOptionSprite", &SetOptionSprite)
        .Doc("Sets the sprite of the option at a 0-based index.", "index, sprite")
        .Method("SetValue", &Dropdown::SetValue)
        .Doc("Chooses an option; listeners hear of a change.", "index")
        .Method("Show", &Dropdown::Show)
        .Doc("Opens the list (nothing when open, not interactable or without a template).")
        .Method("Hide", &Dropdown::Hide)
        .Doc("Closes the list if open.")
        .Property("isExpanded", &Dropdown::IsExpanded)
        .Doc("The list is open.");
    // Passes the accessor of the event, so scripts listen to the same event that Set fires.
    AddListeners(cls, &Dropdown::onValueChanged, "with the new index");
}

}  // namespace

const ComponentDeclaration& DropdownDeclaration() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The value field is written without notifying, while the SetValue method does
    // notify. Its setter clamps to the options present at that moment, so options must be set
    // first: writing 2 to an empty dropdown leaves 0.
    static const Declared<Dropdown, Selectable> declaration(
        TypeEntry<Dropdown, Selectable>(
            "Dropdown", "Chooses one of its options from a popup list.",
            {
                Field("template", "The inactive object the list is copied from.",
                      &Dropdown::templateObject, &Dropdown::SetTemplate),
                ComponentField("captionText", "Shows the chosen option.", &Dropdown::captionText,
                               &Dropdown::SetCaptionText),
                ComponentField("captionImage", "Shows the chosen option's sprite.",
                               &Dropdown::captionImage, &Dropdown::SetCaptionImage),
                ComponentField("itemText",
                               "The text in the template each item shows its option in.",
                               &Dropdown::itemText, &Dropdown::SetItemText),
                ComponentField("itemImage",
                               "The image in the template each item shows its sprite in.",
                               &Dropdown::itemImage, &Dropdown::SetItemImage),
                Field("options", "The options: texts, or {text, sprite} objects.",
                      &Dropdown::options, &Dropdown::SetOptions),
                Field("value", "The chosen index.", &Dropdown::value,
                      &Dropdown::SetValueWithoutNotify),
            }),
        Members);
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
