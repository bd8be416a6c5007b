// The test files' game server: frames in both directions, messages sent before the game
// connects, and a connection that sends no frame it can cut.
#include "cli/LoopbackGameServer.h"

#include <gtest/gtest.h>

#include "LoopbackClient.h"

namespace vantrel::cli::test {
namespace {

TEST(LoopbackGameServerTest, CutsFramesAndFramesWhatItSends) {
    LoopbackGameServer server;
    server.Send({'h', 'i'});  // before anyone connected: held back
    const LoopbackClient client(server.port());
    ASSERT_TRUE(client.connected());
    EXPECT_EQ(client.Receive([&] { server.Service(); }, 3), std::string("\x82hi", 3));

    // Two frames in one write, the second one split over two (0x80 + n: a one-byte length).
    client.Send(std::string("\x83one\x83tw", 7));
    for (int i = 0; i < 200 && server.received().empty(); ++i) {
        server.Service();
        ::usleep(1000);
    }
    EXPECT_EQ(server.received(), (std::vector<std::string>{"one"}));
    client.Send("o");
    for (int i = 0; i < 200 && server.received().size() < 2; ++i) {
        server.Service();
        ::usleep(1000);
    }
    EXPECT_EQ(server.received(), (std::vector<std::string>{"one", "two"}));
}

TEST(LoopbackGameServerTest, DropsAConnectionThatSendsNoFrame) {
    LoopbackGameServer server;
    const LoopbackClient client(server.port());
    client.Send(std::string("\x01", 1));  // a length field below 0x20 starts no frame
    EXPECT_EQ(client.Receive([&] { server.Service(); }), "");
    EXPECT_TRUE(server.received().empty());
}

}  // namespace
}  // namespace vantrel::cli::test
