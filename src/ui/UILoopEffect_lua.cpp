// Declaration of UILoopEffect, with the script class of its configs.
#include <stdexcept>

#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/UILoopEffect.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

using Config = UILoopEffect::Config;

// Handed to the declaration below as its companions. The names and numbers repeat Config::Type,
// and scripts read and write a config's `type` as that plain number, so renumbering the enum
// changes what existing scripts mean.
void RegisterCompanions(lua::LuaState& state) {
    lua::Enum<Config::Type>(state, "UILoopEffectType")
        .Doc("What a UILoopEffectConfig animates.")
        .Value("Unknown", Config::Type::Unknown)
        .Value("MoveX", Config::Type::MoveX)
        .Value("MoveY", Config::Type::MoveY)
        .Value("Scale", Config::Type::Scale)
        .Value("Rotate", Config::Type::Rotate)
        .Value("Alpha", Config::Type::Alpha);
    // Only `type` goes through accessors, because a number from a script has to be checked before
    // it becomes an enum value. The three floats are bound directly and take any number.
    lua::Class<Config>(state, "UILoopEffectConfig")
        .Doc("One loop of a UILoopEffect (a copy: assign `configs` to apply changes).")
        .Constructor<>()
        .Doc("A loop of type Unknown (it animates nothing), a = b = 0, 1 second per half.")
        .Property(
            "type", [](const Config& c) { return static_cast<int>(c.type); },
            [](Config& c, int type) {
                // The check comes before the write, so a refused number leaves the config as it
                // was: 5 passes as Alpha, while -1 and 6 throw. The upper bound is tied to Alpha;
                // a kind added after it needs a new bound here, a new message, and an entry in
                // both name lists.
                if (type < 0 || type > static_cast<int>(Config::Type::Alpha)) {
                    throw std::invalid_argument("type: a UILoopEffectType value (0 to 5)");
                }
                c.type = static_cast<Config::Type>(type);
            })
        .Doc("A UILoopEffectType value.")
        .Field("a", &Config::a)
        .Doc("Where the loop rests: offset (MoveX, MoveY), scale, degrees, or the first alpha.")
        .Field("b", &Config::b)
        .Doc("How far it swings back, the scale or degrees it reaches, or the second alpha.")
        .Field("time", &Config::time)
        .Doc("Seconds of each half of the loop.");
}

// `valid` and `runningCount` are given a getter and no setter, so the loops are switched through
// start() and stop() alone. Assigning `configs` replaces the list and touches no running sequence.
void Members(lua::LuaState& /*state*/, lua::Class<UILoopEffect>& cls) {
    cls.Field("configs", &UILoopEffect::configs)
        .Doc("The loops (copies); they take effect at the next start().")
        .Property("valid", [](const UILoopEffect& e) { return e.valid; })
        .Doc("True from creation until stop(), and again after start().")
        .Property("runningCount",
                  [](const UILoopEffect& e) {
                      // The size of `sequences` would count too much, since a reference stays in
                      // the list after its sequence has ended. With three references of which one
                      // has ended, the result is 2.
                      int n = 0;
                      for (const auto& s : e.sequences) {
                          n += s.active() ? 1 : 0;
                      }
                      return n;
                  })
        .Doc("Loops running now.")
        .Method("start", &UILoopEffect::start)
        .Doc("Stops the running loops and starts one per config from the current pose.")
        .Method("stop", &UILoopEffect::stop)
        .Doc("Kills the loops where they are.");
}

}  // namespace

const engine::ui::ComponentDeclaration& UILoopEffectDeclaration() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays good. The record fields, their default values and the records of ConfigRecords and
    // SetConfigRecords share one order: type, a, b, time. The default type 0 is Unknown, the first
    // name in the list.
    static const engine::ui::Declared<UILoopEffect, EventSender> declaration(
        engine::ui::TypeEntry<UILoopEffect, EventSender>(
            "UILoopEffect",
            "Endless tween loops on its object (sway, bob, pulse, wobble, blink), started when it "
            "wakes.",
            {
                engine::ui::RecordsField(
                    "configs", "The loops: {type, a, b, time} each.",
                    {
                        engine::ui::RecordField(
                            "type", engine::ui::FieldKind::Enum, "What the loop animates.",
                            {"Unknown", "MoveX", "MoveY", "Scale", "Rotate", "Alpha"}),
                        engine::ui::RecordField("a", engine::ui::FieldKind::Float,
                                                "Where the loop rests."),
                        engine::ui::RecordField("b", engine::ui::FieldKind::Float,
                                                "Where it swings to."),
                        engine::ui::RecordField("time", engine::ui::FieldKind::Float,
                                                "Seconds of each half."),
                    },
                    {0, 0.0f, 0.0f, Config{}.time}, &UILoopEffect::ConfigRecords,
                    &UILoopEffect::SetConfigRecords),
            }),
        Members, {.companions = RegisterCompanions});
    return declaration;
}

}  // namespace vantrel::ui::detail
