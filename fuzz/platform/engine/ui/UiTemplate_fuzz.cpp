// Fuzzes the UI template reader with the host's widgets registered (lists, tabs, rich text, UI
// particles): any text is either refused with a template error or gives a template whose copy,
// on a canvas, runs a frame, is collected for drawing, and is written back and read again.
// Sprites resolve against a folder holding one image, "a.png" (4 × 4 texels), made for the
// run and removed at its end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/UiAssets.h"
#include "platform/engine/ui/UiTemplate.h"
#include "support/ScopedEngine.h"
#include "ui/WidgetBindings.h"

namespace {

std::string g_assets;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using namespace vantrel;
    ui::RegisterWidgetFields(engine::ui::ComponentRegistry::Instance());
    engine::Log::SetStderr(false);
    g_assets = (std::filesystem::temp_directory_path() /
                ("vantrel-ui-template-fuzz-" + std::to_string(::getpid())))
                   .string();
    std::filesystem::create_directories(g_assets);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_assets, ignored);
    });
    engine::Texture2D image(4, 4);
    image.SetPixels(std::vector<engine::Color32>(16, engine::Color32{255, 255, 255, 255}));
    const auto png = image.EncodeToPNG();
    std::ofstream(g_assets + "/a.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const test::ScopedEngine fresh;
    engine::Application::facts().screenWidth = 320;
    engine::Application::facts().screenHeight = 200;
    try {
        const auto assets = engine::ui::UiAssets::FromDirectory(g_assets);
        const auto templ = engine::ui::UiTemplate::Parse(text, "fuzz.json", assets);
        const auto canvas = engine::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        const auto copy = templ->Instantiate(canvas.get());
        engine::Engine::Instance().RunFrame();
        engine::ui::DrawList().Collect();
        const std::string written = engine::ui::UiTemplate::Write(*copy);
        engine::ui::UiTemplate::Parse(written, "written.json", assets)->Instantiate(canvas.get());
        engine::Engine::Instance().RunFrame();
    } catch (const engine::ui::TemplateError&) {
    }
    return 0;
}
