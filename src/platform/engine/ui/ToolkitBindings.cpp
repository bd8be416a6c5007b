// The lists of the declared component classes, base classes first, registered with the field
// registry and with Lua states; and the toolkit's script classes that are no components.
#include "platform/engine/ui/ToolkitBindings.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/UiAssets.h"
#include "platform/engine/ui/UiTemplate.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaDocs.h"

namespace vantrel::engine::ui {
namespace {

using lua::Class;
using lua::LuaState;

using engine::SceneObject;

// Binds the UI toolkit to its two consumers, the field registry and Lua states. Component classes
// come from two tables of declaration functions that both public functions walk in order, so one
// table entry serves both. Sprites, the event system and templates are no components and are bound
// by hand here. Scripts later create components by name through AddComponent, which looks in the
// shared ComponentRegistry when it is called, not when the binding is made.
void RegisterSprites(LuaState& state) {
    using engine::Sprite;
    Class<Sprite>(state, "Sprite")
        .Doc("A rectangle of a texture drawn by images, with borders kept by sliced images.")
        .Static("LoadFile",
                [](const std::string& path) {
                    // Splits the path into the directory the assets are read from and the name
                    // within it: "art/icons/ok.png" has its last slash at 9, giving "art/icons"
                    // and "ok.png". A bare "ok.png" has no slash and is looked up in ".".
                    const auto slash = path.find_last_of('/');
                    auto assets = UiAssets::FromDirectory(
                        slash == std::string::npos ? "." : path.substr(0, slash));
                    return assets->Sprite(
                        slash == std::string::npos ? path : path.substr(slash + 1), std::nullopt,
                        {});
                })
        .Doc("The whole image of a PNG or JPEG file as a sprite, or nil.", "path")
        .Static("FromBundle",
                [](const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& name) {
                    return UiAssets::FromBundle(bundle)->Sprite(name, std::nullopt, {});
                })
        .Doc("The image asset `name` of a loaded bundle as a sprite, or nil.", "bundle, name")
        .Property("name", [](const Sprite& s) { return s.name; })
        .Doc("The sprite's name.")
        .Property("rect", [](const Sprite& s) { return s.rect; })
        .Doc("The sprite's rectangle of its texture, in texels.")
        .Property("textureWidth",
                  [](const Sprite& s) { return s.texture ? s.texture->width() : 0; })
        .Doc("Width of its texture in texels (0 without one).")
        .Property("textureHeight",
                  [](const Sprite& s) { return s.texture ? s.texture->height() : 0; })
        .Doc("Height of its texture in texels (0 without one).")
        .Method("SetBorder",
                [](Sprite& s, float left, float bottom, float right, float top) {
                    // Tested before the assignment, so a refused call leaves the old border in
                    // place. Zero is allowed.
                    if (left < 0 || bottom < 0 || right < 0 || top < 0) {
                        throw std::invalid_argument("borders cannot be negative");
                    }
                    s.border = {left, bottom, right, top};
                })
        .Doc("Sets the borders a sliced image keeps (texels).", "left, bottom, right, top");
}

// A base class comes before the classes derived from it.
using Declaration = const ComponentDeclaration& (*)();
// The entries are function pointers, so the table can be constexpr while a declaration such as
// Toggle's is built at its first call. Keep Selectable ahead of Button and Toggle, and Shadow
// ahead of Outline, when adding entries.
constexpr Declaration kToolkit[] = {
    detail::GraphicDeclaration,     detail::MaskableGraphicDeclaration,
    detail::ImageDeclaration,       detail::TextDeclaration,
    detail::ShadowDeclaration,      detail::OutlineDeclaration,
    detail::CanvasDeclaration,      detail::CanvasScalerDeclaration,
    detail::CanvasGroupDeclaration, detail::RectMaskDeclaration,
    detail::SelectableDeclaration,  detail::ButtonDeclaration,
    detail::ToggleDeclaration,      detail::ToggleGroupDeclaration,
    detail::SliderDeclaration,      detail::InputFieldDeclaration,
    detail::DropdownDeclaration,    detail::ScrollViewDeclaration,
};
// Kept apart from kToolkit because these classes are documented under another group; the same
// order rule holds, as with Collider before BoxCollider.
constexpr Declaration kScene[] = {
    detail::RectTransformDeclaration,   detail::CameraDeclaration,
    detail::ColliderDeclaration,        detail::BoxColliderDeclaration,
    detail::SphereColliderDeclaration,  detail::CapsuleColliderDeclaration,
    detail::MeshColliderDeclaration,    detail::RigidbodyDeclaration,
    detail::MeshFilterDeclaration,      detail::RendererDeclaration,
    detail::MeshRendererDeclaration,    detail::ParticleSystemDeclaration,
    detail::PolygonColliderDeclaration,
};

void RegisterEventSystem(LuaState& state) {
    Class<EventSystem>(state, "EventSystem")
        .Doc("What the pointer hits.")
        .StaticProperty("dragThreshold", &EventSystem::dragThreshold,
                        &EventSystem::SetDragThreshold)
        .Doc("Pixels a pressed pointer moves before a drag begins.")
        .Static("Raycast",
                [](float x, float y) {
                    // The two script numbers are packed into one screen position here, so scripts
                    // pass plain x and y.
                    return EventSystem::Raycast({x, y});
                })
        .Doc("The object of the top-most graphic at a screen position, or nil.", "x, y");
}

// Besides the template class, this adds AddComponent to SceneObject, since that method needs the
// component registry.
void RegisterTemplates(LuaState& state) {
    Class<UiTemplate>(state, "UiTemplate")
        .Doc(
            "A UI template (docs/ui-templates.md); a bad file raises an error naming the file "
            "and the object.")
        .Static("LoadFile", &UiTemplate::LoadFromFile)
        .Doc("Reads a template file; its sprites are found beside it.", "path")
        .Static("LoadFromBundle", &UiTemplate::LoadFromBundle)
        .Doc("Reads the template asset `name` of a loaded bundle.", "bundle, name")
        .Static("Parse",
                [](const std::string& json, const std::string& name) {
                    // The null third argument stands for the sprite source: text alone has no
                    // directory or bundle to load from.
                    return UiTemplate::Parse(json, name, nullptr);
                })
        .Doc("Reads a template from JSON text (without sprites); `name` names it in errors.",
             "json, name")
        .Static("Write", [](const SceneObject& root) { return UiTemplate::Write(root); })
        .Doc("The template of a live tree, as JSON text.", "root")
        .Method("Instantiate",
                [](const UiTemplate& t, SceneObject* parent) {
                    // A null parent is valid and means the root; only a parent that exists but was
                    // destroyed is refused, before anything is built.
                    if (parent != nullptr && parent->destroyed()) {
                        throw std::invalid_argument("the parent was destroyed");
                    }
                    return t.Instantiate(parent);
                })
        .Doc("Builds a copy under `parent` (nil: at the root) and returns its root.", "parent")
        .Property("rootName", &UiTemplate::rootName)
        .Doc("The name of the template's root object.");

    // Scripts add the registered components by type name.
    Class<SceneObject>(state, "SceneObject")
        .Method(
            "AddComponent",
            [](SceneObject& o, const std::string& typeName) -> std::shared_ptr<engine::Component> {
                const ComponentType* t = ComponentRegistry::Instance().Find(typeName);
                // Two cases share this error: a name the registry does not know, and a type that
                // is registered but has no create function.
                if (t == nullptr || !t->create) {
                    throw std::invalid_argument("no component type \"" + typeName + "\" to add");
                }
                // Checked before create runs, so a refused call leaves the object unchanged. The
                // rectTransform is what marks an object as a UI object here.
                if (t->uiOnly && o.rectTransform() == nullptr) {
                    throw std::invalid_argument("UI components go on UI objects");
                }
                // The new component is attached before it is returned, so the script receives one
                // that already belongs to the object.
                auto c = t->create();
                o.AddComponentInstance(c);
                return c;
            })
        .Doc(
            "Adds a new component of a registered type (\"Image\", \"Button\", \"Camera\", "
            "\"BoxCollider\", ...); UI components go on UI objects only.",
            "typeName");
}

}  // namespace

// Fills only the registry passed in and touches no Lua state. The toolkit's table goes first, then
// the scene's, each from front to back so that a derived entry follows its base.
void RegisterToolkitFields(ComponentRegistry& registry) {
    for (Declaration declaration : kToolkit) {
        declaration().Register(registry);
    }
    for (Declaration declaration : kScene) {
        declaration().Register(registry);
    }
}

void RegisterToolkitBindings(LuaState& state) {
    {
        // The braces end this group's lifetime before the "engine" group is made, so the scene
        // components below are not registered while "engine-ui" is still open.
        const lua::DocGroup group(state, "engine-ui");
        RegisterSprites(state);
        for (Declaration declaration : kToolkit) {
            declaration().Register(state);
        }
        RegisterEventSystem(state);
        RegisterTemplates(state);
    }
    // The scene components belong to the engine's part of the script API.
    const lua::DocGroup group(state, "engine");
    for (Declaration declaration : kScene) {
        declaration().Register(state);
    }
}

}  // namespace vantrel::engine::ui
