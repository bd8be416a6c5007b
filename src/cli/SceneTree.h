// The scene as text, for finding the paths of objects: one line per object, its path from a
// root, its components and, when it is not active, why.
//
//     /App [CApp]
//     /Canvas [Canvas, CanvasScaler]
//     /Canvas/Shop [RectTransform, Image] (inactive)
#pragma once

#include <string>

namespace vantrel::cli {

/// @brief Every scene object depth first in hierarchy order, one line each ("PATH
/// [Component, ...]", then " (inactive)" for an object switched off itself or " (inactive in
/// hierarchy)" for one below such an object).
std::string SceneTreeText();

}  // namespace vantrel::cli
