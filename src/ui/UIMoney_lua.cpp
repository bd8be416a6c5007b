// Declaration of UIMoney.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/UIMoney.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// `moneyText` is left to the template field below, and `maxTimes` has a getter only. The other
// members are bound as plain fields: writing `startMoney` changes the text no sooner than the next
// step, which adds `addMoney` first. With eight steps, goldAnim(100, 80) sets the field `addMoney`
// to 10, not 80.
void Members(lua::LuaState& /*state*/, lua::Class<UIMoney>& cls) {
    cls.Method("goldAnim", &UIMoney::goldAnim)
        .Doc(
            "Shows `startMoney`, then after the pause counts up by `addMoney` in `maxTimes` "
            "steps 0.1 s apart (each step adds `addMoney` divided by `maxTimes`).",
            "startMoney, addMoney")
        .Field("addMoney", &UIMoney::addMoney)
        .Doc("Added per step.")
        .Field("startMoney", &UIMoney::startMoney)
        .Doc("The amount shown last.")
        .Field("cdTime", &UIMoney::cdTime)
        .Doc("Seconds until the next step.")
        .Field("isStart", &UIMoney::isStart)
        .Doc("True while counting.")
        .Field("index", &UIMoney::index)
        .Doc("Steps done in this count.")
        .Property("maxTimes", [](const UIMoney& m) { return m.maxTimes; })
        .Doc("Steps per count.");
}

}  // namespace

const engine::ui::ComponentDeclaration& UIMoneyDeclaration() {
    // A local static, so the declaration is built once, on the first call, and the reference
    // handed out stays good afterwards.
    static const engine::ui::Declared<UIMoney> declaration(
        engine::ui::TypeEntry<UIMoney>(
            "UIMoney", "A text that counts up from one amount to another in eight quick steps.",
            {engine::ui::ComponentField("moneyText", "Where the amount is shown.",
                                        &UIMoney::moneyText)}),
        Members);
    return declaration;
}

}  // namespace vantrel::ui::detail
