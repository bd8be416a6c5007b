// Stand-in for the channel SDK's package object: the desk's "channel" answers decide each
// response.
#include "platform/vendor/QXGameSDKAPI.h"

#include <initializer_list>
#include <utility>

#include "platform/vendor/VendorDetail.h"

namespace vantrel::vendor {
namespace {

// Plays the channel SDK's package object from scripted answers. A request is recorded, its answer
// is drawn at once, and Respond or Later queues the matching handler for a later frame. Handlers
// live in a shared State that queued steps hold only weakly, so destroying the API object silences
// what is still pending. State also keeps the product and order ids of the last Pay, which
// DealLostOrder reports again.
constexpr std::string_view kSdk = "channel";
// The application id and key are credentials: the journal shows only that they were given.
constexpr std::string_view kHidden = "<hidden>";

template <class Status>
Status AnswerStatus(std::string_view key, Status fallback) {
    // Statuses travel as 32-bit integers. The cast back is unchecked, so an answer may give a
    // value without an enumerator; StatusName then shows it as a number.
    return static_cast<Status>(
        detail::NextAnswer(kSdk, key, static_cast<std::int32_t>(fallback)).get<std::int32_t>());
}

bool AnswerFlag(std::string_view key, bool fallback) {
    return detail::NextAnswer(kSdk, key, fallback).get<bool>();
}

std::string AnswerText(std::string_view key, const char* fallback) {
    return detail::NextAnswer(kSdk, key, fallback).get<std::string>();
}

std::string ValueOf(const SdkDictionary& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    // A missing key gives an empty text, the same as a key stored with an empty value.
    return found != dictionary.end() ? found->second : std::string();
}

}  // namespace

// Handlers and remembered values, kept apart from the API object so that queued steps can tell
// whether it still exists. It must be owned by a shared_ptr, because Login's step calls
// shared_from_this to queue a further response.
struct QXGameSDKAPI::State : std::enable_shared_from_this<State> {
    InitGameResponse initGame;
    LoginResponse login;
    PayResponse pay;
    PayResponse dealLostOrder;
    NoticeResponse sessionInvalid;
    NoticeResponse exitGame;
    bool sessionListener = false;
    std::string lastProductId;
    std::string lastOrderId;

    /// Calls the handler `member` with `args` on a later frame, if one is set by then.
    template <class Handler, class... Args>
    static void Respond(const std::shared_ptr<State>& state, Handler State::*member, Args... args) {
        // The handler is captured as a member pointer and looked up at delivery, so one replaced
        // in the meantime is the one called. The arguments are copied, as the caller's locals are
        // gone by then.
        Later(state, [member, args...](State& alive) {
            if (alive.*member) {
                (alive.*member)(args...);
            }
        });
    }

    /// Runs `step` with the state on a later frame, unless the object is gone by then.
    template <class Step>
    static void Later(const std::shared_ptr<State>& state, Step step) {
        // Only a weak reference waits in the queue. The locked one keeps the State alive while the
        // step runs, even if a handler destroys the API object.
        detail::Deliver([weak = std::weak_ptr<State>(state), step = std::move(step)] {
            if (const std::shared_ptr<State> alive = weak.lock()) {
                step(*alive);
            }
        });
    }
};

namespace {

/// The member name of `status` among `names`, else its decimal value.
template <class Status>
std::string NameOf(Status status, std::initializer_list<std::pair<Status, const char*>> names) {
    // The first matching pair wins; a value that is not listed, such as 99, comes out as "99".
    for (const auto& [value, name] : names) {
        if (value == status) {
            return name;
        }
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

}  // namespace

std::string StatusName(QXPublishInitGameStatus status) {
    using S = QXPublishInitGameStatus;
    return NameOf(status, {{S::QXPublishInitGameSuccess, "QXPublishInitGameSuccess"},
                           {S::QXPublishInitGameFail, "QXPublishInitGameFail"}});
}

std::string StatusName(QXPublishLoginStatus status) {
    using S = QXPublishLoginStatus;
    return NameOf(status, {{S::QXPublishLoginSuccess, "QXPublishLoginSuccess"},
                           {S::QXPublishLoginFail, "QXPublishLoginFail"},
                           {S::QXPublishLoginCancel, "QXPublishLoginCancel"}});
}

std::string StatusName(QXPublishPayStatus status) {
    using S = QXPublishPayStatus;
    return NameOf(status, {{S::QXPublishPayUnkown, "QXPublishPayUnkown"},
                           {S::QXPublishPayFail, "QXPublishPayFail"},
                           {S::QXPublishPayCancel, "QXPublishPayCancel"},
                           {S::QXPublishPayOrderFail, "QXPublishPayOrderFail"},
                           {S::QXPublishPaySuccess, "QXPublishPaySuccess"}});
}

// Made up front, so the setters and requests can use state_ without a null check.
QXGameSDKAPI::QXGameSDKAPI() : state_(std::make_shared<State>()) {
    detail::Call(kSdk, "new");
}

// Drops the object's hold on its State; steps still queued then find their weak reference expired
// and do nothing.
QXGameSDKAPI::~QXGameSDKAPI() = default;

void QXGameSDKAPI::initGame(std::int64_t /*appId*/, const std::string& /*appKey*/,
                            const std::string& orientation, const std::string& sdkMode,
                            const std::string& domain) {
    detail::Call(kSdk, "initGame", kHidden, kHidden, orientation, sdkMode, domain);
    const auto status =
        AnswerStatus("initStatus", QXPublishInitGameStatus::QXPublishInitGameSuccess);
    State::Respond(state_, &State::initGame, status);
}

void QXGameSDKAPI::SetInitGameResponse(InitGameResponse handler) {
    state_->initGame = std::move(handler);
}

void QXGameSDKAPI::SetLoginResponse(LoginResponse handler) {
    state_->login = std::move(handler);
}

void QXGameSDKAPI::SetPayResponse(PayResponse handler) {
    state_->pay = std::move(handler);
}

void QXGameSDKAPI::SetDealLostOrderResponse(PayResponse handler) {
    state_->dealLostOrder = std::move(handler);
}

void QXGameSDKAPI::SetSessionInvalidResponse(NoticeResponse handler) {
    state_->sessionInvalid = std::move(handler);
}

void QXGameSDKAPI::SetExitGameResponse(NoticeResponse handler) {
    state_->exitGame = std::move(handler);
}

void QXGameSDKAPI::setSessionInvalidListener() {
    detail::Call(kSdk, "setSessionInvalidListener");
    state_->sessionListener = true;
}

void QXGameSDKAPI::Login() {
    detail::Call(kSdk, "Login");
    const auto status = AnswerStatus("login", QXPublishLoginStatus::QXPublishLoginSuccess);
    // Only a successful login asks for the ids, the token and the session flag. A failed or
    // cancelled one passes three empty texts and never ends a session.
    const bool success = status == QXPublishLoginStatus::QXPublishLoginSuccess;
    std::string uid = success ? AnswerText("uid", "desktop-uid") : "";
    std::string accountId = success ? AnswerText("accountId", "desktop-account") : "";
    std::string token = success ? AnswerText("accessToken", "desktop-access-token") : "";
    const bool invalidate = success && AnswerFlag("sessionInvalid", false);
    // Captures copies of the locals. Naming state_ inside the step would capture this instead and
    // get round the weak reference that guards against a destroyed object.
    State::Later(state_, [=](State& state) {
        if (state.login) {
            state.login(status, uid, accountId, token);
        }
        // The listener flag is read at delivery, so setSessionInvalidListener still counts when
        // called after Login but before the response, even from the login handler itself.
        if (invalidate && state.sessionListener) {
            // The session ends one frame after the login.
            State::Respond(state.shared_from_this(), &State::sessionInvalid);
        }
    });
}

void QXGameSDKAPI::Pay(const SdkDictionary& payInfo, const SdkDictionary& extInfo) {
    detail::Call(kSdk, "Pay", detail::ToJson(payInfo), detail::ToJson(extInfo));
    // Remembered before the outcome is known, so a failed or cancelled payment leaves its ids for
    // DealLostOrder too.
    state_->lastProductId = ValueOf(payInfo, "productId");
    state_->lastOrderId = ValueOf(payInfo, "cooperatorOrderSerial");
    const auto status = AnswerStatus("pay", QXPublishPayStatus::QXPublishPaySuccess);
    // The ids are copied into the queued step, so a second Pay before delivery does not change
    // what the first one reports.
    State::Respond(state_, &State::pay, status, state_->lastProductId, state_->lastOrderId);
}

void QXGameSDKAPI::DealLostOrder() {
    detail::Call(kSdk, "DealLostOrder");
    const auto status = AnswerStatus("lostOrder", QXPublishPayStatus::QXPublishPaySuccess);
    // Reports the ids of the latest Pay, or two empty texts if there was none. They are not
    // cleared, so repeated calls name the same order.
    State::Respond(state_, &State::dealLostOrder, status, state_->lastProductId,
                   state_->lastOrderId);
}

void QXGameSDKAPI::reportGameData(const SdkDictionary& playerInfo, bool isFirstCreate) {
    detail::Call(kSdk, "reportGameData", detail::ToJson(playerInfo), isFirstCreate);
}

void QXGameSDKAPI::exitGame() {
    detail::Call(kSdk, "exitGame");
    // A false answer leaves the request without a response, so the exit handler is not called.
    if (!AnswerFlag("exitResponse", true)) {
        return;
    }
    State::Respond(state_, &State::exitGame);
}

void QXGameSDKAPI::setOAID(const std::string& oaid) {
    detail::Call(kSdk, "setOAID", oaid);
}

}  // namespace vantrel::vendor
