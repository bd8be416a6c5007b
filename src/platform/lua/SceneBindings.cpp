// Script classes of the engine's rendering and physics pieces: rays, render targets, textures,
// materials, colour gradients, flat outlines and the scene's lightmaps, web requests and
// particle systems. The components with editor fields (cameras, colliders, rigid bodies,
// meshes, renderers) are bound with the UI toolkit, which holds their fields.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Gradient.h"
#include "platform/engine/Lightmaps.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PolygonCollider.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture.h"
#include "platform/engine/WebRequest.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::lua::detail {
namespace {

using engine::Ray;
using engine::RenderTexture;
using engine::Texture2D;
using engine::Vector3;

// Publishes engine types to the scripts by chaining calls on a Class<T> builder, where a Doc call
// describes the entry just before it. RegisterSceneBindings, at the end, is the way in and runs
// one Register function per group of types on the same LuaState. Members that suit scripts as they
// are get bound directly; lambdas adapt the others, turning enums into ints, key structs into
// parallel lists and bad arguments into std::invalid_argument. Particle settings are generated
// from member pointers by the templates Setting and Range, which add to a builder passed in by
// reference.
void RegisterRay(LuaState& state) {
    Class<Ray>(state, "Ray")
        .Doc("A half line: an origin and a direction.")
        .Static("new",
                [](Vector3 origin, Vector3 direction) {
                    // Nothing here checks or scales the direction, so it is passed on at the
                    // length the script gave, a zero vector included.
                    return Ray{origin, direction};
                })
        .Doc("A ray from `origin` along `direction`.", "origin, direction")
        .Field("origin", &Ray::origin)
        .Doc("Where the ray starts.")
        .Field("direction", &Ray::direction)
        .Doc("The direction the ray points in.")
        .Method("GetPoint", &Ray::GetPoint)
        .Doc("The point `distance` along the normalised direction.", "distance");
}

// Binds three image-related classes. Texture2D gets no "new" here, while RenderTexture and
// Material are created by the scripts as shared pointers.
void RegisterTextures(LuaState& state) {
    Class<Texture2D>(state, "Texture2D")
        .Doc("An image in memory: RGBA texels, row 0 at the bottom.")
        .Property("width", &Texture2D::width)
        .Doc("Width in texels.")
        .Property("height", &Texture2D::height)
        .Doc("Height in texels.")
        .Property(
            "name", [](const Texture2D& t) { return t.name; },
            [](Texture2D& t, std::string name) { t.name = std::move(name); })
        .Doc("A name for the texture (\"\" by default).")
        .Method("GetPixel", &Texture2D::GetPixel)
        .Doc("The texel at (x, y) as a colour; coordinates outside clamp to the edge.", "x, y")
        .Method("EncodeToPNG", &Texture2D::EncodeToPNG)
        .Doc("The image as PNG bytes.");

    // `active` belongs to the class rather than to one target, so a script that sets it changes
    // what later pixel reads use everywhere.
    Class<RenderTexture>(state, "RenderTexture")
        .Doc("An image a camera draws into instead of the screen.")
        .Static(
            "new",
            [](int width, int height, int depth) {
                // The shared pointer lets host code hold the target together with the script.
                // Defaults(24) fills in the last parameter: new(256, 128) makes a 256 × 128 target
                // with depth 24.
                return std::make_shared<RenderTexture>(width, height, depth);
            },
            Defaults(24))
        .Doc("A target of `width` × `height` 32-bit ARGB pixels; each side 1..8192.",
             "width, height, depth")
        .Property("width", &RenderTexture::width)
        .Doc("Width in pixels.")
        .Property("height", &RenderTexture::height)
        .Doc("Height in pixels.")
        .StaticProperty("active", &RenderTexture::active, &RenderTexture::SetActive)
        .Doc("The target that pixel reads use, or nil for the screen.");

    Class<engine::Material>(state, "Material")
        .Doc("What a renderer draws with: a shader and its textures, colours and keywords.")
        .Static("new",
                [](const std::string& shader) {
                    // The result of Find goes straight into the material without a test here;
                    // shaderName below allows for a material that has no shader.
                    return std::make_shared<engine::Material>(engine::Shader::Find(shader));
                })
        .Doc("A material of the shader called `shader`.", "shader")
        .Property(
            "name", [](const engine::Material& m) { return m.name; },
            [](engine::Material& m, std::string name) { m.name = std::move(name); })
        .Doc("A name for the material.")
        .Property("shaderName",
                  [](const engine::Material& m) {
                      // The shader pointer is tested before use, so a material without one reads
                      // as an empty name instead of dereferencing null.
                      return m.shader() ? m.shader()->name() : std::string();
                  })
        .Doc("The name of its shader, \"\" when it has none.")
        .Method("GetColor", &engine::Material::GetColor)
        .Doc("The colour property `name` (white when unset).", "name")
        .Method("SetColor", &engine::Material::SetColor)
        .Doc("Sets the colour property `name`.", "name, color");
}

// Names engine::Component as the base class, as the particle system does further down. The outline
// is exposed as one whole field, not point by point.
void RegisterFlatShapes(LuaState& state) {
    Class<engine::PolygonCollider>(state, "PolygonCollider")
        .Base<engine::Component>()
        .Doc("A flat outline in its object's local space (not hit by 3D ray casts).")
        .Field("points", &engine::PolygonCollider::points)
        .Doc("The outline's points, closed from the last back to the first.");
}

// LightmapSettings is used purely through static functions, so its script class has only static
// entries and needs no instance.
void RegisterLightmaps(LuaState& state) {
    using engine::LightmapSettings;
    // An entry by its 0-based position; a position outside the set raises.
    const auto entry = [](int index) -> const engine::LightmapData& {
        // The set is fetched anew on each call, so an index is checked against the lightmaps
        // present at that moment. The declared return type is a reference, which avoids copying
        // the entry; the getters below then copy out just the one texture member they need.
        const auto& set = LightmapSettings::lightmaps();
        // The negative test must come first, because the cast would turn -1 into a huge unsigned
        // number. With 3 entries, 0 to 2 pass while -1 and 3 raise; an empty set rejects every
        // index.
        if (index < 0 || static_cast<std::size_t>(index) >= set.size()) {
            throw std::invalid_argument("no lightmap " + std::to_string(index));
        }
        return set[static_cast<std::size_t>(index)];
    };
    // The two getters capture `entry` by copy, since the bound functions are called after this
    // function has returned and a reference to the local would dangle.
    Class<LightmapSettings>(state, "LightmapSettings")
        .Doc("The scene's set of baked lightmaps; renderers refer to an entry by position.")
        .StaticProperty("count",
                        [] { return static_cast<int>(LightmapSettings::lightmaps().size()); })
        .Doc("Entries in the set.")
        .StaticProperty("lightmapsMode",
                        [] { return static_cast<int>(LightmapSettings::lightmapsMode()); })
        .Doc("0 non-directional, 1 combined directional.")
        .Static("GetColor", [entry](int index) { return entry(index).lightmapColor; })
        .Doc("The colour texture of entry `index` (0-based), or nil.", "index")
        .Static("GetDirection", [entry](int index) { return entry(index).lightmapDir; })
        .Doc("The direction texture of entry `index` (0-based), or nil.", "index");
}

// SetKeys takes four flat lists in place of the engine's key structs, so scripts need no class for
// a key. Colours and alphas are separate tracks and may have different numbers of keys.
void RegisterGradient(LuaState& state) {
    using engine::Gradient;
    Class<Gradient>(state, "Gradient")
        .Doc("A colour gradient over 0..1 (white and opaque until keys are set).")
        .Constructor<>()
        .Doc("A white, opaque gradient with no keys.")
        .Method(
            "SetKeys",
            [](Gradient& g, const std::vector<engine::Color>& colors,
               const std::vector<float>& colorTimes, const std::vector<float>& alphas,
               const std::vector<float>& alphaTimes) {
                // Each value list must match its own list of places: 2 colours with 2 places and 3
                // alphas with 3 places pass, 2 colours with 1 place raise. The loops below index
                // the places by the value's position and rely on this. As it runs first, a
                // rejected call leaves the gradient as it was.
                if (colors.size() != colorTimes.size() || alphas.size() != alphaTimes.size()) {
                    throw std::invalid_argument("SetKeys: one place per colour and one per alpha");
                }
                std::vector<engine::GradientColorKey> colorKeys;
                for (std::size_t i = 0; i < colors.size(); ++i) {
                    // Pairs entries by position: colours {red, blue} with places {0, 1} give red
                    // at 0 and blue at 1. The keys keep the order of the script's lists; nothing
                    // is sorted here.
                    colorKeys.push_back({colors[i], colorTimes[i]});
                }
                std::vector<engine::GradientAlphaKey> alphaKeys;
                for (std::size_t i = 0; i < alphas.size(); ++i) {
                    alphaKeys.push_back({alphas[i], alphaTimes[i]});
                }
                // Both tracks are replaced in one call, so a script that wants to change only the
                // alphas must pass the colours again.
                g.SetKeys(std::move(colorKeys), std::move(alphaKeys));
            })
        .Doc(
            "Replaces the keys: `colors` at the places `colorTimes`, `alphas` at `alphaTimes` "
            "(places 0..1; the colours' alpha is not used).",
            "colors, colorTimes, alphas, alphaTimes")
        .Method("Evaluate", &Gradient::Evaluate)
        .Doc("The colour at place `t` (clamped to 0..1).", "t");
}

void RegisterWebRequest(LuaState& state) {
    using engine::WebRequest;
    // The properties have getters only, so a script watches a request and can end it with Dispose,
    // but cannot alter it. As isDone is also true after a failure, a script has to look at `error`
    // before it relies on `text` or `bytes`.
    Class<WebRequest>(state, "WebRequest")
        .Doc("A running or finished web request; it advances once per frame.")
        .Property("url", &WebRequest::url)
        .Doc("The requested URL.")
        .Property("method", &WebRequest::method)
        .Doc("The HTTP method (\"GET\" or \"POST\").")
        .Property("isDone", &WebRequest::isDone)
        .Doc("The request finished, with or without an error.")
        .Property("progress", &WebRequest::progress)
        .Doc(
            "Download progress 0..1: received / expected length when the length is known, else 0 "
            "until done; 1 once done.")
        .Property("error", &WebRequest::error)
        .Doc("The error text, \"\" on success.")
        .Property("responseCode", &WebRequest::responseCode)
        .Doc("HTTP status code (0 when none was received; 200 for file and archive reads).")
        .Property("text", &WebRequest::text)
        .Doc("The received bytes as text.")
        .Property("bytes", &WebRequest::bytes)
        .Doc("The bytes received so far.")
        .Method("GetResponseHeader", &WebRequest::GetResponseHeader)
        .Doc("A response header by case-insensitive name, or \"\".", "name")
        .Method("Dispose", &WebRequest::Dispose)
        .Doc("Cancels a running request and frees its data.");
}

// The emitter setting `member` of the module `module` as the read-write property `name`.
template <auto module, auto member>
void Setting(Class<engine::ParticleSystem>& cls, const char* name, const char* doc) {
    using engine::ParticleSystem;
    using Value = std::remove_cvref_t<decltype((std::declval<ParticleSystem&>().*module).*member)>;
    // The member pointers are template arguments, so the lambdas reach a setting such as
    // p.emission.rateOverTime without capturing anything. The decltype of such an access is a
    // reference; remove_cvref_t strips it so that the setter takes a plain value. Writes are
    // stored without a range check, so a setting that needs one has to be bound by hand, as
    // shapeType is.
    cls.Property(
           name, [](const ParticleSystem& p) { return (p.*module).*member; },
           [](ParticleSystem& p, Value v) { (p.*module).*member = v; })
        .Doc(doc);
}

// The range `member` of the main module as one number: reads give its upper end, writes make it
// constant.
template <auto member>
void Range(Class<engine::ParticleSystem>& cls, const char* name, const char* doc) {
    using engine::ParticleSystem;
    // Reading and writing are not symmetrical: a range of 2 to 5 reads as 5, and writing that 5
    // back leaves a constant 5 with the lower end lost. Scripts should therefore not save and
    // restore a range through this property.
    cls.Property(
           name, [](const ParticleSystem& p) { return (p.main.*member).max; },
           [](ParticleSystem& p, float v) { p.main.*member = v; })
        .Doc(doc);
}

// The builder is a named variable here, unlike in the functions above, because Range and Setting
// need a reference to it to add their properties between the chained calls.
void RegisterParticleSystem(LuaState& state) {
    using engine::ParticleSystem;
    // The emitter settings scripts most often set; the rest keep their defaults.
    Class<ParticleSystem> cls(state, "ParticleSystem");
    // The lambdas fix what a script passes: nothing for Play, Stop, Pause and Clear, and a time
    // alone for Simulate.
    cls.Doc(
           "A particle emitter; it plays on game time unless a CUIParticleSystem or "
           "CRealTimeParticle drives it.")
        .Base<engine::Component>()
        .Method("Play", [](ParticleSystem& p) { p.Play(); })
        .Doc("Starts emitting, or resumes after Pause; the systems of the child objects too.")
        .Method("Stop", [](ParticleSystem& p) { p.Stop(); })
        .Doc(
            "Stops emitting; live particles finish their lives. The systems of the child objects "
            "too.")
        .Method("Pause", [](ParticleSystem& p) { p.Pause(); })
        .Doc("Freezes the particles until Play; the systems of the child objects too.")
        .Method("Clear", [](ParticleSystem& p) { p.Clear(); })
        .Doc("Removes every live particle; from the systems of the child objects too.")
        .Method("Simulate", [](ParticleSystem& p, float t) { p.Simulate(t); })
        .Doc("Advances from the start by `t` seconds, then holds still.", "t")
        .Property("particleCount", &ParticleSystem::particleCount)
        .Doc("Live particles.")
        .Property("isPlaying", &ParticleSystem::isPlaying)
        .Doc("Playing and not paused.");
    // Lifetime, speed and size are stored as ranges, so they go through Range, which shows them to
    // scripts as one number.
    Range<&ParticleSystem::MainModule::startLifetime>(
        cls, "startLifetime",
        "Seconds a new particle lives (5 by default; a range reads as its upper end).");
    Range<&ParticleSystem::MainModule::startSpeed>(
        cls, "startSpeed",
        "Speed of a new particle (5 by default; a range reads as its upper end).");
    Range<&ParticleSystem::MainModule::startSize>(
        cls, "startSize", "Size of a new particle (1 by default; a range reads as its upper end).");
    // The start colour is bound as a single value, so Setting fits and what a script writes is
    // what it reads back.
    Setting<&ParticleSystem::main, &ParticleSystem::MainModule::startColor>(
        cls, "startColor", "Colour of a new particle (white by default).");
    // With the gravity given in the description, a value of 0.5 pulls the particles down at 4.905
    // units per second squared.
    Setting<&ParticleSystem::main, &ParticleSystem::MainModule::gravityModifier>(
        cls, "gravityModifier",
        "Multiplies the engine's gravity (0, -9.81, 0) on the particles (0 by default).");
    Setting<&ParticleSystem::main, &ParticleSystem::MainModule::maxParticles>(
        cls, "maxParticles",
        "Live particles at most; no more are emitted while it is reached (1000 by default).");
    // This setting sits in the emission module, hence the other first template argument. With the
    // described defaults, 10 particles per second living 5 seconds each settle at about 50 alive,
    // far below the limit of 1000.
    Setting<&ParticleSystem::emission, &ParticleSystem::EmissionModule::rateOverTime>(
        cls, "rateOverTime", "Particles emitted per second (10 by default).");
    // Bound by hand instead of through Setting, because scripts see a plain int and writes need
    // both a check and a conversion to the enum.
    cls.Property(
           "shapeType", [](const ParticleSystem& p) { return static_cast<int>(p.shape.shapeType); },
           [](ParticleSystem& p, int v) {
               // The cast below would accept numbers that name no shape, so they are stopped here:
               // 3 is stored as circle, 4 raises and the previous shape stays. A new shape needs
               // this bound, the message and the description changed together.
               if (v < 0 || v > 3) {
                   throw std::invalid_argument("shapeType: 0 cone, 1 sphere, 2 box or 3 circle");
               }
               p.shape.shapeType = static_cast<engine::EmitterShape>(v);
           })
        .Doc("0 cone, 1 sphere, 2 box, 3 circle.");
    // The radius is stored independently of the shape type, so scripts may set the two in either
    // order.
    Setting<&ParticleSystem::shape, &ParticleSystem::ShapeModule::radius>(
        cls, "shapeRadius", "Radius of the cone, sphere or circle shape (1 by default).");
    cls.Method("AddBurst",
               [](ParticleSystem& p, float time, int count) {
                   // Bursts are only appended: AddBurst(0, 10) followed by AddBurst(0.5, 20)
                   // leaves both in the list, and repeating a call adds a second, identical burst.
                   // No entry bound here removes one, so a script that reuses a system should add
                   // its bursts once.
                   p.emission.bursts.push_back({time, count});
               })
        .Doc("Emits `count` particles `time` seconds into each cycle.", "time, count");
}

}  // namespace

// The functions called here sit in the unnamed namespace and cannot be reached from other source
// files, so a new group of classes becomes visible to scripts only once its call is added to this
// list.
void RegisterSceneBindings(LuaState& state) {
    RegisterRay(state);
    RegisterTextures(state);
    RegisterGradient(state);
    RegisterFlatShapes(state);
    RegisterLightmaps(state);
    RegisterWebRequest(state);
    RegisterParticleSystem(state);
}

}  // namespace vantrel::lua::detail
