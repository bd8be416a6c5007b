// The socket client against a real server on loopback: frames in, frames out, and every way a
// connection ends.
#include "net/SocketClient.h"

#include <gtest/gtest.h>

#include <asio/error.hpp>
#include <cerrno>
#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "TrickleProxy.h"
#include "net/SocketErrors.h"
#include "platform/engine/Log.h"
#include "support/FullListener.h"

namespace vantrel::net {
namespace {

using testing::Bytes;
using testing::EventRecorder;
using testing::LoopbackServer;
using vantrel::test::FullListener;

class SocketClientTest : public ::testing::Test {
  protected:
    SocketClientTest() {
        engine::Log::SetStderr(false);
        client.OnRegister();
    }

    /// Connects the client to the server and waits for event 101.
    void Connect() {
        client.ConnectServer("127.0.0.1", server.port());
        // A failed ASSERT returns from the function it stands in, so it ends this helper and not
        // the calling test.
        ASSERT_TRUE(server.Accept());
        const auto events = recorder.WaitFor(1);
        ASSERT_EQ(events.size(), 1U);
        ASSERT_EQ(events[0].id, 101);
        // Checked right after the event arrived, so the client must already count as connected
        // when it posts 101.
        ASSERT_TRUE(client.IsConnected());
    }

    LoopbackServer server;
    EventRecorder recorder;
    BodyLimit maxBody{std::size_t{16} * 1024 * 1024};
    SocketClient client{[this](const NetworkEvent& e) { recorder.Add(e); }, maxBody};
};

TEST_F(SocketClientTest, DeliversEachFrameOnceAsAReadBuffer) {
    Connect();
    // TCP may join or split these sends, so the expected bodies do not depend on where the reads
    // fall. The fourth frame, begun with 0x84, 6, is completed by 7, 8, 9.
    server.Send({0x83, 1});  // length field and part of the body
    server.Send({2, 3});
    server.Send({0x81, 9, 0x82, 4, 5, 0x80, 0x84, 6});  // three frames, a fourth begun
    server.Send({7, 8, 9});
    const auto events = recorder.WaitFor(6);
    // Five bodies, one of them empty, plus the connect event.
    ASSERT_EQ(events.size(), 6U);
    const std::vector<Bytes> bodies = {{1, 2, 3}, {9}, {4, 5}, {}, {6, 7, 8, 9}};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_EQ(events[i + 1].id, 0);
        EXPECT_TRUE(events[i + 1].reader);
        EXPECT_EQ(events[i + 1].payload, bodies[i]) << i;
    }
}

TEST_F(SocketClientTest, GathersFramesLongerThanOneRead) {
    Connect();
    Bytes frame = {0x20, 0x00, 0x75, 0x30};  // 30000 bytes
    for (int i = 0; i < 30000; ++i) {
        // The cast keeps the low eight bits, so the body counts from 0 to 255 over and over; byte
        // 300 is 44.
        frame.push_back(static_cast<std::uint8_t>(i));
    }
    server.Send(frame);
    const auto events = recorder.WaitFor(2);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].payload, Bytes(frame.begin() + 4, frame.end()));
}

TEST_F(SocketClientTest, BadFrameEndsTheConnection) {
    const engine::LogCapture log;
    Connect();
    // 0x1F has none of the bits that mark a length form. The number in the reason is the count of
    // buffered bytes, here 1, and not the byte's value, 31.
    server.Send({0x1F});
    const auto events = recorder.WaitFor(2);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].id, 102);
    EXPECT_EQ(events[1].Reason(), "Zor.Mgr.SocketClient readLength, invalid number:1");
    // These checks do not wait, so the client has to log the reason and drop the connection before
    // it posts the event.
    EXPECT_TRUE(log.Has("[info] Zor.Mgr.SocketClient readLength, invalid number:1"));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(server.PeerClosed());
}

// A length field above the limit ends the connection at once, as a bad one does: the body it
// announces is never gathered. The limit is read at every frame.
TEST_F(SocketClientTest, BodyAboveTheLimitEndsTheConnection) {
    const engine::LogCapture log;
    Connect();
    server.Send({0x82, 1, 2, 0x3F, 0xFF, 0xFF, 0xFF, 9});  // then a prefix of 512 MiB
    auto events = recorder.WaitFor(3);
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[1].payload, (Bytes{1, 2}));
    EXPECT_EQ(events[2].id, 102);
    const std::string text = "Zor.Mgr.SocketClient readLength, body too large:536870911";
    EXPECT_EQ(events[2].Reason(), text);
    EXPECT_TRUE(log.Has("[info] " + text));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(server.PeerClosed());

    maxBody = 2;
    client.ConnectServer("127.0.0.1", server.port());
    ASSERT_TRUE(server.Accept());
    server.Send({0x82, 1, 2, 0x83});
    events = recorder.WaitFor(6);
    ASSERT_EQ(events.size(), 6U);
    EXPECT_EQ(events[3].id, 101);
    EXPECT_EQ(events[4].payload, (Bytes{1, 2}));
    EXPECT_EQ(events[5].Reason(), "Zor.Mgr.SocketClient readLength, body too large:3");
}

TEST_F(SocketClientTest, ServerClosingGives10101) {
    Connect();
    // An orderly close by the server is reported with this fixed number; a reset, tested further
    // down, gives the system's message instead.
    server.CloseClient();
    const auto events = recorder.WaitFor(2);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].id, 102);
    EXPECT_EQ(events[1].Reason(), "10101");
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(SocketClientTest, SendsFramesWholeAndInOrder) {
    Connect();
    Bytes expected;
    for (int i = 0; i < 200; ++i) {
        ByteBuffer frame;
        // 1000 is 0x3E8 and takes the two-byte form 43 E8, so each frame has 1002 bytes and the
        // 200 frames make 200400.
        frame.WriteLength(1000);
        frame.WriteBytesWithoutLen(Bytes(1000, static_cast<std::uint8_t>(i)));
        // The bytes are copied before the send because SendMessage closes the frame. The fill
        // value differs from frame to frame, so a swapped order would show.
        const Bytes bytes = frame.ToBytes();
        expected.insert(expected.end(), bytes.begin(), bytes.end());
        client.SendMessage(frame);
        EXPECT_FALSE(frame.IsWriter());  // handed over and closed
    }
    // SessionSend takes finished bytes and must queue them behind the frames already sent.
    client.SessionSend({0x81, 0xEE});
    expected.insert(expected.end(), {0x81, 0xEE});
    EXPECT_EQ(server.Receive(expected.size()), expected);
}

TEST_F(SocketClientTest, SendWithoutConnectionReportsALoss) {
    const engine::LogCapture log;
    EXPECT_FALSE(client.IsConnected());
    client.WriteMessage({0x80});
    // Read without waiting: the loss is posted before WriteMessage returns.
    const auto events = recorder.Events();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].id, 102);
    EXPECT_EQ(events[0].Reason(), "client.Connected is false");
    EXPECT_TRUE(log.Has("[error] client.connected----->>false"));
}

TEST_F(SocketClientTest, RefusedConnectAndReconnect) {
    // Holds the port for the whole test, so that the reconnect is refused as well.
    const testing::RefusingPort refusing;
    client.ConnectServer("127.0.0.1", refusing.port());
    auto events = recorder.WaitFor(1);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].id, 103);
    EXPECT_EQ(events[0].Reason(), "10061");

    // Takes no address and uses the one from the last ConnectServer. The same refusal is event 103
    // for a first connect but 102 for a reconnect.
    client.ReConnectServer();
    events = recorder.WaitFor(2);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].id, 102);
    EXPECT_EQ(events[1].Reason(), "10061");
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(SocketClientTest, ReconnectReplacesTheConnection) {
    Connect();
    server.Send({0x82, 1});  // an incomplete frame: must not leak into the new connection
    client.ReConnectServer();
    // Must come before Accept, which closes the server's end of the old connection and would leave
    // nothing to check.
    EXPECT_TRUE(server.PeerClosed());
    ASSERT_TRUE(server.Accept());
    auto events = recorder.WaitFor(2);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].id, 104);
    // If the old bytes 0x82, 1 were still buffered, the cutter would take 0x81 as the second body
    // byte and deliver 1, 0x81 instead of 7.
    server.Send({0x81, 7});
    events = recorder.WaitFor(3);
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[2].payload, Bytes{7});
}

TEST_F(SocketClientTest, CloseEndsQuietly) {
    Connect();
    client.Close();
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(server.PeerClosed());
    client.Close();  // closing twice is harmless
    // Just the connect event is there: a close asked for by the caller posts no loss.
    EXPECT_EQ(recorder.Events().size(), 1U);
}

TEST_F(SocketClientTest, CloseStopsAConnectUnderWay) {
    const FullListener listener;
    client.ConnectServer("127.0.0.1", listener.port());
    client.Close();
    // The aborted attempt completes on the socket thread; it must not be reported at all.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_FALSE(client.IsConnected());
}

// The loss that a send reports must not end a connect under way: its completion still follows.
TEST_F(SocketClientTest, SendDuringAConnectLeavesTheConnectInPlace) {
    const FullListener listener;
    client.ConnectServer("127.0.0.1", listener.port());
    // The connect cannot finish yet because the queue is full, so this send finds no connection
    // and posts its loss first.
    client.WriteMessage({0x80});
    listener.MakeRoom();  // the handshake is retried about a second later
    // The retried handshake fits well within the recorder's five-second deadline.
    const auto events = recorder.WaitFor(2);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].id, 102);
    EXPECT_EQ(events[0].Reason(), "client.Connected is false");
    EXPECT_EQ(events[1].id, 101);
    EXPECT_TRUE(client.IsConnected());
}

// Only connect and reconnect completions report a socket number; every other failure carries
// its own message.
TEST_F(SocketClientTest, ReadAndResolutionFailuresCarryTheirMessage) {
    const engine::LogCapture log;
    Connect();
    server.ResetClient();
    auto events = recorder.WaitFor(2);
    ASSERT_EQ(events.size(), 2U);
    // The wording depends on the platform, so it is taken from the system and not written out.
    const std::string reset = std::error_code(ECONNRESET, std::system_category()).message();
    EXPECT_EQ(events[1].id, 102);
    EXPECT_EQ(events[1].Reason(), reset);
    EXPECT_TRUE(log.Has("[info] " + reset));

    // The top-level name .invalid is reserved and does not resolve. The client is used again after
    // the loss without another OnRegister.
    client.ConnectServer("no-such-host.invalid", 1);
    events = recorder.WaitFor(3);
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[2].id, 103);
    // The resolver's text varies, so the test asks for at least one character that is not a digit,
    // which rules out a bare socket number.
    EXPECT_NE(events[2].Reason().find_first_not_of("0123456789"), std::string::npos)
        << events[2].Reason();
}

// Many frames each way through a proxy that passes one byte at a time: every frame arrives whole,
// once and in order, however its bytes are split into reads.
TEST_F(SocketClientTest, BurstThroughAOneByteProxyArrivesWholeAndInOrder) {
    constexpr int kMessages = 10000;
    const testing::TrickleProxy proxy(server.port());
    client.ConnectServer("127.0.0.1", proxy.port());
    ASSERT_TRUE(server.Accept());
    ASSERT_EQ(recorder.WaitFor(1).size(), 1U);

    // Bodies: the message number, a few bytes more, and now and then a 2-byte length field. The
    // same frames go both ways.
    std::vector<Bytes> bodies;
    Bytes stream;
    const auto frameOf = [](const Bytes& body) {
        ByteBuffer frame;
        frame.WriteLength(static_cast<std::int32_t>(body.size()));
        frame.WriteBytesWithoutLen(body);
        return frame;
    };
    for (int i = 0; i < kMessages; ++i) {
        ByteBuffer body;
        body.WriteInt(i);
        body.WriteBytesWithoutLen(Bytes(i % 500 == 0 ? 200 : i % 3, static_cast<std::uint8_t>(i)));
        bodies.push_back(body.ToBytes());
        const Bytes bytes = frameOf(bodies.back()).ToBytes();
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    server.Send(stream);
    for (const Bytes& body : bodies) {
        ByteBuffer frame = frameOf(body);
        client.SendMessage(frame);
    }
    EXPECT_EQ(server.Receive(stream.size()), stream);

    // Each wait ends at the deadline; the bytes keep coming while a wait is under way.
    std::vector<testing::RecordedEvent> events;
    for (int wait = 0; wait < 12 && events.size() < kMessages + 1; ++wait) {
        events = recorder.WaitFor(kMessages + 1);
    }
    ASSERT_EQ(events.size(), kMessages + 1U);
    for (int i = 0; i < kMessages; ++i) {
        ASSERT_EQ(events[i + 1].id, 0) << i;
        ASSERT_EQ(events[i + 1].payload, bodies[i]) << i;
    }
}

TEST_F(SocketClientTest, PrintBytesLogsTheReadBufferAsHex) {
    const engine::LogCapture log;
    client.PrintBytes();
    // Nothing has been read yet, so the buffer is still zero, and each zero byte is printed as two
    // digits, "00".
    EXPECT_TRUE(log.Has("[error] " + std::string(2 * SocketClient::MAX_READ, '0')));
}

TEST(SocketErrors, UseWindowsSocketsNumbers) {
    // The last row is an asio enum value that converts to an error code of asio's own category, so
    // the lookup has to handle codes from outside the system category too.
    const std::vector<std::pair<std::error_code, std::string>> cases = {
        {{ECONNREFUSED, std::system_category()}, "10061"},
        {{ECONNRESET, std::system_category()}, "10054"},
        {{ECONNABORTED, std::system_category()}, "10053"},
        {{ETIMEDOUT, std::system_category()}, "10060"},
        {{ENETUNREACH, std::system_category()}, "10051"},
        {{EHOSTUNREACH, std::system_category()}, "10065"},
        {asio::error::host_not_found, "11001"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(SocketErrorText(code), text) << code.message();
    }
    // A code without an entry in the mapping falls back to its own message text.
    const std::error_code unmapped(EINVAL, std::system_category());
    EXPECT_EQ(SocketErrorText(unmapped), unmapped.message());
}

}  // namespace
}  // namespace vantrel::net
