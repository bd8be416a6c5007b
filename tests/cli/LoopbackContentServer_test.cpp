// The test files' content server: one resource version with its control file, faults on
// request, and no path outside the served folder.
#include "cli/LoopbackContentServer.h"

#include <gtest/gtest.h>

#include "LoopbackClient.h"
#include "platform/engine/WholeFile.h"
#include "support/TempDir.h"

namespace vantrel::cli::test {
namespace {

class LoopbackContentServerTest : public ::testing::Test {
  protected:
    // Both folders hold the same relative path with different text, so a response shows which
    // folder it came from.
    void SetUp() override {
        engine::WriteFileAtomically(dir_ / "base/lua/a.lua", "return 'base'\n");
        engine::WriteFileAtomically(dir_ / "update/lua/a.lua", "return 'update'\n");
    }

    // Sends one request on a fresh connection and returns the raw response, status line and
    // headers included. The server runs on this same thread, so it answers only while Receive
    // calls Service between its reads.
    std::string Get(LoopbackContentServer& server, const std::string& path) {
        const std::string url = server.url();
        // The last colon is the one before the port, and stoi stops at the first character that is
        // no digit, so "8080/x" gives 8080.
        const int port = std::stoi(url.substr(url.rfind(':') + 1));
        const LoopbackClient client(port);
        EXPECT_TRUE(client.connected());
        client.Send("GET /" + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
        return client.Receive([&] { server.Service(); });
    }

    vantrel::test::TempDir dir_{"content-server"};
};

TEST_F(LoopbackContentServerTest, ServesTheMergedFoldersAndTheControlFile) {
    LoopbackContentServer server({(dir_ / "base").string(), (dir_ / "update").string()}, "1.0.0.2");
    // The folder listed later wins where both have the file.
    EXPECT_TRUE(Get(server, "res/lua/a.lua").ends_with("\r\n\r\nreturn 'update'\n"));
    EXPECT_NE(Get(server, "res/version.txt").find("1.0.0.2"), std::string::npos);
    const std::string control = Get(server, "update_control.txt");
    EXPECT_TRUE(control.starts_with("HTTP/1.1 200 OK\r\n")) << control;
    // The control file must point to the resource folder, which is the server's URL with its last
    // segment replaced by res.
    EXPECT_NE(control.find(server.url().substr(0, server.url().rfind('/')) + "/res"),
              std::string::npos)
        << control;
    // Requests are noted in the order they came, without the leading slash that Get adds.
    EXPECT_EQ(server.requests(),
              (std::vector<std::string>{"res/lua/a.lua", "res/version.txt", "update_control.txt"}));
}

TEST_F(LoopbackContentServerTest, FaultsComeOnRequestAndThenTheFileAgain) {
    LoopbackContentServer server({(dir_ / "base").string()}, "1.0.0.2");
    // Faults for one path queue up: each is used for its count of requests, here one, in the order
    // they were added, and then the file is served again.
    server.Fail("res/lua/a.lua", LoopbackContentServer::Fault::NotFound, 1);
    server.Fail("res/lua/a.lua", LoopbackContentServer::Fault::Truncated, 1);
    EXPECT_TRUE(Get(server, "res/lua/a.lua").starts_with("HTTP/1.1 404 "));
    const std::string cut = Get(server, "res/lua/a.lua");
    // The header still promises the full 14 bytes of the file while only the first 7, "return ",
    // arrive. That mismatch is how a client can notice the cut.
    EXPECT_NE(cut.find("Content-Length: 14\r\n"), std::string::npos) << cut;
    EXPECT_TRUE(cut.ends_with("\r\n\r\nreturn ")) << cut;
    EXPECT_TRUE(Get(server, "res/lua/a.lua").ends_with("return 'base'\n"));

    server.Fail("res/lua/a.lua", LoopbackContentServer::Fault::Stall, 1);
    // No byte arrives at all, not even a status line. Receive gives up after two seconds at the
    // latest.
    EXPECT_EQ(Get(server, "res/lua/a.lua"), "");
}

TEST_F(LoopbackContentServerTest, NothingOutsideTheServedFolder) {
    LoopbackContentServer server({(dir_ / "base").string()}, "1.0.0.2");
    // Get sends the path as written, so the dots reach the server unresolved. The 400 tells a
    // refused path from the 404 of a missing file.
    EXPECT_TRUE(Get(server, "res/../../etc/passwd").starts_with("HTTP/1.1 400 "));
    EXPECT_TRUE(Get(server, "nothing.txt").starts_with("HTTP/1.1 404 "));
}

}  // namespace
}  // namespace vantrel::cli::test
