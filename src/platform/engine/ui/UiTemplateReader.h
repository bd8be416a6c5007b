// Reading a template's JSON: every key, component, field and reference is checked, and each
// failure names the file and the object's path.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/UiTemplateNodes.h"

namespace vantrel::engine::ui {

class UiAssets;

namespace detail {

/// @brief The checked nodes of the template text `text`; `file` names it in errors and sprites
/// come from `assets`. Throws TemplateError.
std::vector<UiTemplate::Node> ReadTemplateNodes(std::string_view text, const std::string& file,
                                                std::shared_ptr<UiAssets> assets);

}  // namespace detail
}  // namespace vantrel::engine::ui
