// Editor fields given by the class's own members: a data member (`&UIList::padding`) or a
// getter and setter pair (`&UIGradient::Offset, &UIGradient::SetOffset`). The value's C++ type
// picks the field kind, and the class that owns the member is the component type the field
// belongs to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ui/FieldRegistry.h"

namespace vantrel::engine::ui {

/// @brief A field held in the data member `member` of T.
template <class T, class V>
FieldInfo Field(std::string name, std::string doc, V T::*member) {
    return Field<T, V>(
        std::move(name), std::move(doc), [member](const T& t) -> const V& { return t.*member; },
        [member](T& t, const V& v) { t.*member = v; });
}

/// @brief A bit mask held in the unsigned data member `member` of T: an int field with the same
/// bits, so that a mask of every bit reads -1.
template <class T>
FieldInfo Field(std::string name, std::string doc, std::uint32_t T::*member) {
    return Field<T, int>(
        std::move(name), std::move(doc),
        [member](const T& t) { return static_cast<int>(t.*member); },
        [member](T& t, int v) { t.*member = static_cast<std::uint32_t>(v); });
}

/// @brief A field read by `get()` and written by `set(v)`, member functions of T (a setter may
/// do more than store the value).
template <class T, class R, class P>
FieldInfo Field(std::string name, std::string doc, R (T::*get)() const, void (T::*set)(P)) {
    using V = std::remove_cvref_t<R>;
    return Field<T, V>(
        std::move(name), std::move(doc), [get](const T& t) -> V { return (t.*get)(); },
        [set](T& t, const V& v) { (t.*set)(v); });
}

/// @brief A field read from the data member `member` and written by `set(v)`, a member function
/// of T that does more than store the value.
template <class T, class V, class P>
FieldInfo Field(std::string name, std::string doc, V T::*member, void (T::*set)(P)) {
    return Field<T, V>(
        std::move(name), std::move(doc), [member](const T& t) -> const V& { return t.*member; },
        [set](T& t, const V& v) { (t.*set)(v); });
}

/// @brief An enumeration field held in `member`: its values first, first + 1, ... are named
/// `names`.
template <class T, class E>
requires std::is_enum_v<E> FieldInfo EnumField(std::string name, std::string doc,
                                               std::vector<std::string> names, E T::*member,
                                               int first = 0) {
    return EnumField<T, E>(
        std::move(name), std::move(doc), std::move(names),
        [member](const T& t) { return t.*member; }, [member](T& t, E v) { t.*member = v; }, first);
}

/// @brief An enumeration field read by `get()` and written by `set(v)`, member functions of T.
template <class T, class E, class P>
requires std::is_enum_v<E> FieldInfo EnumField(std::string name, std::string doc,
                                               std::vector<std::string> names, E (T::*get)() const,
                                               void (T::*set)(P), int first = 0) {
    return EnumField<T, E>(
        std::move(name), std::move(doc), std::move(names), [get](const T& t) { return (t.*get)(); },
        [set](T& t, E v) { (t.*set)(v); }, first);
}

/// @brief A field referring to the C component held in `member` (owned or only watched).
template <class T, class C>
FieldInfo ComponentField(std::string name, std::string doc, std::shared_ptr<C> T::*member) {
    return ComponentField<T, C>(
        std::move(name), std::move(doc), [member](const T& t) { return t.*member; },
        [member](T& t, std::shared_ptr<C> v) { t.*member = std::move(v); });
}

/// @brief A field referring to the C component watched through `member`.
template <class T, class C>
FieldInfo ComponentField(std::string name, std::string doc, std::weak_ptr<C> T::*member) {
    return ComponentField<T, C>(
        std::move(name), std::move(doc), [member](const T& t) { return (t.*member).lock(); },
        [member](T& t, std::shared_ptr<C> v) { t.*member = std::move(v); });
}

/// @brief A field referring to a component read by `get()` (a std::shared_ptr to it) and written
/// by `set(c)`, member functions of T.
template <class T, class R, class P>
FieldInfo ComponentField(std::string name, std::string doc, R (T::*get)() const,
                         void (T::*set)(P)) {
    using C = typename std::remove_cvref_t<R>::element_type;
    return ComponentField<T, C>(
        std::move(name), std::move(doc), [get](const T& t) { return (t.*get)(); },
        [set](T& t, std::shared_ptr<C> v) { (t.*set)(std::move(v)); });
}

/// @brief A field listing the C components held in `member`, in order.
template <class T, class C>
FieldInfo ComponentListField(std::string name, std::string doc,
                             std::vector<std::shared_ptr<C>> T::*member) {
    return ComponentListField<T, C>(
        std::move(name), std::move(doc),
        [member](const T& t) -> const std::vector<std::shared_ptr<C>>& { return t.*member; },
        [member](T& t, std::vector<std::shared_ptr<C>> v) { t.*member = std::move(v); });
}

/// @brief A list of records with the fields `recordFields` (a new record holds `defaults`),
/// read by `get()` and written by `set(records)`, member functions of T.
template <class T, class P>
FieldInfo RecordsField(std::string name, std::string doc, std::vector<FieldInfo> recordFields,
                       FieldRecord defaults, std::vector<FieldRecord> (T::*get)() const,
                       void (T::*set)(P)) {
    return RecordsField<T>(
        std::move(name), std::move(doc), std::move(recordFields), std::move(defaults),
        [get](const T& t) { return (t.*get)(); },
        [set](T& t, const std::vector<FieldRecord>& v) { (t.*set)(v); });
}

}  // namespace vantrel::engine::ui
