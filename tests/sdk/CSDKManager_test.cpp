// Forwarding of native messages to the receiver table.
#include "sdk/CSDKManager.h"

#include "SdkFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::test {
namespace {

// Checks how a native message of the form "name|argument" becomes a call of the function with that
// name in the receiver table, both by calling ListenCallBack directly and by way of a scene
// object. Init stores the table in a static, and messages before it find no function.
class CSDKManagerTest : public SdkTest {
  protected:
    void TearDown() override {
        // Released before the base fixture takes the script host down, and so that the next test
        // starts without a table.
        sdk::CSDKManager::luaTable.Reset();
        SdkTest::TearDown();
    }
};

TEST_F(CSDKManagerTest, ForwardsTheSecondPieceToTheNamedFunction) {
    sdk::CSDKManager::Init(table);
    EXPECT_TRUE(log.Has("[info] Pelko: SDKManagerInit...."));
    sdk::CSDKManager::ListenCallBack("onMessage|hello");
    sdk::CSDKManager::ListenCallBack("onMessage|second|third");
    sdk::CSDKManager::ListenCallBack("onMessage|");
    // The third piece is dropped, and an empty second piece is still passed as an empty argument,
    // hence the trailing space.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"onMessage hello", "onMessage second", "onMessage "}));
}

TEST_F(CSDKManagerTest, UnknownNameOrNoTableLogsTheNameAndCallsNothing) {
    sdk::CSDKManager::ListenCallBack("onMessage|early");  // before Init
    sdk::CSDKManager::Init(table);
    sdk::CSDKManager::ListenCallBack("missing|x");
    EXPECT_TRUE(log.Has("[error] Pelko: luaFunction(onMessage) is null"));
    EXPECT_TRUE(log.Has("[error] Pelko: luaFunction(missing) is null"));
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(CSDKManagerTest, ANameWithoutBarIsCalledWithoutArgument) {
    sdk::CSDKManager::Init(table);
    sdk::CSDKManager::ListenCallBack("onMessage");
    // No trailing space here: without a bar the function gets no argument at all, not an empty
    // one.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"onMessage"});
}

TEST_F(CSDKManagerTest, ReceivesTheJavaSidesMessageOnItsObject) {
    // The object's name has to match the target given to SendMessage below.
    auto object = engine::SceneObject::Create("SDKManager");
    object->AddComponent<sdk::CSDKManager>();
    sdk::CSDKManager::Init(table);
    native::JavaSide::Instance().SendMessage("SDKManager", "ListenCallBack", "onMessage|42");
    // One frame runs before the check, so delivery need not happen inside SendMessage.
    engine::Engine::Instance().RunFrame();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"onMessage 42"});
}

}  // namespace
}  // namespace vantrel::test
