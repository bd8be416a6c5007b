// The reference of the component types that templates can add, written from the field
// registry, so the template format's documentation lists every type and field there is.
#pragma once

#include <string>

namespace vantrel::engine::ui {

class ComponentRegistry;

/// @brief A Markdown table: each type that can be added (its base, its doc) and its own
/// fields (their kinds, the names of enumerations).
std::string TemplateTypesTable(const ComponentRegistry& registry);

/// @brief `document` with the text between the lines "<!-- template types: begin -->" and
/// "<!-- template types: end -->" replaced by `table`.
/// @throws std::invalid_argument when the document lacks the two lines.
std::string ReplaceTemplateTypesTable(const std::string& document, const std::string& table);

}  // namespace vantrel::engine::ui
