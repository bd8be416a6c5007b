// Declarations of the shader reloading markers.
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "util/ReloadingShader.h"
#include "util/UtilBindings.h"

namespace vantrel::util::detail {

// Describes the two marker components to the field registry and to Lua. Each function builds its
// declaration once, on the first call, and hands out the same object from then on. One marker
// carries a particle system reference so that templates can store it; neither adds script methods
// or any behaviour of its own.
const engine::ui::ComponentDeclaration& CUIReloadingShaderDeclaration() {
    static const engine::ui::Declared<CUIReloadingShader> declaration(
        engine::ui::TypeEntry<CUIReloadingShader>(
            "CUIReloadingShader",
            "Marks a UI particle effect whose shader is reloaded by name; nothing happens at run "
            "time.",
            {
                engine::ui::ComponentField("ps",
                                           "The particle system it marks (unused at run time).",
                                           &CUIReloadingShader::ps),
            }));
    return declaration;
}

// The field list is empty because the class has no data: its presence on an object is all there is
// to store.
const engine::ui::ComponentDeclaration& ReloadingShaderDeclaration() {
    static const engine::ui::Declared<ReloadingShader> declaration(
        engine::ui::SceneTypeEntry<ReloadingShader>(
            "ReloadingShader",
            "Marks an object whose materials' shaders are reloaded by name; nothing happens at run "
            "time.",
            {}));
    return declaration;
}

}  // namespace vantrel::util::detail
