// Tab of a tab bar (UITabs): while selected it shows its `active` object and its `content`,
// otherwise its `inactive` object; a click on it while it is not selected asks its bar to
// select it. Its pointer events still reach its own script table.
#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"
#include "ui/EventSender.h"

namespace vantrel::ui {

class UITabs;

/// @brief One tab of a bar.
class UITab : public engine::CloneableComponent<UITab, EventSender> {
  public:
    /// @brief Shown while selected.
    std::shared_ptr<engine::SceneObject> active;
    /// @brief Shown while not selected.
    std::shared_ptr<engine::SceneObject> inactive;
    /// @brief The tab's page, shown while selected.
    std::shared_ptr<engine::SceneObject> content;
    /// @brief The owning bar, set by the bar on its first frame (held weakly: the bar holds
    /// its tabs).
    std::weak_ptr<UITabs> tabs;
    bool selected = true;

    /// @brief A copy shows and hides the copies of its objects.
    void RemapReferences(const engine::CloneMap& map) override;
    /// @brief The pointer's click: a tab that is not selected asks its bar to select it.
    void OnPointerClick(const engine::PointerEvent& e) override;
    /// @brief Shows `active`, hides `inactive`.
    virtual void onSelect();
    /// @brief Hides `active`, shows `inactive`.
    virtual void onDeselect();
    /// @brief Shows or hides `o` when it is present.
    static void Show(const std::shared_ptr<engine::SceneObject>& o, bool on);
    /// @brief Nothing (a place for derived tabs).
    void select() {}
    /// @brief Nothing (a place for derived tabs).
    void deselect() {}
};

}  // namespace vantrel::ui
