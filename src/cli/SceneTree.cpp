// The scene as text.
#include "cli/SceneTree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::cli {
namespace {

/// The class name of a component without its namespaces ("UIList").
std::string ComponentName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // Falls back to the raw type name when demangling fails.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Cuts after the last "::", so "a::b::UIList" becomes "UIList".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) {
        name.erase(0, colon + 2);
    }
    return name;
}

// Writes the object's line before its children's, passing its own path down; roots get an empty
// parent path, so "/Canvas" has one slash.
void Describe(const engine::SceneObject& object, const std::string& parentPath, std::string& out) {
    const std::string path = parentPath + "/" + object.name();
    out += path + " [";
    bool first = true;
    for (const auto& component : object.components()) {
        // Destroyed components can still be listed. `first` tracks what was printed, so skipping
        // one leaves no stray comma.
        if (!component->destroyed()) {
            out += (first ? "" : ", ") + ComponentName(*component);
            first = false;
        }
    }
    out += "]";
    // Tested first, so an object switched off itself says so even below an inactive parent.
    if (!object.activeSelf()) {
        out += " (inactive)";
    } else if (!object.ActiveInHierarchy()) {
        out += " (inactive in hierarchy)";
    }
    out += "\n";
    for (const auto& child : object.children()) {
        // Skipping a destroyed child drops everything below it too.
        if (!child->destroyed()) {
            Describe(*child, path, out);
        }
    }
}

}  // namespace

std::string SceneTreeText() {
    std::string out;
    for (const auto& root : engine::Engine::Instance().roots()) {
        if (!root->destroyed()) {
            Describe(*root, "", out);
        }
    }
    return out;
}

}  // namespace vantrel::cli
