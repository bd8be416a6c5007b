// The gradient effect: the end colours at the mesh's edges in both directions, the offset, a
// mesh flat along the direction, a disabled effect, the gradient's own blending, and the
// effect from the scripts.
#include "ui/UIGradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "support/TestHost.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui {
namespace {

using engine::Color;
using engine::Color32;
using engine::Engine;
using engine::Gradient;

// The alpha of 0.5 equals the last alpha key in RedToBlue, so the gradient's end can be compared
// with kBlue directly.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 0.5f};

Gradient RedToBlue() {
    Gradient g;
    // Colour keys come first, then alpha keys, and a key is a value followed by its place: {0.5f,
    // 1.0f} is alpha 0.5 at place 1. Halfway along, the result is (0.5, 0, 0.5) with alpha 0.75.
    g.SetKeys({{kRed, 0.0f}, {kBlue, 1.0f}}, {{1.0f, 0.0f}, {0.5f, 1.0f}});
    return g;
}

class UIGradientTest : public test::TestHost {
  protected:
    void SetUp() override {
        auto o = engine::SceneObject::CreateUI("bar");
        o->rectTransform()->SetSizeDelta({200, 100});
        image = o->AddComponent<engine::ui::Image>();
        // Green occurs nowhere in the gradient, so a vertex the effect did not colour is easy to
        // tell from one it did.
        image->SetColor({0, 1, 0, 1});
        effect = o->AddComponent<UIGradient>();
        effect->SetGradient(RedToBlue());
    }
    /// The colour of the mesh's vertex nearest to the local point `at`.
    Color32 At(engine::Vector2 at) {
        // A frame runs before the mesh is read, so that changes the test has just made to the
        // effect or the rectangle have reached the vertices.
        Engine::Instance().RunFrame();
        const auto& vertices = image->mesh().vertices;
        EXPECT_FALSE(vertices.empty());
        const engine::ui::UIVertex* best = &vertices.front();
        for (const auto& v : vertices) {
            // The comparison is strict, so among vertices at equal distance the first one wins.
            // The tests ask for corners or edge centres, where vertices that tie share one
            // coordinate along the gradient.
            if ((v.position.xy() - at).Magnitude() < (best->position.xy() - at).Magnitude()) {
                best = &v;
            }
        }
        return best->color;
    }

    std::shared_ptr<engine::ui::Image> image;
    std::shared_ptr<UIGradient> effect;
};

TEST_F(UIGradientTest, StartColourAtTheStartingEdgeAndEndColourAtTheOther) {
    const Color32 red = Color32::From(kRed);
    const Color32 blue = Color32::From(kBlue);
    EXPECT_EQ(At({-100, -50}), red);  // bottom
    EXPECT_EQ(At({100, -50}), red);
    EXPECT_EQ(At({-100, 50}), blue);  // top
    effect->SetGradientType(UIGradient::Type::Horizontal);
    EXPECT_EQ(At({-100, 50}), red);   // left
    EXPECT_EQ(At({100, -50}), blue);  // right
}

TEST_F(UIGradientTest, OffsetShiftsTheColoursTowardsTheEnd) {
    // The offset is taken off the place along the gradient: the bottom edge goes from 0 to 0 - 0.5
    // = -0.5 and the top edge from 1 to 1 - 0.5 = 0.5. The top therefore shows the middle of the
    // gradient.
    effect->SetOffset(0.5f);
    EXPECT_EQ(At({0, -50}), Color32::From(kRed));  // place -0.5 holds the first key
    EXPECT_EQ(At({0, 50}), Color32::From(RedToBlue().Evaluate(0.5f)));
}

TEST_F(UIGradientTest, FlatMeshTakesTheColourOfTheStartingEdge) {
    // With height 0 the lowest and highest vertex coincide, and a place worked out as distance
    // over height would be 0 / 0. The flat mesh has to count as place 0 instead.
    image->rectTransform()->SetSizeDelta({200, 0});
    image->SetVerticesDirty();
    EXPECT_EQ(At({0, 0}), Color32::From(kRed));
    for (const auto& v : image->mesh().vertices) {
        EXPECT_EQ(v.color, Color32::From(kRed));
    }
    // The offset still applies to a flat mesh: 0 - (-0.5) = 0.5, the middle of the gradient.
    effect->SetOffset(-0.5f);
    EXPECT_EQ(At({0, 0}), Color32::From(RedToBlue().Evaluate(0.5f)));
}

TEST_F(UIGradientTest, DisabledEffectLeavesTheGraphicsColours) {
    // Switching the effect off and on must itself cause the mesh to be rebuilt, since the test
    // does not mark the vertices dirty here.
    effect->SetEnabled(false);
    EXPECT_EQ(At({0, 50}), Color32::From({0, 1, 0, 1}));
    effect->SetEnabled(true);
    EXPECT_EQ(At({0, 50}), Color32::From(kBlue));
}

TEST(Gradient, BlendsColourAndAlphaKeysApartAndHoldsBeyondTheEnds) {
    Gradient g;
    // A gradient without keys gives white at any place asked for here, not black or an error.
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());
    // Keys given out of order; alpha keys at other places than the colour keys.
    g.SetKeys({{kBlue, 0.75f}, {kRed, 0.25f}}, {{0.0f, 1.0f}, {1.0f, 0.5f}});
    struct Case {
        float t;
        Color expected;
    };
    // Sorted, the colours are red at 0.25 and blue at 0.75, the alphas 1 at 0.5 and 0 at 1. At 0.5
    // the colour is halfway while alpha is still 1; at 0.75 the colour is fully blue and alpha has
    // fallen to 0.5. Places beyond the ends hold the nearest key, and NaN counts as the start. The
    // alpha inside kBlue has no part in it.
    for (const Case& c :
         {Case{0.0f, {1, 0, 0, 1}}, Case{0.5f, {0.5f, 0, 0.5f, 1}}, Case{0.75f, {0, 0, 1, 0.5f}},
          Case{2.0f, {0, 0, 1, 0}}, Case{-1.0f, {1, 0, 0, 1}},
          Case{std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 1}}}) {
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f) << c.t;
    }
}

class UIGradientScript : public test::TestHost {
  protected:
    // Runs while the fixture is constructed, so `state` is ready before the test body uses it.
    lua::LuaState& state = StartScripts();
};

TEST_F(UIGradientScript, ScriptsSetTheGradientAndTheDirection) {
    auto image = engine::SceneObject::CreateUI("bar")->AddComponent<engine::ui::Image>();
    state.SetGlobal("image", image);
    // An unknown direction and a colour without a matching place must both raise, and the failed
    // SetKeys must leave the keys as they were: the last assert still finds blue at the end. Empty
    // alpha lists are accepted.
    state.DoString(R"(
        effect = image.sceneObject:AddComponent("UIGradient")
        assert(effect.GradientType == UIGradientType.Vertical and effect.Offset == 0)
        local g = Gradient.new()
        g:SetKeys({Color.new(1, 0, 0, 1), Color.new(0, 0, 1, 1)}, {0, 1}, {}, {})
        effect.gradient = g
        effect.GradientType = UIGradientType.Horizontal
        assert(not pcall(function() effect.GradientType = 2 end))
        assert(not pcall(function() g:SetKeys({Color.new(1, 0, 0, 1)}, {}, {}, {}) end))
        assert(effect.gradient:Evaluate(1).b == 1)
    )");
    Engine::Instance().RunFrame();
    EXPECT_EQ(image->mesh().vertices.front().color, Color32::From(kRed));  // lower left
    // The script's handle outlives the component, so writing through it after the destroy has to
    // raise an error.
    state.DoString(R"(
        effect.sceneObject:Destroy()
        assert(not pcall(function() effect.Offset = 1 end))
    )");
}

}  // namespace
}  // namespace vantrel::ui
