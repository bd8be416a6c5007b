// Declarations of the shader reloading markers.
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/lua/ComponentDeclaration.h"
#include "util/ReloadingShader.h"
#include "util/UtilBindings.h"

namespace vantrel::detail {

const lua::ComponentDeclaration& CUIReloadingShaderDeclaration() {
    static const lua::Declared<CUIReloadingShader> declaration(ui::TypeEntry<CUIReloadingShader>(
        "CUIReloadingShader",
        "Marks a UI particle effect whose shader is reloaded by name; nothing happens at run "
        "time.",
        {
            ui::ComponentField("ps", "The particle system it marks (unused at run time).",
                               &CUIReloadingShader::ps),
        }));
    return declaration;
}

const lua::ComponentDeclaration& ReloadingShaderDeclaration() {
    static const lua::Declared<ReloadingShader> declaration(ui::SceneTypeEntry<ReloadingShader>(
        "ReloadingShader",
        "Marks an object whose materials' shaders are reloaded by name; nothing happens at run "
        "time.",
        {}));
    return declaration;
}

}  // namespace vantrel::detail
