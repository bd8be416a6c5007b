// The content of a loaded template: one node per object, depth first, with its components'
// field values as read and its references as node indices. The reader makes it; the template
// builds copies from it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/UiTemplate.h"

namespace vantrel::engine::ui {

namespace detail {

/// A reference field's target: an object of the template by node index, or none (null); for a
/// list of objects or components, one such target per element.
struct Ref {
    std::optional<std::size_t> node;
    std::vector<std::optional<std::size_t>> nodes;
};

/// A field value as read: final, or a reference resolved when the copy is built.
using Pending = std::variant<FieldValue, Ref>;

}  // namespace detail

struct UiTemplate::Node {
    std::string name;
    std::string path;
    std::optional<std::size_t> parent;
    bool active = true;
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition;
    engine::Vector2 sizeDelta{100.0f, 100.0f};
    engine::Vector3 scale = engine::Vector3::One();
    engine::Vector3 rotation;
    int layer = 0;
    struct Component {
        const ComponentType* type = nullptr;
        std::vector<std::pair<const FieldInfo*, detail::Pending>> fields;
    };
    std::vector<Component> components;
    /// The reference fields' paths, checked once every node exists.
    struct PathRef {
        std::size_t component;
        std::size_t field;
        std::string targetPath;
        /// The element of a list of objects that the path fills.
        std::optional<std::size_t> element;
    };
    std::vector<PathRef> refs;
};

struct UiTemplate::Data {
    std::string file;
    std::vector<Node> nodes;  // depth first: a parent before its children
};

}  // namespace vantrel::engine::ui
