// Definition files of the script API: their format, the check that every class and member has
// a doc, and the checked-in file of the engine's classes kept in step with the registration
// (VANTREL_UPDATE_LUA_API=1 rewrites it).
#include "platform/lua/LuaDocs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <lua.hpp>
#include <string>

#include "platform/engine/WholeFile.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaClass.h"
#include "support/ApiDefinitions.h"

namespace vantrel::lua {
namespace {

// Registers a few made-up types in a fresh state, renders their definition files as text and
// searches that text for exact fragments. Shape, Square and Mode exist to give the registration
// something to describe: a base class, an overloaded method, a const member and an enum. The
// second test registers the engine's own classes and passes the state to a helper that compares
// the result with the checked-in file. In both, registration must come first, because the
// definitions are produced from what the state holds.
struct Shape {
    virtual ~Shape() = default;
    int sides = 0;
};
struct Square : Shape {
    explicit Square(int size) : size(size) {}
    int Area() const { return size * size; }
    // Both overloads are registered under one script name, so each registration needs a
    // static_cast to pick its member function.
    int Scaled(int by, int extra) const { return size * by + extra; }
    std::string Scaled(const std::string& s) const { return s; }
    // Being const, this member is expected as "(read-only)" in the definitions, while the plain
    // Shape::sides carries no such mark.
    const int size;
};
enum class Mode { Off = 0, On = 5 };

TEST(LuaDocsTest, DescribesClassesMembersAndEnums) {
    LuaState state;
    Class<Shape>(state, "Shape")
        .Doc("A shape.\nWith two lines.")
        .Field("sides", &Shape::sides)
        .Doc("How many.");
    Class<Square>(state, "Square")
        .Base<Shape>()
        .Constructor<int>()
        .Doc("Makes a square.")
        .Method("Area", &Square::Area)
        .Method("Scaled", static_cast<int (Square::*)(int, int) const>(&Square::Scaled),
                Defaults(0))
        .Doc("Scales.", "by, extra")
        .Method("Scaled",
                static_cast<std::string (Square::*)(const std::string&) const>(&Square::Scaled))
        .Field("size", &Square::size)
        .StaticProperty("Unit", [] { return std::make_shared<Square>(1); })
        .Static("All", [](std::optional<Mode>) { return std::vector<std::shared_ptr<Shape>>{}; })
        .Static("Gather", [](int /*first*/, const Rest& /*rest*/) {})
        .Doc("Takes any number of values.", "first")
        .Constant("NAME", std::string("sq"));
    Enum<Mode>(state, "Mode").Value("On", Mode::On).Value("Off", Mode::Off);

    const auto files = ApiDefinitions(state);
    ASSERT_EQ(files.size(), 3U);  // classes outside a group get a file each
    const std::string shape = files.at("Shape.d.lua");
    EXPECT_EQ(shape.rfind("---@meta\n", 0), 0U);
    EXPECT_NE(shape.find("---A shape.\n---With two lines.\n---@class Shape\n"), std::string::npos)
        << shape;
    EXPECT_NE(shape.find("---@field sides integer How many.\n"), std::string::npos) << shape;
    const std::string square = files.at("Square.d.lua");
    for (const char* part : {
             "---@class Square : Shape\n",
             "---@field size integer (read-only)\n",
             "---@field Unit Square? (static, read-only)\n",
             "---@type string\nSquare.NAME = \"sq\"\n",
             "---Makes a square.\n---@param p1 integer\n---@return Square\n"
             "function Square.new(p1) end\n",
             "---@return integer\nfunction Square:Area() end\n",
             "---Scales.\n---@param by integer\n---@param extra? integer\n---@return integer\n"
             "---@overload fun(self: Square, by: string): string\n"
             "function Square:Scaled(by, extra) end\n",
             "---@param p1? Mode\n---@return Shape[]\nfunction Square.All(p1) end\n",
             "---Takes any number of values.\n---@param first integer\n---@param ... any\n"
             "function Square.Gather(first, ...) end\n",
         }) {
        EXPECT_NE(square.find(part), std::string::npos) << part << "\n--- in:\n" << square;
    }
    EXPECT_NE(
        files.at("Mode.d.lua").find("---@enum Mode\nMode = {\n    Off = 0,\n    On = 5,\n}\n"),
        std::string::npos)
        << files.at("Mode.d.lua");
}

struct Circle {
    float radius = 1.0f;
};

TEST(LuaDocsTest, NamesTheUndocumentedClassesAndMembersOfTheGroupsAsked) {
    LuaState state;
    {
        const DocGroup group(state, "shapes");
        Class<Shape>(state, "Shape").Field("sides", &Shape::sides);
        Class<Square>(state, "Square")
            .Doc("A square.")
            .Base<Shape>()
            .Constructor<int>()
            .Method("Area", &Square::Area)
            .Doc("The area.")
            .Method("Scaled", static_cast<int (Square::*)(int, int) const>(&Square::Scaled))
            .Method("Scaled",
                    static_cast<std::string (Square::*)(const std::string&) const>(&Square::Scaled))
            .Doc("Scales.")  // one doc for every overload
            .StaticProperty("Unit", [] { return std::make_shared<Square>(1); });
        Enum<Mode>(state, "Mode").Value("On", Mode::On);  // the values say enough
    }
    Class<Circle>(state, "Circle").Field("radius", &Circle::radius);  // in a file of its own

    EXPECT_EQ(UndocumentedMembers(state, {"shapes"}),
              (std::vector<std::string>{"Shape", "Shape.sides", "Square.new", "Square.Unit"}));
    EXPECT_EQ(UndocumentedMembers(state, {"Circle"}),
              (std::vector<std::string>{"Circle", "Circle.radius"}));
}

// builtins.d.lua is written by hand: what the binding defines in Lua and in plain tables has no
// registration to generate it from. Every table, function and field the file names must exist
// in a fresh state, and every function of those tables must be in the file.
TEST(LuaDocsTest, BuiltinsFileNamesWhatAStateDefines) {
    LuaState state;
    state.DoString(R"lua(
        function CheckBuiltins(text)
            local problems, covered, class = {}, {}, nil
            local function check(ok, name) if not ok then problems[#problems + 1] = name end end
            for line in text:gmatch("[^\n]+") do
                class = line:match("^%-%-%-@class (%w+)") or class
                local t = line:match("^(%w+) = {}$")
                if t then
                    covered[t] = covered[t] or {}
                    check(type(_G[t]) == "table", t)
                end
                local field = line:match("^%-%-%-@field (%w+)")
                if field then
                    local c = _G[class]
                    check(c ~= nil and (c[field] ~= nil or c.new()[field] ~= nil),
                          class .. "." .. field)
                end
                local owner, name = line:match("^function (%w+)[.:](%w+)%(")
                if owner then
                    covered[owner] = covered[owner] or {}
                    covered[owner][name] = true
                    check(type((_G[owner] or {})[name]) == "function", owner .. "." .. name)
                end
            end
            for t, names in pairs(covered) do
                for k, v in pairs(_G[t] or {}) do
                    check(type(v) ~= "function" or k:match("^__") or names[k],
                          t .. "." .. k .. " (missing from the file)")
                end
            end
            table.sort(problems)
            return table.concat(problems, ", ")
        end
    )lua");
    const std::string text =
        engine::ReadWholeFile(VANTREL_SOURCE_DIR "/docs/lua-api/builtins.d.lua");
    EXPECT_EQ(state.CallGlobalFor<std::string>("CheckBuiltins", text), "");
    // The check finds what the file names and the state lacks, and the other way round.
    EXPECT_EQ(state.CallGlobalFor<std::string>(
                  "CheckBuiltins", std::string("FrameLoop = {}\nfunction FrameLoop.Clear() end\n"
                                               "---@class Rect\n---@field depth number\n")),
              "FrameLoop.Add (missing from the file), FrameLoop.Clear, "
              "FrameLoop.Remove (missing from the file), Rect.depth");
}

// An editor reads the definition files as Lua: each must compile.
TEST(LuaDocsTest, EveryDefinitionFileIsLua) {
    LuaState state;
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(VANTREL_SOURCE_DIR "/docs/lua-api")) {
        if (!entry.path().string().ends_with(".d.lua")) {
            continue;
        }
        ++files;
        const std::string code = engine::ReadWholeFile(entry.path());
        const std::string name = "@" + entry.path().filename().string();
        lua_State* L = state.raw();
        const bool compiled = luaL_loadbuffer(L, code.data(), code.size(), name.c_str()) == 0;
        EXPECT_TRUE(compiled) << lua_tostring(L, -1);
        lua_pop(L, 1);
    }
    EXPECT_GT(files, 0);
}

// With the toolkit's bindings too, as the host registers them: they add members to engine
// classes (SceneObject:AddComponent), which belong in the engine's file.
TEST(LuaDocsTest, EngineDefinitionFileIsUpToDate) {
    LuaState state;
    RegisterEngineBindings(state);
    engine::ui::RegisterToolkitBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "engine");
}

}  // namespace
}  // namespace vantrel::lua
