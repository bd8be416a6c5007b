// Desktop set-up of the vendor packages: validation of the scripted answers, the call records
// and the queue of later-frame deliveries.
#include "platform/vendor/VendorDesk.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/native/ConfigCheck.h"
#include "platform/native/Journal.h"
#include "platform/vendor/AdAgent.h"
#include "platform/vendor/ThinkingAnalytics.h"
#include "platform/vendor/VendorDetail.h"

namespace vantrel::vendor {
namespace {

using detail::Json;

/// What one configuration key accepts (as a single value or as a list of them).
struct KeyRule {
    // These views, like those in choices, point into the string literals of the Sections table, so
    // the rules own no text and must be built from literals.
    std::string_view key;
    Json::value_t kind;
    // A rule with choices must have the kind kText, because Fits reads the value as a string
    // before it looks it up here.
    std::vector<std::string_view> choices;  // empty: any value of `kind`
};

// A section with no keys still accepts an empty object: {"appsFlyer": {}} passes, while a key
// inside it is refused as unknown.
struct SectionRule {
    std::string_view name;
    std::vector<KeyRule> keys;
};

constexpr auto kInt = Json::value_t::number_integer;
constexpr auto kBool = Json::value_t::boolean;
constexpr auto kText = Json::value_t::string;

// The table is built on first use and then shared. It is the whole vocabulary of the
// configuration, so a new answer key needs an entry here before Configure lets it through to
// NextAnswer.
const std::vector<SectionRule>& Sections() {
    static const std::vector<SectionRule> sections = {
        {"channel",
         {{"initStatus", kInt, {}},
          {"login", kInt, {}},
          {"uid", kText, {}},
          {"accountId", kText, {}},
          {"accessToken", kText, {}},
          {"sessionInvalid", kBool, {}},
          {"pay", kInt, {}},
          {"lostOrder", kInt, {}},
          {"exitResponse", kBool, {}}}},
        {"ads",
         {{"interstitialLoad", kText, {"ready", "fail"}},
          {"interstitialShow", kText, {"close", "click", "fail"}},
          {"rewardedVideoAvailable", kBool, {}},
          {"rewardedVideoShow", kText, {"reward", "noReward", "fail", "rewardAfterClose"}}}},
        {"thinkingAnalytics", {{"deviceId", kText, {}}, {"distinctId", kText, {}}}},
        {"appsFlyer", {}},
        {"gameAnalytics", {}},
    };
    return sections;
}

// Looks the desk up again on each call, so the state is that of the engine current at that moment.
// Don't keep the reference beyond the life of that engine.
VendorDesk::State& Desk() {
    return VendorDesk::Instance().state();
}

/// "vendor.section.key", for messages.
std::string Where(const std::string& section, const std::string& key) {
    return native::ConfigPath("vendor." + section, key);
}

bool Fits(const Json& value, const KeyRule& rule) {
    // The parser stores a non-negative number such as 1 as unsigned and -1 as signed. Comparing
    // type() with kInt would refuse the 1, so is_number_integer() is used to accept both.
    const bool kindOk = rule.kind == kInt ? value.is_number_integer() : value.type() == rule.kind;
    if (!kindOk || rule.choices.empty()) {
        return kindOk;
    }
    const auto& text = value.get_ref<const std::string&>();
    return std::find(rule.choices.begin(), rule.choices.end(), text) != rule.choices.end();
}

/// What a key accepts, in words: "a whole number", "one of \"ready\", \"fail\"", each also
/// "or a list of them".
std::string Expected(const KeyRule& rule) {
    std::string what;
    if (rule.choices.empty()) {
        what = native::ConfigKindName(rule.kind);
    } else {
        what = "one of ";
        for (const std::string_view choice : rule.choices) {
            // The prefix "one of " is 7 characters long, so a longer text means that a choice is
            // already there and a comma is due. For "ready" and "fail" the length is 7 at the
            // first choice (no comma) and 14 at the second (comma).
            what += (what.size() > 7 ? ", \"" : "\"") + std::string(choice) + "\"";
        }
    }
    return what + " or a list of them";
}

// List elements are checked one by one, and a refusal shows the offending element, not the whole
// list. An empty list passes and later yields the fallback; a list inside a list fits no rule.
void CheckKey(const std::string& section, const std::string& key, const Json& value,
              const KeyRule& rule) {
    if (value.is_array()) {
        for (const Json& item : value) {
            if (!Fits(item, rule)) {
                native::RefuseConfigValue(Where(section, key), Expected(rule), item);
            }
        }
    } else if (!Fits(value, rule)) {
        native::RefuseConfigValue(Where(section, key), Expected(rule), value);
    }
}

void CheckSection(const std::string& name, const Json& section) {
    const auto rule = std::find_if(Sections().begin(), Sections().end(),
                                   [&](const SectionRule& r) { return r.name == name; });
    if (rule == Sections().end()) {
        throw std::invalid_argument("vendor." + name + ": unknown section");
    }
    // This has to come before the loop, since items() would also walk an array and hand out its
    // indexes as keys.
    native::RequireConfigKind("vendor." + name, section, Json::value_t::object);
    for (const auto& item : section.items()) {
        const std::string& key = item.key();
        const auto keyRule = std::find_if(rule->keys.begin(), rule->keys.end(),
                                          [&key](const KeyRule& r) { return r.key == key; });
        if (keyRule == rule->keys.end()) {
            throw std::invalid_argument(Where(name, key) + ": unknown key");
        }
        CheckKey(name, key, item.value(), *keyRule);
    }
}

}  // namespace

// NextAnswer uses up the lists in config as it reads them, so config holds the answers still to be
// given, not the text as configured. Deliveries are kept in the order they were queued.
struct VendorDesk::State {
    Json config = Json::object();
    std::deque<std::function<void()>> deliveries;
};

VendorDesk& VendorDesk::Instance() {
    return engine::Engine::Instance().Service<VendorDesk>();
}

// The hook is the free function Pump, which finds its queue through Instance() and not through
// this object.
VendorDesk::VendorDesk(engine::Engine& engine)
    : state_(std::make_unique<State>()),
      engine_(engine),
      hook_(engine.AddHook(engine::FramePhase::FrameStart, Pump)) {}

VendorDesk::~VendorDesk() {
    // The hook goes first, so that no frame can call Pump for a desk whose state is being
    // destroyed.
    engine_.RemoveHook(hook_);
    AdAgent::Reset();
    ThinkingAnalytics::Reset();
}

// Parses and checks the whole text before it touches the desk, so a refused configuration leaves
// the earlier answers, the queue and the packages as they were.
void Configure(std::string_view configJson) {
    Json config = Json::object();
    // The parser throws on empty text, so that case keeps the empty object, with which every
    // answer falls back to its default.
    if (!configJson.empty()) {
        try {
            config = Json::parse(configJson);
        } catch (const Json::exception& error) {  // bad syntax, or a number out of range
            throw std::invalid_argument(std::string("vendor: ") + error.what());
        }
    }
    native::RequireConfigKind("vendor", config, Json::value_t::object);
    for (const auto& [name, section] : config.items()) {
        CheckSection(name, section);
    }
    Desk().config = std::move(config);
    // Queued deliveries carry answers of the old script and are dropped with it. When a delivery
    // itself calls Configure, the rest of its batch still runs, because Pump has already moved it
    // out of this queue.
    Desk().deliveries.clear();
    AdAgent::Reset();
    ThinkingAnalytics::Reset();
}

void Pump() {
    // A frame without answers allocates nothing (a new deque allocates).
    if (Desk().deliveries.empty()) {
        return;
    }
    // Only what was queued before this pump runs now; deliveries queue their follow-ups.
    std::deque<std::function<void()>> due;
    // Swapping also keeps the loop valid, since appending to a deque while iterating over it
    // invalidates the iterators. If A and B are due and A queues C, this pump runs A and B, and C
    // stays for the next one.
    due.swap(Desk().deliveries);
    for (std::function<void()>& delivery : due) {
        // A failing receiver must not cost the others their answers; the failure is logged,
        // as the engine logs any callback that throws.
        try {
            // The delivery has already left the desk's queue, so one that throws is not tried
            // again.
            delivery();
        } catch (const std::exception& error) {
            engine::Log::Error(error.what());
        }
    }
}

// Called from inside a delivery, this leaves out the batch being run and counts just the
// follow-ups queued so far.
std::size_t PendingDeliveries() {
    return Desk().deliveries.size();
}

namespace detail {

void Record(std::string_view sdk, std::string_view call, Json args) {
    // Ordered, so that every line reads type, sdk, call, args.
    const nlohmann::ordered_json line = {
        {"type", "vendor"}, {"sdk", sdk}, {"call", call}, {"args", std::move(args)}};
    // dump() throws on text that is not valid UTF-8, so strings passed as arguments have to be
    // UTF-8.
    native::Journal::Shared().WriteLine(line.dump());
}

void Deliver(std::function<void()> delivery) {
    Desk().deliveries.push_back(std::move(delivery));
}

// Reading a list changes the desk: with "pay": [1, 0], three calls give 1, then 0, then the
// fallback. A plain "pay": 1 gives 1 on every call.
Json NextAnswer(std::string_view section, std::string_view key, const Json& fallback) {
    Json& config = Desk().config;
    const auto sectionIt = config.find(section);
    if (sectionIt == config.end()) {
        return fallback;
    }
    // CheckSection has made sure that each section is an object, so the key can be looked up
    // without another check.
    const auto keyIt = sectionIt->find(key);
    if (keyIt == sectionIt->end()) {
        return fallback;
    }
    if (!keyIt->is_array()) {
        return *keyIt;
    }
    if (keyIt->empty()) {
        return fallback;
    }
    // The element is copied out before the erase, which would leave a reference to it dangling.
    Json answer = keyIt->front();
    keyIt->erase(keyIt->begin());
    return answer;
}

Json ToJson(const PropertyMap& properties) {
    Json object = Json::object();
    for (const auto& entry : properties) {
        Json& slot = object[entry.first];
        std::visit(
            [&slot](const auto& v) {
                // A monostate has no JSON conversion, so it is turned into null here. The if
                // constexpr keeps the plain assignment from being compiled for that type.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                    slot = nullptr;
                } else {
                    slot = v;
                }
            },
            entry.second);
    }
    return object;
}

// An empty map becomes {}, not null.
Json ToJson(const std::map<std::string, std::string>& values) {
    return Json(values);
}

}  // namespace detail
}  // namespace vantrel::vendor
