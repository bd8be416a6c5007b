// Dropdown: a control showing one of its options (a text and an optional sprite) in its
// caption. A click opens a list built from the dropdown's template object (kept inactive): a
// copy of it is placed over the canvas, on top of everything, with one copy of the template's
// item (the object with a toggle that holds the item text) per option, the chosen one on. A
// click on an item chooses it and closes the list; a click anywhere else, or on the dropdown
// again, closes it unchanged. Listeners hear the new index of every change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::engine::ui {

class Image;
class Text;

/// @brief One option of a dropdown.
struct DropdownOption {
    std::string text;
    std::shared_ptr<engine::Sprite> image;
};

/// @brief A dropdown control.
class Dropdown : public engine::CloneableComponent<Dropdown, Selectable> {
  public:
    const std::vector<DropdownOption>& options() const { return options_; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// @brief The chosen index (0 when there are no options).
    int value() const { return value_; }
    /// @brief Chooses an index, clamped to the options; listeners hear of a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// @brief Shows the chosen option in the caption.
    void RefreshShownValue();

    std::shared_ptr<engine::SceneObject> templateObject() const { return template_.lock(); }
    void SetTemplate(const std::shared_ptr<engine::SceneObject>& o) { template_ = o; }
    std::shared_ptr<Text> captionText() const { return captionText_.lock(); }
    void SetCaptionText(const std::shared_ptr<Text>& t);
    std::shared_ptr<Image> captionImage() const { return captionImage_.lock(); }
    void SetCaptionImage(const std::shared_ptr<Image>& i);
    /// @brief The text inside the template that each item copy shows its option in.
    std::shared_ptr<Text> itemText() const { return itemText_.lock(); }
    void SetItemText(const std::shared_ptr<Text>& t) { itemText_ = t; }
    std::shared_ptr<Image> itemImage() const { return itemImage_.lock(); }
    void SetItemImage(const std::shared_ptr<Image>& i) { itemImage_ = i; }

    /// @brief Opens the list (nothing when open, not interactable or without a template).
    void Show();
    /// @brief Closes the list if open.
    void Hide();
    bool IsExpanded() const;
    /// @brief The open list's object, or null.
    std::shared_ptr<engine::SceneObject> list() const { return list_.lock(); }

    /// @brief Listeners of changes of the chosen index.
    UiEvent<int>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(const engine::PointerEvent& e) override;
    engine::PointerKinds handledPointerKinds() const override {
        return {engine::PointerEventKind::Click};
    }
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override { Hide(); }
    void OnDestroy() override { Hide(); }

  private:
    void Set(int index, bool notify);
    /// @brief Fills the list copy with one item per option.
    void BuildItems(engine::SceneObject& list);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    std::weak_ptr<engine::SceneObject> template_;
    std::weak_ptr<Text> captionText_;
    std::weak_ptr<Image> captionImage_;
    std::weak_ptr<Text> itemText_;
    std::weak_ptr<Image> itemImage_;
    std::weak_ptr<engine::SceneObject> list_;
    std::weak_ptr<engine::SceneObject> blocker_;
    UiEvent<int> onValueChanged_;
};

}  // namespace vantrel::engine::ui
