// The whole receive path against two references, each fed the same frames by a loopback server:
//   host:      socket client cuts frames on its thread, Update hands each to the script function
//              ProtocolManager.recieve, which reads an int, a short string and a UTF string;
//   luasocket: the same game logic with LuaSocket and the framing written in Lua (same LuaJIT);
//   plain:     a blocking C++ reader that cuts and reads the frames without scripts.
// Prints messages per second for each and the ratios host/luasocket and plain/host; then, when
// valgrind is installed, runs the host's receive path once more under callgrind and prints the
// instructions that the main thread spends in CNetworkManager::Update per message.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/CLuaManager.h"
#include "cli/Host.h"
#include "net/ByteBuffer.h"
#include "net/CNetworkManager.h"
#include "net/LoopbackServer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/lua/LuaState.h"
#include "support/Goals.h"

namespace {

using vantrel::net::ByteBuffer;
using vantrel::net::CNetworkManager;

constexpr int kMessages = 20000;                           // frames per iteration
constexpr std::array<std::uint8_t, 2> kGo = {0x81, 0x01};  // the request frame: "send a batch"

/// Answers every request frame with the same batch of frames, on one connection after another.
class BatchServer {
  public:
    BatchServer() {
        for (int i = 0; i < kMessages; ++i) {
            ByteBuffer body;
            body.WriteInt(i);
            body.WriteString("player");
            body.WriteUTF("hello, world");
            ByteBuffer frame;
            frame.WriteLength(static_cast<std::int32_t>(body.GetStreamLen()));
            frame.WriteBytesWithoutLen(body.Data());
            const auto bytes = frame.ToBytes();
            batch_.insert(batch_.end(), bytes.begin(), bytes.end());
        }
        std::thread([this] { Serve(); }).detach();
    }
    BatchServer(const BatchServer&) = delete;
    BatchServer& operator=(const BatchServer&) = delete;

    int port() const { return server_.port(); }

  private:
    // The benchmarks connect one after another; each connection is served until it closes (an
    // Accept that times out between two benchmarks just waits again).
    [[noreturn]] void Serve() {
        for (;;) {
            if (!server_.Accept()) {
                continue;
            }
            try {
                while (server_.Receive(kGo.size()).size() == kGo.size()) {
                    server_.Send(batch_);
                }
            } catch (const std::runtime_error&) {
                // The client went away while a batch was on its way.
            }
        }
    }

    vantrel::testing::LoopbackServer server_;
    vantrel::testing::Bytes batch_;
};

BatchServer& Server() {
    // Never destroyed: its thread serves until the process ends.
    static auto* server = new BatchServer();
    return *server;
}

constexpr const char* kGameScript = R"(
    luaMain = {}
    count, sum = 0, 0
    ProtocolManager = {}
    function ProtocolManager.recieve(buf)
        local id = buf:ReadInt()
        local name = buf:ReadString()
        local text = buf:ReadUTF()
        count = count + 1
        sum = sum + id + #name + #text
    end
)";

/// A host whose main script is the game script, started as the runner starts it, with its data
/// directory in a temporary folder.
class BenchHost {
  public:
    BenchHost()
        : dir_(std::filesystem::temp_directory_path() /
               ("vantrel-receive-bench-" + std::to_string(getpid()))) {
        vantrel::engine::Log::SetStderr(false);
        std::filesystem::create_directories(dir_ / "vantrel/lua/framework");
        std::ofstream(dir_ / "vantrel/lua/framework/luaMain.lua") << kGameScript;
        host_.emplace();
        vantrel::engine::Application::facts().persistentDataPath = dir_.string();
        host_->luaManager().InitStart();
    }
    ~BenchHost() {
        host_.reset();
        std::filesystem::remove_all(dir_);
    }
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    vantrel::lua::LuaState& lua() { return host_->luaManager().GetLuaState(); }
    CNetworkManager& network() { return host_->networkManager(); }

  private:
    std::filesystem::path dir_;
    std::optional<vantrel::cli::Host> host_;
};

/// The game's side of the host path: a Lua state with the game script, connected to the server.
class HostClient {
  public:
    HostClient() {
        net_.Init();
        net_.SendConect("127.0.0.1", Server().port());
        // Waits without spinning: under callgrind every Update counts, an empty one too.
        while (!net_.IsConnected()) {
            net_.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~HostClient() {
        net_.CloseConnect();
        net_.Update();
    }
    HostClient(const HostClient&) = delete;
    HostClient& operator=(const HostClient&) = delete;

    /// Asks for one batch and runs Update until the script has seen all of it; `idle` runs
    /// between two Updates that still wait for messages.
    template <class Idle>
    void ReceiveBatch(Idle idle) {
        ByteBuffer go;
        go.WriteByte(0x01);
        net_.SendMessage(go);
        target_ += kMessages;
        while (lua_.GetGlobal("count").AsInteger() < target_) {
            net_.Update();
            idle();
        }
    }

  private:
    BenchHost host_;
    vantrel::lua::LuaState& lua_ = host_.lua();
    CNetworkManager& net_ = host_.network();
    std::int64_t target_ = 0;
};

void BM_Host(benchmark::State& state) {
    HostClient client;
    while (state.KeepRunning()) {
        client.ReceiveBatch([] {});
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

// The main-thread half alone: the batch already cut and queued as the socket client queues it
// (the bodies of each 8192-byte read sharing one block), Update delivers it to the script.
void BM_HostDispatchOnly(benchmark::State& state) {
    BenchHost host;
    CNetworkManager& net = host.network();
    ByteBuffer body;
    body.WriteInt(7);
    body.WriteString("player");
    body.WriteUTF("hello, world");
    const auto bytes = body.ToBytes();
    constexpr std::size_t kReadSize = 8192;
    const std::size_t perRead = kReadSize / (bytes.size() + 1);  // a one-byte length field each
    std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> blocks;
    for (std::size_t queued = 0; queued < kMessages; queued += perRead) {
        auto block = std::make_shared<std::vector<std::uint8_t>>();
        for (std::size_t i = 0; i < perRead; ++i) {
            block->insert(block->end(), bytes.begin(), bytes.end());
        }
        blocks.push_back(std::move(block));
    }
    while (state.KeepRunning()) {
        state.PauseTiming();
        for (int i = 0; i < kMessages; ++i) {
            const std::size_t read = static_cast<std::size_t>(i) / perRead;
            const std::size_t offset = (static_cast<std::size_t>(i) % perRead) * bytes.size();
            net.Post({vantrel::net::kReceivedMessage, nullptr, blocks[read], offset, bytes.size(),
                      true});
        }
        state.ResumeTiming();
        net.Update();
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

constexpr const char* kLuaSocketScript = R"(
    -- The host's require reads scripts from its search paths only: the library's C part is
    -- loaded by hand.
    package.preload["socket.core"] = assert(package.loadlib(
        "/usr/lib/x86_64-linux-gnu/lua/5.1/socket/core.so", "luaopen_socket_core"))
    local socket = require("socket")
    local byte, sub = string.byte, string.sub
    local conn

    -- One length field read from the connection.
    local function readLength()
        local b = byte(conn:receive(1))
        if b >= 0x80 then return b - 0x80 end
        if b >= 0x40 then return b * 256 + byte(conn:receive(1)) - 0x4000 end
        if b >= 0x20 then
            local c, d, e = byte(conn:receive(3), 1, 3)
            return ((b * 256 + c) * 256 + d) * 256 + e - 0x20000000
        end
        error("invalid number:" .. b)
    end

    -- One length field inside a body: value and the position after it.
    local function lengthAt(s, p)
        local b = byte(s, p)
        if b >= 0x80 then return b - 0x80, p + 1 end
        if b >= 0x40 then return b * 256 + byte(s, p + 1) - 0x4000, p + 2 end
        local c, d, e = byte(s, p + 1, p + 3)
        return ((b * 256 + c) * 256 + d) * 256 + e - 0x20000000, p + 4
    end

    function connect(port)
        conn = assert(socket.connect("127.0.0.1", port))
        conn:setoption("tcp-nodelay", true)
    end

    function close() conn:close() end

    function receiveBatch(n)
        assert(conn:send("\129\1"))
        local sum = 0
        for _ = 1, n do
            local body = conn:receive(readLength())
            local a, b, c, d = byte(body, 1, 4)
            local id = ((a * 256 + b) * 256 + c) * 256 + d
            if id >= 0x80000000 then id = id - 0x100000000 end
            local nameLen = byte(body, 5) * 256 + byte(body, 6)
            local name = sub(body, 7, 6 + nameLen)
            local textLen, p = lengthAt(body, 7 + nameLen)
            local text = sub(body, p, p + textLen - 2)
            sum = sum + id + #name + #text
        end
        return sum
    end
)";

void BM_LuaSocket(benchmark::State& state) {
    vantrel::lua::LuaState lua;
    lua.AddSearchPath("/usr/share/lua/5.1");
    lua.DoString(kLuaSocketScript);
    lua.CallGlobal("connect", Server().port());
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(lua.CallGlobalFor<double>("receiveBatch", kMessages));
    }
    lua.CallGlobal("close");
    state.SetItemsProcessed(state.iterations() * kMessages);
}

// The plain reader: blocking reads, frames cut and values read in place.
void BM_Plain(benchmark::State& state) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(Server().port()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        state.SkipWithError("connect failed");
        return;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::vector<std::uint8_t> buf;
    buf.reserve(1 << 16);
    std::uint8_t chunk[8192];
    const auto lengthAt = [](const std::uint8_t* p, std::size_t& used) -> std::uint32_t {
        if (p[0] >= 0x80) {
            used = 1;
            return p[0] - 0x80U;
        }
        if (p[0] >= 0x40) {
            used = 2;
            return ((p[0] << 8U) | p[1]) - 0x4000U;
        }
        used = 4;
        return ((std::uint32_t{p[0]} << 24U) | (p[1] << 16U) | (p[2] << 8U) | p[3]) - 0x20000000U;
    };
    while (state.KeepRunning()) {
        ::send(fd, kGo.data(), kGo.size(), MSG_NOSIGNAL);
        std::int64_t sum = 0;
        int got = 0;
        while (got < kMessages) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                state.SkipWithError("server closed");
                break;
            }
            buf.insert(buf.end(), chunk, chunk + n);
            std::size_t pos = 0;
            for (;;) {
                std::size_t head = 0;
                if (buf.size() - pos < 1 || buf.size() - pos < (buf[pos] >= 0x80   ? 1U
                                                                : buf[pos] >= 0x40 ? 2U
                                                                                   : 4U)) {
                    break;
                }
                const std::uint32_t len = lengthAt(&buf[pos], head);
                if (buf.size() - pos - head < len) {
                    break;
                }
                const std::uint8_t* body = &buf[pos + head];
                std::int32_t id = 0;
                std::memcpy(&id, body, 4);
                id = static_cast<std::int32_t>(ntohl(static_cast<std::uint32_t>(id)));
                const std::size_t nameLen = (body[4] << 8U) | body[5];
                const std::string_view name(reinterpret_cast<const char*>(body + 6), nameLen);
                std::size_t textHead = 0;
                const std::uint32_t textLen = lengthAt(body + 6 + nameLen, textHead);
                const std::string_view text(
                    reinterpret_cast<const char*>(body + 6 + nameLen + textHead), textLen - 1);
                sum += id + static_cast<std::int64_t>(name.size() + text.size());
                pos += head + len;
                ++got;
            }
            buf.erase(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(pos));
        }
        benchmark::DoNotOptimize(sum);
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations() * kMessages);
}

BENCHMARK(BM_Host)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HostDispatchOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LuaSocket)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Plain)->Unit(benchmark::kMillisecond)->UseRealTime();

// Under callgrind: receives kCountedBatches batches through the host path. Waiting happens
// outside Update, so the instructions counted in Update are those of the messages.
constexpr const char* kCountMode = "--count-instructions";
constexpr int kCountedBatches = 2;

int CountedRun() {
    HostClient client;
    for (int i = 0; i < kCountedBatches; ++i) {
        client.ReceiveBatch([] { std::this_thread::sleep_for(std::chrono::microseconds(200)); });
    }
    return 0;
}

/// Runs this program under callgrind in the count mode and returns the main thread's
/// instructions in CNetworkManager::Update per message (negative when that is not possible).
double InstructionsPerMessage(const char* self) {
    if (std::system("valgrind --version >/dev/null 2>&1") != 0) {
        return -1;
    }
    char dir[] = "/tmp/net_bench.XXXXXX";
    if (::mkdtemp(dir) == nullptr) {
        return -1;
    }
    const std::string out = std::string(dir) + "/cg";
    const std::string command =
        "valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no "
        "'--toggle-collect=vantrel::CNetworkManager::Update()' --callgrind-out-file=" +
        out + " " + self + " " + kCountMode + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    double perMessage = -1;
    // Thread 1 is the main thread; its file ends in "-01".
    if (std::ifstream file(out + "-01"); status == 0 && file) {
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0) {
                perMessage = std::stod(line.substr(line.find(' ') + 1)) /
                             (static_cast<double>(kCountedBatches) * kMessages);
                break;
            }
        }
    }
    std::filesystem::remove_all(dir);
    return perMessage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kCountMode) == 0) {
        return CountedRun();
    }
    benchmark::Initialize(&argc, argv);
    vantrel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    vantrel::bench::PrintLoadAverage();
    // Messages per second; the benchmarks run on real time, which their names say.
    const double host = reporter.GetCounter("BM_Host/real_time", "items_per_second");
    const double luasocket = reporter.GetCounter("BM_LuaSocket/real_time", "items_per_second");
    const double plain = reporter.GetCounter("BM_Plain/real_time", "items_per_second");
    std::printf("messages/s: host %.0f, luasocket %.0f, plain %.0f, plain/host %.2f\n", host,
                luasocket, plain, vantrel::bench::Ratio(plain, host));
    vantrel::bench::ReportGoal("host / luasocket messages per second",
                               vantrel::bench::Ratio(host, luasocket),
                               vantrel::bench::Goal::AtLeast, 1.3);
    const double instructions = InstructionsPerMessage(argv[0]);
    if (instructions <= 0) {
        std::printf("main thread: instructions per message not measured (needs valgrind)\n");
    }
    vantrel::bench::ReportGoal("main thread instructions per message in Update (callgrind)",
                               instructions, vantrel::bench::Goal::Below, 2000, "");
    benchmark::Shutdown();
    return 0;
}
