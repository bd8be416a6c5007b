// The luacheck configuration from the host's registration.
#include "cli/LuacheckConfig.h"

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "cli/DevScripts.h"
#include "cli/Host.h"
#include "cli/HostWiring.h"
#include "platform/engine/WholeFile.h"
#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaState.h"

namespace vantrel::cli {
namespace {

using Members = std::map<std::string, std::set<std::string>>;

/// The globals of a state that standard Lua and LuaJIT do not define, each with the string
/// keys of its table (for the binding's plain tables), one line each: "NAME KEY KEY ...".
constexpr const char* kListGlobals = R"lua(
local standard = {}
for name in ([[_G _VERSION assert bit collectgarbage coroutine debug dofile error gcinfo
    getfenv getmetatable io ipairs jit load loadfile loadstring math module newproxy next os
    package pairs pcall print rawequal rawget rawset require select setfenv setmetatable
    string table tonumber tostring type unpack xpcall]]):gmatch('%S+') do
  standard[name] = true
end
local lines = {}
for name, value in pairs(_G) do
  if type(name) == 'string' and not standard[name] and not name:match('^vantrel_luacheck') then
    local line = { name }
    if type(value) == 'table' then
      for key in pairs(value) do
        if type(key) == 'string' and not key:match('^__') then
          line[#line + 1] = key
        end
      end
    end
    lines[#lines + 1] = table.concat(line, ' ')
  end
end
vantrel_luacheck_globals = table.concat(lines, '\n')
)lua";

/// Adds the members that a definition file declares for each class table: its functions, its
/// fields and the values of an enumeration.
void AddDeclaredMembers(const std::string& definitions, Members& members) {
    // The patterns are static so that they are compiled once, not for each definition file. Each
    // is matched against a single line, so `^` and `$` mean the ends of that line.
    static const std::regex function(R"(^function ([A-Za-z_]\w*)[.:]([A-Za-z_]\w*)\()");
    static const std::regex classLine(R"(^---@class ([A-Za-z_]\w*))");
    static const std::regex field(R"(^---@field ([A-Za-z_]\w*))");
    static const std::regex enumStart(R"(^([A-Za-z_]\w*) = \{$)");
    static const std::regex enumValue(R"(^\s+([A-Za-z_]\w*) = )");
    std::istringstream in(definitions);
    std::string current;
    std::string inEnum;
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        // Inside an enumeration only its values and the closing brace count; the other patterns
        // are not tried until a line starts with "}".
        if (!inEnum.empty()) {
            if (line.starts_with("}")) {
                inEnum.clear();
            } else if (std::regex_search(line, m, enumValue)) {
                members[inEnum].insert(m[1]);
            }
        } else if (std::regex_search(line, m, function)) {
            // Both call forms are accepted: `function CGameUtils.Raycast(` and `function
            // CGameUtils:Raycast(` each add Raycast to the members of CGameUtils.
            members[m[1]].insert(m[2]);
        } else if (std::regex_search(line, m, classLine)) {
            // The class stays current until the next `---@class` line, so the `---@field` lines
            // that follow are added to it; a field before any class is ignored.
            current = m[1];
        } else if (std::regex_search(line, m, field) && !current.empty()) {
            members[current].insert(m[1]);
        } else if (std::regex_search(line, m, enumStart)) {
            inEnum = m[1];
        }
    }
}

// Writes one `fields` table of the configuration. The comma after each member is valid Lua even
// behind the last one, and an empty set gives `fields = { }`.
void WriteFields(std::ostringstream& out, const std::set<std::string>& fields) {
    out << "fields = {";
    for (const std::string& f : fields) {
        // A member may hold an object or a table, and properties may be set: only the member's
        // own name is checked.
        out << " " << f << " = { other_fields = true, read_only = false },";
    }
    out << " }";
}

}  // namespace

std::string LuacheckConfig() {
    // The host fills the field registry, whose component types the toolkit's classes name.
    const Host host;
    lua::LuaState state;
    // Registration must come before the two steps below: one takes the definitions from this
    // state, the other lists its globals.
    RegisterHostBindings(state);
    Members declared;
    for (const auto& [file, text] : lua::ApiDefinitions(state)) {
        AddDeclaredMembers(text, declared);
    }
    // The leading "=" makes Lua use the rest of the chunk name as it is in error messages. The
    // script leaves its result in a global, where the next line picks it up.
    state.DoString(kListGlobals, "=luacheckrc");
    const std::string live = state.GetGlobal("vantrel_luacheck_globals").AsString();

    // The live globals decide which names appear; the definitions only add members to them. A
    // class that is declared but is not a global of the state is left out.
    Members globals;
    std::istringstream lines(live);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        // Indexing creates the entry even when no keys follow the name, so a global that is not a
        // table is still written, with no members of its own unless the definitions declare some.
        std::set<std::string>& fields = globals[name];
        for (std::string key; words >> key;) {
            fields.insert(key);
        }
        // A line "CGameUtils Raycast" with a declared member Log ends up with both; the set drops
        // a member that both sources name.
        if (const auto it = declared.find(name); it != declared.end()) {
            fields.insert(it->second.begin(), it->second.end());
        }
    }

    std::ostringstream out;
    out << "-- luacheck configuration for a game on the Vantrel host, written by `vantrel "
           "luacheckrc`\n"
           "-- from the host's registration: every class and member the scripts can reach.\n"
           "std = \"luajit\"\n"
           "-- The host calls the main table's hooks as methods, whether they use it or not.\n"
           "self = false\n\n"
           "-- What the game defines for the host to call.\n"
           "globals = {\n"
           "  luaMain = { ";
    // These two tables go under `globals`, not `read_globals`, because the game itself assigns
    // them.
    WriteFields(out, {kLuaMainHooks.begin(), kLuaMainHooks.end()});
    out << " },\n  ProtocolManager = { ";
    WriteFields(out, {"recieve"});
    out << " },\n}\n\n-- The host's classes and the binding's tables.\nread_globals = {\n";
    // The map and its sets are sorted, so the text does not depend on the order in which Lua's
    // pairs visited the tables.
    for (const auto& [name, fields] : globals) {
        out << "  " << name << " = { ";
        WriteFields(out, fields);
        out << " },\n";
    }
    out << "}\n";
    return out.str();
}

int LuacheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help is recognised only as the first argument, and before the check below, which would
    // refuse it for its leading dash.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << "Usage: vantrel luacheckrc [FILE]\n\n"
               "Writes a luacheck configuration (FILE, by default .luacheckrc in the current\n"
               "folder) whose read-only globals are the host's classes and their members.\n";
        return 0;
    }
    if (args.size() > 1 || (!args.empty() && args[0].starts_with("-"))) {
        err << "vantrel luacheckrc: usage: vantrel luacheckrc [FILE]\n";
        return 2;
    }
    const std::string file = args.empty() ? ".luacheckrc" : args[0];
    try {
        // The text is built in full before the write begins, so an exception while building it
        // leaves an existing file as it was. That exception also ends in the message below and
        // status 1.
        engine::WriteFileAtomically(file, LuacheckConfig());
    } catch (const std::exception& e) {
        err << "vantrel luacheckrc: cannot write '" << file << "': " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vantrel::cli
