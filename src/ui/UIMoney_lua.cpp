// Script binding of UIMoney.
#include "platform/lua/LuaClass.h"
#include "ui/UIMoney.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterUIMoneyBinding(lua::LuaState& state) {
    lua::Class<UIMoney>(state, "UIMoney")
        .Doc("A text that counts up from one amount to another in `maxTimes` quick steps.")
        .Base<engine::Component>()
        .Property(
            "moneyText",
            [](const UIMoney& m) { return engine::IsNull(m.moneyText) ? nullptr : m.moneyText; },
            [](UIMoney& m, ui::Text* text) {
                m.moneyText = text != nullptr
                                  ? std::dynamic_pointer_cast<ui::Text>(text->shared_from_this())
                                  : nullptr;
            })
        .Doc("Where the amount is shown (nil: nowhere).")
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
