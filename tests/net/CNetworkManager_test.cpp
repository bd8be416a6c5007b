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
#include "platform/lua/LuaState.h"
#include "support/TestHost.h"

namespace vantrel::net {
namespace {

using testing::Bytes;
using testing::LoopbackServer;

/// The scripts note every call the manager makes into them in `calls`, in order; `onMessage`
/// (when a test sets it) runs inside each message call instead, with the message's text.
constexpr const char* kRecordingMain = R"lua(
    luaMain = {}
    calls = {}
    function note(text) calls[#calls + 1] = text end
    for _, name in ipairs({"onConnectServer", "onDisconnectServer", "onUserDisconnectServer",
                           "OnReconnectServer", "OnConnectException"}) do
        luaMain[name] = function(self, value)
            assert(self == luaMain)
            note(name .. " " .. tostring(value))
        end
    end
    ProtocolManager = {}
    function ProtocolManager.recieve(buffer)
        local bytes = {}
        for i = 1, buffer:GetStreamLen() do bytes[i] = string.char(buffer:ReadByte()) end
        local text = table.concat(bytes)
        if onMessage then onMessage(text) else note("ProtocolManager.recieve " .. text) end
    end
)lua";

std::shared_ptr<ByteBuffer> Reason(std::optional<std::string_view> text) {
    auto b = std::make_shared<ByteBuffer>();
    // The reason travels as a length-prefixed string inside the buffer, the form in which events
    // 102 and 103 carry it in these tests.
    b->WriteUTF(text);
    return b;
}

class NetworkManagerTest : public test::TestHost {
  protected:
    NetworkManagerTest() { manager.Init(); }

    /// The calls noted by the scripts so far.
    std::vector<std::string> Calls() { return ScriptStrings("calls"); }
    void ClearCalls() { state.DoString("calls = {}"); }

    static std::shared_ptr<ByteBuffer> Text(std::string_view text) {
        return std::make_shared<ByteBuffer>(Bytes(text.begin(), text.end()));
    }

    /// Runs Update until `count` script calls were made (events arrive from another thread).
    void UpdateUntil(std::size_t count) {
        for (int i = 0; i < 5000 && Calls().size() < count; ++i) {
            manager.Update();
            if (Calls().size() < count) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    void Connect() {
        manager.SendConect("127.0.0.1", server.port());
        ASSERT_TRUE(server.Accept());
        UpdateUntil(1);
        ASSERT_EQ(Calls(), std::vector<std::string>{"onConnectServer 101"});
        ClearCalls();
    }

    LoopbackServer server;
    lua::LuaState& state = StartScripts(kRecordingMain);
    CNetworkManager& manager = host_.networkManager();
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
    EXPECT_EQ(Calls(), (std::vector<std::string>{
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
    ClearCalls();
    manager.Update();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(NetworkManagerTest, EventsPostedDuringUpdateArriveInTheSameCall) {
    state.DoString(R"(
        function onMessage() note("message"); CNetworkManager.Inst:AddEvent(101, nil) end
    )");
    manager.AddEvent(0, std::make_shared<ByteBuffer>(Bytes{}));
    manager.Update();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"message", "onConnectServer 101"}));
}

// A handler that calls Update itself goes on with the same queue: everything already queued
// comes first, then what the handler posted, each once.
TEST_F(NetworkManagerTest, NestedUpdateKeepsThePostingOrder) {
    state.DoString(R"(
        function onMessage(text)
            note(text)
            if text == "a" then
                CNetworkManager.Inst:AddEvent(0, ByteBuffer.new("c"))
                CNetworkManager.Inst:Update()
            end
        end
    )");
    manager.AddEvent(0, Text("a"));
    manager.AddEvent(0, Text("b"));
    manager.AddEvent(103, nullptr);
    manager.Update();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "b", "onDisconnectServer 103", "c"}));
}

// A failing connection entry's error reaches the caller; the events behind it come with the next
// Update, in order, even when nothing new was posted in between. A failing message function is
// logged and the next event follows at once.
TEST_F(NetworkManagerTest, FailingHandlers) {
    state.DoString(R"(
        function luaMain:onConnectServer() error("connect handler failed") end
        function onMessage(text)
            if text == "bad" then error("message handler failed") end
            note(text)
        end
    )");
    const engine::LogCapture log;
    for (const char* text : {"a", "bad", "b"}) {
        manager.AddEvent(0, Text(text));
    }
    manager.AddEvent(101, nullptr);
    manager.AddEvent(0, Text("c"));
    EXPECT_THROW(manager.Update(), lua::ScriptError);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.Contains("message handler failed"));
    manager.Update();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(NetworkManagerTest, CallMessageRecieveRaisesTheScriptError) {
    state.DoString(R"(function onMessage() error("recieve failed") end)");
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
    // Moves the position off the end to show that framing ignores it: all four bytes of the
    // integer are sent, not the part before or after position 1.
    moved.Position(1);
    manager.SendMessage(moved);

    // Expected length prefixes: 200 is sent in two bytes as 0x4000 + 0xC8, giving 40 C8. The empty
    // message is 0x80 + 0 and has no body. The integer is 0x80 + 4, followed by its bytes with the
    // highest first.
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
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnConnectException client.Connected is false"}));
}

TEST_F(NetworkManagerTest, UserDisconnectClosesThenTellsTheScripts) {
    Connect();
    state.DoString(R"(
        function luaMain:onUserDisconnectServer(n)
            note("onUserDisconnectServer " .. n .. " " .. tostring(CNetworkManager.Inst:IsConnected()))
        end
    )");
    manager.AddEvent(105, nullptr);
    manager.Update();
    EXPECT_EQ(Calls(), std::vector<std::string>{"onUserDisconnectServer 105 false"});
    EXPECT_TRUE(server.PeerClosed());
}

TEST_F(NetworkManagerTest, ReceivesAndReconnects) {
    Connect();
    server.Send({0x82, 'h', 'i', 0x1F});
    UpdateUntil(2);
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0], "ProtocolManager.recieve hi");
    EXPECT_EQ(calls[1], "OnConnectException Zor.Mgr.SocketClient readLength, invalid number:1");
    manager.SendReconnect();
    ASSERT_TRUE(server.Accept());
    UpdateUntil(3);
    calls = Calls();
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[2], "OnReconnectServer 104");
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
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{
                  "ProtocolManager.recieve hi",
                  "OnConnectException Zor.Mgr.SocketClient readLength, body too large:3"}));
    EXPECT_FALSE(manager.IsConnected());
}

// A message from the connection arrives as a buffer of its own; a buffer a caller posts or
// passes arrives as the very value the scripts may know already.
TEST_F(NetworkManagerTest, PostedBuffersArriveAsTheCallersValue) {
    Connect();
    server.Send({0x82, 'h', 'i'});
    UpdateUntil(1);
    state.DoString(R"(
        posted = ByteBuffer.new("x")
        function onMessage(text) note(text .. " " .. tostring(rawequal(lastBuffer, posted))) end
        local recieve = ProtocolManager.recieve
        function ProtocolManager.recieve(buffer) lastBuffer = buffer; recieve(buffer) end
        CNetworkManager.Inst:AddEvent(0, posted)
        CNetworkManager.Inst:Update()
        posted.Position = 0
        CNetworkManager.Inst:CallMessageRecieve("ProtocolManager", "recieve", posted)
    )");
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"ProtocolManager.recieve hi", "x true", "x true"}));
}

// Every manager delivers to the scripts of the host, also one the scripts made.
TEST_F(NetworkManagerTest, EveryInstanceDelivers) {
    CNetworkManager other(host_.luaManager());
    other.AddEvent(0, std::make_shared<ByteBuffer>(Bytes{'m'}));
    other.AddEvent(101, nullptr);
    other.Update();
    state.DoString(R"(
        local made = CNetworkManager.new()
        made:AddEvent(0, ByteBuffer.new("n"))
        made:Update()
    )");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ProtocolManager.recieve m", "onConnectServer 101",
                                                 "ProtocolManager.recieve n"}));
}

// Before the scripts start, messages are dropped and connection events reach no table.
class NetworkManagerBeforeScripts : public test::TestHost {};

TEST_F(NetworkManagerBeforeScripts, DropsEvents) {
    CNetworkManager& manager = host_.networkManager();
    manager.AddEvent(0, std::make_shared<ByteBuffer>(Bytes{'m'}));
    manager.AddEvent(101, nullptr);
    manager.Update();
    manager.CallMessageRecieve("ProtocolManager", "recieve", nullptr);
    EXPECT_FALSE(host_.luaManager().HasLuaState());
}

TEST_F(NetworkManagerTest, RefusesToWorkBeforeInit) {
    CNetworkManager fresh(host_.luaManager());
    EXPECT_THROW(fresh.IsConnected(), std::logic_error);
    ByteBuffer b;
    EXPECT_THROW(fresh.SendMessage(b), std::logic_error);
    fresh.Update();  // an empty queue needs no client
}

}  // namespace
}  // namespace vantrel::net
