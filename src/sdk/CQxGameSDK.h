// Script facade for login, payment, lost-order recovery, player reports and exit, over the
// channel SDK package (channel SDK mode) or the store methods of the host activity (store mode).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/lua/LuaRef.h"
#include "platform/vendor/QXGameSDKAPI.h"

namespace vantrel::sdk {

/// @brief Login and payment facade; its component receives the store's native messages.
class CQxGameSDK : public engine::Component {
  public:
    /// @brief Application id assigned by the channel vendor (a setting; never logged).
    static std::int64_t appId;
    /// @brief Application key given to the channel SDK (a setting; never logged).
    static std::string appKey;
    /// @brief Screen orientation given to the channel SDK.
    static std::string Orientation;
    /// @brief The channel SDK object, made by InitSDK in channel SDK mode.
    static std::shared_ptr<vendor::QXGameSDKAPI> qxGameSDKAPI;
    /// @brief User id of the last successful login; empty before.
    static std::string m_Uid;
    /// @brief True: channel SDK mode; false: store mode.
    static bool m_SDKFlag;
    /// @brief Receiver of every result; set by InitSDK.
    static lua::LuaTable m_LuaTable;

    /// @brief Stores the table and the mode and starts the SDK of that mode; nothing when
    /// `luaTable` is absent.
    static void InitSDK(const lua::LuaTable& luaTable, bool SDKFlag);
    /// @brief Reports the player (channel SDK mode).
    static void ReportGameData(const std::string& game_role_level, const std::string& game_vip,
                               bool isFirstCreate);
    /// @brief Leaves the account (channel SDK mode), then calls `logout`.
    static void ExitGame();
    /// @brief Starts a login; `loginResult` follows.
    static void Login();
    /// @brief Asks for the store's product list; `productListInfoResult` follows.
    static void GetProductListInfo(const std::string& goodsPidList);
    /// @brief The uid of the last successful login.
    static std::string GetSdkUid();
    /// @brief Starts a purchase; `payResult` follows.
    static void Pay(const std::string& productId, const std::string& cpOrderId);
    /// @brief Asks the store for purchases to restore.
    static void GetRestorePurchase();
    /// @brief Tells the store that restored transactions are handled.
    static void RestoreFinishTransaction();
    /// @brief Passes the advertising id to the channel SDK.
    static void SetOAID(const std::string& id);
    /// @brief Shows the store rating dialog (channel SDK mode).
    static void ShowRatingDialog();

    /// @brief @{ Channel SDK response handlers.
    static void OnInitGame(vendor::QXPublishInitGameStatus status);
    static void OnLogin(vendor::QXPublishLoginStatus status, const std::string& uid,
                        const std::string& accountId, const std::string& accessToken);
    static void OnPay(vendor::QXPublishPayStatus status, const std::string& productId,
                      const std::string& orderId);
    static void OnDealLostOrder(vendor::QXPublishPayStatus status, const std::string& productId,
                                const std::string& orderId);
    static void OnSessionInvalid();
    static void OnExitGame();
    /// @}

    /// @brief @{ Store messages from the Java side.
    void GetProductListInfoResult(const std::string& productsListInfoResult);
    void PayResult(const std::string& receiptString);
    void GetRestorePurchaseResult(const std::string& restorePurchaseResult);
    void GameSaveData(const std::string& data);
    /// @}

    /// @brief Survives scene changes and starts the channel's attribution tracking.
    void Start() override;
    /// @brief Dispatches the store messages and SetOAID.
    bool ReceiveMessage(std::string_view method, std::string_view arg) override;
};

}  // namespace vantrel::sdk
