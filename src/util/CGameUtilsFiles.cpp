// Files and byte conversions of CGameUtils.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/engine/Utf16.h"
#include "platform/engine/WholeFile.h"
#include "util/CGameUtils.h"

namespace vantrel::util {

// Moves bytes between disk and memory and converts between text and UTF-16 bytes. Failures are
// reported in two ways: GetFileText and SaveFile throw std::runtime_error with the function's name
// in the text, while ReadBinaryFile throws nothing for a failed read and returns what it has.
// StringTotBytes and BytesToString are counterparts and must keep the same byte order.
std::string CGameUtils::GetFileText(const std::string& path) {
    // A directory opens as a stream that reads as nothing; it is no file.
    std::error_code ec;
    // This overload reports through ec instead of throwing, so a missing path counts as no
    // directory and is left to ReadWholeFile.
    if (std::filesystem::is_directory(path, ec)) {
        throw std::runtime_error("CGameUtils.GetFileText: " + path + " is a directory");
    }
    try {
        return engine::ReadWholeFile(path);
    } catch (const std::filesystem::filesystem_error& e) {
        throw std::runtime_error("CGameUtils.GetFileText: " + std::string(e.what()));
    }
}

void CGameUtils::SaveFile(std::span<const std::uint8_t> bytes, const std::string& folderPath,
                          const std::string& fileName) {
    const std::filesystem::path folder(folderPath);
    std::error_code ec;
    // Creates missing parent folders too; a folder that already exists leaves ec clear.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw std::runtime_error("CGameUtils.SaveFile: cannot create " + folderPath + ": " +
                                 ec.message());
    }
    const std::string path = folderPath + "/" + fileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("CGameUtils.SaveFile: cannot open " + path + ": " +
                                 std::strerror(errno));
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that shows only then, such as a full disk, still
    // reaches the test below; the destructor would drop it silently.
    out.close();
    if (!out) {
        throw std::runtime_error("CGameUtils.SaveFile: cannot write " + path);
    }
}

std::vector<std::uint8_t> CGameUtils::ReadBinaryFile(const std::string& filePath) {
    std::vector<std::uint8_t> bytes;
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        return bytes;
    }
    // Reads in blocks and keeps what arrived before a failure (a directory fails at once).
    constexpr std::size_t kBlock = std::size_t{64} * 1024;
    for (;;) {
        // Grows by one block, reads, then cuts back to what arrived. A file of 100000 bytes takes
        // 65536 in the first pass and 34464 in the second, where the short read sets the stream's
        // failure state and ends the loop. A file of exactly 65536 bytes needs a second pass that
        // reads nothing.
        const std::size_t at = bytes.size();
        bytes.resize(at + kBlock);
        in.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(kBlock));
        const auto got = in.gcount() > 0 ? static_cast<std::size_t>(in.gcount()) : 0;
        bytes.resize(at + got);
        if (!in) {
            return bytes;
        }
    }
}

std::vector<std::uint8_t> CGameUtils::CreateByteArray(int length, std::uint8_t defaultValue) {
    if (length < 0) {
        throw std::invalid_argument("length must not be negative");
    }
    return std::vector<std::uint8_t>(static_cast<std::size_t>(length), defaultValue);
}

std::vector<std::uint8_t> CGameUtils::StringTotBytes(const std::string& str) {
    const std::u16string units = engine::ToUtf16(str);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t u : units) {
        // Low byte first: U+20AC becomes AC 20. A character outside the basic plane has two units
        // and so takes four bytes.
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFFu));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8u));
    }
    return bytes;
}

std::string CGameUtils::BytesToString(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    // Written as i + 1 < size, since size - 1 would wrap around for empty input. Five bytes give
    // two units here and leave the last byte to the test below.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8u)));
    }
    if (bytes.size() % 2 != 0) {
        units.push_back(u'\uFFFD');  // a lone last byte is no whole unit
    }
    return engine::ToUtf8(units);
}

}  // namespace vantrel::util
