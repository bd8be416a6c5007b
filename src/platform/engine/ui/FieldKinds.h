// The kinds of editor field, one entry each: the value a field of the kind holds, its type name
// in docs, how a template refers to it, how the scripts see it (as plain C++ types, which the
// binder converts), and how templates read and write it (FieldKinds.cpp, beside the entry's
// other parts). A new kind is one more enumerator, value alternative and entry.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Math.h"
#include "platform/engine/NullTest.h"
#include "platform/engine/RectOffset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Dropdown.h"

namespace vantrel::engine::ui {

/// @brief What a field holds.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Color,
    /// An integer with names (stored as its index).
    Enum,
    Sprite,
    /// A scene object of the same tree (a template refers to it by path).
    Object,
    /// A component on an object of the same tree (by path; the first of the field's type).
    Component,
    /// Dropdown options.
    Options,
    /// Scene objects of the same tree, in order (a template lists their paths; null for none).
    Objects,
    /// A colour gradient.
    Gradient,
    /// A list of 2D points.
    Vector2List,
    /// A list of components on objects of the same tree (by path, like Component).
    ComponentList,
    /// A list of records, each with the plain fields `recordFields` describes.
    Records,
    /// Margins inside a rectangle (left, right, top, bottom).
    RectOffset,
    /// Textures, in order (a template names image assets; null for none).
    Textures,
};

/// @brief The number of field kinds.
inline constexpr std::size_t kFieldKindCount = static_cast<std::size_t>(FieldKind::Textures) + 1;

/// @brief The value of one field of a record (records hold plain values only).
using PlainValue = std::variant<bool, int, float, std::string>;
/// @brief One record of a record list: a value per entry of FieldInfo::recordFields, in order.
using FieldRecord = std::vector<PlainValue>;

/// @brief The value of a field.
using FieldValue =
    std::variant<bool, int, float, std::string, engine::Vector2, engine::Vector3, engine::Color,
                 std::shared_ptr<engine::Sprite>, std::shared_ptr<engine::SceneObject>,
                 std::shared_ptr<engine::Component>, std::vector<DropdownOption>,
                 std::vector<std::shared_ptr<engine::SceneObject>>, engine::Gradient,
                 std::vector<engine::Vector2>, std::vector<std::shared_ptr<engine::Component>>,
                 std::vector<FieldRecord>, engine::RectOffset,
                 std::vector<std::shared_ptr<engine::Texture2D>>>;

struct FieldInfo;
namespace detail {
class FieldJsonIn;
class FieldJsonOut;
}  // namespace detail

/// @brief How a template gives a field's value: itself, or paths to objects of the tree.
enum class FieldReference { None, One, List };

/// @brief The entry of kind K. Value: what a field holds; kName: its type in docs; kReference:
/// how a template gives it; kMemberType: true when a member of type Value is of this kind (an
/// integer is Int, not Enum); kScripted: false when the class binds the property itself (a
/// list of which class, records of which fields); Get and Set: the script property's value,
/// Set taking ScriptIn; Read and Write: the template's JSON (not for references, which the
/// reader resolves itself).
template <FieldKind K>
struct FieldKindTraits;

namespace detail {

/// The entry of a kind whose value the scripts see as it is.
template <class V, bool Member = true>
struct PlainKind {
    using Value = V;
    using ScriptIn = const V&;
    static constexpr FieldReference kReference = FieldReference::None;
    static constexpr bool kMemberType = Member;
    static constexpr bool kScripted = true;
    static V Get(const FieldInfo& /*field*/, const FieldValue& v) { return std::get<V>(v); }
    static FieldValue Set(const FieldInfo& /*field*/, const V& v) { return v; }
    static FieldValue Read(const FieldJsonIn& in);
    static void Write(FieldJsonOut& out, const FieldValue& v);
};

}  // namespace detail

template <>
struct FieldKindTraits<FieldKind::Bool> : detail::PlainKind<bool> {
    static constexpr std::string_view kName = "boolean";
};
template <>
struct FieldKindTraits<FieldKind::Int> : detail::PlainKind<int> {
    static constexpr std::string_view kName = "integer";
};
template <>
struct FieldKindTraits<FieldKind::Float> : detail::PlainKind<float> {
    static constexpr std::string_view kName = "number";
};
template <>
struct FieldKindTraits<FieldKind::String> : detail::PlainKind<std::string> {
    static constexpr std::string_view kName = "string";
};
template <>
struct FieldKindTraits<FieldKind::Vector2> : detail::PlainKind<engine::Vector2> {
    static constexpr std::string_view kName = "Vector2";
};
template <>
struct FieldKindTraits<FieldKind::Vector3> : detail::PlainKind<engine::Vector3> {
    static constexpr std::string_view kName = "Vector3";
};
template <>
struct FieldKindTraits<FieldKind::Color> : detail::PlainKind<engine::Color> {
    static constexpr std::string_view kName = "Color";
};
template <>
struct FieldKindTraits<FieldKind::Enum> : detail::PlainKind<int, false> {
    static constexpr std::string_view kName = "integer";
    /// Refuses a value without a name.
    static FieldValue Set(const FieldInfo& field, const int& v);
    static FieldValue Read(const detail::FieldJsonIn& in);
    static void Write(detail::FieldJsonOut& out, const FieldValue& v);
};
template <>
struct FieldKindTraits<FieldKind::Sprite> : detail::PlainKind<std::shared_ptr<engine::Sprite>> {
    static constexpr std::string_view kName = "Sprite";
};
template <>
struct FieldKindTraits<FieldKind::Object> {
    using Value = std::shared_ptr<engine::SceneObject>;
    using ScriptIn = engine::SceneObject*;
    static constexpr std::string_view kName = "SceneObject";
    static constexpr FieldReference kReference = FieldReference::One;
    static constexpr bool kMemberType = true;
    static constexpr bool kScripted = true;
    static Value Get(const FieldInfo& /*field*/, const FieldValue& v) {
        const auto& o = std::get<Value>(v);
        return engine::IsNull(o) ? nullptr : o;
    }
    static FieldValue Set(const FieldInfo& /*field*/, engine::SceneObject* o) {
        return o != nullptr ? o->shared_from_this() : nullptr;
    }
    static void Write(detail::FieldJsonOut& out, const FieldValue& v);
};
template <>
struct FieldKindTraits<FieldKind::Component> {
    using Value = std::shared_ptr<engine::Component>;
    using ScriptIn = engine::Component*;
    static constexpr std::string_view kName = "Component";
    static constexpr FieldReference kReference = FieldReference::One;
    static constexpr bool kMemberType = false;
    static constexpr bool kScripted = true;
    static Value Get(const FieldInfo& /*field*/, const FieldValue& v) {
        const auto& c = std::get<Value>(v);
        return engine::IsNull(c) ? nullptr : c;
    }
    /// Refuses a component that is not of the field's class.
    static FieldValue Set(const FieldInfo& field, engine::Component* c);
    static void Write(detail::FieldJsonOut& out, const FieldValue& v);
};
template <>
struct FieldKindTraits<FieldKind::Options> {
    using Value = std::vector<DropdownOption>;
    using ScriptIn = const std::vector<std::string>&;
    static constexpr std::string_view kName = "DropdownOption[]";
    static constexpr FieldReference kReference = FieldReference::None;
    static constexpr bool kMemberType = true;
    static constexpr bool kScripted = true;
    /// The scripts see the options' texts.
    static std::vector<std::string> Get(const FieldInfo& field, const FieldValue& v);
    static FieldValue Set(const FieldInfo& field, const std::vector<std::string>& texts);
    static FieldValue Read(const detail::FieldJsonIn& in);
    static void Write(detail::FieldJsonOut& out, const FieldValue& v);
};
template <>
struct FieldKindTraits<FieldKind::Objects> {
    using Value = std::vector<std::shared_ptr<engine::SceneObject>>;
    using ScriptIn = const Value&;
    static constexpr std::string_view kName = "SceneObject[]";
    static constexpr FieldReference kReference = FieldReference::List;
    static constexpr bool kMemberType = true;
    static constexpr bool kScripted = true;
    /// Destroyed objects are left out.
    static Value Get(const FieldInfo& field, const FieldValue& v);
    static FieldValue Set(const FieldInfo& /*field*/, const Value& v) { return v; }
    static void Write(detail::FieldJsonOut& out, const FieldValue& v);
};
template <>
struct FieldKindTraits<FieldKind::Gradient> : detail::PlainKind<engine::Gradient> {
    static constexpr std::string_view kName = "Gradient";
};
template <>
struct FieldKindTraits<FieldKind::Vector2List> : detail::PlainKind<std::vector<engine::Vector2>> {
    static constexpr std::string_view kName = "Vector2[]";
};
template <>
struct FieldKindTraits<FieldKind::ComponentList> {
    using Value = std::vector<std::shared_ptr<engine::Component>>;
    static constexpr std::string_view kName = "Component[]";
    static constexpr FieldReference kReference = FieldReference::List;
    static constexpr bool kMemberType = false;
    static constexpr bool kScripted = false;
    static void Write(detail::FieldJsonOut& out, const FieldValue& v);
};
template <>
struct FieldKindTraits<FieldKind::Records> {
    using Value = std::vector<FieldRecord>;
    static constexpr std::string_view kName = "table[]";
    static constexpr FieldReference kReference = FieldReference::None;
    static constexpr bool kMemberType = false;
    static constexpr bool kScripted = false;
    static FieldValue Read(const detail::FieldJsonIn& in);
    static void Write(detail::FieldJsonOut& out, const FieldValue& v);
};
template <>
struct FieldKindTraits<FieldKind::RectOffset> : detail::PlainKind<engine::RectOffset> {
    static constexpr std::string_view kName = "RectOffset";
};
template <>
struct FieldKindTraits<FieldKind::Textures>
    : detail::PlainKind<std::vector<std::shared_ptr<engine::Texture2D>>> {
    static constexpr std::string_view kName = "Texture2D[]";
};

/// @brief Calls `fn.template operator()<K>()` for the kind K equal to `kind`.
template <class F>
void WithFieldKind(FieldKind kind, F&& fn) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        const auto visit = [&]<FieldKind K>() {
            if (kind == K) {
                fn.template operator()<K>();
            }
        };
        (visit.template operator()<static_cast<FieldKind>(I)>(), ...);
    }
    (std::make_index_sequence<kFieldKindCount>{});
}

/// @brief The script type name of a field kind, for docs ("number", "Vector2", ...).
std::string_view FieldKindName(FieldKind kind);
/// @brief How a template gives a field of `kind`.
FieldReference ReferenceOf(FieldKind kind);

namespace detail {

/// The kind of a data member of type V.
template <class V>
consteval FieldKind KindOf() {
    FieldKind found{};
    bool any = false;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                using Traits = FieldKindTraits<static_cast<FieldKind>(I)>;
                if (!any && Traits::kMemberType && std::is_same_v<typename Traits::Value, V>) {
                    found = static_cast<FieldKind>(I);
                    any = true;
                }
            }(),
            ...);
    }
    (std::make_index_sequence<kFieldKindCount>{});
    if (!any) {
        throw "no field kind holds this type";  // a compile error: KindOf is consteval
    }
    return found;
}

}  // namespace detail

}  // namespace vantrel::engine::ui
