// Receiver of generic native messages: forwards "name|argument" to a function of a script table.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::sdk {

/// @brief Component that forwards the Java side's ListenCallBack messages to a script table.
class CSDKManager : public engine::Component {
  public:
    /// @brief The script table that receives forwarded messages; set by Init.
    static lua::LuaTable luaTable;

    /// @brief Stores `lt` as the receiver table.
    static void Init(const lua::LuaTable& lt);
    /// @brief Calls `luaTable[name](luaTable, argument)` for `param` = "name|argument".
    static void ListenCallBack(const std::string& param);

    /// @brief Handles the native message "ListenCallBack".
    bool ReceiveMessage(std::string_view method, std::string_view arg) override;
};

}  // namespace vantrel::sdk
