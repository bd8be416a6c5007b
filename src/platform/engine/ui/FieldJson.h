// A field's value in a template's JSON, for the kinds' readers and writers (FieldKinds.cpp):
// what is read with where it stands (for the messages of a failure), and what a value is
// written with (the paths of the tree's objects).
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/engine/ui/FieldKinds.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::engine::ui {

struct FieldInfo;
class UiAssets;

namespace detail {

/// The template being read: its file (named in errors) and where its images come from.
struct TemplateSource {
    std::string file;
    std::shared_ptr<UiAssets> assets;
};

/// One JSON value being read: `what` names it ("component 1 (Image), field \"color\""), `path`
/// the object it belongs to; `field` is the field it is the value of (null for an object's own
/// keys).
class FieldJsonIn {
  public:
    FieldJsonIn(const nlohmann::json& value, const std::string& path, std::string what,
                const TemplateSource& source, const FieldInfo* field = nullptr)
        : value(value), path(path), what(std::move(what)), source(source), field(field) {}

    /// The same place's value `v`, named `what` (a part of this one, an element, ...).
    FieldJsonIn Part(const nlohmann::json& v, std::string partWhat) const {
        return {v, path, std::move(partWhat), source, field};
    }
    /// Throws TemplateError: "`what`: `problem`".
    [[noreturn]] void Fail(const std::string& problem) const;

    const nlohmann::json& value;
    const std::string& path;
    std::string what;
    const TemplateSource& source;
    const FieldInfo* field;
};

/// Writing one value: `field` is the field it is the value of (null for an object's own keys);
/// `pathOf` gives the template path of an object of the tree (null for one outside it);
/// `result` receives the JSON.
class FieldJsonOut {
  public:
    explicit FieldJsonOut(const FieldInfo* field = nullptr,
                          std::function<nlohmann::json(const engine::SceneObject*)> pathOf = {})
        : field(field), pathOf(std::move(pathOf)) {}

    const FieldInfo* field;
    std::function<nlohmann::json(const engine::SceneObject*)> pathOf;
    nlohmann::json result;
};

/// The value of a field of `kind` (not a reference) read from `in`; throws TemplateError.
FieldValue ReadField(FieldKind kind, const FieldJsonIn& in);
/// The JSON of `value`, a value of a field of `kind`.
nlohmann::json WriteField(FieldKind kind, const FieldValue& value, FieldJsonOut& out);

/// The value of kind K read from `in`.
template <FieldKind K>
typename FieldKindTraits<K>::Value ReadAs(const FieldJsonIn& in) {
    return std::get<typename FieldKindTraits<K>::Value>(ReadField(K, in));
}

}  // namespace detail
}  // namespace vantrel::engine::ui
