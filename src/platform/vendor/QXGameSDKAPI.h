// Stand-in for the channel SDK's package object: init, login, payment, lost orders, reporting,
// exit and the advertising id, with its answers delivered to response handlers on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vantrel::vendor {

/// @brief Result of initGame.
enum class QXPublishInitGameStatus : std::int32_t {
    QXPublishInitGameSuccess = 0,
    QXPublishInitGameFail = 10,
};

/// @brief Result of Login.
enum class QXPublishLoginStatus : std::int32_t {
    QXPublishLoginSuccess = 10004,
    QXPublishLoginFail = 10001,
    QXPublishLoginCancel = -20,
};

/// @brief Result of Pay and DealLostOrder.
enum class QXPublishPayStatus : std::int32_t {
    QXPublishPayUnkown = 20000,
    QXPublishPayFail = 20001,
    QXPublishPayCancel = 20002,
    QXPublishPayOrderFail = 20003,
    QXPublishPaySuccess = 20004,
};

/// @brief The member name of a status, or its decimal value when it has none.
std::string StatusName(QXPublishInitGameStatus status);
std::string StatusName(QXPublishLoginStatus status);
std::string StatusName(QXPublishPayStatus status);

/// @brief String-keyed dictionary passed to the package.
using SdkDictionary = std::map<std::string, std::string>;

/// @brief The channel SDK's package object. Responses go to the handlers set at delivery time;
/// nothing is delivered once the object is gone.
class QXGameSDKAPI {
  public:
    using InitGameResponse = std::function<void(QXPublishInitGameStatus)>;
    using LoginResponse =
        std::function<void(QXPublishLoginStatus, const std::string& uid,
                           const std::string& accountId, const std::string& accessToken)>;
    using PayResponse = std::function<void(QXPublishPayStatus, const std::string& productId,
                                           const std::string& orderId)>;
    using NoticeResponse = std::function<void()>;

    QXGameSDKAPI();
    ~QXGameSDKAPI();
    QXGameSDKAPI(const QXGameSDKAPI&) = delete;
    QXGameSDKAPI& operator=(const QXGameSDKAPI&) = delete;

    /// @brief Starts the SDK; the init game response follows. The id and key are not journaled.
    void initGame(std::int64_t appId, const std::string& appKey, const std::string& orientation,
                  const std::string& sdkMode, const std::string& domain);

    /// @brief @{ Response handlers.
    void SetInitGameResponse(InitGameResponse handler);
    void SetLoginResponse(LoginResponse handler);
    void SetPayResponse(PayResponse handler);
    void SetDealLostOrderResponse(PayResponse handler);
    void SetSessionInvalidResponse(NoticeResponse handler);
    void SetExitGameResponse(NoticeResponse handler);
    /// @}

    /// @brief Asks the SDK to report sessions that become invalid.
    void setSessionInvalidListener();
    /// @brief Starts a login; the login response follows.
    void Login();
    /// @brief Starts a purchase of payInfo "productId" for order "cooperatorOrderSerial".
    void Pay(const SdkDictionary& payInfo, const SdkDictionary& extInfo);
    /// @brief Recovers the last unfinished order; the lost-order response follows.
    void DealLostOrder();
    /// @brief Reports the player.
    void reportGameData(const SdkDictionary& playerInfo, bool isFirstCreate);
    /// @brief Leaves the account; the exit game response may follow.
    void exitGame();
    /// @brief Passes the advertising id.
    void setOAID(const std::string& oaid);

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace vantrel::vendor
