// Login and payment facade: the two modes, the channel SDK's response handlers and the store
// messages.
#include "sdk/CQxGameSDK.h"

#include "app/AppConst.h"
#include "app/NativeCall.h"
#include "app/ReportedCall.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/vendor/ChannelGlue.h"
#include "sdk/QXUniAppRater.h"

namespace vantrel::sdk {

using vendor::QXPublishInitGameStatus;
using vendor::QXPublishLoginStatus;
using vendor::QXPublishPayStatus;

// Sample credentials of the desktop build; a release build sets its own. A failed allocation
// this early ends the process anyway, hence the static strings.
std::int64_t CQxGameSDK::appId = 100001;
std::string CQxGameSDK::appKey = "Tq7WmLr2XcVb9NpHs4DkYe6F";  // NOLINT(cert-err58-cpp)
std::string CQxGameSDK::Orientation = "PORTRAIT";             // NOLINT(cert-err58-cpp)
std::shared_ptr<vendor::QXGameSDKAPI> CQxGameSDK::qxGameSDKAPI;
std::string CQxGameSDK::m_Uid;
// Channel SDK mode applies until `InitSDK` chooses. Before that `qxGameSDKAPI` is still null,
// which is why the methods that use it test the pointer as well as this flag.
bool CQxGameSDK::m_SDKFlag = true;
lua::LuaTable CQxGameSDK::m_LuaTable;

namespace {

using engine::Log;

// The handlers reach the scripts through this one helper. It reads `m_LuaTable` at the moment of
// the call, so after a second `InitSDK` the answer to an older request goes to the new table.
template <class... A>
void Report(std::string_view name, const A&... args) {
    app::CallTableReported(CQxGameSDK::m_LuaTable, name, args...);
}

}  // namespace

void CQxGameSDK::Start() {
    // The native store messages arrive through this component, so its object has to outlive the
    // scene it was created in.
    sceneObject().DontDestroyOnLoad();
    vendor::QXUniSDKAPI::SetAfStart(app::AppConst::NativeActivity);
}

// In channel SDK mode the result comes later, through `OnInitGame`; in store mode it is reported
// from within this call. Another call in channel SDK mode replaces the package object with a new
// one.
void CQxGameSDK::InitSDK(const lua::LuaTable& luaTable, bool SDKFlag) {
    // A nil table changes nothing: an earlier table and mode stay in force.
    if (!luaTable) {
        return;
    }
    m_LuaTable = luaTable;
    m_SDKFlag = SDKFlag;
    if (!m_SDKFlag) {
        app::CallActivity("QxGameAddTransactionObserver");
        Report("initSDKResult", true);
        return;
    }
    qxGameSDKAPI = std::make_shared<vendor::QXGameSDKAPI>();
    qxGameSDKAPI->initGame(appId, appKey, Orientation, "ONLINE", "RELEASE");
    qxGameSDKAPI->SetInitGameResponse(&OnInitGame);
    qxGameSDKAPI->SetLoginResponse(&OnLogin);
    qxGameSDKAPI->SetPayResponse(&OnPay);
    qxGameSDKAPI->SetDealLostOrderResponse(&OnDealLostOrder);
    qxGameSDKAPI->setSessionInvalidListener();
    qxGameSDKAPI->SetSessionInvalidResponse(&OnSessionInvalid);
    qxGameSDKAPI->SetExitGameResponse(&OnExitGame);
}

// Only the success status counts as started; any other value, known or not, is reported to the
// script as false.
void CQxGameSDK::OnInitGame(QXPublishInitGameStatus status) {
    Log::Info("----QXGameSDKAPIInitGameonResponse : " + vendor::StatusName(status));
    if (status != QXPublishInitGameStatus::QXPublishInitGameSuccess) {
        Log::Info("----InitGame failed");
        Report("initSDKResult", false);
        return;
    }
    Log::Info("----InitGame success");
    Report("initSDKResult", true);
    app::CallActivity("InitOAID");
}

void CQxGameSDK::OnLogin(QXPublishLoginStatus status, const std::string& uid,
                         const std::string& /*accountId*/, const std::string& /*accessToken*/) {
    // The access token is a credential: it is neither logged nor kept.
    Log::Info("----QXGameSDKAPILoginonResponse : " + vendor::StatusName(status));
    if (status == QXPublishLoginStatus::QXPublishLoginSuccess) {
        Log::Info("----Login success => " + uid);
        // Stored before the report, so that a script calling `GetSdkUid` inside `loginResult`
        // already gets the new uid. A failed or cancelled login does not touch the old value.
        m_Uid = uid;
        Report("loginResult", true, uid);
        return;
    }
    // Cancelling and failing differ only in the log; the script gets false and an empty uid for
    // both.
    Log::Info(status == QXPublishLoginStatus::QXPublishLoginCancel ? "----Login Cancle"
                                                                   : "----Login Failed");
    Report("loginResult", false, std::string());
}

void CQxGameSDK::OnPay(QXPublishPayStatus status, const std::string& /*productId*/,
                       const std::string& /*orderId*/) {
    Log::Info("----QXGameSDKAPIPayonResponse : " + vendor::StatusName(status));
    // Set for the outcomes that may leave an order open: a failed order submission and an unknown
    // status. A plain failure, a cancel and a success need no recovery.
    bool recover = false;
    switch (status) {
        case QXPublishPayStatus::QXPublishPayFail:
            Log::Info("----Pay Failed");
            break;
        case QXPublishPayStatus::QXPublishPayCancel:
            Log::Info("----Pay Cancel");
            break;
        case QXPublishPayStatus::QXPublishPayOrderFail:
            Log::Info("----Pay Submit Order");
            recover = true;
            break;
        case QXPublishPayStatus::QXPublishPaySuccess:
            Log::Info("----Pay success");
            break;
        default:
            Log::Info("----Pay Result Unknown");
            recover = true;
            break;
    }
    if (recover && qxGameSDKAPI) {
        // The answer arrives in `OnDealLostOrder`, which calls `payResult` too. One purchase can
        // therefore report more than once: `QXPublishPayOrderFail` gives false here, and a
        // successful recovery gives true. The script's handler must cope with both.
        qxGameSDKAPI->DealLostOrder();
    }
    Report("payResult", status == QXPublishPayStatus::QXPublishPaySuccess);
}

// The product and order ids reach only the log. The script gets a bare boolean under the same name
// as for a direct purchase, so it cannot tell from the call which order was recovered.
void CQxGameSDK::OnDealLostOrder(QXPublishPayStatus status, const std::string& productId,
                                 const std::string& orderId) {
    Log::Info("----QXGameSDKAPIDealLostOrderonResponse : " + vendor::StatusName(status));
    // Default text for every status other than success and failure, a cancel included.
    const char* text = "----DealLostOrder Result Unknown => ";
    if (status == QXPublishPayStatus::QXPublishPaySuccess) {
        text = "----DealLostOrder success => ";
    } else if (status == QXPublishPayStatus::QXPublishPayFail) {
        text = "----DealLostOrder Failed => ";
    }
    Log::Info(text + productId + " " + orderId);
    Report("payResult", status == QXPublishPayStatus::QXPublishPaySuccess);
}

// Leaves the account first and then tells the script. `m_Uid` is not cleared, so `GetSdkUid`
// returns the old uid until the next successful login.
void CQxGameSDK::OnSessionInvalid() {
    Log::Info("----QXGameSDKAPIAndroidSessionInvalidonResponse : ");
    if (qxGameSDKAPI) {
        qxGameSDKAPI->exitGame();
    }
    Report("logout");
}

// Ends the whole application, whereas an invalid session only leads to `logout`.
void CQxGameSDK::OnExitGame() {
    Log::Info("----QXGameSDKAPIAndroidExitGameonResponse : ");
    engine::Application::Quit();
}

void CQxGameSDK::Login() {
    if (!m_LuaTable) {
        return;
    }
    if (!m_SDKFlag) {
        // Store mode has no account login, so the request succeeds at once with an empty uid and
        // `m_Uid` stays as it is.
        Report("loginResult", true, std::string());
    } else if (qxGameSDKAPI) {
        qxGameSDKAPI->Login();
    }
}

// Channel SDK mode has no list to fetch and answers at once without an argument. In store mode the
// list comes back as text through `GetProductListInfoResult`, so a script handler must accept a
// missing argument.
void CQxGameSDK::GetProductListInfo(const std::string& goodsPidList) {
    if (!m_LuaTable) {
        return;
    }
    if (m_SDKFlag) {
        Report("productListInfoResult");
    } else {
        app::CallActivity("QxGameGetProductListInfo", goodsPidList);
    }
}

std::string CQxGameSDK::GetSdkUid() {
    return m_Uid;
}

// Store mode passes on only the product id; `cpOrderId` is used in channel SDK mode alone. The
// later `payResult` differs too: a receipt text from the store, a boolean from the channel SDK.
void CQxGameSDK::Pay(const std::string& productId, const std::string& cpOrderId) {
    if (!m_LuaTable) {
        return;
    }
    if (!m_SDKFlag) {
        app::CallActivity("QxGamePay", productId);
        return;
    }
    const vendor::SdkDictionary payInfo = {{"productId", productId},
                                           {"cooperatorOrderSerial", cpOrderId}};
    // The role id is the uid of the last login, so a purchase before any login carries an empty
    // one.
    const vendor::SdkDictionary extInfo = {{"GameRoleId", m_Uid}};
    Log::Error("Pelko payInfo : " + productId + "," + cpOrderId);
    if (qxGameSDKAPI) {
        qxGameSDKAPI->Pay(payInfo, extInfo);
    }
}

void CQxGameSDK::ExitGame() {
    if (!m_LuaTable || !m_SDKFlag) {
        return;
    }
    if (qxGameSDKAPI) {
        qxGameSDKAPI->exitGame();
    }
    // Reported without waiting for the package to answer, and also when there is no package
    // object.
    Report("logout");
}

// Needs no script table, because nothing is reported back. The uid serves as region id, role id
// and role name alike.
void CQxGameSDK::ReportGameData(const std::string& game_role_level, const std::string& game_vip,
                                bool isFirstCreate) {
    if (!m_SDKFlag || !qxGameSDKAPI) {
        return;
    }
    const vendor::SdkDictionary playerInfo = {
        {"game_region", "QxGame"}, {"game_region_id", m_Uid},
        {"game_role_id", m_Uid},   {"game_role_level", game_role_level},
        {"game_role_name", m_Uid}, {"game_vip", game_vip},
    };
    qxGameSDKAPI->reportGameData(playerInfo, isFirstCreate);
}

// Goes to the activity in either mode, without a check of the flag or the table; a result returns
// as the message `GetRestorePurchaseResult`.
void CQxGameSDK::GetRestorePurchase() {
    app::CallActivity("QxGameGetRestorePurchase");
}

void CQxGameSDK::RestoreFinishTransaction() {
    app::CallActivity("QxGameRestoreFinishTransaction");
}

void CQxGameSDK::SetOAID(const std::string& id) {
    Log::Info("Pelko : setOaid");
    // Without a package object (store mode, or before InitSDK) there is nobody to tell.
    if (qxGameSDKAPI) {
        qxGameSDKAPI->setOAID(id);
    }
}

void CQxGameSDK::ShowRatingDialog() {
    if (m_SDKFlag) {
        QXUniAppRater::ShowRatingDialog();
    }
}

void CQxGameSDK::GetProductListInfoResult(const std::string& productsListInfoResult) {
    Report("productListInfoResult", productsListInfoResult);
}

// Passes the receipt on unchecked as text. In Lua even an empty string counts as true, so a script
// must not treat this argument like the channel SDK's boolean.
void CQxGameSDK::PayResult(const std::string& receiptString) {
    Report("payResult", receiptString);
}

void CQxGameSDK::GetRestorePurchaseResult(const std::string& restorePurchaseResult) {
    Report("getRestorePurchaseResult", restorePurchaseResult);
}

// Serves as a bare signal: the message text is dropped and the script function gets no argument.
void CQxGameSDK::GameSaveData(const std::string& /*data*/) {
    Report("gameSaveData");
}

// Names must match exactly, case included. False means that the name belongs to none of the
// handlers here, and nothing has been called then.
bool CQxGameSDK::ReceiveMessage(std::string_view method, std::string_view arg) {
    const std::string text(arg);
    if (method == "GetProductListInfoResult") {
        GetProductListInfoResult(text);
    } else if (method == "PayResult") {
        PayResult(text);
    } else if (method == "GetRestorePurchaseResult") {
        GetRestorePurchaseResult(text);
    } else if (method == "GameSaveData") {
        GameSaveData(text);
    } else if (method == "SetOAID") {
        SetOAID(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace vantrel::sdk
