// Delivery of network events on the main thread and the framing of outgoing messages.
#include "net/CNetworkManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "platform/engine/Log.h"
#include "platform/lua/LuaError.h"

namespace vantrel {
namespace {

using testing::Bytes;
using testing::LoopbackServer;

/// Records every call the manager makes into the scripts, in order; `onMessage` (when set) runs
/// inside each message call, with the message's text.
class ScriptCalls : public INetworkEvents {
  public:
    void OnMessage(std::string_view function, std::span<const std::uint8_t> body) override {
        Message(function, std::string(body.begin(), body.end()), true);
    }
    void OnMessage(std::string_view function, const std::shared_ptr<ByteBuffer>& buffer) override {
        const auto data = buffer ? buffer->Data() : std::span<const std::uint8_t>();
        Message(function, std::string(data.begin(), data.end()), false);
    }
    void Message(std::string_view function, const std::string& text, bool isFresh) {
        fresh.push_back(isFresh);
        if (onMessage) {
            onMessage(text);
            return;
        }
        calls.push_back(std::string(function) + " " + text);
    }
    void OnConnectServer(int netState) override { Add("onConnectServer", netState); }
    void OnDisconnectServer(int netState) override { Add("onDisconnectServer", netState); }
    void OnUserDisconnectServer(int netState) override { Add("onUserDisconnectServer", netState); }
    void OnReconnectServer(int netState) override { Add("OnReconnectServer", netState); }
    void OnConnectException(const std::string& reason) override {
        calls.push_back("OnConnectException " + reason);
    }
    void Add(const char* name, int n) {
        calls.push_back(std::string(name) + " " + std::to_string(n));
    }

    std::vector<std::string> calls;
    std::vector<bool> fresh;  // per message: made from received bytes
    std::function<void(const std::string&)> onMessage;
};

std::shared_ptr<ByteBuffer> Reason(std::optional<std::string_view> text) {
    auto b = std::make_shared<ByteBuffer>();
    b->WriteUTF(text);
    return b;
}

class NetworkManagerTest : public ::testing::Test {
  protected:
    NetworkManagerTest() {
        engine::Log::SetStderr(false);
        CNetworkManager::SetEventTarget(&scripts);
        manager.Init();
    }
    ~NetworkManagerTest() override { CNetworkManager::SetEventTarget(nullptr); }

    static std::shared_ptr<ByteBuffer> Text(std::string_view text) {
        return std::make_shared<ByteBuffer>(Bytes(text.begin(), text.end()));
    }

    /// Runs Update until `count` script calls were made (events arrive from another thread).
    void UpdateUntil(std::size_t count) {
        for (int i = 0; i < 5000 && scripts.calls.size() < count; ++i) {
            manager.Update();
            if (scripts.calls.size() < count) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    void Connect() {
        manager.SendConect("127.0.0.1", server.port());
        ASSERT_TRUE(server.Accept());
        UpdateUntil(1);
        ASSERT_EQ(scripts.calls, std::vector<std::string>{"onConnectServer 101"});
        scripts.calls.clear();
    }

    LoopbackServer server;
    ScriptCalls scripts;
    CNetworkManager manager;
};

TEST_F(NetworkManagerTest, DeliversEventsInPostedOrderInOneUpdate) {
    manager.AddEvent(101, std::make_shared<ByteBuffer>());
    manager.AddEvent(0, std::make_shared<ByteBuffer>(Bytes{'a'}));
    manager.AddEvent(7, std::make_shared<ByteBuffer>());  // unknown: dropped
    manager.AddEvent(0, std::make_shared<ByteBuffer>(Bytes{'b'}));
    manager.AddEvent(103, Reason("x"));
    manager.AddEvent(104, std::make_shared<ByteBuffer>());
    manager.AddEvent(102, Reason(std::string(130, 'r')));
    manager.AddEvent(102, Reason(std::nullopt));
    manager.AddEvent(102, nullptr);
    const engine::LogCapture log;
    manager.Update();
    EXPECT_EQ(scripts.calls, (std::vector<std::string>{
                                 "onConnectServer 101",
                                 "ProtocolManager.recieve a",
                                 "ProtocolManager.recieve b",
                                 "onDisconnectServer 103",
                                 "OnReconnectServer 104",
                                 "OnConnectException " + std::string(130, 'r'),
                                 "OnConnectException ",
                                 "OnConnectException ",
                             }));
    EXPECT_TRUE(log.Has("[info] reconnect success"));
    scripts.calls.clear();
    manager.Update();
    EXPECT_TRUE(scripts.calls.empty());
}

TEST_F(NetworkManagerTest, EventsPostedDuringUpdateArriveInTheSameCall) {
    scripts.onMessage = [this](const std::string&) {
        scripts.calls.emplace_back("message");
        manager.AddEvent(101, nullptr);
    };
    manager.AddEvent(0, std::make_shared<ByteBuffer>(Bytes{}));
    manager.Update();
    EXPECT_EQ(scripts.calls, (std::vector<std::string>{"message", "onConnectServer 101"}));
}

// A handler that calls Update itself goes on with the same queue: everything already queued
// comes first, then what the handler posted, each once.
TEST_F(NetworkManagerTest, NestedUpdateKeepsThePostingOrder) {
    scripts.onMessage = [this](const std::string& text) {
        scripts.calls.push_back(text);
        if (text == "a") {
            manager.AddEvent(0, Text("c"));
            manager.Update();
        }
    };
    manager.AddEvent(0, Text("a"));
    manager.AddEvent(0, Text("b"));
    manager.AddEvent(103, nullptr);
    manager.Update();
    EXPECT_EQ(scripts.calls, (std::vector<std::string>{"a", "b", "onDisconnectServer 103", "c"}));
}

// A failing connection entry's error reaches the caller; the events behind it come with the next
// Update, in order, even when nothing new was posted in between. A failing message function is
// logged and the next event follows at once.
TEST_F(NetworkManagerTest, FailingHandlers) {
    struct Failing : ScriptCalls {
        void OnConnectServer(int) override { throw lua::ScriptError("connect handler failed"); }
    } failing;
    failing.onMessage = [&failing](const std::string& text) {
        if (text == "bad") {
            throw lua::ScriptError("message handler failed");
        }
        failing.calls.push_back(text);
    };
    CNetworkManager::SetEventTarget(&failing);
    const engine::LogCapture log;
    for (const char* text : {"a", "bad", "b"}) {
        manager.AddEvent(0, Text(text));
    }
    manager.AddEvent(101, nullptr);
    manager.AddEvent(0, Text("c"));
    EXPECT_THROW(manager.Update(), lua::ScriptError);
    EXPECT_EQ(failing.calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.Has("[error] message handler failed"));
    manager.Update();
    EXPECT_EQ(failing.calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(NetworkManagerTest, CallMessageRecieveRaisesTheScriptError) {
    scripts.onMessage = [](const std::string&) { throw lua::ScriptError("recieve failed"); };
    EXPECT_THROW(manager.CallMessageRecieve("ProtocolManager", "recieve", Text("x")),
                 lua::ScriptError);
}

TEST_F(NetworkManagerTest, FramesWholeContentWhateverThePosition) {
    Connect();
    ByteBuffer big;
    big.WriteBytesWithoutLen(Bytes(200, 0x11));
    manager.SendMessage(big);
    ByteBuffer empty;
    manager.SendMessage(empty);
    ByteBuffer moved;
    moved.WriteInt(5);
    moved.Position(1);
    manager.SendMessage(moved);

    Bytes expected = {0x40, 0xC8};
    expected.insert(expected.end(), 200, 0x11);
    expected.insert(expected.end(), {0x80, 0x84, 0, 0, 0, 5});
    EXPECT_EQ(server.Receive(expected.size()), expected);
    EXPECT_EQ(big.GetStreamLen(), 200);  // the caller's buffer stays open
}

TEST_F(NetworkManagerTest, SendWithoutConnectionArrivesAsException) {
    ByteBuffer b;
    b.WriteByte(1);
    manager.SendMessage(b);
    manager.Update();
    EXPECT_EQ(scripts.calls,
              (std::vector<std::string>{"OnConnectException client.Connected is false"}));
}

TEST_F(NetworkManagerTest, UserDisconnectClosesThenTellsTheScripts) {
    Connect();
    bool connectedDuringCall = true;
    struct Probe : ScriptCalls {
        CNetworkManager* manager = nullptr;
        bool* connected = nullptr;
        void OnUserDisconnectServer(int netState) override {
            *connected = manager->IsConnected();
            ScriptCalls::OnUserDisconnectServer(netState);
        }
    } probe;
    probe.manager = &manager;
    probe.connected = &connectedDuringCall;
    CNetworkManager::SetEventTarget(&probe);
    manager.AddEvent(105, nullptr);
    manager.Update();
    EXPECT_EQ(probe.calls, std::vector<std::string>{"onUserDisconnectServer 105"});
    EXPECT_FALSE(connectedDuringCall);
    EXPECT_TRUE(server.PeerClosed());
}

TEST_F(NetworkManagerTest, ReceivesAndReconnects) {
    Connect();
    server.Send({0x82, 'h', 'i', 0x1F});
    UpdateUntil(2);
    ASSERT_EQ(scripts.calls.size(), 2U);
    EXPECT_EQ(scripts.calls[0], "ProtocolManager.recieve hi");
    EXPECT_EQ(scripts.calls[1],
              "OnConnectException Zor.Mgr.SocketClient readLength, invalid number:1");
    manager.SendReconnect();
    ASSERT_TRUE(server.Accept());
    UpdateUntil(3);
    ASSERT_EQ(scripts.calls.size(), 3U);
    EXPECT_EQ(scripts.calls[2], "OnReconnectServer 104");
    EXPECT_TRUE(manager.IsConnected());
}

// The limit is the same for every manager and applies from the next frame on.
TEST_F(NetworkManagerTest, MaxBodySizeEndsAConnectionWithALargerFrame) {
    EXPECT_EQ(CNetworkManager::MaxBodySize(), 16 * 1024 * 1024);
    struct Restore {
        ~Restore() { CNetworkManager::SetMaxBodySize(CNetworkManager::kDefaultMaxBodySize); }
    } restore;
    CNetworkManager::SetMaxBodySize(2);
    Connect();
    server.Send({0x82, 'h', 'i', 0x83});
    UpdateUntil(2);
    EXPECT_EQ(scripts.calls,
              (std::vector<std::string>{
                  "ProtocolManager.recieve hi",
                  "OnConnectException Zor.Mgr.SocketClient readLength, body too large:3"}));
    EXPECT_FALSE(manager.IsConnected());
}

// Only a message from the connection is handed over as bytes: a buffer a caller posts or passes
// may be known to the scripts already.
TEST_F(NetworkManagerTest, OnlyMessagesFromTheConnectionAreFresh) {
    Connect();
    server.Send({0x82, 'h', 'i'});
    UpdateUntil(1);
    manager.AddEvent(0, Text("x"));
    manager.Update();
    manager.CallMessageRecieve("ProtocolManager", "recieve", Text("y"));
    EXPECT_EQ(scripts.calls,
              (std::vector<std::string>{"ProtocolManager.recieve hi", "ProtocolManager.recieve x",
                                        "ProtocolManager.recieve y"}));
    EXPECT_EQ(scripts.fresh, (std::vector<bool>{true, false, false}));
}

// Every manager delivers to the one target, also one the scripts made.
TEST(NetworkManagerRoute, EveryInstanceDelivers) {
    ScriptCalls scripts;
    CNetworkManager::SetEventTarget(&scripts);
    CNetworkManager other;
    other.AddEvent(0, std::make_shared<ByteBuffer>(Bytes{'m'}));
    other.AddEvent(101, nullptr);
    other.Update();
    CNetworkManager::SetEventTarget(nullptr);
    EXPECT_EQ(scripts.calls,
              (std::vector<std::string>{"ProtocolManager.recieve m", "onConnectServer 101"}));
}

TEST(NetworkManagerBeforeInit, RefusesToWork) {
    CNetworkManager manager;
    EXPECT_THROW(manager.IsConnected(), std::logic_error);
    ByteBuffer b;
    EXPECT_THROW(manager.SendMessage(b), std::logic_error);
    manager.Update();  // an empty queue needs no client
}

}  // namespace
}  // namespace vantrel
