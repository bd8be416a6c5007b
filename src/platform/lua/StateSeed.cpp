// The seed of a Lua state's own random numbers. The VM seeds them from the kernel when a state
// is made (through the getrandom system call), and they decide the order in which a table's
// string keys are visited (`pairs`, cjson.encode). A recorded run gives each state a seed of
// its own choosing and keeps it; a replay gives the same one, so tables are walked alike.
#include "platform/lua/StateSeed.h"

#include <dlfcn.h>
#include <sys/syscall.h>

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <random>

#include "platform/engine/RunTape.h"

namespace vantrel::lua::detail {
namespace {

thread_local const std::uint64_t* t_seed = nullptr;

// Stretches the seed into as many bytes as the VM asks for (splitmix64).
void FillFromSeed(std::uint64_t seed, unsigned char* out, std::size_t size) {
    constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ULL;
    for (std::size_t i = 0; i < size; i += sizeof(std::uint64_t)) {
        seed += kGamma;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        std::memcpy(out + i, &z, std::min(sizeof z, size - i));
    }
}

// The low 53 bits: a seed that survives the tape's readings exactly.
constexpr std::uint64_t kSeedMask = (std::uint64_t{1} << 53) - 1;

}  // namespace

SeededState::SeededState() {
    if (engine::RunTape::active() == nullptr) {
        return;
    }
    seed_ = static_cast<std::uint64_t>(engine::RunTape::Reading(engine::TapeChannel::Seed, [] {
        std::random_device device;
        const std::uint64_t seed = (std::uint64_t{device()} << 32) | device();
        return static_cast<double>(seed & kSeedMask);
    }));
    t_seed = &seed_;
}

SeededState::~SeededState() {
    t_seed = nullptr;
}

}  // namespace vantrel::lua::detail

// The VM's one way to the kernel's random bytes; every other system call passes through.
extern "C" long syscall(long number, ...) {  // NOLINT(cert-dcl50-cpp): forwards the C interface
    std::va_list args;
    va_start(args, number);
    long a[6];
    for (long& arg : a) {
        arg = va_arg(args, long);
    }
    va_end(args);
    if (number == SYS_getrandom && vantrel::lua::detail::t_seed != nullptr) {
        const auto size = static_cast<std::size_t>(a[1]);
        // The call's first argument is the buffer's address.
        auto* buffer = reinterpret_cast<unsigned char*>(a[0]);  // NOLINT(performance-no-int-to-ptr)
        vantrel::lua::detail::FillFromSeed(*vantrel::lua::detail::t_seed, buffer, size);
        return static_cast<long>(size);
    }
    using Syscall = long (*)(long, ...);
    static const auto next = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
