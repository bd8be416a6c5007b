// Tab bar: a bar of tabs (UITab) with exactly one selected. On its first frame the bar selects
// the first tab; a click on a tab that is not selected selects it. Every change is raised to
// the scripts through the bar's named callbacks "onDeselect" (the tab that lost the selection)
// and "onSelect" (the tab that gained it), each with the tab and its place.
#pragma once

#include <memory>
#include <vector>

#include "ui/Proxy.h"
#include "ui/UITab.h"

namespace vantrel::ui {

/// @brief A bar of tabs with one selected.
class UITabs : public engine::CloneableComponent<UITabs, Proxy> {
  public:
    /// @brief The names of the callbacks the bar raises.
    static constexpr const char* kOnSelect = "onSelect";
    static constexpr const char* kOnDeselect = "onDeselect";

    std::vector<std::shared_ptr<UITab>> tabs;

    /// @brief Selects the tab at `index` (0-based), raising the callbacks even when it is
    /// selected already; throws std::out_of_range for a place outside `tabs`.
    void select(int index);
    /// @brief Deselects every other selected tab in order of place, then selects `selectedTab`
    /// unless it is missing, not in `tabs` or already selected. A callback may change or
    /// destroy anything: the bar goes on over the tabs it had when it began, skips the ones
    /// destroyed meanwhile and stops once it is destroyed itself.
    void selectTab(const std::shared_ptr<UITab>& selectedTab);

    /// @brief A copy lists the copies of its tabs.
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vantrel::ui
