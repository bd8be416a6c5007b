// Delivery of network events on the main thread and the framing of outgoing messages.
#include "net/CNetworkManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "platform/engine/Log.h"

namespace vantrel {
namespace {

using testing::Bytes;
using testing::LoopbackServer;

/// Records every call the manager makes into the scripts, in order.
class ScriptCalls : public INetworkEvents {
  public:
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
        manager.SetEventTarget(&scripts);
        manager.SetMessageCaller(
            [this](const std::string& name, const std::shared_ptr<ByteBuffer>& buffer, bool) {
                const auto data = buffer->Data();
                scripts.calls.push_back(name + " " + std::string(data.begin(), data.end()));
            });
        manager.Init();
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
    manager.SetMessageCaller([this](const std::string&, const std::shared_ptr<ByteBuffer>&, bool) {
        scripts.calls.emplace_back("message");
        manager.AddEvent(101, nullptr);
    });
    manager.AddEvent(0, std::make_shared<ByteBuffer>(Bytes{}));
    manager.Update();
    EXPECT_EQ(scripts.calls, (std::vector<std::string>{"message", "onConnectServer 101"}));
}

// A failing handler's error reaches the caller; the events behind it come with the next Update,
// in order, even when nothing new was posted in between.
TEST_F(NetworkManagerTest, EventsBehindAFailingHandlerComeWithTheNextUpdate) {
    manager.SetMessageCaller(
        [this](const std::string&, const std::shared_ptr<ByteBuffer>& buffer, bool) {
            const auto data = buffer->Data();
            const std::string text(data.begin(), data.end());
            if (text == "bad") {
                throw std::runtime_error("handler failed");
            }
            scripts.calls.push_back(text);
        });
    for (const char* text : {"a", "bad", "b", "c"}) {
        const std::string_view s(text);
        manager.AddEvent(0, std::make_shared<ByteBuffer>(Bytes(s.begin(), s.end())));
    }
    EXPECT_THROW(manager.Update(), std::runtime_error);
    EXPECT_EQ(scripts.calls, std::vector<std::string>{"a"});
    manager.Update();
    EXPECT_EQ(scripts.calls, (std::vector<std::string>{"a", "b", "c"}));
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
    manager.SetEventTarget(&probe);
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

// Only a buffer the socket client made for a message goes out as fresh: a buffer a caller posts
// or passes may be known to the scripts already.
TEST_F(NetworkManagerTest, OnlyBuffersFromTheConnectionAreFresh) {
    std::vector<bool> fresh;
    manager.SetMessageCaller([&fresh](const std::string&, const std::shared_ptr<ByteBuffer>&,
                                      bool isFresh) { fresh.push_back(isFresh); });
    Connect();
    server.Send({0x82, 'h', 'i'});
    for (int i = 0; i < 5000 && fresh.empty(); ++i) {
        manager.Update();
        if (fresh.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    const auto buffer = std::make_shared<ByteBuffer>(Bytes{'x'});
    manager.AddEvent(0, buffer);
    manager.Update();
    manager.CallMessageRecieve("ProtocolManager", "recieve", buffer);
    EXPECT_EQ(fresh, (std::vector<bool>{true, false, false}));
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
