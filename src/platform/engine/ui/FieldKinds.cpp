// How templates read and write each field kind, and the script forms that need more than the
// value: the template parts of the entries of FieldKinds.h, in the same order.
#include "platform/engine/ui/FieldKinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/engine/ui/FieldJson.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/UiAssets.h"
#include "platform/engine/ui/UiTemplate.h"

namespace vantrel::engine::ui {

using json = nlohmann::json;
using engine::Vector2;

using detail::FieldJsonIn;
using detail::FieldJsonOut;

// Never returns, and the readers count on that: several end in a call to Fail with no return
// statement after it.
void detail::FieldJsonIn::Fail(const std::string& problem) const {
    throw TemplateError(source.file, path, what + ": " + problem);
}

namespace {

// Strict read of one scalar, with no conversion between JSON types: 1 is not a bool and "3" is not
// a number. Only bool, std::string, int and float are supported; another type stops at the
// static_assert in the last branch.
template <class T>
T As(const FieldJsonIn& in) {
    const json& v = in.value;
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) {
            return v.get<bool>();
        }
        in.Fail("expected true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) {
            return v.get<std::string>();
        }
        in.Fail("expected a string");
    } else if constexpr (std::is_same_v<T, int>) {
        // The range is tested at 64 bits before narrowing, so 3000000000 fails instead of wrapping
        // to a negative int. A number written as 3.0 is refused too, because nlohmann stores it as
        // floating point.
        if (v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            v.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            return v.get<int>();
        }
        in.Fail("expected an integer");
    } else {
        static_assert(std::is_same_v<T, float>);
        // Integers are welcome here, since is_number covers both sorts. The test is made on the
        // double: 1e39 is finite there but beyond the largest float, so it fails before the
        // narrowing.
        if (v.is_number() && std::isfinite(v.get<double>()) &&
            std::abs(v.get<double>()) <= std::numeric_limits<float>::max()) {
            return v.get<float>();
        }
        in.Fail("expected a number");
    }
}

// Reads an array whose length lies between `lo` and `hi`, both included. Callers index the result
// up to `lo` - 1 without a further check, and compare its size only for the optional rest.
std::vector<float> Numbers(const FieldJsonIn& in, std::size_t lo, std::size_t hi) {
    const json& v = in.value;
    if (!v.is_array() || v.size() < lo || v.size() > hi) {
        // Equal bounds shorten the message: 2 and 2 give "an array of 2 numbers", 3 and 4 give "an
        // array of 3 to 4 numbers".
        in.Fail("expected an array of " + std::to_string(lo) +
                (lo == hi ? "" : " to " + std::to_string(hi)) + " numbers");
    }
    std::vector<float> out;
    for (const auto& n : v) {
        // An element keeps the name of the array, so a failure tells which field is wrong but not
        // which index.
        out.push_back(As<float>(in.Part(n, in.what)));
    }
    return out;
}

Vector2 Vector2Of(const FieldJsonIn& in) {
    const auto n = Numbers(in, 2, 2);
    return {n[0], n[1]};
}

// A string must be a hex colour; anything else goes to Numbers, whose message then speaks of an
// array. Array parts are neither scaled nor clamped, and a missing alpha becomes 1.
engine::Color ColorOf(const FieldJsonIn& in) {
    if (in.value.is_string()) {
        const std::string s = in.value.get<std::string>();
        // The length is tested first, so reading s[0] and searching from index 1 stay within the
        // string. The digit test has to come before std::stoi below, which would throw its own
        // exception on other characters instead of a TemplateError.
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            in.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        // Two hex digits from `at`, scaled to 0..1. "#FF8000" gives 255/255 = 1, 128/255 (about
        // 0.502) and 0, with alpha 1 because the string has 7 characters.
        auto byte = [&s](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    const auto n = Numbers(in, 3, 4);
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

// Used for error texts only. The source may have no assets, so the pointer is tested before it is
// asked for its origin.
std::string Origin(const FieldJsonIn& in) {
    return in.source.assets ? in.source.assets->origin() : std::string("the assets");
}

// Null means no sprite and is accepted without a lookup. An image that is named but cannot be
// found is a failure, so a null result always comes from a null in the template.
std::shared_ptr<engine::Sprite> SpriteOf(const FieldJsonIn& in) {
    const json& v = in.value;
    if (v.is_null()) {
        return nullptr;
    }
    std::string asset;
    std::optional<engine::Rect> rect;
    engine::Vector4 border;
    if (v.is_string()) {
        asset = v.get<std::string>();
    } else if (v.is_object() && v.contains("asset")) {
        // Every key is looked at, so a misspelt one fails instead of being ignored. Without "rect"
        // the optional stays empty, and without "border" the default border is passed on.
        for (const auto& [key, value] : v.items()) {
            if (key == "asset") {
                asset = As<std::string>(in.Part(value, in.what + ".asset"));
            } else if (key == "rect") {
                const auto n = Numbers(in.Part(value, in.what + ".rect"), 4, 4);
                rect = engine::Rect{n[0], n[1], n[2], n[3]};
            } else if (key == "border") {
                // The part is kept in a variable because the sign check below reports through it
                // as well, under the name ending in ".border".
                const FieldJsonIn part = in.Part(value, in.what + ".border");
                const auto n = Numbers(part, 4, 4);
                if (n[0] < 0 || n[1] < 0 || n[2] < 0 || n[3] < 0) {
                    part.Fail("borders cannot be negative");
                }
                border = {n[0], n[1], n[2], n[3]};
            } else {
                in.Fail("unknown key \"" + key + "\"");
            }
        }
    } else {
        in.Fail("expected an asset name, {\"asset\", \"rect\", \"border\"} or null");
    }
    // A source without assets ends in the same failure as an image that is not there.
    auto sprite = in.source.assets ? in.source.assets->Sprite(asset, rect, border) : nullptr;
    if (!sprite) {
        in.Fail("no image \"" + asset + "\"" + (rect ? " with that rect" : "") + " in " +
                Origin(in));
    }
    return sprite;
}

json Vec(Vector2 v) {
    return json::array({v.x, v.y});
}

// The counterpart of SpriteOf. A sprite without a name cannot be referred to as an asset, so it is
// written as null, just like no sprite.
json SpriteJson(const std::shared_ptr<engine::Sprite>& s) {
    if (!s || s->name.empty()) {
        return nullptr;
    }
    // True when the rect covers the full texture: for a 64 by 32 texture that is {0, 0, 64, 32}.
    // Without a texture it is false, so the rect is written out.
    const bool whole =
        s->texture && s->rect == engine::Rect{0, 0, static_cast<float>(s->texture->width()),
                                              static_cast<float>(s->texture->height())};
    const bool bordered = s->border != engine::Vector4{};
    // The bare name stands for a whole image without a border. A whole image with a border still
    // needs the object form, but then "rect" is left out.
    if (whole && !bordered) {
        return s->name;
    }
    json j = {{"asset", s->name}};
    if (!whole) {
        j["rect"] = json::array({s->rect.x, s->rect.y, s->rect.width, s->rect.height});
    }
    if (bordered) {
        j["border"] = json::array({s->border.x, s->border.y, s->border.z, s->border.w});
    }
    return j;
}

// Keys of an object given as [{"key": value, "time": t}, ...], one pair per entry.
template <class Key, class Read>
std::vector<Key> KeysOf(const FieldJsonIn& in, const char* name, Read read) {
    // `in` is the key list itself. The name built here serves the errors about the list's shape;
    // the time of a key is reported under ".time" instead.
    const std::string what = in.what + "." + name;
    if (!in.value.is_array()) {
        in.Part(in.value, what)
            .Fail(std::string("expected an array of {\"") + name + "\", \"time\"}");
    }
    std::vector<Key> out;
    for (const auto& k : in.value) {
        // Two keys with "time" among them leave exactly one other, whose name is not tested here:
        // `read` has to check it. The test for "time" must come before k["time"], because
        // nlohmann's const operator[] requires the key to exist.
        if (!k.is_object() || k.size() != 2 || !k.contains("time")) {
            in.Part(k, what).Fail(std::string("a key is {\"") + name + "\", \"time\"}");
        }
        // Keys stay in the order of the template; the times are not sorted or limited to a range
        // here.
        out.push_back(read(k, As<float>(in.Part(k["time"], in.what + ".time"))));
    }
    return out;
}

// A missing field is a mistake in the calling code and not in the template, hence std::logic_error
// and not TemplateError.
const FieldInfo& FieldOf(const FieldJsonIn& in) {
    if (in.field == nullptr) {
        throw std::logic_error("an enumeration or record value outside a field");
    }
    return *in.field;
}

}  // namespace

// Plain kinds: the value as JSON.

template <>
FieldValue detail::PlainKind<bool>::Read(const FieldJsonIn& in) {
    return As<bool>(in);
}
// std::get throws std::bad_variant_access when the value holds another alternative, so the value
// must match the kind. The same goes for the writers below.
template <>
void detail::PlainKind<bool>::Write(FieldJsonOut& out, const FieldValue& v) {
    out.result = std::get<bool>(v);
}

template <>
FieldValue detail::PlainKind<int>::Read(const FieldJsonIn& in) {
    return As<int>(in);
}
template <>
void detail::PlainKind<int>::Write(FieldJsonOut& out, const FieldValue& v) {
    out.result = std::get<int>(v);
}

template <>
FieldValue detail::PlainKind<float>::Read(const FieldJsonIn& in) {
    return As<float>(in);
}
// nlohmann keeps the number as a double, so 0.1f comes out as about 0.100000001. Narrowing it in
// As<float> gives back the same float.
template <>
void detail::PlainKind<float>::Write(FieldJsonOut& out, const FieldValue& v) {
    out.result = std::get<float>(v);
}

template <>
FieldValue detail::PlainKind<std::string>::Read(const FieldJsonIn& in) {
    return As<std::string>(in);
}
template <>
void detail::PlainKind<std::string>::Write(FieldJsonOut& out, const FieldValue& v) {
    out.result = std::get<std::string>(v);
}

// Vectors: [x, y] and [x, y, z].

template <>
FieldValue detail::PlainKind<Vector2>::Read(const FieldJsonIn& in) {
    return Vector2Of(in);
}
template <>
void detail::PlainKind<Vector2>::Write(FieldJsonOut& out, const FieldValue& v) {
    out.result = Vec(std::get<Vector2>(v));
}

// Exactly three numbers: an [x, y] is refused and not filled up with a zero.
template <>
FieldValue detail::PlainKind<engine::Vector3>::Read(const FieldJsonIn& in) {
    const auto n = Numbers(in, 3, 3);
    return engine::Vector3{n[0], n[1], n[2]};
}
template <>
void detail::PlainKind<engine::Vector3>::Write(FieldJsonOut& out, const FieldValue& v) {
    const auto p = std::get<engine::Vector3>(v);
    out.result = json::array({p.x, p.y, p.z});
}

// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)]; written as [r, g, b, a].

template <>
FieldValue detail::PlainKind<engine::Color>::Read(const FieldJsonIn& in) {
    return ColorOf(in);
}
// Numbers keep shades that two hex digits cannot: 0.5 lies between 127/255 and 128/255. Alpha is
// written even when it is 1.
template <>
void detail::PlainKind<engine::Color>::Write(FieldJsonOut& out, const FieldValue& v) {
    const auto c = std::get<engine::Color>(v);
    out.result = json::array({c.r, c.g, c.b, c.a});
}

// Enumerations: a name, or the integer of one.

FieldValue FieldKindTraits<FieldKind::Enum>::Set(const FieldInfo& field, const int& v) {
    // With enumFirst 1 and three names, 1 to 3 pass; 0 fails the first test, and 4 fails the
    // second because 4 - 1 = 3 is not below 3. The exception carries the field's name but no
    // template path, since the value does not come from a template.
    if (v < field.enumFirst ||
        static_cast<std::size_t>(v - field.enumFirst) >= field.enumNames.size()) {
        throw std::invalid_argument(field.name + ": no value " + std::to_string(v));
    }
    return v;
}
// Both forms end as the stored integer. An unknown name, a number out of range and a value of
// another type all fall through to the one failure at the end, which lists the names.
FieldValue FieldKindTraits<FieldKind::Enum>::Read(const FieldJsonIn& in) {
    const FieldInfo& f = FieldOf(in);
    const json& v = in.value;
    // The result is the index moved by enumFirst: with enumFirst 1 the second name reads as 2. If
    // a name occurs twice, the first one counts.
    if (v.is_string()) {
        for (std::size_t i = 0; i < f.enumNames.size(); ++i) {
            if (f.enumNames[i] == v.get<std::string>()) {
                return f.enumFirst + static_cast<int>(i);
            }
        }
    } else if (v.is_number_integer() && v.get<std::int64_t>() >= f.enumFirst &&
               v.get<std::int64_t>() - f.enumFirst <
                   static_cast<std::int64_t>(f.enumNames.size())) {
        return v.get<int>();
    }
    std::string names;
    for (const auto& n : f.enumNames) {
        names += (names.empty() ? "" : ", ") + n;
    }
    in.Fail("expected one of " + names);
}
// `out.field` must be set, as the names come from it. A value below enumFirst turns into a huge
// index in the cast, so the one comparison covers both ends, and a value without a name is written
// as its number.
void FieldKindTraits<FieldKind::Enum>::Write(FieldJsonOut& out, const FieldValue& v) {
    const int value = std::get<int>(v);
    const std::vector<std::string>& names = out.field->enumNames;
    const auto i = static_cast<std::size_t>(value - out.field->enumFirst);
    out.result = i < names.size() ? json(names[i]) : json(value);
}

// Sprites: an asset name, {"asset", "rect", "border"} or null.

template <>
FieldValue detail::PlainKind<std::shared_ptr<engine::Sprite>>::Read(const FieldJsonIn& in) {
    return SpriteOf(in);
}
template <>
void detail::PlainKind<std::shared_ptr<engine::Sprite>>::Write(FieldJsonOut& out,
                                                               const FieldValue& v) {
    out.result = SpriteJson(std::get<std::shared_ptr<engine::Sprite>>(v));
}

// Objects and components: their object's path (the reader resolves them).

void FieldKindTraits<FieldKind::Object>::Write(FieldJsonOut& out, const FieldValue& v) {
    // An empty reference is passed on as a null pointer, so `pathOf` has to accept one. It must
    // also be set: calling an empty std::function throws std::bad_function_call.
    out.result = out.pathOf(std::get<Value>(v).get());
}

// Null clears the field and skips the type check. If the field's type is not in the registry,
// every component is refused, because there is nothing to test it against.
FieldValue FieldKindTraits<FieldKind::Component>::Set(const FieldInfo& field,
                                                      engine::Component* c) {
    const auto& registry = ComponentRegistry::Instance();
    const ComponentType* wanted = registry.Find(field.componentType);
    if (c != nullptr && (wanted == nullptr || !wanted->is(*c))) {
        throw std::invalid_argument(field.name + ": expected a " +
                                    std::string(registry.NameOf(field.componentType)));
    }
    return c != nullptr ? c->shared_from_this() : nullptr;
}
// The path leads to the object and says nothing about which component on it was meant, so two
// components on one object are written alike. An empty reference is handled here, as there is no
// component to ask for its object.
void FieldKindTraits<FieldKind::Component>::Write(FieldJsonOut& out, const FieldValue& v) {
    const auto& c = std::get<Value>(v);
    out.result = c ? out.pathOf(c->sceneObjectPtr().get()) : json(nullptr);
}

// Dropdown options: a text, or {"text", "sprite"}.

std::vector<std::string> FieldKindTraits<FieldKind::Options>::Get(const FieldInfo& /*field*/,
                                                                  const FieldValue& v) {
    std::vector<std::string> texts;
    for (const auto& o : std::get<Value>(v)) {
        texts.push_back(o.text);
    }
    return texts;
}
// Builds new options with no image. Setting the texts that Get returned therefore drops whatever
// sprites the options had.
FieldValue FieldKindTraits<FieldKind::Options>::Set(const FieldInfo& /*field*/,
                                                    const std::vector<std::string>& texts) {
    Value options;
    options.reserve(texts.size());
    for (const auto& t : texts) {
        options.push_back({t, nullptr});
    }
    return options;
}
// The two forms may be mixed in one list, and the order is kept.
FieldValue FieldKindTraits<FieldKind::Options>::Read(const FieldJsonIn& in) {
    if (!in.value.is_array()) {
        in.Fail("expected an array of options");
    }
    Value out;
    for (const auto& o : in.value) {
        if (o.is_string()) {
            out.push_back({o.get<std::string>(), nullptr});
        } else if (o.is_object() && o.contains("text")) {
            // The text is read before the loop, which then only has to step over its key. The
            // result does not depend on the order of the keys.
            DropdownOption option{As<std::string>(in.Part(o["text"], in.what + ".text")), nullptr};
            for (const auto& [key, value] : o.items()) {
                if (key == "sprite") {
                    option.image = SpriteOf(in.Part(value, in.what + ".sprite"));
                } else if (key != "text") {
                    in.Fail("unknown key \"" + key + "\"");
                }
            }
            out.push_back(std::move(option));
        } else {
            in.Fail("an option is a text or {\"text\", \"sprite\"}");
        }
    }
    return out;
}
void FieldKindTraits<FieldKind::Options>::Write(FieldJsonOut& out, const FieldValue& v) {
    // Starting from an array makes an empty list come out as [] and not as null, which Read would
    // refuse.
    out.result = json::array();
    for (const auto& o : std::get<Value>(v)) {
        // An image that SpriteJson cannot name gives "sprite": null, which reads back as an option
        // without an image.
        out.result.push_back(o.image ? json{{"text", o.text}, {"sprite", SpriteJson(o.image)}}
                                     : json(o.text));
    }
}

// Lists of objects: their paths, null for none.

FieldKindTraits<FieldKind::Objects>::Value FieldKindTraits<FieldKind::Objects>::Get(
    const FieldInfo& /*field*/, const FieldValue& v) {
    // Works on a copy, so the stored list keeps its destroyed entries. Positions can differ
    // between the two: with b destroyed, [a, b, c] is returned as [a, c].
    Value list = std::get<Value>(v);
    std::erase_if(list, [](const auto& o) { return engine::IsNull(o); });
    return list;
}
// Unlike Get, this filters nothing: each entry gives one element, so length and positions are
// kept. Empty entries reach `pathOf` as null pointers.
void FieldKindTraits<FieldKind::Objects>::Write(FieldJsonOut& out, const FieldValue& v) {
    out.result = json::array();
    for (const auto& o : std::get<Value>(v)) {
        out.result.push_back(out.pathOf(o.get()));
    }
}

// Gradients: {"colorKeys": [{"color", "time"}, ...], "alphaKeys": [{"alpha", "time"}, ...]}.

template <>
FieldValue detail::PlainKind<engine::Gradient>::Read(const FieldJsonIn& in) {
    if (!in.value.is_object()) {
        in.Fail("expected {\"colorKeys\": [...], \"alphaKeys\": [...]}");
    }
    // Both lists are optional. One that is left out stays empty and is handed to SetKeys like
    // that.
    std::vector<engine::GradientColorKey> colors;
    std::vector<engine::GradientAlphaKey> alphas;
    for (const auto& [key, value] : in.value.items()) {
        const FieldJsonIn keys = in.Part(value, in.what);
        if (key == "colorKeys") {
            // KeysOf has made sure of "time" and of there being two keys; the lambda checks that
            // the other one is "color", and must do so before k["color"] is read. The alpha keys
            // below share the work in the same way.
            colors = KeysOf<engine::GradientColorKey>(keys, "color", [&](const json& k, float t) {
                if (!k.contains("color")) {
                    in.Part(k, in.what + ".colorKeys").Fail("a key is {\"color\", \"time\"}");
                }
                return engine::GradientColorKey{ColorOf(in.Part(k["color"], in.what)), t};
            });
        } else if (key == "alphaKeys") {
            alphas = KeysOf<engine::GradientAlphaKey>(keys, "alpha", [&](const json& k, float t) {
                if (!k.contains("alpha")) {
                    in.Part(k, in.what + ".alphaKeys").Fail("a key is {\"alpha\", \"time\"}");
                }
                return engine::GradientAlphaKey{As<float>(in.Part(k["alpha"], in.what)), t};
            });
        } else {
            in.Fail("unknown key \"" + key + "\"");
        }
    }
    engine::Gradient g;
    // The keys are set once, after the loop, because SetKeys takes both lists together and the
    // template may give them in either order.
    g.SetKeys(std::move(colors), std::move(alphas));
    return g;
}
// A colour key is written without the alpha of its colour, so an alpha given there in a template
// does not survive a write. Transparency goes out through the alpha keys alone.
template <>
void detail::PlainKind<engine::Gradient>::Write(FieldJsonOut& out, const FieldValue& v) {
    const auto& g = std::get<engine::Gradient>(v);
    json colors = json::array();
    for (const auto& k : g.colorKeys()) {
        colors.push_back(
            {{"color", json::array({k.color.r, k.color.g, k.color.b})}, {"time", k.time}});
    }
    json alphas = json::array();
    for (const auto& k : g.alphaKeys()) {
        alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
    }
    out.result = {{"colorKeys", colors}, {"alphaKeys", alphas}};
}

// Point lists: [[x, y], ...].

template <>
FieldValue detail::PlainKind<std::vector<Vector2>>::Read(const FieldJsonIn& in) {
    if (!in.value.is_array()) {
        in.Fail("expected an array of [x, y]");
    }
    std::vector<Vector2> out;
    for (const auto& p : in.value) {
        // Each point must have exactly two numbers, and one bad point fails the whole list.
        out.push_back(Vector2Of(in.Part(p, in.what)));
    }
    return out;
}
template <>
void detail::PlainKind<std::vector<Vector2>>::Write(FieldJsonOut& out, const FieldValue& v) {
    out.result = json::array();
    for (const Vector2 p : std::get<std::vector<Vector2>>(v)) {
        out.result.push_back(Vec(p));
    }
}

// Lists of components: their objects' paths, null for none.

void FieldKindTraits<FieldKind::ComponentList>::Write(FieldJsonOut& out, const FieldValue& v) {
    // One element per entry, with null for an empty one, so positions are kept.
    out.result = json::array();
    for (const auto& c : std::get<Value>(v)) {
        out.result.push_back(c ? out.pathOf(c->sceneObjectPtr().get()) : json(nullptr));
    }
}

// Records: [{name: value, ...}, ...], each value of its record field's kind; a key left out
// keeps the new record's value.

FieldValue FieldKindTraits<FieldKind::Records>::Read(const FieldJsonIn& in) {
    const FieldInfo& f = FieldOf(in);
    if (!in.value.is_array()) {
        in.Fail("expected an array of objects");
    }
    Value out;
    for (const auto& r : in.value) {
        if (!r.is_object()) {
            in.Fail("expected an array of objects");
        }
        // Each record starts as a copy of the defaults, which is how omitted keys get their
        // values. The defaults need a value for each entry of recordFields, since the assignment
        // below indexes into this copy without a check.
        FieldRecord record = f.recordDefaults;
        for (const auto& [key, value] : r.items()) {
            const std::string& name = key;
            const auto field =
                std::find_if(f.recordFields.begin(), f.recordFields.end(),
                             [&name](const FieldInfo& rf) { return rf.name == name; });
            if (field == f.recordFields.end()) {
                in.Fail("unknown key \"" + key + "\"");
            }
            // Built by hand and not with Part, which would pass on the field of the whole list. An
            // enumeration inside a record needs its own FieldInfo to find its names.
            const FieldValue plain = detail::ReadField(
                field->kind, FieldJsonIn(value, in.path, in.what + "." + key, in.source, &*field));
            // The position in recordFields is also the position in the record: the third field
            // goes to record[2]. The visit moves the value from the wide variant to the narrow
            // one; a kind whose value is not a bool, int, float or string is a mistake in the
            // field's description, hence std::logic_error.
            record[static_cast<std::size_t>(field - f.recordFields.begin())] = std::visit(
                [](const auto& x) -> PlainValue {
                    if constexpr (std::is_constructible_v<PlainValue, decltype(x)>) {
                        return x;
                    } else {
                        throw std::logic_error("a record field holds a plain value");
                    }
                },
                plain);
        }
        out.push_back(std::move(record));
    }
    return out;
}
void FieldKindTraits<FieldKind::Records>::Write(FieldJsonOut& out, const FieldValue& v) {
    const FieldInfo& f = *out.field;
    out.result = json::array();
    for (const FieldRecord& r : std::get<Value>(v)) {
        json record = json::object();
        // The shorter of the two lengths decides, so a record with fewer values than fields simply
        // lacks the later keys.
        for (std::size_t i = 0; i < r.size() && i < f.recordFields.size(); ++i) {
            const FieldInfo& rf = f.recordFields[i];
            // Each value gets its own output, carrying the record field it belongs to, so that an
            // enumeration finds its names. `pathOf` is handed on unchanged.
            FieldJsonOut part(&rf, out.pathOf);
            record[rf.name] = detail::WriteField(
                rf.kind, std::visit([](const auto& x) { return FieldValue(x); }, r[i]), part);
        }
        out.result.push_back(std::move(record));
    }
}

// Margins: [left, right, top, bottom].

template <>
FieldValue detail::PlainKind<engine::RectOffset>::Read(const FieldJsonIn& in) {
    // The length is settled here, so the four indexed reads below stay within the array. The sides
    // are integers, so 1.5 is refused.
    if (!in.value.is_array() || in.value.size() != 4) {
        in.Fail("expected [left, right, top, bottom]");
    }
    const auto side = [&in](std::size_t i) { return As<int>(in.Part(in.value[i], in.what)); };
    return engine::RectOffset{side(0), side(1), side(2), side(3)};
}
template <>
void detail::PlainKind<engine::RectOffset>::Write(FieldJsonOut& out, const FieldValue& v) {
    const auto r = std::get<engine::RectOffset>(v);
    out.result = json::array({r.left, r.right, r.top, r.bottom});
}

// Textures: whole images among the assets by name (one texture per image and load), null for
// none.

template <>
FieldValue detail::PlainKind<std::vector<std::shared_ptr<engine::Texture2D>>>::Read(
    const FieldJsonIn& in) {
    if (!in.value.is_array()) {
        in.Fail("expected an array of asset names (or null)");
    }
    std::vector<std::shared_ptr<engine::Texture2D>> out;
    for (const auto& t : in.value) {
        // A null keeps its place in the list, so the textures after it do not move up.
        if (t.is_null()) {
            out.push_back(nullptr);
            continue;
        }
        const auto asset = As<std::string>(in.Part(t, in.what));
        auto texture = in.source.assets ? in.source.assets->Texture(asset) : nullptr;
        if (!texture) {
            in.Fail("no image \"" + asset + "\" in " + Origin(in));
        }
        out.push_back(std::move(texture));
    }
    return out;
}
// A texture without a name cannot be referred to as an asset and is written as null, like an empty
// entry.
template <>
void detail::PlainKind<std::vector<std::shared_ptr<engine::Texture2D>>>::Write(
    FieldJsonOut& out, const FieldValue& v) {
    out.result = json::array();
    for (const auto& t : std::get<std::vector<std::shared_ptr<engine::Texture2D>>>(v)) {
        out.result.push_back(t && !t->name.empty() ? json(t->name) : json(nullptr));
    }
}

namespace {

// The kinds' template parts by kind.
struct KindEntry {
    std::string_view name;
    FieldReference reference;
    // Null for the kinds given by paths; ReadField tests it before the call.
    FieldValue (*read)(const FieldJsonIn& in);
    void (*write)(FieldJsonOut& out, const FieldValue& v);
};

template <FieldKind K>
constexpr KindEntry EntryOf() {
    using Traits = FieldKindTraits<K>;
    KindEntry e{Traits::kName, Traits::kReference, nullptr, &Traits::Write};
    // The traits of reference kinds have no Read, so naming it for them would not compile. The
    // constexpr branch leaves it out and `read` stays null.
    if constexpr (Traits::kReference == FieldReference::None) {
        e.read = &Traits::Read;
    }
    return e;
}

constexpr auto kKinds = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<KindEntry, kFieldKindCount>{EntryOf<static_cast<FieldKind>(I)>()...};
}
(std::make_index_sequence<kFieldKindCount>{});

// at() checks the index, so a value outside the table throws std::out_of_range and does not read
// past its end.
const KindEntry& Entry(FieldKind kind) {
    return kKinds.at(static_cast<std::size_t>(kind));
}

}  // namespace

// Kinds given by paths are refused with a TemplateError, as turning a path into an object takes
// the tree, which is not at hand here.
FieldValue detail::ReadField(FieldKind kind, const FieldJsonIn& in) {
    const KindEntry& e = Entry(kind);
    if (e.read == nullptr) {
        in.Fail("not a value field");
    }
    return e.read(in);
}

// The writer leaves its JSON in `out.result`, and this moves it out. The explicit std::move is
// needed, since a member reached through a reference would otherwise be copied. Afterwards
// `out.result` should not be read until another write has filled it.
json detail::WriteField(FieldKind kind, const FieldValue& value, FieldJsonOut& out) {
    Entry(kind).write(out, value);
    return std::move(out.result);
}

// The view points to a string literal in the traits, so it stays valid for the whole run.
std::string_view FieldKindName(FieldKind kind) {
    return Entry(kind).name;
}

// ReadField can be used only where this gives None.
FieldReference ReferenceOf(FieldKind kind) {
    return Entry(kind).reference;
}

}  // namespace vantrel::engine::ui
