// A component class declared once: its fields given as members serve a field registry and a
// Lua state alike, each without the other and in either order, and a base declared by its
// class lends its fields to both.
#include "platform/engine/ui/ComponentDeclaration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/lua/ScriptErrors.h"
#include "platform/lua/ScriptFixture.h"

namespace vantrel::engine::ui {
namespace {

// Has one member for each way a field can be declared: a plain member, a getter with a setter, an
// enum and an object pointer. The tests change it through a registry or a script and then check
// the C++ side.
class Gauge : public engine::Component {
  public:
    // Starts at 1 rather than 0, so the declaration has to pass the first value along with the
    // names.
    enum class Mode { Off = 1, On = 2 };

    int level = 3;
    Mode mode = Mode::Off;
    std::shared_ptr<engine::SceneObject> needle;

    float Ratio() const { return ratio_; }
    // Does more than store: keeps the ratio within 0..1.
    void SetRatio(float ratio) { ratio_ = std::clamp(ratio, 0.0f, 1.0f); }

  private:
    float ratio_ = 0.5f;
};

// Adds a single field of its own, which makes it easy to tell inherited fields from own ones in
// the lists below.
class BigGauge : public Gauge {
  public:
    std::string label = "big";
};

// Adds what a field list can't express. It is handed to the declaration as a function and works on
// the script class, so Bump is there for Lua and is no registry field.
void GaugeMembers(lua::LuaState& /*state*/, lua::Class<Gauge>& cls) {
    cls.Method("Bump", [](Gauge& g) { ++g.level; }).Doc("Raises the level by one.");
}

// The declaration is a function-local static: built on the first call and then shared, so
// registries and Lua states in different tests use the same object. The last argument of EnumField
// is the value of the first name, giving Off = 1 and On = 2.
const Declared<Gauge>& GaugeDeclaration() {
    static const Declared<Gauge> declaration(
        TypeEntry<Gauge>("Gauge", "A test gauge.",
                         {
                             Field("level", "The level.", &Gauge::level),
                             Field("ratio", "Kept within 0..1.", &Gauge::Ratio, &Gauge::SetRatio),
                             EnumField("mode", "Off or On.", {"Off", "On"}, &Gauge::mode, 1),
                             Field("needle", "An object of the tree.", &Gauge::needle),
                         }),
        GaugeMembers);
    return declaration;
}

// Names Gauge as the base by type alone and does not repeat its fields. They are found through
// Gauge's own declaration, so that one must be registered too before they show up.
const Declared<BigGauge, Gauge>& BigGaugeDeclaration() {
    static const Declared<BigGauge, Gauge> declaration(TypeEntry<BigGauge, Gauge>(
        "BigGauge", "A bigger one.", {Field("label", "Its label.", &BigGauge::label)}));
    return declaration;
}

// Keeps the order of the fields, so the comparisons below check order as well as content.
std::vector<std::string> NamesOf(const std::vector<const FieldInfo*>& fields) {
    std::vector<std::string> names;
    for (const FieldInfo* f : fields) {
        names.push_back(f->name);
    }
    return names;
}

TEST(ComponentDeclarationTest, FieldsReachTheMembersThroughTheRegistryEntry) {
    ComponentRegistry registry;
    GaugeDeclaration().Register(registry);
    const ComponentType* type = registry.Find(typeid(Gauge));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "Gauge");

    Gauge g;
    const auto* level = registry.FindField(*type, "level");
    const auto* ratio = registry.FindField(*type, "ratio");
    const auto* mode = registry.FindField(*type, "mode");
    // Stops the test here if a lookup failed, since the lines below dereference these pointers.
    ASSERT_TRUE(level != nullptr && ratio != nullptr && mode != nullptr);
    EXPECT_EQ(level->kind, FieldKind::Int);
    EXPECT_EQ(ratio->kind, FieldKind::Float);
    EXPECT_EQ(mode->kind, FieldKind::Enum);
    EXPECT_EQ(registry.FindField(*type, "needle")->kind, FieldKind::Object);

    level->set(g, 7);
    ratio->set(g, 4.0f);  // through the setter, which clamps
    // An enum travels as its int value, so 2 is On. The value given to a setter has the type that
    // matches the field's kind.
    mode->set(g, 2);
    EXPECT_EQ(g.level, 7);
    EXPECT_EQ(g.Ratio(), 1.0f);
    EXPECT_EQ(g.mode, Gauge::Mode::On);
    // std::get throws if the variant holds another type, so this checks the type of the value as
    // well as its number.
    EXPECT_EQ(std::get<int>(level->get(g)), 7);
    EXPECT_EQ(std::get<int>(mode->get(g)), 2);
}

TEST(ComponentDeclarationTest, ABaseLendsItsFieldsWhicheverIsRegisteredFirst) {
    ComponentRegistry registry;
    BigGaugeDeclaration().Register(registry);
    const ComponentType* big = registry.Find(typeid(BigGauge));
    ASSERT_NE(big, nullptr);
    // The base is not registered yet: only the own fields.
    EXPECT_EQ(NamesOf(registry.FieldsOf(*big)), std::vector<std::string>{"label"});
    // A base that is not registered has an empty name, and asking for it is no error.
    EXPECT_EQ(registry.NameOf(big->base), "");

    GaugeDeclaration().Register(registry);
    // Looked up again, so the checks don't depend on the earlier pointer staying valid after
    // another type was added.
    big = registry.Find(typeid(BigGauge));
    // Inherited fields come first, in their declared order, followed by the class's own, even
    // though the derived class was registered first.
    EXPECT_EQ(NamesOf(registry.FieldsOf(*big)),
              (std::vector<std::string>{"level", "ratio", "mode", "needle", "label"}));
    EXPECT_EQ(registry.NameOf(big->base), "Gauge");
    EXPECT_TRUE(registry.Derives(*big, typeid(Gauge)));
    EXPECT_FALSE(registry.Derives(*registry.Find(typeid(Gauge)), typeid(BigGauge)));
}

class ComponentDeclarationScriptTest : public lua::testing::EngineScriptFixture {};

// Runs one script over inherited and own members of a BigGauge, then reads the results from the
// C++ object that the script shares.
TEST_F(ComponentDeclarationScriptTest, TheScriptClassNeedsNoRegistryEntry) {
    // Neither class is in any field registry: the script class reads its own declaration.
    GaugeDeclaration().Register(state);
    BigGaugeDeclaration().Register(state);
    auto object = engine::SceneObject::Create("G");
    auto big = std::make_shared<BigGauge>();
    object->AddComponentInstance(big);
    state.SetGlobal("g", big);
    state.DoString(R"(
        assert(g.level == 3 and g.label == "big" and g.mode == 1)
        g.level = 9
        g:Bump()
        g.ratio = -2
        g.mode = 2
        g.label = "small"
    )");
    // The script set 9 and Bump added one. The ratio of -2 went through SetRatio and was clamped
    // to 0.
    EXPECT_EQ(big->level, 10);
    EXPECT_EQ(big->Ratio(), 0.0f);
    EXPECT_EQ(big->mode, Gauge::Mode::On);
    EXPECT_EQ(big->label, "small");
    // Each pair is a script line and a text its error must contain. 0 and 3 are the values just
    // outside the enum's range of 1 to 2.
    lua::testing::ExpectErrors(state, {
                                          {"g.mode = 3", "mode: no value 3"},
                                          {"g.mode = 0", "mode: no value 0"},
                                          {"g.level = 'x'", "level"},
                                      });
}

// The gauge's shared pointer still holds the needle after Destroy, so it is not null in C++. The
// script must see nil all the same, which means that reading the field checks whether the object
// is alive.
TEST_F(ComponentDeclarationScriptTest, ADestroyedObjectFieldReadsAsNil) {
    GaugeDeclaration().Register(state);
    auto gauge = std::make_shared<Gauge>();
    engine::SceneObject::Create("G")->AddComponentInstance(gauge);
    gauge->needle = engine::SceneObject::Create("Needle");
    state.SetGlobal("g", gauge);
    state.DoString("assert(g.needle ~= nil and g.needle.name == 'Needle')");
    gauge->needle->Destroy();
    state.DoString("assert(g.needle == nil)");
}

}  // namespace
}  // namespace vantrel::engine::ui
