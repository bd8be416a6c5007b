// MD5 through OpenSSL's EVP interface.
#include "app/Md5Digest.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace vantrel::app {
namespace {

// Computes MD5 digests in three steps shared by both Md5Hex overloads: start a context, feed it
// bytes, then finish it into hex text. The owning pointer frees the context on every path,
// including when a step throws. A finished context is not reused; each digest starts a new one.
struct ContextDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

Context NewContext() {
    Context ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest could not be started");
    }
    return ctx;
}

void Feed(EVP_MD_CTX* ctx, const char* data, std::size_t size) {
    if (EVP_DigestUpdate(ctx, data, size) != 1) {
        throw std::runtime_error("MD5 digest update failed");
    }
}

std::string Finish(EVP_MD_CTX* ctx) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx, digest.data(), &size) != 1) {
        throw std::runtime_error("MD5 digest could not be finished");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<std::size_t>(size) * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half of the byte comes first: 0x3a gives '3' and then 'a', and 16 bytes give 32
        // characters.
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0f];
    }
    return text;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Context ctx = NewContext();
    Feed(ctx.get(), bytes.data(), bytes.size());
    return Finish(ctx.get());
}

std::string Md5Hex(std::istream& in) {
    Context ctx = NewContext();
    std::array<char, std::size_t{64} * 1024> chunk{};
    // The last read usually comes up short and ends the loop, yet its bytes still count, so gcount
    // is fed: 150000 bytes arrive as 65536, 65536 and 18928.
    while (in) {
        in.read(chunk.data(), chunk.size());
        Feed(ctx.get(), chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end also sets the fail flag, so only bad tells a real read error from a normal
    // end.
    if (in.bad()) {
        throw std::runtime_error("read error");
    }
    return Finish(ctx.get());
}

}  // namespace vantrel::app
