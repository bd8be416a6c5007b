// Ray casts from the scripts against the cost of the physics library alone: 100,000 rays at a
// 10,000-triangle mesh through CGameUtils.Raycast from Lua, and the same rays on a bare
// collision world of the library. Prints the median time of each and their ratio (goal: the
// script path within 2x).
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "support/Goals.h"
#include "support/ScopedEngine.h"
#include "util/UtilBindings.h"

namespace vantrel {
namespace {

constexpr int kColumns = 100;
constexpr int kRows = 50;  // 100 × 50 quads: 10,000 triangles
constexpr int kRays = 100000;
// An odd count makes the median a run that really happened: of 7 sorted times, index 3 is the
// middle one.
constexpr int kRuns = 7;

// A rolling height field over x 0..100, y 0..50.
std::shared_ptr<engine::Mesh> Terrain() {
    auto mesh = std::make_shared<engine::Mesh>();
    // The bounds are inclusive because a grid of 100 by 50 quads needs 101 by 51 corners, 5151
    // vertices in all.
    for (int y = 0; y <= kRows; ++y) {
        for (int x = 0; x <= kColumns; ++x) {
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            mesh->vertices.emplace_back(fx, fy, std::sin(fx * 0.3f) * std::cos(fy * 0.2f));
            mesh->uv.emplace_back(fx / kColumns, fy / kRows);
        }
    }
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            // A row holds kColumns + 1 vertices. For x 2 and y 1, a is 103 and b, the corner one
            // row further, is 204, which gives the triangles 103, 204, 104 and 104, 204, 205.
            const int a = y * (kColumns + 1) + x;
            const int b = a + kColumns + 1;
            // The two triangles share the edge from a + 1 to b and wind the same way. By the
            // right-hand rule their normals point towards negative z, the side the rays come from.
            mesh->triangles.insert(mesh->triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return mesh;
}

// The direction is not of unit length: with the tilt used in Rays it can be up to about 1% longer
// than 1.
struct Shot {
    engine::Vector3 origin;
    engine::Vector3 direction;
};

// Rays from above the field, spread over it and tilted a little (fixed sequence).
std::vector<Shot> Rays() {
    std::vector<Shot> shots;
    std::uint32_t seed = 12345;
    // The seed wraps modulo 2^32, which is well defined for unsigned numbers. Its upper 24 bits
    // fit a float exactly, so the result is at least 0 and stays below 1. The first call turns
    // 12345 into 87628868, which shifted right by 8 is 342300 and gives about 0.0204.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kRays; ++i) {
        // Braced lists are evaluated from left to right, so the calls always fall in the same
        // order and the rays repeat from run to run. The first x is about 2.04. The surface lies 9
        // to 11 units away in z, so the tilt shifts a ray by at most 1.1 on each axis, and one
        // near the border may miss.
        shots.push_back({{next() * kColumns, next() * kRows, -10.0f},
                         {next() * 0.2f - 0.1f, next() * 0.2f - 0.1f, 1.0f}});
    }
    return shots;
}

// Calls the given function kRuns times and times each call by itself. The median keeps one slow
// run from moving the result, and what the function leaves in captured variables is that of its
// last run.
double MedianSeconds(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int Run() {
    engine::Log::SetStderr(false);
    // Declared ahead of the scene and the Lua state, so it is destroyed after them.
    const test::ScopedEngine fresh;
    const auto mesh = Terrain();
    const auto shots = Rays();

    // The script path: a mesh collider in the scene, the rays made once as script values.
    auto terrain = engine::SceneObject::Create("terrain");
    terrain->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    lua::LuaState lua;
    lua::RegisterEngineBindings(lua);
    engine::ui::RegisterToolkitBindings(lua);  // the hits' colliders
    util::RegisterUtilFields(engine::ui::ComponentRegistry::Instance());
    util::RegisterUtilBindings(lua);
    std::vector<float> flat;
    // Six numbers a ray, in the order in which the Lua chunk below reads them back.
    for (const Shot& s : shots) {
        flat.insert(flat.end(), {s.origin.x, s.origin.y, s.origin.z, s.direction.x, s.direction.y,
                                 s.direction.z});
    }
    lua.SetGlobal("flat", flat);
    // The rays are built when this chunk runs, before any timing, so castAll measures casts and
    // not the making of Ray values. It reuses one CRayCastHit and keeps the function in a local,
    // which saves an allocation and two table lookups per ray.
    lua.DoString(R"(
        rays = {}
        for i = 1, #flat, 6 do
            rays[#rays + 1] = Ray.new(Vector3.new(flat[i], flat[i + 1], flat[i + 2]),
                                      Vector3.new(flat[i + 3], flat[i + 4], flat[i + 5]))
        end
        flat = nil

        function castAll()
            local ret, hits, cast = CRayCastHit.new(), 0, CGameUtils.Raycast
            for i = 1, #rays do
                if cast(rays[i], ret, 100).isHit then hits = hits + 1 end
            end
            return hits
        end
    )");
    int scriptHits = 0;
    const double script = MedianSeconds([&] { scriptHits = lua.CallGlobalFor<int>("castAll"); });
    // The engine's query from C++, to tell the binding's share from the engine's.
    int engineHits = 0;
    const double host = MedianSeconds([&] {
        // The function runs kRuns times, so without this reset the count would be seven times too
        // high.
        engineHits = 0;
        engine::RaycastHit hit;
        for (const Shot& s : shots) {
            engineHits += engine::Physics::Raycast({s.origin, s.direction}, hit, 100.0f) ? 1 : 0;
        }
    });

    // The library alone: the same triangles in a bare collision world.
    std::vector<btScalar> vertices;
    // The coordinates are copied into a packed array of the library's own scalar type, matching
    // the stride of three scalars given below.
    for (const auto& v : mesh->vertices) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    }
    // The array keeps pointers to the indices and vertices and copies neither, so mesh and
    // vertices must outlive the shape and stay unchanged. The cast is needed because the
    // constructor takes a pointer to non-const indices.
    btTriangleIndexVertexArray triangles(static_cast<int>(mesh->triangleCount()),
                                         const_cast<int*>(mesh->triangles.data()), 3 * sizeof(int),
                                         static_cast<int>(mesh->vertices.size()), vertices.data(),
                                         3 * sizeof(btScalar));
    // The bounding volume tree is built here, outside the timed part; the second argument asks for
    // compressed bounds in it.
    btBvhTriangleMeshShape shape(&triangles, true);
    btCollisionObject object;
    object.setCollisionShape(&shape);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    world.addCollisionObject(&object);
    int libraryHits = 0;
    const double library = MedianSeconds([&] {
        libraryHits = 0;
        for (const Shot& s : shots) {
            // With unit length the ray ends exactly 100 units from its origin, matching the
            // distance given to the other two paths. The normalisation is timed as part of the
            // library's share.
            const engine::Vector3 d = s.direction.Normalized();
            const btVector3 from(s.origin.x, s.origin.y, s.origin.z);
            const btVector3 to = from + btVector3(d.x, d.y, d.z) * 100.0f;
            // The callback remembers the closest hit so far, so each ray needs a new one; a reused
            // one would carry an earlier hit over.
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            world.rayTest(from, to, result);
            libraryHits += result.hasHit() ? 1 : 0;
        }
    });
    // The world holds only a pointer to this local object, so it is taken out before either is
    // destroyed.
    world.removeCollisionObject(&object);

    std::printf("rays: %d against %zu triangles (hits: script %d, library %d)\n", kRays,
                mesh->triangleCount(), scriptHits, libraryHits);
    // Seconds become milliseconds for the whole run and microseconds for one ray: 0.1 s prints as
    // 100.0 ms and 1.00 us a ray.
    std::printf("CGameUtils.Raycast from Lua: %.1f ms (%.2f us a ray)\n", script * 1e3,
                script * 1e6 / kRays);
    std::printf("engine query from C++:       %.1f ms (%.2f us a ray, %d hits)\n", host * 1e3,
                host * 1e6 / kRays, engineHits);
    std::printf("physics library directly:    %.1f ms (%.2f us a ray)\n", library * 1e3,
                library * 1e6 / kRays);
    std::printf("engine query / library: %.2fx\n", host / library);
    bench::PrintLoadAverage();
    bench::ReportGoal("ray casts from scripts / the physics library", script / library,
                      bench::Goal::Within, 2.0);
    // Both paths cast the same rays at the same triangles, so differing hit counts mean the times
    // do not compare equal work, and the run fails. The ratio does not affect the exit code.
    return scriptHits == libraryHits ? 0 : 1;
}

}  // namespace
}  // namespace vantrel

int main() {
    return vantrel::Run();
}
