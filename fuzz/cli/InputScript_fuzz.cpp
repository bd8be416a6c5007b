// Fuzzes the reader of the runner's timed input scripts: any bytes give events or a refusal
// naming the line, never a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "cli/InputScript.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& event : vantrel::cli::ParseInputScript(text, "fuzz.txt")) {
            vantrel::fuzz::Check(event.kind != vantrel::cli::InputEvent::Kind::Drag ||
                                 (event.steps >= 1 && event.finger >= 0));
        }
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
