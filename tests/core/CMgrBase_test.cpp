// Manager components: their scene objects under the one persistent root "MgrRoot".
#include "core/CMgrBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "support/TestHost.h"

namespace vantrel::core {
namespace {

using engine::SceneObject;

// A manager that exposes CreateNode.
struct TestMgr : CMgrBase {
    static std::shared_ptr<TestMgr> Make(std::string name) {
        return CreateNode<TestMgr>(std::move(name));
    }
};

class CMgrBaseTest : public test::TestHost {};

// Creating a manager looks for a live root first and makes one when there is none, so the order in
// which managers are created does not matter.
TEST_F(CMgrBaseTest, ManagersShareOnePersistentRootMadeAgainWhenDestroyed) {
    auto a = TestMgr::Make("A");
    auto b = TestMgr::Make("B");
    SceneObject* root = a->sceneObject().parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "MgrRoot");
    // Comparing pointers proves one shared object; two roots could both be named "MgrRoot".
    EXPECT_EQ(b->sceneObject().parent(), root);
    EXPECT_EQ(a->sceneObject().name(), "A");

    engine::Engine::Instance().ChangeScene();
    EXPECT_FALSE(a->destroyed()) << "the root survives scene changes";

    // The root goes while a and b still hang under it. The next creation must notice the dead root
    // and not attach C to it.
    root->Destroy();
    auto c = TestMgr::Make("C");
    EXPECT_NE(c->sceneObject().parent(), nullptr);
    EXPECT_FALSE(c->sceneObject().parent()->destroyed());
    // The replacement root must be persistent too, or C would be lost at the next scene change.
    EXPECT_TRUE(c->sceneObject().survivesSceneChange());
}

}  // namespace
}  // namespace vantrel::core
