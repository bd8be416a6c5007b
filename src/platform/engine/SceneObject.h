// Scene objects: the nodes of the scene tree. Each has a name, an own active flag, a transform
// (a rect transform for UI objects), ordered children and any number of components.
//
// Ownership: the scene owns its root objects, each object owns its children and components;
// shared pointers handed out elsewhere keep the memory alive but not the object: after
// Destroy() the object is out of the scene and IsNull() is true for every handle to it.
// Destroy() acts at once (steps run, object leaves the tree); the memory of destroyed objects
// is kept until the end of the frame so that a component may destroy its own object safely.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/NullTest.h"

namespace vantrel::engine {

class Transform;
class RectTransform;

/// @brief A node of the scene tree.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    /// @brief Makes an active object with a plain transform, under `parent` or at the root.
    static std::shared_ptr<SceneObject> Create(std::string name = "New Object",
                                               SceneObject* parent = nullptr);
    /// @brief Makes an active UI object, whose transform is a RectTransform.
    static std::shared_ptr<SceneObject> CreateUI(std::string name = "New Object",
                                                 SceneObject* parent = nullptr);
    /// @brief The first object active in the hierarchy with this name, searched depth first
    /// from the roots in order; a name with '/' is a path from a root ("/Canvas/Panel" or
    /// "Canvas/Panel"). Null when there is none.
    static std::shared_ptr<SceneObject> FindByName(std::string_view name);
    /// @brief Like FindByName, inactive objects included.
    static std::shared_ptr<SceneObject> FindByNameIncludingInactive(std::string_view name);

    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// @brief A process-unique id, never reused.
    int instanceId() const { return id_; }
    /// @brief A layer number 0..31 (0 by default), copied by Clone.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// @brief The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// @brief Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// @brief Sets the own flag; components that become live or stop being live get OnEnable /
    /// OnDisable, and those that stop being live lose their routines.
    void SetActive(bool active);
    /// @brief True once destroyed (the engine's null test).
    bool destroyed() const { return destroyed_; }

    Transform& transform() const { return *transform_; }
    /// @brief The rect transform of a UI object, else null.
    RectTransform* rectTransform() const;

    /// @brief The parent object, or null for a root.
    SceneObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    /// @brief The child at `index` in order; null when out of range.
    std::shared_ptr<SceneObject> GetChild(std::size_t index) const;
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    /// @brief Moves the object under `parent` (null: to the root), as its last child.
    /// With `worldPositionStays` the world position, rotation and scale are kept.
    /// Refused (false) when `parent` is this object or one of its descendants.
    bool SetParent(SceneObject* parent, bool worldPositionStays = true);
    /// @brief The position among its siblings (roots: among the roots).
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// @brief True when `other` is this object or one of its ancestors.
    bool IsChildOf(const SceneObject& other) const;

    /// @brief The descendant at the relative path "a/b/c" (inactive ones included), or null.
    std::shared_ptr<SceneObject> Find(std::string_view path) const;

    /// @brief Copies this subtree with its transforms, active flags and cloneable components,
    /// under `parent` (null: at the root). The copy's name gets the suffix "(Clone)".
    std::shared_ptr<SceneObject> Clone(SceneObject* parent = nullptr) const;
    /// @brief Destroys this object and its subtree now.
    void Destroy();
    /// @brief Keeps this object's root alive across scene changes.
    void DontDestroyOnLoad();
    /// @brief True when this object's root survives scene changes.
    bool survivesSceneChange() const;

    /// @brief Adds a new component of type T built from `args`; null on a destroyed object.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Component");
        if (destroyed_) {
            return nullptr;
        }
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        AddComponentInstance(c);
        return c;
    }
    /// @brief Attaches an already made component (used by cloning and bindings).
    void AddComponentInstance(const std::shared_ptr<Component>& component);

    /// @brief The first component of type T (or derived from it), or null.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& c : components_) {
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->destroyed()) {
                return t;
            }
        }
        return nullptr;
    }
    /// @brief Every component of type T (or derived from it), in order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& c : components_) {
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->destroyed()) {
                out.push_back(std::move(t));
            }
        }
        return out;
    }
    /// @brief The first T on this object or a descendant (depth first).
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (auto t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (auto t = child->template GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    /// @brief The first T on this object or an ancestor.
    template <class T>
    std::shared_ptr<T> GetComponentInParent() const {
        for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
            if (auto t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    /// @brief Every component on this object, in order (the transform first).
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// @brief Sends a message by method name to every component; true when one handled it.
    bool SendMessage(std::string_view method, std::string_view arg);

  private:
    friend class Component;
    friend class Engine;
    struct Private {};

  public:
    /// @brief Use Create or CreateUI.
    SceneObject(Private, std::string name);

  private:
    static std::shared_ptr<SceneObject> Make(std::string name, SceneObject* parent, bool ui,
                                             bool active);
    void RefreshActive(bool parentActive);
    void DestroyTree();
    void RemoveComponent(Component& c);
    std::vector<std::shared_ptr<SceneObject>>& siblings() const;

    std::string name_;
    int id_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool survives_ = false;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace vantrel::engine
