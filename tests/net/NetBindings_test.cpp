// What the scripts see of the server connection: building and reading ByteBuffers, errors as
// Lua errors, and messages and events delivered to script functions.
#include "net/NetBindings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "net/CNetworkManager.h"
#include "platform/engine/Log.h"
#include "platform/lua/LuaState.h"
#include "support/ApiDefinitions.h"
#include "support/TestHost.h"

namespace vantrel::net {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// The main table notes the connection events it gets in `hostCalls`.
constexpr const char* kRecordingMain = R"lua(
    luaMain = {}
    hostCalls = {}
    for _, name in ipairs({"onConnectServer", "onUserDisconnectServer"}) do
        luaMain[name] = function(self, n) hostCalls[#hostCalls + 1] = name .. " " .. n end
    end
)lua";

// Each test gets a fresh fixture, and with it a script state started from kRecordingMain, so
// `hostCalls` begins empty. Tests put their Lua checks in Run and keep what C++ or a later chunk
// must see in Lua globals, because a chunk's locals end with it.
class NetBindingsTest : public test::TestHost {
  protected:
    // A Lua `assert` that fails ends its chunk at that point, so later statements in the same
    // chunk do not run and the globals they would set stay as they were.
    void Run(const std::string& code) {
        try {
            state.DoString(code);
        } catch (const lua::ScriptError& e) {
            // ADD_FAILURE marks the test failed but lets it go on, so the C++ checks after a
            // failed chunk still run and may report follow-on failures.
            ADD_FAILURE() << e.what();
        }
    }

    /// The connection events the main table got so far.
    std::vector<std::string> Calls() { return ScriptStrings("hostCalls"); }

    // The default member initializer runs after the TestHost base is built and before the test
    // body, so the recording main table is in place before a test posts its first event.
    lua::LuaState& state = StartScripts(kRecordingMain);
};

TEST_F(NetBindingsTest, ScriptsBuildAndReadEveryValue) {
    // The writer is rewound before ToBytes to show that the output does not depend on Position:
    // all the bytes come out and Position stays 0. `bytes` is global because the C++ side compares
    // it with the expected wire form. WriteUTF(nil) must come back as nil, not as an empty string.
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
    // In order: length 128 as 40 80, byte 255, true, short -2, int 1, float 1.5 and double 0.25,
    // all big-endian. "abc" follows a two-byte count. 80 is the nil text, and 84 is a length of 3
    // + 1 before three UTF-8 bytes. WriteBytes and WriteBuffer put a four-byte count first; the
    // last 09 has none. The literal is split before "abc" because those letters would otherwise
    // extend the hex escape, and the size 44 is passed because the text contains zero bytes.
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
    // Each text is written twice, in the two layouts the readers expect: a short count for
    // ReadString, and a length one higher than the byte count for ReadUTF. "abcdefgh\128" has 9
    // bytes, so the counts are 9 and 10. The byte 128 cannot start a UTF-8 character and comes
    // back as U+FFFD, the three bytes in `bad`. In the 16-letter case, 195 opens a two-byte
    // character that never ends.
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
    // These bytes are 2^63 - 3, far above 2^53, where a double no longer holds every integer. Had
    // the value passed through a plain Lua number it would have been rounded to 2^63, and the last
    // byte could not come back as FD.
    state.SetGlobal("input", Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD});
    Run(R"(
        local v = ByteBuffer.new(input):ReadLong()
        local w = ByteBuffer.new()
        w:WriteLong(v)
        output = w:ToBytes()
    )");
    // Comparing with a bare literal works here because none of the eight bytes is zero; a zero
    // byte would end the literal early.
    EXPECT_EQ(state.GetGlobal("output").AsString(), "\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFD");
}

TEST_F(NetBindingsTest, FailuresBecomeScriptErrors) {
    // The fourth argument of string.find turns off patterns, so the "-" in "invalid len:-1" is
    // matched as it stands. "\31" is 1F hex, which has none of the three top bits that mark a
    // length's form. "ab" is too short for an int and, being a buffer made over bytes, also
    // refuses writes. WriteBytes rejects nil although WriteUTF accepts it, and a new manager must
    // have Init called before IsConnected.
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

TEST_F(NetBindingsTest, ScriptsSetTheBodyLimitWithinTheLengthScheme) {
    // The upper bound 536870911 is 2^29 - 1, the largest number that the four-byte length form can
    // carry, since three of its 32 bits mark the form. The bounds themselves are accepted; -1 and
    // 2^29 lie just outside and raise an error that names the value. The limit belongs to the
    // class, not to one manager, so the chunk ends by putting 16777216 back.
    Run(R"(
        assert(CNetworkManager.MaxBodySize == 16777216, CNetworkManager.MaxBodySize)
        for _, bad in ipairs({-1, 536870912}) do
            local ok, err = pcall(function() CNetworkManager.MaxBodySize = bad end)
            assert(not ok and string.find(err, "must be 0..536870911, got " .. bad, 1, true), err)
        end
        CNetworkManager.MaxBodySize = 536870911
        assert(CNetworkManager.MaxBodySize == 536870911)
        CNetworkManager.MaxBodySize = 16777216
    )");
    // Reads the limit from the C++ side, which proves that scripts and host share one value and
    // that the default is in force again for whatever runs next.
    EXPECT_EQ(CNetworkManager::MaxBodySize(), CNetworkManager::kDefaultMaxBodySize);
}

TEST_F(NetBindingsTest, MessagesReachProtocolManagerInOrder) {
    // The capture has to exist before Update runs, because the error of the failing message is
    // looked for in it at the end.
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
    // The failing message, 0, sits between two good ones, so the test shows both that order is
    // kept and that one script error does not stop the messages queued behind it.
    for (int i : {1, 0, 2}) {
        ByteBuffer w;
        w.WriteInt(i);
        w.WriteString("s");
        w.WriteUTF("u");
        // A buffer that was written to is not a read buffer, so the bytes are copied into a new
        // one that the script can read from position 0. Event id 0 marks a message, which goes to
        // `ProtocolManager.recieve`.
        CNetworkManager::Inst().AddEvent(0, std::make_shared<ByteBuffer>(w.ToBytes()));
    }
    // Nothing is delivered when an event is added; this single call hands over all three.
    CNetworkManager::Inst().Update();
    Run(R"(assert(#got == 2 and got[1] == "1su" and got[2] == "2su", table.concat(got, ",")))");
    EXPECT_TRUE(log.Contains("bad message"));
}

// A received message's buffer is one script value, even when the script posts it again.
TEST_F(NetBindingsTest, ReceivedBufferPostedAgainIsTheSameValue) {
    // The first call reads the whole body and posts the buffer again; the second only records it.
    // The count in `seen` therefore stops at 2 instead of growing with every Update.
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
    // The server listens as soon as it is constructed, so its port is ready before the client
    // connects. It is declared before the connection is opened and outlives the CloseConnect at
    // the end.
    testing::LoopbackServer server;
    CNetworkManager& net = CNetworkManager::Inst();
    net.Init();
    net.SendConect("127.0.0.1", server.port());
    ASSERT_TRUE(server.Accept());
    // 87 hex is the frame's length, 7, in the one-byte form with the top bit set. The body is the
    // int 5 in four bytes, then 83 hex, a text length of 2 + 1, and the two letters: 4 + 1 + 2 =
    // 7.
    server.Send({0x87, 0, 0, 0, 5, 0x83, 'h', 'i'});
    // Script calls happen inside Update on this thread, so the test has to keep calling it while
    // the bytes arrive over the socket. The loop ends once both deliveries are seen, and the cap
    // of 5000 turns, each sleeping at least 1 ms, stops it from hanging when they never come.
    for (int i = 0; i < 5000 && state.GetGlobal("seen").AsTable().Length() < 2; ++i) {
        net.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // rawequal ignores any `__eq` metamethod, so two separate script values that merely wrap the
    // same buffer would fail here.
    Run("assert(#seen == 2 and rawequal(seen[1], seen[2]), #seen)");
    net.CloseConnect();
}

TEST_F(NetBindingsTest, ScriptsPostUserDisconnect) {
    // No connection is ever opened: the events are posted by hand, one without a payload and one
    // with an empty buffer, and both reach the main table.
    Run(R"(
        local net = CNetworkManager.Inst
        net:Init()
        assert(net:IsConnected() == false)
        net:AddEvent(EProtocolType.Connect, nil)
        net:AddEvent(EProtocolType.UserDisconnect, ByteBuffer.new())
        net:Update()
    )");
    // The numbers are the event ids passed to the handlers: 101 for Connect and 105 for
    // UserDisconnect, in posting order.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"onConnectServer 101", "onUserDisconnectServer 105"}));
}

// A received message's buffer lives inside its script value; whatever the scripts do with it, and
// after the collector ran, it reads the same and the host never sees freed memory.
TEST_F(NetBindingsTest, ReceivedBuffersSurviveEveryUse) {
    // In the first call `kept[1]` is overwritten with the number 7, so the script holds no
    // reference and only the queue does. The repost leaves the position at 4, where the second
    // call finds the text. `misuse` shows that a position past the end can be set but not read
    // from, that writes and ToBytes fail on a received buffer, and that closing twice does no
    // harm.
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
    // Seven bytes: the int 7, then a text length of 2 + 1 and "hi". GetStreamLen in `misuse`
    // checks this total, so a change to the body must be made there too.
    const Bytes body = {0, 0, 0, 7, 0x83, 'h', 'i'};
    CallWithReadBuffer(state, "ProtocolManager.recieve", body);
    CallWithReadBuffer(state, "ProtocolManager.misuse", body);
    // Lua finalizes an unreachable value in one collection and frees its memory in a later one, so
    // a single pass might not expose a buffer that was released too early. Both run before Update,
    // while the reposted buffer is still waiting in the queue.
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
    // `kept` already has two entries, so this third delivery lands at index 3 and matches neither
    // branch of `recieve`; its buffer is still unread at position 0.
    ByteBuffer* held =
        state.GetGlobal("kept").AsTable().GetIndex<lua::LuaValue>(3).AsObject().As<ByteBuffer>();
    ASSERT_NE(held, nullptr);
    // Once `kept` is cleared below, this handle is what keeps the script value, and so the buffer
    // that `held` points into, alive. Without it the raw pointer would dangle after the
    // collections.
    const lua::LuaObject handle =
        state.GetGlobal("kept").AsTable().GetIndex<lua::LuaValue>(3).AsObject();
    Run("kept = nil");
    state.Collect();
    state.Collect();
    // The same address shows that the buffer was neither moved nor replaced, and reading 7 shows
    // that its bytes and its position are untouched.
    EXPECT_EQ(handle.As<ByteBuffer>(), held);
    EXPECT_EQ(held->ReadInt(), 7);
}

// A manager the scripts make delivers like the game's own; a script calling CallMessageRecieve
// gets the function's error (the frame step's own delivery logs it and goes on).
TEST_F(NetBindingsTest, ScriptMadeManagerAndCallMessageRecieve) {
    // The new manager delivers without Init, which only the connection calls need. The error from
    // `fails` reaches the script's pcall, whereas the last call names a function that does not
    // exist and must pass without an error, as it stands outside any pcall.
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
    // The Connect event posted to the script's own manager reached the same main table that serves
    // the game's manager.
    EXPECT_EQ(Calls(), std::vector<std::string>{"onConnectServer 101"});
}

// The reads run compiled in the script; whatever they cannot serve goes to the bound methods, so a
// misused read fails with the bound method's text and leaves the position where the bound method
// leaves it. Each case runs often enough for the JIT to compile it, on buffers the script makes
// and on buffers received from the host.
TEST_F(NetBindingsTest, CompiledReadsFailLikeTheBoundMethods) {
    // A case holds the bytes, the read, the exact error text and the position afterwards. "\133ab"
    // announces 5 - 1 = 4 bytes but has two: the length is consumed, so the position is 1.
    // "\128\0ab" has its two-byte count read before it is rejected, hence 2. Fixed-size reads that
    // lack bytes consume nothing. The bad-self cases pass something other than `b`, so `b` stays
    // at 0. A nil position means it is not checked, as the buffer is closed.
    Run(R"lua(
        cases = {
            {"\0\1", function(b) return b:ReadInt() end,
             "ByteBuffer:ReadInt: ByteBuffer read past the end of data", 0},
            {"\133ab", function(b) return b:ReadUTF() end,
             "ByteBuffer:ReadUTF: ByteBuffer read past the end of data", 1},
            {"\128\0ab", function(b) return b:ReadString() end,
             "ByteBuffer:ReadString: ByteBuffer ReadString, invalid count:-32768", 2},
            {"\31", function(b) return b:ReadLength() end,
             "ByteBuffer:ReadLength: ByteBuffer ReadLength, invalid number:31", 0},
            {"\0\0\0\0\0\0\0", function(b) return b:ReadLong() end,
             "ByteBuffer:ReadLong: ByteBuffer read past the end of data", 0},
            {"\0", function(b) return b.ReadByte(nil) end,
             "calling 'ByteBuffer:ReadByte' on bad self (ByteBuffer expected, got nil)", 0},
            {"\0", function(b) return b.ReadShort({}) end,
             "calling 'ByteBuffer:ReadShort' on bad self (ByteBuffer expected, got table)", 0},
            {"\0", function(b) return b.ReadFloat(newproxy()) end,
             "calling 'ByteBuffer:ReadFloat' on bad self (ByteBuffer expected, got userdata)", 0},
            {"\0", function(b) return b.ReadDouble(CNetworkManager.Inst) end,
             "calling 'ByteBuffer:ReadDouble' on bad self (ByteBuffer expected, got " ..
             "CNetworkManager)", 0},
            {"\0", function(b) return b.ReadBoolean(ByteBuffer.new()) end,
             "ByteBuffer ReadBoolean, not a read buffer", 0},
            {"\0\0\0\1", function(b) b:Close() return b:ReadInt() end, "ByteBuffer is closed", nil},
}
        function check(b, i)
            local c = cases[i]
            local ok, err = pcall(c[2], b)
            assert(not ok, "no error, case " .. i)
            assert(err == c[3], "case " .. i .. ": " .. tostring(err))
            if c[4] ~= nil then assert(b.Position == c[4], "case " .. i .. ": " .. b.Position) end
        end
        for i, c in ipairs(cases) do
            for _ = 1, 60 do check(ByteBuffer.new(c[1]), i) end
        end
        ProtocolManager = { recieve = function(b) check(b, index) end }
    )lua");
    // The chunk above has already run the cases on script-made buffers; from here the same table
    // drives the received ones, so a new case needs adding only once.
    const auto count = state.GetGlobal("cases").AsTable().Length();
    for (std::size_t i = 1; i <= count; ++i) {
        // `recieve` gets nothing but the buffer, so the case number travels in a global and must
        // be set before the first delivery of that case.
        state.SetGlobal("index", static_cast<int>(i));
        // Taken as a std::string, which keeps the zero bytes that many cases contain. It has to
        // outlive the inner loop, whose spans point into it.
        const std::string body = state.GetGlobal("cases")
                                     .AsTable()
                                     .GetIndex<lua::LuaTable>(static_cast<int>(i))
                                     .GetIndex<std::string>(1);
        // Every round makes a new buffer, because a case may move the position or close the buffer
        // and the next round needs it fresh.
        for (int n = 0; n < 60; ++n) {
            CallWithReadBuffer(state, "ProtocolManager.recieve",
                               {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
        }
    }
}

// Reads that succeed give what the bound methods give: exact numbers as numbers, 64-bit
// values beyond them as boxed integers, any non-zero byte as true, nil for the null text.
TEST_F(NetBindingsTest, CompiledReadsGiveTheBoundMethodsResults) {
    // 9007199254740992 is 2^53 and fits a number exactly; one more does not and comes back boxed.
    // `select("#", ...)` tells a returned nil from no result at all. 0.1 is rounded when stored as
    // a four-byte float, so it is only close on return. 16384 is the first length too large for
    // the 14 bits of the two-byte form. The final position check proves that the reads consumed
    // all 26 bytes.
    Run(R"(
        local w = ByteBuffer.new()
        w:WriteLong(9007199254740992); w:WriteLong(9007199254740993LL); w:WriteByte(2)
        w:WriteUTF(nil); w:WriteFloat(0.1); w:WriteLength(16384)
        local bytes = w:ToBytes()
        for _ = 1, 100 do
            local r = ByteBuffer.new(bytes)
            local exact, beyond = r:ReadLong(), r:ReadLong()
            assert(type(exact) == "number" and exact == 9007199254740992)
            assert(type(beyond) == "cdata" and tostring(beyond) == "9007199254740993LL")
            local flag, texts = r:ReadBoolean(), select("#", r:ReadUTF())
            assert(flag == true and texts == 1, tostring(flag) .. " " .. texts)
            local f = r:ReadFloat()
            assert(f ~= 0.1 and math.abs(f - 0.1) < 1e-7, f)
            assert(r:ReadLength() == 16384 and r.Position == #bytes)
        end
    )");
}

// A received message's reads decode the bytes in the script; a buffer the script makes over a
// string reads through the bound methods. Both decode the same wire layouts: every read, on the
// same bytes, gives the same value (or error) and leaves the same position, at the edges of each
// range and with too few bytes. Each case runs often enough for the JIT to compile it.
TEST_F(NetBindingsTest, ReceivedReadsDecodeLikeTheBoundMethods) {
    // No expected values are listed: `check` runs the same read on the received buffer and on one
    // made from a string, then compares the two outcomes as text. `%a` prints a number exactly,
    // where tostring would round and could hide a difference in the last bits. The cases sit on
    // the edges: for ReadLong, 2^53 and -2^53 and their neighbours on both sides; for ReadLength,
    // the largest value of each form, such as "\127\255" for 16383.
    Run(R"lua(
        cases = {
            {"ReadByte", "\0"}, {"ReadByte", "\255"}, {"ReadByte", ""},
            {"ReadBoolean", "\0"}, {"ReadBoolean", "\2"}, {"ReadBoolean", ""},
            {"ReadShort", "\0\1"}, {"ReadShort", "\255\254"}, {"ReadShort", "\128\0"},
            {"ReadShort", "\127\255"}, {"ReadShort", "\1"},
            {"ReadInt", "\0\0\0\1"}, {"ReadInt", "\255\255\255\255"}, {"ReadInt", "\128\0\0\0"},
            {"ReadInt", "\127\255\255\255"}, {"ReadInt", "\0\0\1"},
            {"ReadLong", "\0\32\0\0\0\0\0\0"}, {"ReadLong", "\255\224\0\0\0\0\0\0"},
            {"ReadLong", "\0\32\0\0\0\0\0\1"}, {"ReadLong", "\255\223\255\255\255\255\255\255"},
            {"ReadLong", "\0\31\255\255\255\255\255\255"}, {"ReadLong", "\255\255\255\255\255\255\255\255"},
            {"ReadLong", "\128\0\0\0\0\0\0\0"}, {"ReadLong", "\0\0\0\1\0\0\0\0"},
            {"ReadLong", "\0\0\0\0\0\0\0"},
            {"ReadFloat", "\63\128\0\0"}, {"ReadFloat", "\191\128\0\0"}, {"ReadFloat", "\0\0\0\1"},
            {"ReadFloat", "\127\128\0\0"}, {"ReadFloat", "\61\204\204\205"}, {"ReadFloat", "\63\128"},
            {"ReadDouble", "\63\240\0\0\0\0\0\0"}, {"ReadDouble", "\128\0\0\0\0\0\0\0"},
            {"ReadDouble", "\0\0\0\0\0\0\0\1"}, {"ReadDouble", "\63\185\153\153\153\153\153\154"},
            {"ReadDouble", "\255\240\0\0\0\0\0\0"}, {"ReadDouble", "\63\240\0\0"},
            {"ReadLength", "\128"}, {"ReadLength", "\255"}, {"ReadLength", "\64\128"},
            {"ReadLength", "\127\255"}, {"ReadLength", "\64\5"}, {"ReadLength", "\32\0\64\0"},
            {"ReadLength", "\63\255\255\255"}, {"ReadLength", "\32\0\0\5"}, {"ReadLength", "\31"},
            {"ReadLength", "\0"}, {"ReadLength", "\64"}, {"ReadLength", "\32\0\0"},
            {"ReadLength", ""},
            {"ReadString", "\0\3abcd"}, {"ReadString", "\0\0"}, {"ReadString", "\0\5ab"},
            {"ReadString", "\128\0ab"}, {"ReadString", "\255\255"}, {"ReadString", "\0\2\195\169"},
            {"ReadString", "\0\2\255a"}, {"ReadString", "\0\2\195"}, {"ReadString", "\0"},
            {"ReadUTF", "\128"}, {"ReadUTF", "\129"}, {"ReadUTF", "\132abcd"}, {"ReadUTF", "\133ab"},
            {"ReadUTF", "\64\4abc"}, {"ReadUTF", "\32\0\0\2a"}, {"ReadUTF", "\131\255a"},
            {"ReadUTF", "\131\195\169"}, {"ReadUTF", "\31"}, {"ReadUTF", "\64"}, {"ReadUTF", ""},
        }
        -- What a read gives, as text: the value with its type (a float's bits through %a), or
        -- the error; then the position.
        function outcome(b, name)
            local ok, v = pcall(b[name], b)
            local shown = tostring(v)
            if type(v) == "number" then shown = string.format("%a", v) end
            return tostring(ok) .. " " .. type(v) .. " " .. shown .. " @" .. tostring(b.Position)
        end
        function check(b, i)
            local c = cases[i]
            local got, bound = outcome(b, c[1]), outcome(ByteBuffer.new(c[2]), c[1])
            assert(got == bound, c[1] .. " case " .. i .. ": " .. got .. " vs " .. bound)
        end
        ProtocolManager = { recieve = function(b) check(b, index) end }
    )lua");
    const auto count = state.GetGlobal("cases").AsTable().Length();
    // With an empty table the loop below would run no case and the test would pass without
    // checking anything.
    ASSERT_GT(count, 0U);
    for (std::size_t i = 1; i <= count; ++i) {
        state.SetGlobal("index", static_cast<int>(i));
        // The bytes are field 2 here, since field 1 holds the name of the read; in the table of
        // failing reads they come first.
        const std::string body = state.GetGlobal("cases")
                                     .AsTable()
                                     .GetIndex<lua::LuaTable>(static_cast<int>(i))
                                     .GetIndex<std::string>(2);
        for (int n = 0; n < 60; ++n) {
            CallWithReadBuffer(state, "ProtocolManager.recieve",
                               {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
        }
    }
}

// Buffers that scripts keep past their message read on after the collector ran and after
// later messages came; a buffer whose finalizer ran (a script's own finalizer can still
// reach it) fails like any bad value instead of reading freed memory.
TEST_F(NetBindingsTest, KeptAndFinalizedBuffersAreSafeToRead) {
    // Each buffer is read by one byte on arrival and then kept, so the later ReadInt also shows
    // that the position was remembered between messages.
    Run(R"(
        kept = {}
        ProtocolManager = { recieve = function(b) kept[#kept + 1] = b; b:ReadByte() end }
    )");
    for (std::uint8_t i = 0; i < 100; ++i) {
        // The number appears twice: as the byte read on arrival and as the int read later. Body 5
        // is 5, 0, 0, 0, 5, so after the first byte the int is 5. A buffer whose memory was reused
        // for a later message would give another number.
        const Bytes body = {i, 0, 0, 0, i};
        CallWithReadBuffer(state, "ProtocolManager.recieve", body);
        // Collecting after every message gives the collector a chance to release the earlier
        // buffers wrongly while new ones are still being made.
        state.Collect();
    }
    // Each proxy's finalizer reads both buffers of its round, giving 60 * 2 = 120 entries of
    // expected value, pcall success and result. A buffer not yet finalized must give its own
    // number, and one already finalized must fail with the "bad self" error. The last assert makes
    // sure that the second path really occurred, as the test would otherwise prove nothing about
    // finalized buffers.
    Run(R"(
        for i, b in ipairs(kept) do assert(b:ReadInt() == i - 1, i) end
        kept = nil
        seen = {}
        for round = 1, 60 do
            -- Made before and after the proxy, so that either finalizer order is tried.
            local before = ByteBuffer.new("\0\0\0\1")
            local proxy = newproxy(true)
            local after = ByteBuffer.new("\0\0\0\2")
            getmetatable(proxy).__gc = function()
                seen[#seen + 1] = { 1, pcall(before.ReadInt, before) }
                seen[#seen + 1] = { 2, pcall(after.ReadInt, after) }
            end
        end
        collectgarbage(); collectgarbage()
        assert(#seen == 120, #seen)
        local finalized = 0
        for _, s in ipairs(seen) do
            if s[2] then
                assert(s[3] == s[1], tostring(s[3]))
            else
                assert(string.find(s[3], "bad self", 1, true), tostring(s[3]))
                finalized = finalized + 1
            end
        end
        assert(finalized > 0)
    )");
}

// The receiving function is looked up at every message: a replaced function, a replaced
// table, a function that replaces itself and one that a metatable provides are called from
// the next message on; a missing one is logged and skipped.
TEST_F(NetBindingsTest, ReceiverIsLookedUpAtEveryMessage) {
    const engine::LogCapture log;
    // The first call replaces the function while it is running: that call finishes as "first", and
    // the following one already goes to the new function.
    Run(R"(
        got = {}
        ProtocolManager = {}
        function ProtocolManager.recieve(b)
            got[#got + 1] = "first " .. b:ReadByte()
            ProtocolManager.recieve = function(c) got[#got + 1] = "second " .. c:ReadByte() end
        end
    )");
    // Each phase delivers 60 messages that carry its own number, so the entries in `got` show
    // which function served which phase.
    const auto deliver = [this](std::uint8_t v) {
        const Bytes body = {v};
        for (int i = 0; i < 60; ++i) {
            CallWithReadBuffer(state, "ProtocolManager.recieve", body);
        }
    };
    deliver(1);
    Run("ProtocolManager = { recieve = function(b) got[#got + 1] = 'table ' .. "
        "b:ReadByte() end }");
    deliver(2);
    // The new table is empty and has `recieve` only through `__index`, so a lookup that ignored
    // metatables would find nothing.
    Run(R"(ProtocolManager = setmetatable({}, { __index = {
            recieve = function(b) got[#got + 1] = "inherited " .. b:ReadByte() end } }))");
    deliver(3);
    Run("ProtocolManager = nil");
    // With the whole table gone these 60 messages add no entry, and none of them may raise an
    // error that ends the test.
    deliver(4);
    // Three phases of 60 give 180 entries: 1 to 60 from the first table, 61 to 120 from its
    // replacement and 121 to 180 from the inherited function. Checking both ends of a phase shows
    // that the switch came exactly at its first message.
    Run(R"(
        assert(#got == 180, #got)
        assert(got[1] == "first 1" and got[2] == "second 1" and got[60] == "second 1")
        assert(got[61] == "table 2" and got[120] == "table 2")
        assert(got[121] == "inherited 3" and got[180] == "inherited 3")
    )");
    EXPECT_TRUE(log.Contains("Lua function not found: ProtocolManager.recieve"));
}

// A plain TEST without the fixture: the definitions come from a bare state that holds the net
// bindings, so no main table or other script setup is needed. The bindings must be registered
// before the comparison, which reads them from that state.
TEST(NetBindingsDocs, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    RegisterNetBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "net");
}

}  // namespace
}  // namespace vantrel::net
