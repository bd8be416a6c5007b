// The Java side stand-in: configured answers to static calls and queued messages to components.
#include "platform/native/JavaSide.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/native/ConfigCheck.h"
#include "platform/native/Journal.h"

namespace vantrel::native {
namespace {

// Answers Java calls from a JSON configuration and delivers messages to scene objects at frame
// starts. Configure parses the text into a Config; Call finds an answer there, queues its
// messages, then throws or returns; DeliverMessages takes the due ones from the queue and sends
// them. config_, queue_ and frame_ are shared under mutex_, which is released before any step that
// would take it again. A Reply is a message as configured, its delay counted in frames.
struct Reply {
    std::string object;
    std::string method;
    std::string arg;
    int delay = 0;
};

// `throws` is optional so that an empty text still throws; only a missing key means a normal
// return.
struct MethodAnswer {
    std::string returns;
    std::optional<std::string> throws;
    std::vector<Reply> messages;
};

using Json = nlohmann::json;

std::string Text(const Json& o, const char* key, const std::string& where) {
    // operator[] on a const object needs an existing key, so this test comes first. A missing key
    // reads like an empty string; a caller that must tell them apart tests contains itself.
    if (!o.contains(key)) {
        return {};
    }
    const std::string path = ConfigPath(where, key);
    RequireConfigKind(path, o[key], Json::value_t::string);
    return o[key].get<std::string>();
}

std::vector<Reply> Replies(const Json& list, const std::string& where) {
    RequireConfigKind(where, list, Json::value_t::array);
    std::vector<Reply> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& m = list[i];
        // The third startup message is called "java.messages[2]".
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!m.is_object() || !m.contains("object") || !m.contains("method")) {
            RefuseConfigValue(at, "an object with \"object\" and \"method\"", m);
        }
        RefuseUnknownConfigKeys(at, m, {"object", "method", "arg", "delay"});
        Reply r{Text(m, "object", at), Text(m, "method", at), Text(m, "arg", at), 0};
        if (m.contains("delay")) {
            const Json& delay = m["delay"];
            // Read as 64 bits so that 3000000000 is seen as too large instead of being cut to fit
            // an int. The kind is tested first, so 1.5 is not rounded into a valid delay.
            if (!delay.is_number_integer() || delay.get<std::int64_t>() < 0 ||
                delay.get<std::int64_t>() > std::numeric_limits<int>::max()) {
                RefuseConfigValue(at + ".delay", "a whole number of frames, 0 or more", delay);
            }
            r.delay = delay.get<int>();
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Replaces every "{arg}" with the call's argument ("" when there is none).
std::string Substitute(std::string text, const std::optional<std::string>& arg) {
    static constexpr std::string_view kMark = "{arg}";
    const std::string value = arg.value_or("");
    // The search goes on behind the inserted value, so an argument that itself contains "{arg}" is
    // not expanded again and the loop ends. "a{arg}b{arg}" with "x" becomes "axb{arg}", then
    // "axbx".
    for (auto pos = text.find(kMark); pos != std::string::npos;
         pos = text.find(kMark, pos + value.size())) {
        text.replace(pos, kMark.size(), value);
    }
    return text;
}

}  // namespace

struct JavaSide::Config {
    /// Keyed by "class.method"; "*.method" answers for every class.
    std::map<std::string, MethodAnswer, std::less<>> methods;
};

JavaSide& JavaSide::Instance() {
    return engine::Engine::Instance().Service<JavaSide>();
}

JavaSide::JavaSide(engine::Engine& engine)
    : config_(std::make_unique<Config>()),
      engine_(engine),
      hook_(engine.AddHook(engine::FramePhase::FrameStart, [this] { DeliverMessages(); })) {}

JavaSide::~JavaSide() {
    engine_.RemoveHook(hook_);
}

void JavaSide::Configure(std::string_view jsonText) {
    // The last argument turns parser exceptions off; bad text yields a discarded value and gets
    // the message below.
    const auto doc = Json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        throw std::invalid_argument("not a JSON object");
    }
    // Filled aside and swapped in only when the whole text has passed, so a refused configuration
    // leaves the old one in force.
    auto config = std::make_unique<Config>();
    std::vector<Reply> startup;
    if (doc.contains("java")) {
        const auto& java = doc["java"];
        RequireConfigKind("java", java, Json::value_t::object);
        RefuseUnknownConfigKeys("java", java, {"methods", "messages"});
        if (java.contains("methods")) {
            RequireConfigKind("java.methods", java["methods"], Json::value_t::object);
            for (const auto& [key, entry] : java["methods"].items()) {
                const std::string where = "java.methods[\"" + key + "\"]";
                // Call looks up keys with a dot in them, so a key without one could never match.
                if (key.find('.') == std::string::npos) {
                    throw std::invalid_argument(where + ": expected a key \"class.method\"");
                }
                RequireConfigKind(where, entry, Json::value_t::object);
                RefuseUnknownConfigKeys(where, entry, {"returns", "throws", "messages"});
                MethodAnswer answer{Text(entry, "returns", where), std::nullopt, {}};
                if (entry.contains("throws")) {
                    answer.throws = Text(entry, "throws", where);
                }
                if (entry.contains("messages")) {
                    answer.messages = Replies(entry["messages"], where + ".messages");
                }
                config->methods[key] = std::move(answer);
            }
        }
        if (java.contains("messages")) {
            startup = Replies(java["messages"], "java.messages");
        }
    }
    {
        // The block ends the lock before the startup messages go out, because SendMessage takes
        // mutex_ itself. Messages already queued stay; Reset is what clears them.
        std::lock_guard lock(mutex_);
        config_ = std::move(config);
    }
    for (auto& r : startup) {
        SendMessage(std::move(r.object), std::move(r.method), std::move(r.arg), r.delay);
    }
}

void JavaSide::Reset() {
    std::lock_guard lock(mutex_);
    // frame_ keeps counting, and later delays are still right because they are measured from it.
    config_ = std::make_unique<Config>();
    queue_.clear();
}

std::string JavaSide::Call(std::string_view className, std::string_view method,
                           const std::optional<std::string>& arg) {
    // Recorded before the lookup, so calls without an answer and calls that throw are in the
    // journal too.
    Journal::Shared().JavaCall(className, method, arg);
    std::optional<MethodAnswer> answer;
    {
        std::lock_guard lock(mutex_);
        const std::string method_(method);
        // The exact key wins: with "a.B.get" and "*.get" configured, class a.B takes the first and
        // other classes the second.
        auto it = config_->methods.find(std::string(className) + "." + method_);
        if (it == config_->methods.end()) {
            it = config_->methods.find("*." + method_);
        }
        if (it != config_->methods.end()) {
            // Copied, so the answer stays valid after the lock even if Configure replaces config_
            // meanwhile.
            answer = it->second;
        }
    }
    if (!answer) {
        return {};
    }
    // Queued before the throw below, so a call that fails still sends its messages. "{arg}" is
    // replaced in the argument only, not in the object or method name.
    for (const auto& r : answer->messages) {
        SendMessage(r.object, r.method, Substitute(r.arg, arg), r.delay);
    }
    if (answer->throws) {
        throw JavaException(*answer->throws);
    }
    return Substitute(answer->returns, arg);
}

void JavaSide::CallStatic(std::string_view className, std::string_view method,
                          const std::optional<std::string>& arg) {
    // The result is dropped, but a configured JavaException still reaches the caller.
    Call(className, method, arg);
}

std::string JavaSide::CallStaticString(std::string_view className, std::string_view method,
                                       const std::optional<std::string>& arg) {
    return Call(className, method, arg);
}

void JavaSide::SendMessage(std::string object, std::string method, std::string arg,
                           int delayFrames) {
    std::lock_guard lock(mutex_);
    // A negative delay counts as 0. At frame_ 10 a delay of 0 is due at the next delivery and a
    // delay of 2 at frame 12, the third delivery from now.
    queue_.push_back(Message{std::move(object), std::move(method), std::move(arg),
                             frame_ + static_cast<std::uint64_t>(std::max(delayFrames, 0))});
}

std::size_t JavaSide::pendingMessages() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void JavaSide::DeliverMessages() {
    std::vector<Message> due;
    {
        std::lock_guard lock(mutex_);
        // The stable partition keeps the sending order among the due messages and among those that
        // stay.
        const auto split =
            std::stable_partition(queue_.begin(), queue_.end(),
                                  [this](const Message& m) { return m.dueFrame <= frame_; });
        due.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(split));
        queue_.erase(queue_.begin(), split);
        // Counted on before the receivers run, so a message they send with delay 0 is due at the
        // next frame start.
        ++frame_;
    }
    // Outside the lock: receivers may call Java or send messages in turn.
    for (const auto& m : due) {
        Journal::Shared().JavaMessage(m.object, m.method, m.arg);
        // The name is resolved at delivery, so the object may be created after the message was
        // sent. A miss is logged and the remaining messages still go out.
        auto target = engine::SceneObject::FindByName(m.object);
        if (!target) {
            engine::Log::Error("native message " + m.method + ": no active scene object named " +
                               m.object);
        } else if (!target->SendMessage(m.method, m.arg)) {
            engine::Log::Error("native message " + m.method + ": no component of " + m.object +
                               " handles it");
        }
    }
}

}  // namespace vantrel::native
