// Asset bundles that cannot be used: each is refused with the file and the reason in the log,
// before anything is unpacked, while a missing file gives no bundle quietly.
#include "platform/engine/AssetBundle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/engine/Log.h"
#include "support/TempDir.h"
#include "support/ZipFile.h"

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;

/// Rewrites the unpacked size that the zip archive at `path` gives for each of its entries (in
/// the local headers and the central directory), leaving the packed data as it is.
void ClaimUnpackedSize(const fs::path& path, std::uint32_t size) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto patch = [&](const char* signature, std::size_t offset) {
        for (std::size_t at = bytes.find(signature, 0, 4); at != std::string::npos;
             at = bytes.find(signature, at + 4, 4)) {
            for (std::size_t k = 0; k < 4; ++k) {
                bytes[at + offset + k] = static_cast<char>((size >> (8 * k)) & 0xff);
            }
        }
    };
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(AssetBundleTest, BundlesThatCannotBeUsedAreRefusedWithTheReason) {
    LogCapture log;
    Log::SetStderr(false);
    const test::TempDir dir("bundle");
    const std::string fifo = (dir / "fifo.bundle").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string notZip = dir.Write("text.bundle", "not a zip").string();
    const std::string big = (dir / "big.bundle").string();
    test::WriteZip(big, {{"a.png", "tiny"}});
    ClaimUnpackedSize(big, AssetBundle::kMaxAssetBytes + 1);
    const std::string many = (dir / "many.bundle").string();
    std::map<std::string, std::string> entries;
    for (int i = 0; i < 5; ++i) {
        entries["a" + std::to_string(i)] = "tiny";
    }
    test::WriteZip(many, entries);
    ClaimUnpackedSize(many, 60 * 1024 * 1024);
    const std::string lying = (dir / "lying.bundle").string();
    test::WriteZip(lying, {{"a.png", "tiny"}});
    ClaimUnpackedSize(lying, 1000);

    const std::pair<std::string, std::string> cases[] = {
        {fifo, "not a regular file"},
        {dir.path().string(), "not a regular file"},
        {notZip, "Not a zip archive"},
        {big, "asset a.png is larger than 67108864 bytes"},
        {many, "its assets together are larger than 268435456 bytes"},
        {lying, "asset a.png cannot be unpacked"},
    };
    for (const auto& [path, why] : cases) {
        log.Clear();
        EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr) << path;
        EXPECT_TRUE(log.Has("[error] AssetBundle: cannot load " + path + ": " + why))
            << (log.lines().empty() ? "nothing logged" : log.lines().front());
    }
    log.Clear();
    EXPECT_EQ(AssetBundle::LoadFromFile((dir / "missing.bundle").string()), nullptr);
    EXPECT_TRUE(log.lines().empty());
    Log::SetStderr(true);
}

}  // namespace
}  // namespace vantrel::engine
