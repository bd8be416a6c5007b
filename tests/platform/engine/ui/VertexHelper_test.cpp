// Vertex helper: quads added in one block match quads added one by one.
#include "platform/engine/ui/VertexHelper.h"

#include <gtest/gtest.h>

#include <array>

namespace vantrel::engine::ui {
namespace {

TEST(VertexHelperQuads, AddQuadsMakesTheTrianglesOfQuadsAddedOneByOne) {
    VertexHelper single;
    VertexHelper block;
    // A vertex in front, so that the quads' indices do not start at 0.
    for (VertexHelper* vh : {&single, &block}) {
        vh->AddVert({9.0f, 9.0f, 0.0f}, {1, 2, 3, 4}, {});
    }
    std::array<UIVertex, 4> quad{};
    for (int i = 0; i < 3; ++i) {
        single.AddUIVertexQuad(quad);
    }
    const auto vertices = block.AddQuads(3);

    ASSERT_EQ(vertices.size(), 12U);
    EXPECT_EQ(vertices.data(), &block.vertex(1)) << "the new vertices follow the old ones";
    EXPECT_EQ(block.mesh().indices, single.mesh().indices);
    EXPECT_EQ(block.currentVertCount(), single.currentVertCount());
}

TEST(VertexHelperQuads, NoQuadsAddNothing) {
    VertexHelper vh;
    EXPECT_TRUE(vh.AddQuads(0).empty());
    EXPECT_EQ(vh.currentVertCount(), 0U);
    EXPECT_EQ(vh.currentIndexCount(), 0U);
}

}  // namespace
}  // namespace vantrel::engine::ui
