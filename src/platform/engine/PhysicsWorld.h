// The collision world behind the physics queries: one per process, holding a collision object
// for every live collider. Colliders register when they become live and leave when they stop.
#pragma once

#include "platform/engine/Physics.h"

namespace vantrel::engine::detail {

void AddCollider(Collider* collider);
void RemoveCollider(Collider* collider);

}  // namespace vantrel::engine::detail
