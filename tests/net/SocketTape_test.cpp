// The socket client on a run's tape: a recorded session hands its events over at the start of a
// frame, and a replay of it, with no server, hands the same events over in the same frames and
// answers "connected?" as the recorded run saw it.
#include <gtest/gtest.h>

#include <thread>

#include "LoopbackServer.h"
#include "net/SocketClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunTape.h"
#include "platform/engine/Time.h"
#include "support/ScopedEngine.h"
#include "support/TempDir.h"

namespace vantrel::net {
namespace {

using testing::Bytes;
using testing::LoopbackServer;
using vantrel::test::TempDir;

struct Seen {
    std::uint64_t frame;
    std::int32_t id;
    Bytes payload;
    bool operator==(const Seen&) const = default;
};

struct Session {
    std::vector<Seen> events;
    std::vector<bool> connected;  // asked once a frame
};

// What a game does: connect at frame 0, send once connected, stop at the loss of the
// connection. Frames take a little real time so a live server keeps up.
Session Play(std::int32_t port) {
    Session session;
    BodyLimit maxBody{std::size_t{1} << 20};
    SocketClient client(
        [&](const NetworkEvent& e) {
            const auto body =
                e.received ? e.Body()
                           : (e.payload ? e.payload->Data() : std::span<const std::uint8_t>());
            session.events.push_back(
                {engine::Time::frameCount(), e.id, Bytes(body.begin(), body.end())});
        },
        maxBody);
    client.OnRegister();
    client.ConnectServer("127.0.0.1", port);
    bool sent = false;
    for (int frame = 0; frame < 2000; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Engine::Instance().RunFrame();
        session.connected.push_back(client.IsConnected());
        const bool up = std::any_of(session.events.begin(), session.events.end(),
                                    [](const Seen& s) { return s.id == 101; });
        if (up && !sent) {
            ByteBuffer message;
            message.WriteLength(3);
            message.WriteBytesWithoutLen(std::vector<std::uint8_t>{1, 2, 3});
            client.SendMessage(message);
            sent = true;
        }
        if (std::any_of(session.events.begin(), session.events.end(),
                        [](const Seen& s) { return s.id == 102; })) {
            break;
        }
    }
    return session;
}

TEST(SocketTape, ReplayDeliversTheRecordedEventsInTheirFrames) {
    engine::Log::SetStderr(false);
    const TempDir dir;
    Session recorded;
    {
        const vantrel::test::ScopedEngine run(0.1);
        LoopbackServer server;
        std::thread peer([&] {
            ASSERT_TRUE(server.Accept());
            server.Send({0x82, 7, 8, 0x81});  // a frame and the start of another
            EXPECT_EQ(server.Receive(4), (Bytes{0x83, 1, 2, 3}));
            server.Send({9});
            server.CloseClient();
        });
        engine::RunTape tape(std::make_unique<engine::TapeWriter>(dir / "net.tape"));
        const engine::ActiveTape active(&tape);
        recorded = Play(server.port());
        peer.join();
        tape.Close();
    }
    ASSERT_GE(recorded.events.size(), 4u);
    EXPECT_EQ(recorded.events.front().id, 101);
    EXPECT_EQ(recorded.events.back().id, 102);

    const vantrel::test::ScopedEngine replay(0.1);
    engine::RunTape tape(engine::ReadTape(dir / "net.tape"));
    const engine::ActiveTape active(&tape);
    const Session replayed = Play(LoopbackServer().port());  // nothing answers there
    EXPECT_EQ(replayed.events, recorded.events);
    EXPECT_EQ(replayed.connected, recorded.connected);
    engine::Log::SetStderr(true);
}

}  // namespace
}  // namespace vantrel::net
