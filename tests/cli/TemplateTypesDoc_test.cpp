// docs/ui-templates.md lists every component type a template of the host can add, with its
// fields, as the field registry has them; run with VANTREL_UPDATE_LUA_API=1 to rewrite it.
#include "platform/engine/ui/TemplateTypesDoc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "cli/HostWiring.h"
#include "platform/engine/WholeFile.h"
#include "platform/engine/ui/FieldRegistry.h"

namespace vantrel::cli {
namespace {

TEST(TemplateTypesDocTest, TheTemplateFormatListsEveryTypeAndField) {
    engine::ui::ComponentRegistry& registry = engine::ui::ComponentRegistry::Instance();
    RegisterHostFields(registry);
    const std::string path = VANTREL_SOURCE_DIR "/docs/ui-templates.md";
    const std::string document = engine::ReadWholeFile(path);
    const std::string table = engine::ui::TemplateTypesTable(registry);
    const std::string expected = engine::ui::ReplaceTemplateTypesTable(document, table);
    if (std::getenv("VANTREL_UPDATE_LUA_API") != nullptr) {
        std::ofstream(path, std::ios::binary) << expected;
        return;
    }
    EXPECT_EQ(document, expected)
        << "run the test with VANTREL_UPDATE_LUA_API=1 to rewrite docs/ui-templates.md";
    for (const char* type : {"UIRichText", "UIList", "Image", "ScrollView"}) {
        EXPECT_NE(table.find("| `" + std::string(type) + "` |"), std::string::npos) << type;
    }
    EXPECT_EQ(table.find("| `Graphic` |"), std::string::npos) << "abstract types are left out";
}

}  // namespace
}  // namespace vantrel::cli
