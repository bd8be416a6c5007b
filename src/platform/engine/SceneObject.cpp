// Scene objects: the tree, activation, lookup, cloning and destruction.
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/StepGuard.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine {
namespace {

// Ids start at 1 and are taken atomically, so objects made on different threads get different
// numbers.
int NextId() {
    static std::atomic<int> next{1};
    return next++;
}

// Splits "a/b/c" into its non-empty segments.
std::vector<std::string_view> Segments(std::string_view path) {
    // The views point into the caller's text, which must outlive them. "/a//b/" gives "a" and "b";
    // an empty path or "/" gives nothing.
    std::vector<std::string_view> out;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty()) {
            out.push_back(part);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return out;
}

// Depth-first search, parents before children, that returns the first match. Without
// includeInactive an inactive object ends the search of its branch, since nothing below it can be
// active in the hierarchy.
std::shared_ptr<SceneObject> FindInTree(const std::shared_ptr<SceneObject>& o,
                                        std::string_view name, bool includeInactive) {
    if (!includeInactive && !o->ActiveInHierarchy()) {
        return nullptr;
    }
    if (o->name() == name) {
        return o;
    }
    for (const auto& child : o->children()) {
        if (auto hit = FindInTree(child, name, includeInactive)) {
            return hit;
        }
    }
    return nullptr;
}

// A plain name is looked for at any depth, while a name with a slash is a path whose first segment
// must be a root: "A/B" matches a child B of root A, but not an A further down. Roots sharing a
// name are tried in turn until one holds the full path.
std::shared_ptr<SceneObject> FindGlobal(std::string_view name, bool includeInactive) {
    const auto& roots = Engine::Instance().roots();
    if (name.find('/') == std::string_view::npos) {
        for (const auto& root : roots) {
            if (auto hit = FindInTree(root, name, includeInactive)) {
                return hit;
            }
        }
        return nullptr;
    }
    const auto parts = Segments(name);
    if (parts.empty()) {
        return nullptr;
    }
    for (const auto& root : roots) {
        if (root->name() != parts.front()) {
            continue;
        }
        std::shared_ptr<SceneObject> hit = root;
        for (std::size_t i = 1; hit && i < parts.size(); ++i) {
            // Find also passes through inactive objects, so activity is tested once, on the final
            // hit.
            hit = hit->Find(parts[i]);
        }
        if (hit && (includeInactive || hit->ActiveInHierarchy())) {
            return hit;
        }
    }
    return nullptr;
}

// Collects the subtree of `o` in pre-order.
void Collect(SceneObject& o, std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(o.shared_from_this());
    for (const auto& child : o.children()) {
        Collect(*child, out);
    }
}

}  // namespace

SceneObject::SceneObject(Private, std::string name) : name_(std::move(name)), id_(NextId()) {}

SceneObject::~SceneObject() = default;

// Builds and links an object; a destroyed parent is treated as none, which makes it a root. The
// order matters: siblings() picks its list by parent_, and AddComponentInstance recognises the
// transform by comparing with transform_, so both are set first.
std::shared_ptr<SceneObject> SceneObject::Make(std::string name, SceneObject* parent, bool ui,
                                               bool active) {
    if (parent != nullptr && parent->destroyed_) {
        parent = nullptr;
    }
    auto o = std::make_shared<SceneObject>(Private{}, std::move(name));
    o->parent_ = parent;
    o->activeSelf_ = active;
    // An object made active under an inactive parent has activeSelf_ true and activeInHierarchy_
    // false, and comes alive when the parent does.
    o->activeInHierarchy_ = active && (parent == nullptr || parent->activeInHierarchy_);
    o->siblings().push_back(o);
    std::shared_ptr<Transform> t;
    if (ui) {
        t = std::make_shared<RectTransform>();
    } else {
        t = std::make_shared<Transform>();
    }
    o->transform_ = t.get();
    o->AddComponentInstance(t);
    return o;
}

std::shared_ptr<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    return Make(std::move(name), parent, false, true);
}

std::shared_ptr<SceneObject> SceneObject::CreateUI(std::string name, SceneObject* parent) {
    return Make(std::move(name), parent, true, true);
}

std::shared_ptr<SceneObject> SceneObject::FindByName(std::string_view name) {
    return FindGlobal(name, false);
}

std::shared_ptr<SceneObject> SceneObject::FindByNameIncludingInactive(std::string_view name) {
    return FindGlobal(name, true);
}

RectTransform* SceneObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

// The list that owns this object, chosen by the current parent_. Code that changes parent_ must
// fetch the old list beforehand.
std::vector<std::shared_ptr<SceneObject>>& SceneObject::siblings() const {
    return parent_ != nullptr ? parent_->children_ : Engine::Instance().roots_;
}

// Under an inactive parent only the object's own flag changes; RefreshActive then finds the
// hierarchy flag unchanged and notifies nobody.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) {
        return;
    }
    activeSelf_ = active;
    RefreshActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

// Recomputes activeInHierarchy_ downwards from this object, then calls UpdateLive on the
// components of the objects whose flag changed, parents before children.
void SceneObject::RefreshActive(bool parentActive) {
    // Flags of the whole subtree first, so that every step sees the final state.
    std::vector<std::shared_ptr<SceneObject>> changed;
    std::vector<std::pair<SceneObject*, bool>> stack{{this, parentActive}};
    while (!stack.empty()) {
        auto [o, above] = stack.back();
        stack.pop_back();
        const bool now = above && o->activeSelf_;
        // Descendants depend on this flag and their own, so if it did not change, the branch below
        // needs no visit.
        if (now == o->activeInHierarchy_) {
            continue;
        }
        o->activeInHierarchy_ = now;
        changed.push_back(o->shared_from_this());
        // Pushed in reverse so that the first child is popped first and siblings are handled in
        // their order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
            stack.emplace_back(it->get(), now);
        }
    }
    for (const auto& o : changed) {
        // Iterating a copy keeps the loop valid if a component is added or removed while
        // UpdateLive runs.
        auto components = o->components_;
        for (const auto& c : components) {
            c->UpdateLive();
        }
    }
}

std::shared_ptr<SceneObject> SceneObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

// The walk begins at the object itself, so an object counts as its own child. SetParent relies on
// this to refuse the object itself, as well as its descendants, as the new parent.
bool SceneObject::IsChildOf(const SceneObject& other) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (o == &other) {
            return true;
        }
    }
    return false;
}

// Moves the object to the end of the new parent's children, or of the roots for null; naming the
// current parent again also moves it last. Returns false, with nothing changed, for a destroyed
// object or parent and for a move that would form a cycle.
bool SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (destroyed_ || (parent != nullptr && (parent->destroyed_ || parent->IsChildOf(*this)))) {
        return false;
    }
    // World values are read while the old parent is still linked, because after the relink they
    // would follow from the new one.
    const Vector3 position = transform_->position();
    const Quaternion rotation = transform_->rotation();
    const Vector3 scale = transform_->lossyScale();
    // Holds the object while it is in neither list, as the erased entry may have been the last
    // owner.
    auto self = shared_from_this();
    auto& old = siblings();
    old.erase(std::find(old.begin(), old.end(), self));
    parent_ = parent;
    siblings().push_back(self);
    if (worldPositionStays) {
        const Vector3 parentScale =
            parent != nullptr ? parent->transform().lossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 becomes a local scale of 0.5. Where the
        // parent's scale is 0 no local value can restore the world scale, so the world number
        // itself is used instead of dividing by zero.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_->SetLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                                   safeDiv(scale.z, parentScale.z)});
        transform_->SetRotation(rotation);
        transform_->SetPosition(position);
    }
    RefreshActive(parent_ == nullptr || parent_->activeInHierarchy_);
    if (RectTransform* r = rectTransform()) {
        r->NotifyResized();  // the rectangle may follow the new parent's size
    }
    return true;
}

std::size_t SceneObject::GetSiblingIndex() const {
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

// The index counts positions after the object has been taken out. In A, B, C, moving A to 1 gives
// B, A, C; moving it to 9 is clamped to 2 and gives B, C, A.
void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& list = siblings();
    auto self = shared_from_this();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), self);
}

void SceneObject::SetAsLastSibling() {
    // The full size is one past the last place once the object is removed, and the clamp in
    // SetSiblingIndex turns it into the end.
    SetSiblingIndex(siblings().size());
}

// Goes down one level for each segment, inactive children included. The first child with a
// matching name is taken and not revisited, so a same-named later sibling that holds the rest of
// the path is not found. A path without segments gives null.
std::shared_ptr<SceneObject> SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    std::shared_ptr<SceneObject> hit;
    for (const auto part : Segments(path)) {
        hit = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == part) {
                hit = child;
                break;
            }
        }
        if (!hit) {
            return nullptr;
        }
        at = hit.get();
    }
    return hit;
}

// Copies in three steps: build the whole tree under an inactive root, redirect references among
// the copied components, then activate. Only the root's name gets the "(Clone)" suffix.
std::shared_ptr<SceneObject> SceneObject::Clone(SceneObject* parent) const {
    if (destroyed_) {
        return nullptr;
    }
    CloneMap map;
    std::vector<std::shared_ptr<Component>> copies;
    // The copy's root stays inactive while it is built, so nothing wakes up half made.
    auto copyNode = [&](auto& self, const SceneObject& src, SceneObject* dstParent,
                        bool root) -> std::shared_ptr<SceneObject> {
        // Descendants keep their own active flag at once, which has no effect in the hierarchy
        // while the root is inactive.
        auto dst = Make(root ? src.name_ + "(Clone)" : src.name_, dstParent,
                        src.rectTransform() != nullptr, !root && src.activeSelf_);
        dst->layer_ = src.layer_;
        dst->transform_->CopyLocalFrom(*src.transform_);
        // Pairs each source object with its copy, for RemapReferences to look up later.
        map[&src] = dst;
        for (const auto& c : src.components_) {
            // Make has already given the copy a transform, and CopyLocalFrom filled it, so cloning
            // this one would add a second.
            if (c.get() == src.transform_ || c->destroyed()) {
                continue;
            }
            if (auto copy = c->CloneComponent()) {
                dst->AddComponentInstance(copy);
                copies.push_back(copy);
            }
        }
        for (const auto& child : src.children_) {
            self(self, *child, dst.get(), false);
        }
        return dst;
    };
    auto root = copyNode(copyNode, *this, parent, true);
    // Runs after the whole tree is copied, since a component may refer to an object that comes
    // later in it.
    for (const auto& c : copies) {
        c->RemapReferences(map);
    }
    // Wakes the finished tree in a single pass. If the source's own flag is off this does nothing
    // and the copy stays inactive.
    root->SetActive(activeSelf_);
    return root;
}

void SceneObject::Destroy() {
    if (destroyed_) {
        return;
    }
    std::vector<std::shared_ptr<SceneObject>> tree;
    Collect(*this, tree);
    // The whole tree is marked before any component is killed. Code run by Kill then finds that
    // Destroy and SetActive do nothing on these objects, and that a new object given one as parent
    // becomes a root.
    for (const auto& o : tree) {
        o->destroyed_ = true;
    }
    // Children first, as their parent still exists while they go.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        auto components = (*it)->components_;
        for (auto c = components.rbegin(); c != components.rend(); ++c) {
            (*c)->Kill();
        }
        (*it)->activeInHierarchy_ = false;
    }
    // The sibling list may hold the last reference, so this one keeps the object alive through the
    // erase and until the graveyard has it. The list must be looked up before parent_ is cleared.
    auto self = shared_from_this();
    auto& list = siblings();
    if (auto pos = std::find(list.begin(), list.end(), self); pos != list.end()) {
        list.erase(pos);
    }
    parent_ = nullptr;
    // The children stay linked below the object, so the graveyard's one reference holds the whole
    // tree beyond this call.
    Engine::Instance().graveyard_.push_back(self);
}

// Releases the tree from the leaves up. transform_ points to a component owned by components_, so
// it is cleared along with that list.
void SceneObject::DestroyTree() {
    for (const auto& child : children_) {
        child->DestroyTree();
    }
    children_.clear();
    components_.clear();
    transform_ = nullptr;
}

// The mark goes on the topmost ancestor, where survivesSceneChange looks for it, so it covers the
// entire tree. An object later moved under another root follows that root's mark instead.
void SceneObject::DontDestroyOnLoad() {
    SceneObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    root->survives_ = true;
}

bool SceneObject::survivesSceneChange() const {
    const SceneObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root->survives_;
}

void SceneObject::AddComponentInstance(const std::shared_ptr<Component>& component) {
    // An unexpired owner_ means the component still belongs to a living object; listing it twice
    // would give it two owners.
    if (destroyed_ || !component->owner_.expired() || component->destroyed()) {
        Log::Error("component not added to " + name_ + ": it is attached or destroyed");
        return;
    }
    components_.push_back(component);
    // The component is already in the list when Attach runs, so lookups made from there find it.
    // The second argument is false only for the object's transform.
    component->Attach(shared_from_this(), component.get() != transform_);
}

// Kill comes first, while the component is still listed. Erasing may drop the last reference, so
// the caller must not count on `c` afterwards.
void SceneObject::RemoveComponent(Component& c) {
    c.Kill();
    std::erase_if(components_, [&c](const auto& p) { return p.get() == &c; });
}

// Offers the message to every active and enabled component instead of stopping at the first taker.
// The active check is made at each one's turn, so an earlier receiver can switch off a later one.
// The result is true if at least one took it and its guarded call succeeded.
bool SceneObject::SendMessage(std::string_view method, std::string_view arg) {
    bool handled = false;
    auto components = components_;
    for (const auto& c : components) {
        bool took = false;
        if (c->isActiveAndEnabled() &&
            detail::Guarded([&] { took = c->ReceiveMessage(method, arg); }) && took) {
            handled = true;
        }
    }
    return handled;
}

}  // namespace vantrel::engine
