// UI templates: screens written as JSON files (docs/ui-templates.md describes the format)
// instead of in an editor. A template is read and checked completely when it is loaded: every
// component type and field must be registered, every value must have its field's kind, every
// reference must name an object of the template (and, for component fields, one carrying such
// a component) and every sprite must be an image among the assets. A bad file gives a
// TemplateError naming the file and the object's path. A loaded template is instantiated any
// number of times, like a clone: the copy is built complete with its root inactive, references
// point into the copy, and only then does it become active (Awake and OnEnable run).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel::engine {
class SceneObject;
class AssetBundle;
}  // namespace vantrel::engine

namespace vantrel::engine::ui {

class UiAssets;

/// @brief A template that could not be read: "FILE: OBJECT/PATH: what is wrong".
class TemplateError : public std::runtime_error {
  public:
    /// @brief "FILE: object "PATH": WHAT" ("FILE: WHAT" without a path).
    TemplateError(const std::string& file, const std::string& path, const std::string& what);
    /// @brief "FILE:LINE:COLUMN: WHAT", for text that is not JSON.
    TemplateError(const std::string& file, std::size_t line, std::size_t column,
                  const std::string& what);
    const std::string& file() const { return file_; }
    /// @brief The object's path from the template's root, written as references are ("." for
    /// the root; "" when the file as a whole is bad).
    const std::string& objectPath() const { return path_; }

  private:
    std::string file_;
    std::string path_;
};

/// @brief A loaded, checked UI template.
class UiTemplate {
  public:
    /// @brief Reads a template from JSON text; `file` names it in errors; sprites come from
    /// `assets` (none: a template naming a sprite is refused). Throws TemplateError.
    static std::shared_ptr<UiTemplate> Parse(std::string_view json, const std::string& file,
                                             std::shared_ptr<UiAssets> assets);
    /// @brief Reads a template file; sprites are found beside it. Throws TemplateError.
    static std::shared_ptr<UiTemplate> LoadFromFile(const std::string& path);
    /// @brief Reads the template asset `name` of a bundle; sprites come from the same bundle.
    /// Throws TemplateError.
    static std::shared_ptr<UiTemplate> LoadFromBundle(
        const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& name);
    /// @brief The template written from a live tree (registered components only; references
    /// out of the tree and sprites without an asset name are written as null).
    static std::string Write(const engine::SceneObject& root);

    /// @brief Builds a copy under `parent` (null: at the scene root) and returns its root.
    std::shared_ptr<engine::SceneObject> Instantiate(engine::SceneObject* parent) const;
    /// @brief Takes the content of `newer`, the same file read again; copies built from now on
    /// follow it (the file keeps its name as this template was loaded).
    void Adopt(const UiTemplate& newer);
    const std::string& file() const;
    /// @brief The name of the template's root object.
    const std::string& rootName() const;

    /// @brief Largest accepted file, nesting and object count.
    static constexpr std::size_t kMaxBytes = std::size_t{4} * 1024 * 1024;
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxObjects = 20000;

    struct Node;
    struct Data;
    explicit UiTemplate(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  private:
    std::shared_ptr<const Data> data_;
};

}  // namespace vantrel::engine::ui
