// Script binding of UIMoney.
#include "platform/lua/FieldProperties.h"
#include "ui/UIMoney.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterUIMoneyBinding(lua::LuaState& state) {
    lua::ComponentClass<UIMoney>(state, "UIMoney")
        .Base<engine::Component>()
        .Method("goldAnim", &UIMoney::goldAnim)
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

}  // namespace vantrel::detail
