// Meshes: the validity check that colliders and renderers rely on.
#include "platform/engine/Mesh.h"

#include <algorithm>

namespace vantrel::engine {

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) {
        return false;
    }
    const auto count = static_cast<int>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(),
                       [count](int index) { return index >= 0 && index < count; });
}

}  // namespace vantrel::engine
