// Editor fields of the host's UI widgets, in the toolkit's field registry: templates configure
// the widgets through them and scripts see them as properties.
#pragma once

namespace vantrel::ui {
class ComponentRegistry;
}

namespace vantrel {

/// @brief Adds the widget types (rich text, UI particles) to `registry`; registering twice
/// replaces the entries.
void RegisterWidgetFields(ui::ComponentRegistry& registry);

}  // namespace vantrel
