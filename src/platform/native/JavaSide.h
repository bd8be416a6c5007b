// The native Android side stand-in: static Java methods called by class and method name, and
// messages from Java to components on scene objects found by name.
//
// Its answers come from a configuration in JSON (see docs/native.md): for each method, the
// text it returns, an exception it throws, and messages it sends back some frames after a call.
// Methods the configuration does not name are accepted and return "". Every call and every
// delivered message is written to the shared journal.
//
// Messages may be sent from any thread once the Java side exists; they are delivered on the main
// thread at the start of a frame, to every component of the first active scene object with the
// given name that handles the method (Component::ReceiveMessage). Each engine has its own Java
// side, made on first use and delivering at the start of that engine's frames.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::engine {
class Engine;
}

namespace vantrel::native {

/// @brief What a Java method raises; reaches the caller of the call.
class JavaException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// @brief The Java side of one engine.
class JavaSide {
  public:
    /// @brief The Java side of the current engine; its message delivery runs at the start of
    /// every frame of that engine.
    static JavaSide& Instance();

    /// @brief An unconfigured Java side that delivers at the start of every frame of `engine`.
    explicit JavaSide(engine::Engine& engine);
    ~JavaSide();

    /// @brief Replaces the configuration with the "java" section of `jsonText` (the whole
    /// document may hold other sections); throws std::invalid_argument when it is malformed.
    /// Startup messages of the configuration are queued.
    void Configure(std::string_view jsonText);
    /// @brief Forgets the configuration and every queued message.
    void Reset();

    /// @brief Calls a static method without a result; `arg` absent means no argument.
    /// Throws JavaException when the configuration says the method throws.
    void CallStatic(std::string_view className, std::string_view method,
                    const std::optional<std::string>& arg = std::nullopt);
    /// @brief Calls a static method that returns a string.
    std::string CallStaticString(std::string_view className, std::string_view method,
                                 const std::optional<std::string>& arg = std::nullopt);

    /// @brief Queues a message from Java to the scene object `object`, delivered at the start
    /// of the frame `delayFrames` frames from the next one. Any thread.
    void SendMessage(std::string object, std::string method, std::string arg, int delayFrames = 0);
    /// @brief Delivers the messages that are due (the engine calls it every frame).
    void DeliverMessages();
    /// @brief Messages queued and not yet delivered.
    std::size_t pendingMessages() const;

    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

  private:
    struct Config;
    struct Message {
        std::string object;
        std::string method;
        std::string arg;
        std::uint64_t dueFrame;
    };
    std::string Call(std::string_view className, std::string_view method,
                     const std::optional<std::string>& arg);

    mutable std::mutex mutex_;
    std::unique_ptr<Config> config_;
    std::vector<Message> queue_;
    std::uint64_t frame_ = 0;
    engine::Engine& engine_;
    int hook_ = 0;
};

}  // namespace vantrel::native
