// Fuzzes the UI template reader: any text is either refused with a template error or gives a
// template that builds a copy, which is written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/UiAssets.h"
#include "platform/engine/ui/UiTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        // Sprites resolve against an empty directory: naming one is always an error.
        const auto assets = ui::UiAssets::FromDirectory("/nonexistent");
        const auto templ = ui::UiTemplate::Parse(text, "fuzz.json", assets);
        const auto copy = templ->Instantiate(nullptr);
        engine::Engine::Instance().RunFrame();
        const std::string written = ui::UiTemplate::Write(*copy);
        ui::UiTemplate::Parse(written, "written.json", assets)->Instantiate(nullptr);
    } catch (const ui::TemplateError&) {
    }
    engine::Engine::Instance().Reset();
    return 0;
}
