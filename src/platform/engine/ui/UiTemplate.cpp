// UI templates: loading (the reader checks the JSON) and building copies.
#include "platform/engine/ui/UiTemplate.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WholeFile.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/LoadedTemplates.h"
#include "platform/engine/ui/UiAssets.h"
#include "platform/engine/ui/UiTemplateNodes.h"
#include "platform/engine/ui/UiTemplateReader.h"
namespace vantrel::engine::ui {

using Node = UiTemplate::Node;

// An empty path drops the object part, for failures of the file as a whole. The root is "." and so
// still gets its object part.
TemplateError::TemplateError(const std::string& file, const std::string& path,
                             const std::string& what)
    : std::runtime_error(file + ": " +
                         (path.empty() ? std::string() : "object \"" + path + "\": ") + what),
      file_(file),
      path_(path) {}

// path_ stays empty: the text did not parse, so there is a position in it but no object to name.
TemplateError::TemplateError(const std::string& file, std::size_t line, std::size_t column,
                             const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         what),
      file_(file) {}
namespace {

// The first component of the registered class `type` (or derived from it) on `o`.
std::shared_ptr<engine::Component> FirstOfType(const engine::SceneObject& o, std::type_index type) {
    // Null for a type that is not registered; the search then matches nothing and gives null.
    const ComponentType* wanted = ComponentRegistry::Instance().Find(type);
    for (const auto& c : o.components()) {
        if (wanted != nullptr && wanted->is(*c)) {
            return c;
        }
    }
    return nullptr;
}

// "ui/menu.json" gives "ui"; a bare "menu.json" gives ".", the current directory.
std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

std::shared_ptr<UiTemplate> UiTemplate::Parse(std::string_view json, const std::string& file,
                                              std::shared_ptr<UiAssets> assets) {
    auto data = std::make_shared<Data>();
    data->file = file;
    // ReadTemplateNodes throws on bad content, so a template object exists only for nodes that
    // passed every check.
    data->nodes = detail::ReadTemplateNodes(json, file, std::move(assets));
    return std::make_shared<UiTemplate>(std::move(data));
}

std::shared_ptr<UiTemplate> UiTemplate::LoadFromFile(const std::string& path) {
    std::string text;
    try {
        text = engine::ReadWholeFile(path, kMaxBytes);
    } catch (const std::filesystem::filesystem_error& e) {
        // Only the size limit gets its own message; other file system errors are reported as
        // unreadable.
        if (e.code() == std::errc::file_too_large) {
            throw TemplateError(path, "", "larger than " + std::to_string(kMaxBytes) + " bytes");
        }
        throw TemplateError(path, "", "cannot be read");
    }
    auto loaded = Parse(text, path, UiAssets::FromDirectory(DirectoryOf(path)));
    // Reached only when parsing succeeded, so a file that fails to load is not tracked.
    LoadedTemplates::Track(path, loaded);
    return loaded;
}

std::shared_ptr<UiTemplate> UiTemplate::LoadFromBundle(
    const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& name) {
    // An asset is named BUNDLE!NAME in errors; this also works with a null bundle, which then
    // fails below like a missing asset.
    const std::string file = (bundle ? bundle->path() : std::string("(no bundle)")) + "!" + name;
    const auto bytes = bundle ? bundle->LoadAsset(name) : std::nullopt;
    if (!bytes) {
        throw TemplateError(file, "", "no such asset");
    }
    // The view borrows from bytes, which lives until Parse has returned. The size is passed along
    // because the data need not end in a zero.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return Parse(text, file, UiAssets::FromBundle(bundle));
}

void UiTemplate::Adopt(const UiTemplate& newer) {
    // A new Data is put in place instead of changing the shared one, which is const. Only the
    // nodes come from newer; the file name is kept from this template.
    data_ = std::make_shared<Data>(Data{data_->file, newer.data_->nodes});
}

const std::string& UiTemplate::file() const {
    return data_->file;
}

const std::string& UiTemplate::rootName() const {
    // There is a first node because the reader adds the root or throws.
    return data_->nodes.front().name;
}

// Works in two passes: the first makes every object and component, the second sets the fields. A
// reference may point to an object later in the template, so no field can be set until all objects
// exist. A destroyed parent gives null.
std::shared_ptr<engine::SceneObject> UiTemplate::Instantiate(engine::SceneObject* parent) const {
    if (parent != nullptr && parent->destroyed()) {
        return nullptr;
    }
    const auto& nodes = data_->nodes;
    std::vector<std::shared_ptr<engine::SceneObject>> objects(nodes.size());
    std::vector<std::vector<std::shared_ptr<engine::Component>>> components(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        // Nodes are stored parent first, so the parent's object has been made by now; every node
        // but the first has a parent index.
        auto o = engine::SceneObject::CreateUI(n.name, i == 0 ? parent : objects[*n.parent].get());
        // The root stays inactive until the copy is complete.
        if (i == 0 || !n.active) {
            o->SetActive(false);
        }
        engine::RectTransform* r = o->rectTransform();
        r->SetAnchorMin(n.anchorMin);
        r->SetAnchorMax(n.anchorMax);
        r->SetPivot(n.pivot);
        r->SetSizeDelta(n.sizeDelta);
        r->SetAnchoredPosition(n.anchoredPosition);
        r->SetLocalScale(n.scale);
        r->SetLocalEulerAngles(n.rotation);
        o->SetLayer(n.layer);
        for (const auto& c : n.components) {
            auto made = c.type->create();
            o->AddComponentInstance(made);
            // Kept in the node's order, so that components[i][k] below is the instance of
            // nodes[i].components[k].
            components[i].push_back(std::move(made));
        }
        objects[i] = std::move(o);
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t k = 0; k < nodes[i].components.size(); ++k) {
            for (const auto& [field, pending] : nodes[i].components[k].fields) {
                FieldValue value;
                // A Ref holds node indices, which are turned into this copy's own objects here;
                // anything else is a finished value shared by all copies.
                if (const auto* ref = std::get_if<detail::Ref>(&pending)) {
                    if (field->kind == FieldKind::Object) {
                        value = ref->node ? objects[*ref->node] : nullptr;
                    } else if (field->kind == FieldKind::ComponentList) {
                        std::vector<std::shared_ptr<engine::Component>> items;
                        items.reserve(ref->nodes.size());
                        for (const auto& n : ref->nodes) {
                            // A null element keeps its place, so the list is as long as the one in
                            // the file.
                            items.push_back(n ? FirstOfType(*objects[*n], field->componentType)
                                              : nullptr);
                        }
                        value = std::move(items);
                    } else if (field->kind == FieldKind::Objects) {
                        std::vector<std::shared_ptr<engine::SceneObject>> list;
                        list.reserve(ref->nodes.size());
                        for (const auto& n : ref->nodes) {
                            list.push_back(n ? objects[*n] : nullptr);
                        }
                        value = std::move(list);
                    } else {
                        // Of several matching components on the target, the first one added is
                        // taken.
                        value = ref->node ? FirstOfType(*objects[*ref->node], field->componentType)
                                          : nullptr;
                    }
                } else {
                    value = std::get<FieldValue>(pending);
                }
                // The fields were stored in the registry's order, so the setters run in that order
                // too, while the root is still inactive.
                field->set(*components[i][k], value);
            }
        }
    }
    // A template whose root is marked inactive yields a copy that stays inactive until the caller
    // activates it.
    objects.front()->SetActive(nodes.front().active);
    return objects.front();
}

}  // namespace vantrel::engine::ui
