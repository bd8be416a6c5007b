// What the scripts see of the server connection: building and reading ByteBuffers, errors as
// Lua errors, and messages and events delivered to script functions.
#include "net/NetBindings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "net/CNetworkManager.h"
#include "platform/engine/Log.h"
#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaState.h"

namespace vantrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs Lua snippets against the network bindings and checks the results from both sides, in script
// asserts and in C++. The fixture is also the event target of CNetworkManager: events are queued
// by AddEvent or by the socket, and Update hands them to the overrides here. Messages go on into
// the Lua function named by the manager, while connect and user-disconnect events are noted in a
// list. Tests therefore define their ProtocolManager functions first, then post, then call Update,
// and look at the outcome last.
class NetBindingsTest : public ::testing::Test, public INetworkEvents {
  protected:
    NetBindingsTest() {
        engine::Log::SetStderr(false);
        RegisterNetBindings(state);
        // The target is set on the class, not on one manager, so managers that a script creates
        // with CNetworkManager.new() deliver here too.
        CNetworkManager::SetEventTarget(this);
    }
    // The target is cleared before the members go away, so no manager is left pointing at a
    // destroyed fixture or its Lua state.
    ~NetBindingsTest() override { CNetworkManager::SetEventTarget(nullptr); }

    // A failed Lua assert arrives as a ScriptError and becomes a non-fatal failure, so the C++
    // checks after the call still run.
    void Run(const std::string& code) {
        try {
            state.DoString(code);
        } catch (const lua::ScriptError& e) {
            ADD_FAILURE() << e.what();
        }
    }

    // Takes a message as plain bytes; CallWithReadBuffer makes the buffer that the script function
    // gets.
    void OnMessage(std::string_view function, std::span<const std::uint8_t> body) override {
        CallWithReadBuffer(state, function, body);
    }
    // Takes a message that already has a ByteBuffer, such as one posted with AddEvent, and passes
    // that same object on.
    void OnMessage(std::string_view function, const std::shared_ptr<ByteBuffer>& buffer) override {
        CallWithBuffer(state, function, buffer);
    }
    void OnConnectServer(int n) override {
        // The number is kept with the name so that tests can check the event id too, as in
        // "onConnectServer 101".
        calls.push_back("onConnectServer " + std::to_string(n));
    }
    void OnDisconnectServer(int) override {}
    void OnUserDisconnectServer(int n) override {
        calls.push_back("onUserDisconnectServer " + std::to_string(n));
    }
    void OnReconnectServer(int) override {}
    void OnConnectException(const std::string&) override {}

    lua::LuaState state;
    std::vector<std::string> calls;
};

TEST_F(NetBindingsTest, ScriptsBuildAndReadEveryValue) {
    // The Lua escapes are decimal, so "\228\184\173" is one character of three UTF-8 bytes, E4 B8
    // AD. Position is set back to 0 before ToBytes to show that the result covers the whole stream
    // and leaves the position alone. The variable bytes is a global because the C++ code below
    // reads it.
    Run(R"(
        local w = ByteBuffer.new()
        assert(w:WriteLength(128) == 2)
        w:WriteByte(255); w:WriteBoolean(true); w:WriteShort(-2); w:WriteInt(1)
        w:WriteFloat(1.5); w:WriteDouble(0.25)
        w:WriteString("abc"); w:WriteUTF(nil); w:WriteUTF("\228\184\173")
        w:WriteBytes("\0\1"); w:WriteBuffer("z"); w:WriteBytesWithoutLen("\9")
        assert(w:StringBytesLen("\228\184\173") == 3)
        w.Position = 0
        bytes = w:ToBytes()
        assert(w:GetStreamLen() == #bytes and w.Position == 0)

        local r = ByteBuffer.new(bytes)
        assert(r:ReadLength() == 128)
        assert(r:ReadByte() == 255 and r:ReadBoolean() == true)
        assert(r:ReadShort() == -2 and r:ReadInt() == 1)
        assert(r:ReadFloat() == 1.5 and r:ReadDouble() == 0.25)
        assert(r:ReadString() == "abc")
        assert(r:ReadUTF() == nil)
        assert(r:ReadUTF() == "\228\184\173")
        assert(r:ReadBytes() == "\0\1" and r:ReadBuffer() == "z" and r:ReadByte() == 9)
        assert(r.Position == #bytes)
        r:Close()
        assert(ByteBuffer.new(nil):GetStreamLen() == 0)
    )");
    const std::string bytes = state.GetGlobal("bytes").AsString();
    // Numbers are big-endian. Length 128 gives 40 80, and WriteString puts a two-byte length
    // before "abc". WriteUTF stores the byte count plus one, so nil is 80 and the three-byte
    // character starts with 84. WriteBytes and WriteBuffer use four-byte lengths. The literal is
    // split before "abc" because those letters would otherwise be read as more hex digits of \x03,
    // and the size 44 is given because the text contains zero bytes.
    const std::string expected(
        "\x40\x80\xFF\x01\xFF\xFE\x00\x00\x00\x01\x3F\xC0\x00\x00\x3F\xD0\x00\x00\x00\x00\x00\x00"
        "\x00\x03"
        "abc\x80\x84\xE4\xB8\xAD\x00\x00\x00\x02\x00\x01\x00\x00\x00\x01z\x09",
        44);
    EXPECT_EQ(bytes, expected);
}

// Plain ASCII is checked a word at a time: a fault inside such a word, right after it or behind
// a longer run is repaired all the same, and well-formed text after a run comes out unchanged.
TEST_F(NetBindingsTest, ReadTextIsRepairedWhereverTheFaultSits) {
    // The text bad is EF BF BD, the UTF-8 form of the replacement character U+FFFD. Each case is
    // written twice, once for ReadString and once for ReadUTF, whose length is one higher: the
    // nine bytes of "abcdefgh\128" get the short 9 and then the length 10. Reading both from one
    // buffer also shows that a repair, which makes the text longer, does not disturb the position
    // in the stream.
    Run(R"(
        local bad = "\239\191\189"
        local cases = {
            {"abcdefgh\128", "abcdefgh" .. bad},
            {"abcdefg\255h", "abcdefg" .. bad .. "h"},
            {"abcdefghijklmnop\195", "abcdefghijklmnop" .. bad},
            {"\128abcdefghijk", bad .. "abcdefghijk"},
            {"abcdefgh\228\184\173ijklmnop", "abcdefgh\228\184\173ijklmnop"},
        }
        for i, c in ipairs(cases) do
            local w = ByteBuffer.new()
            w:WriteShort(#c[1]); w:WriteBytesWithoutLen(c[1])
            w:WriteLength(#c[1] + 1); w:WriteBytesWithoutLen(c[1])
            local r = ByteBuffer.new(w:ToBytes())
            assert(r:ReadString() == c[2], "ReadString, case " .. i)
            assert(r:ReadUTF() == c[2], "ReadUTF, case " .. i)
        end
    )");
}

TEST_F(NetBindingsTest, LongValuesRoundTripExactly) {
    // The value is 2^63 - 3. A double has 53 significant bits and would round it to 2^63, so the
    // bytes come back the same just when the script value keeps full 64-bit precision.
    state.SetGlobal("input", Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD});
    Run(R"(
        local v = ByteBuffer.new(input):ReadLong()
        local w = ByteBuffer.new()
        w:WriteLong(v)
        output = w:ToBytes()
    )");
    EXPECT_EQ(state.GetGlobal("output").AsString(), "\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFD");
}

TEST_F(NetBindingsTest, FailuresBecomeScriptErrors) {
    // The helper searches with the plain flag because texts such as "len:-1" contain characters
    // that are special in Lua patterns. "\31" is the byte 0x1F, which has none of the three top
    // bits that mark a length form; here the message names the byte's value. "ab" is two bytes,
    // too short for ReadInt, and a buffer made from bytes is for reading, so WriteInt fails on it.
    Run(R"(
        local function fails(f, text)
            local ok, err = pcall(f)
            assert(not ok, "no error for " .. text)
            assert(string.find(tostring(err), text, 1, true), tostring(err))
        end
        fails(function() ByteBuffer.new():WriteLength(-1) end,
              "ByteBuffer WriteLength, invalid len:-1")
        fails(function() ByteBuffer.new("\31"):ReadLength() end,
              "ByteBuffer ReadLength, invalid number:31")
        fails(function() ByteBuffer.new("ab"):ReadInt() end, "ReadInt")
        fails(function() ByteBuffer.new("ab"):WriteInt(1) end, "WriteInt")
        fails(function() ByteBuffer.new():WriteBytes(nil) end, "WriteBytes")
        fails(function() CNetworkManager.new():IsConnected() end, "Init")
    )");
}

TEST_F(NetBindingsTest, MessagesReachProtocolManagerInOrder) {
    const engine::LogCapture log;
    Run(R"(
        got = {}
        ProtocolManager = {}
        function ProtocolManager.recieve(buf)
            local n = buf:ReadInt()
            if n == 0 then error("bad message") end
            got[#got + 1] = n .. buf:ReadString() .. buf:ReadUTF()
        end
    )");
    // The middle message makes the script function raise an error; the third must still be
    // delivered after it. Building a second ByteBuffer from ToBytes turns the written data into a
    // buffer that can be read.
    for (int i : {1, 0, 2}) {
        ByteBuffer w;
        w.WriteInt(i);
        w.WriteString("s");
        w.WriteUTF("u");
        CNetworkManager::Inst().AddEvent(0, std::make_shared<ByteBuffer>(w.ToBytes()));
    }
    // AddEvent has just queued the three messages; the script function runs inside this call.
    CNetworkManager::Inst().Update();
    Run(R"(assert(#got == 2 and got[1] == "1su" and got[2] == "2su", table.concat(got, ",")))");
    EXPECT_TRUE(log.Contains("bad message"));
}

// A received message's buffer is one script value, even when the script posts it again.
TEST_F(NetBindingsTest, ReceivedBufferPostedAgainIsTheSameValue) {
    // The check for #seen == 1 posts the buffer again once; without it each delivery would queue
    // another.
    Run(R"(
        seen = {}
        ProtocolManager = {}
        function ProtocolManager.recieve(buf)
            seen[#seen + 1] = buf
            if #seen == 1 then
                assert(buf:ReadInt() == 5 and buf:ReadUTF() == "hi")
                CNetworkManager.Inst:AddEvent(0, buf)
            end
        end
    )");
    testing::LoopbackServer server;
    CNetworkManager& net = CNetworkManager::Inst();
    net.Init();
    net.SendConect("127.0.0.1", server.port());
    ASSERT_TRUE(server.Accept());
    // 0x87 announces a body of seven bytes: the int 5 in four bytes, then 0x83 for a text of two
    // bytes, stored as length plus one.
    server.Send({0x87, 0, 0, 0, 5, 0x83, 'h', 'i'});
    // The bytes arrive on the socket's own schedule, so the test keeps calling Update, for about
    // five seconds at most, until the message and its repeat have both been delivered.
    for (int i = 0; i < 5000 && state.GetGlobal("seen").AsTable().Length() < 2; ++i) {
        net.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // rawequal compares the values themselves and bypasses any __eq metamethod, so two wrappers
    // around one buffer would not pass.
    Run("assert(#seen == 2 and rawequal(seen[1], seen[2]), #seen)");
    // The shared manager outlives this fixture, so its connection is closed here and not left to
    // the next test.
    net.CloseConnect();
}

TEST_F(NetBindingsTest, ScriptsPostUserDisconnect) {
    // Covers both payloads a script may pass with a connection event: nil and an empty buffer.
    Run(R"(
        local net = CNetworkManager.Inst
        net:Init()
        assert(net:IsConnected() == false)
        net:AddEvent(EProtocolType.Connect, nil)
        net:AddEvent(EProtocolType.UserDisconnect, ByteBuffer.new())
        net:Update()
    )");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"onConnectServer 101", "onUserDisconnectServer 105"}));
}

// A received message's buffer lives inside its script value; whatever the scripts do with it, and
// after the collector ran, it reads the same and the host never sees freed memory.
TEST_F(NetBindingsTest, ReceivedBuffersSurviveEveryUse) {
    // On the first call kept[1] is overwritten with the number 7, which leaves the queue as the
    // holder of the buffer. When Update delivers it again, reading goes on at position 4 and
    // yields "hi". The misuse function shows that a position past the end makes the next read fail
    // without spoiling the buffer, and that a second Close raises no error.
    Run(R"(
        kept = {}
        ProtocolManager = {}
        function ProtocolManager.recieve(buf)
            kept[#kept + 1] = buf
            if #kept == 1 then
                -- posted again and dropped by the script: the queue keeps it alive
                CNetworkManager.Inst:AddEvent(0, buf)
                kept[1] = buf:ReadInt()
            elseif #kept == 2 then
                second = buf:ReadUTF()  -- the same buffer, read on where it stopped
            end
        end
        function ProtocolManager.misuse(buf)
            assert(not pcall(buf.WriteInt, buf, 1))
            assert(not pcall(buf.ToBytes, buf))
            buf.Position = 100
            assert(not pcall(buf.ReadByte, buf))
            buf.Position = 0
            assert(buf:GetStreamLen() == 7 and buf:ReadByte() == 0)
            buf:Close()
            assert(not pcall(buf.ReadByte, buf))
            buf:Close()
            closed = buf
        end
    )");
    const Bytes body = {0, 0, 0, 7, 0x83, 'h', 'i'};
    CallWithReadBuffer(state, "ProtocolManager.recieve", body);
    CallWithReadBuffer(state, "ProtocolManager.misuse", body);
    // Lua runs an object's finalizer in one collection and can free its memory in the next, so two
    // passes are needed to expose a buffer that is released too early.
    state.Collect();
    state.Collect();
    CNetworkManager::Inst().Update();
    state.Collect();
    Run(R"(
        assert(kept[1] == 7 and #kept == 2 and second == "hi", tostring(second))
        assert(not pcall(closed.ReadByte, closed))
        assert(tostring(closed):find("ByteBuffer", 1, true))
    )");

    // A pointer the host takes through a script value stays good after the collector ran.
    CallWithReadBuffer(state, "ProtocolManager.recieve", body);
    // This third delivery takes neither branch of the script function, so the buffer is stored
    // unread and still stands at position 0.
    ByteBuffer* held =
        state.GetGlobal("kept").AsTable().GetIndex<lua::LuaValue>(3).AsObject().As<ByteBuffer>();
    ASSERT_NE(held, nullptr);
    // The handle is what keeps the script value alive once kept is nil; the raw pointer alone
    // would not stop the collector.
    const lua::LuaObject handle =
        state.GetGlobal("kept").AsTable().GetIndex<lua::LuaValue>(3).AsObject();
    Run("kept = nil");
    state.Collect();
    state.Collect();
    EXPECT_EQ(handle.As<ByteBuffer>(), held);
    // Reads the first four bytes of the body, 0, 0, 0, 7.
    EXPECT_EQ(held->ReadInt(), 7);
}

// A manager the scripts make delivers like the game's own; a script calling CallMessageRecieve
// gets the function's error (the frame step's own delivery logs it and goes on).
TEST_F(NetBindingsTest, ScriptMadeManagerAndCallMessageRecieve) {
    // The call for "missing" stands outside pcall: a function that does not exist must be skipped
    // without an error, or Run would report a failure.
    Run(R"(
        got = {}
        ProtocolManager = {}
        function ProtocolManager.recieve(buf) got[#got + 1] = buf:ReadByte() end
        function ProtocolManager.fails(buf) error("fails " .. buf:ReadByte()) end
        local net = CNetworkManager.new()
        net:AddEvent(0, ByteBuffer.new("\7"))
        net:AddEvent(EProtocolType.Connect, nil)
        net:Update()
        assert(#got == 1 and got[1] == 7, #got)
        local ok, err = pcall(function()
            net:CallMessageRecieve("ProtocolManager", "fails", ByteBuffer.new("\9"))
        end)
        assert(not ok and string.find(tostring(err), "fails 9", 1, true), tostring(err))
        net:CallMessageRecieve("ProtocolManager", "missing", ByteBuffer.new("\9"))
    )");
    EXPECT_EQ(calls, std::vector<std::string>{"onConnectServer 101"});
}

TEST(NetBindingsDocs, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    RegisterNetBindings(state);
    const auto dir = std::filesystem::path(VANTREL_SOURCE_DIR "/docs/lua-api");
    // Expects an empty list for the "net" bindings; each string returned shows up in the failure
    // text. VANTREL_SOURCE_DIR has to be a string literal, as it is joined to the path at compile
    // time.
    EXPECT_EQ(lua::SyncApiDefinitions(state, dir.string(), {"net"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace vantrel
