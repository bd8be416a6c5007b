// Writes the LuaLS definition files of the registered classes and enumerations.
#include "platform/lua/LuaDocs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/engine/TextSplit.h"
#include "platform/engine/WholeFile.h"
#include "platform/lua/LuaInternal.h"

namespace vantrel::lua {

namespace {

using detail::ClassDoc;
using detail::MemberDoc;
using detail::Slot;

std::string Banner(const std::string& file) {
    return "---@meta\n-- " + file + " is generated from the host's registration; do not edit.\n";
}

// The type name of the parameter that takes the rest of the arguments (lua::Rest).
constexpr std::string_view kRestType = "...";

// Name of parameter i: "..." for the rest of the arguments, the registered one, else p1, p2, ...
std::string ParamName(const MemberDoc& m, const std::vector<std::string>& types, std::size_t i) {
    if (types[i] == kRestType) {
        return std::string(kRestType);
    }
    if (i < m.params.size() && !m.params[i].empty()) {
        // A name that is a word of Lua ("end") would make the file no Lua: it gets a "_".
        static const std::set<std::string, std::less<>> kReserved = {
            "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
            "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
            "repeat",   "return", "then", "true", "until",  "while"};
        return kReserved.contains(m.params[i]) ? m.params[i] + "_" : m.params[i];
    }
    std::string name = std::to_string(i + 1);
    name.insert(name.begin(), 'p');
    return name;
}

// One "---" line per line of `text`; none for an empty text or after a final "\n".
void Comment(std::ostringstream& out, const std::string& text) {
    std::vector<std::string> lines = engine::SplitLines(text);
    if (lines.back().empty()) {
        lines.pop_back();
    }
    for (const std::string& line : lines) {
        out << "---" << line << "\n";
    }
}

// A Lua literal for the value on top of the stack.
std::string Literal(lua_State* L) {
    switch (lua_type(L, -1)) {
        case LUA_TNUMBER: {
            char text[32];
            std::snprintf(text, sizeof(text), "%.14g", lua_tonumber(L, -1));
            return text;
        }
        case LUA_TBOOLEAN:
            return lua_toboolean(L, -1) != 0 ? "true" : "false";
        case LUA_TSTRING: {
            std::string quoted = "\"";
            for (const char c : std::string(lua_tostring(L, -1))) {
                if (c == '"' || c == '\\') {
                    quoted += '\\';
                }
                quoted += c;
            }
            return quoted + "\"";
        }
        default:
            return "nil";
    }
}

std::string LuaType(lua_State* L) {
    switch (lua_type(L, -1)) {
        case LUA_TNUMBER:
            return "number";
        case LUA_TBOOLEAN:
            return "boolean";
        case LUA_TSTRING:
            return "string";
        default:
            return "any";
    }
}

// The type written for a parameter: the rest of the arguments are values of any kind.
std::string ScriptType(const std::string& type) {
    return type == kRestType ? "any" : type;
}

// Parameters of one overload, without the object for members called with a colon.
std::vector<std::string> Params(const MemberDoc& m, const detail::BoundBase& fn,
                                std::string& result) {
    std::vector<std::string> params;
    fn.Describe(params, result);
    const bool self = m.slot == Slot::Method || m.slot == Slot::Getter || m.slot == Slot::Setter;
    if (self && !params.empty()) {
        params.erase(params.begin());
    }
    return params;
}

// "p1: integer, p2?: string" for an overload annotation.
std::string FunType(const ClassDoc& c, const MemberDoc& m, const detail::BoundBase& fn) {
    std::string result;
    const std::vector<std::string> params = Params(m, fn, result);
    std::string text = "fun(";
    if (m.slot == Slot::Method) {
        text += "self: " + c.name + (params.empty() ? "" : ", ");
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        const bool optional = params[i].ends_with('?');
        text += (i > 0 ? ", " : "") + ParamName(m, params, i) + (optional ? "?: " : ": ") +
                ScriptType(optional ? params[i].substr(0, params[i].size() - 1) : params[i]);
    }
    return text + ")" + (result.empty() ? "" : ": " + result);
}

// A member that takes a class name and gives components of it ("GetComponent('Text')"): the
// editor learns the result's class from the string.
bool SelectsComponentClass(const std::string& name, const std::string& type,
                           const std::string& result) {
    return (name == "className" || name == "typeName") && type == "string" &&
           (result == "Component" || result == "Component?" || result == "Component[]");
}

void WriteFunction(std::ostringstream& out, const ClassDoc& c, const MemberDoc& m) {
    out << "\n";
    Comment(out, m.doc);
    std::string result;
    const std::vector<std::string> params = Params(m, *m.overloads.front(), result);
    std::string names;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string name = ParamName(m, params, i);
        const bool optional = params[i].ends_with('?');
        std::string type =
            ScriptType(optional ? params[i].substr(0, params[i].size() - 1) : params[i]);
        if (!optional && SelectsComponentClass(name, type, result)) {
            out << "---@generic T : Component\n";
            type = "`T`";
            result = "T" + result.substr(std::string_view("Component").size());
        }
        out << "---@param " << name << (optional ? "? " : " ") << type << "\n";
        names += (i > 0 ? ", " : "") + name;
    }
    if (m.name == "new" && result.ends_with('?')) {
        result.pop_back();  // constructors never give nil
    }
    if (!result.empty()) {
        out << "---@return " << result << "\n";
    }
    for (std::size_t i = 1; i < m.overloads.size(); ++i) {
        out << "---@overload " << FunType(c, m, *m.overloads[i]) << "\n";
    }
    out << "function " << c.name << (m.slot == Slot::Method ? ":" : ".") << m.name << "(" << names
        << ") end\n";
}

const MemberDoc* FindSlot(const ClassDoc& c, Slot slot, const std::string& name) {
    const auto it = std::find_if(c.members.begin(), c.members.end(), [&](const MemberDoc& m) {
        return m.slot == slot && m.name == name;
    });
    return it != c.members.end() ? &*it : nullptr;
}

bool HasSlot(const ClassDoc& c, Slot slot, const std::string& name) {
    return FindSlot(c, slot, name) != nullptr;
}

std::string WriteClass(lua_State* L, const ClassDoc& c) {
    std::ostringstream out;
    out << "\n";
    Comment(out, c.doc);
    out << "---@class " << c.name << (c.base.empty() ? "" : " : " + c.base) << "\n";
    for (const MemberDoc& m : c.members) {
        const bool instance = m.slot == Slot::Getter;
        if (!instance && m.slot != Slot::StaticGetter) {
            continue;
        }
        std::string type;
        Params(m, *m.overloads.front(), type);
        const Slot setter = instance ? Slot::Setter : Slot::StaticSetter;
        std::string note = instance ? "" : "static";
        if (!HasSlot(c, setter, m.name)) {
            note += note.empty() ? "read-only" : ", read-only";
        }
        // A read-write property's description may follow its setter.
        const MemberDoc* set = FindSlot(c, setter, m.name);
        const std::string& doc = m.doc.empty() && set != nullptr ? set->doc : m.doc;
        out << "---@field " << m.name << " " << type;
        if (!note.empty() || !doc.empty()) {
            out << " " << doc << (doc.empty() || note.empty() ? "" : " ")
                << (note.empty() ? "" : "(" + note + ")");
        }
        out << "\n";
    }
    out << c.name << " = {}\n";
    lua_getglobal(L, c.name.c_str());
    for (const std::string& name : c.constants) {
        lua_getfield(L, -1, name.c_str());
        out << "\n---@type " << LuaType(L) << "\n"
            << c.name << "." << name << " = " << Literal(L) << "\n";
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    for (const MemberDoc& m : c.members) {
        if (m.slot == Slot::Static || m.slot == Slot::Method) {
            WriteFunction(out, c, m);
        }
    }
    return out.str();
}

std::string WriteEnum(lua_State* L, const ClassDoc& c) {
    std::vector<std::pair<double, std::string>> values;
    lua_getglobal(L, c.name.c_str());
    for (const std::string& name : c.constants) {
        lua_getfield(L, -1, name.c_str());
        values.emplace_back(lua_tonumber(L, -1), name);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ostringstream out;
    out << "\n";
    Comment(out, c.doc);
    out << "---@enum " << c.name << "\n" << c.name << " = {\n";
    for (const auto& [value, name] : values) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.14g", value);
        out << "    " << name << " = " << text << ",\n";
    }
    out << "}\n";
    return out.str();
}

}  // namespace

DocGroup::DocGroup(LuaState& state, std::string group) : state_(state) {
    detail::StateCore* core = detail::CoreOf(state.raw());
    previous_ = std::exchange(core->docGroup, std::move(group));
}

DocGroup::~DocGroup() {
    detail::CoreOf(state_.raw())->docGroup = std::move(previous_);
}

std::map<std::string, std::string> ApiDefinitions(LuaState& state) {
    lua_State* L = state.raw();
    std::map<std::string, std::string> files;
    for (const ClassDoc& c : detail::CoreOf(L)->docs) {
        const std::string file = (c.group.empty() ? c.name : c.group) + ".d.lua";
        std::string& text = files[file];
        if (text.empty()) {
            text = Banner(file);
        }
        text += c.isEnum ? WriteEnum(L, c) : WriteClass(L, c);
    }
    return files;
}

std::vector<std::string> SyncApiDefinitions(LuaState& state, const std::string& dir,
                                            const std::vector<std::string>& groups) {
    const bool update = std::getenv("VANTREL_UPDATE_LUA_API") != nullptr;
    const std::map<std::string, std::string> files = ApiDefinitions(state);
    std::vector<std::string> stale;
    for (const std::string& group : groups) {
        const std::string name = group + ".d.lua";
        const auto it = files.find(name);
        const std::string text = it != files.end() ? it->second : std::string();
        const std::filesystem::path path = std::filesystem::path(dir) / name;
        if (update) {
            std::ofstream(path, std::ios::binary) << text;
            continue;
        }
        std::string current;
        try {
            current = engine::ReadWholeFile(path);
        } catch (const std::filesystem::filesystem_error&) {
            stale.push_back(name);
            continue;
        }
        if (current != text) {
            stale.push_back(name);
        }
    }
    return stale;
}

std::vector<std::string> UndocumentedMembers(LuaState& state,
                                             const std::vector<std::string>& groups) {
    std::vector<std::string> missing;
    for (const ClassDoc& c : detail::CoreOf(state.raw())->docs) {
        const std::string& group = c.group.empty() ? c.name : c.group;
        if (c.isEnum || std::find(groups.begin(), groups.end(), group) == groups.end()) {
            continue;  // an enumeration's values need no words
        }
        if (c.doc.empty()) {
            missing.push_back(c.name);
        }
        for (const MemberDoc& m : c.members) {
            const bool setter = m.slot == Slot::Setter || m.slot == Slot::StaticSetter;
            const Slot other = m.slot == Slot::Getter         ? Slot::Setter
                               : m.slot == Slot::StaticGetter ? Slot::StaticSetter
                               : m.slot == Slot::Setter       ? Slot::Getter
                                                              : Slot::StaticGetter;
            const bool property = setter || m.slot == Slot::Getter || m.slot == Slot::StaticGetter;
            const MemberDoc* pair = property ? FindSlot(c, other, m.name) : nullptr;
            if (setter && pair != nullptr) {
                continue;  // the property is reported once, at its getter
            }
            if (m.doc.empty() && (pair == nullptr || pair->doc.empty())) {
                missing.push_back(c.name + "." + m.name);
            }
        }
    }
    return missing;
}

}  // namespace vantrel::lua
