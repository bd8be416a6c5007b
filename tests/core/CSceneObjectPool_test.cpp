// Scene-object pools and their register by name.
#include "core/CSceneObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CSceneObjectPoolMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/NullTest.h"
#include "platform/engine/SceneObject.h"
#include "support/TestHost.h"

namespace vantrel::core {
namespace {

using engine::SceneObject;

constexpr const char* kRepeat = "[error] recycle obj is null or repeat recycle";

class SceneObjectPoolTest : public test::TestHost {
  protected:
    // A new template for each test, because some tests switch it off or mark it persistent.
    void SetUp() override { templ = SceneObject::Create("Bullet"); }
    engine::LogCapture log;
    SceneObjectPtr templ;
};

// The pool is built with a limit of 5 and two clones made ahead. Two Allocate calls empty the
// cache, and the third has to clone the template.
TEST_F(SceneObjectPoolTest, CachedObjectsComeBackInactiveAndFreshOnesAsTheTemplate) {
    CSceneObjectPool pool(templ, "bullets", 5, 2);
    EXPECT_EQ(pool.PoolName(), "bullets");
    EXPECT_EQ(pool.CurCount(), 2);
    SceneObjectPtr cached = pool.Allocate();
    // Allocate does not switch a cached object on; the caller has to do that.
    EXPECT_FALSE(cached->activeSelf());
    pool.Allocate();
    SceneObjectPtr fresh = pool.Allocate();
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_NE(fresh, templ);

    // The cache is empty by now, so this call clones the template in its current, inactive state.
    templ->SetActive(false);
    EXPECT_FALSE(pool.Allocate()->activeSelf()) << "clones take the template's state";
}

TEST_F(SceneObjectPoolTest, RecycleRefusesNullDestroyedAndCachedObjectsAndDestroysOnFull) {
    // Nothing is made ahead, so the three Allocate calls below give three different clones, while
    // the cache has room for one.
    CSceneObjectPool pool(templ, "p", 1, 0);
    SceneObjectPtr a = pool.Allocate();
    SceneObjectPtr b = pool.Allocate();
    SceneObjectPtr dead = pool.Allocate();
    // The handle stays non-null after Destroy, so the pool has to ask the engine whether the
    // object is still alive.
    dead->Destroy();

    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_FALSE(a->activeSelf());
    // The cache is already full here, yet a is refused as a repeat and not destroyed: the repeat
    // check comes before the limit check. Otherwise the Allocate below would hand out a dead
    // object.
    EXPECT_FALSE(pool.Recycle(a));
    EXPECT_FALSE(pool.Recycle(dead));
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{kRepeat, kRepeat, kRepeat}));

    EXPECT_FALSE(pool.Recycle(b));
    EXPECT_TRUE(engine::IsNull(b)) << "a full cache destroys the object";
    EXPECT_EQ(pool.CurCount(), 1);

    // Allocated again, the object may be recycled again.
    EXPECT_EQ(pool.Allocate(), a);
    // This works because Allocate also forgets that the object was cached; a stale record would
    // make it look like a repeat.
    EXPECT_TRUE(pool.Recycle(a));
}

TEST_F(SceneObjectPoolTest, CachedObjectsDestroyedMeanwhileAreSkipped) {
    CSceneObjectPool pool(templ, "p", 5, 2);
    // The template must outlive the scene change, since the pool still clones from it afterwards.
    templ->DontDestroyOnLoad();
    engine::Engine::Instance().ChangeScene();  // the cached clones sit at the root and go
    SceneObjectPtr obj = pool.Allocate();
    EXPECT_FALSE(engine::IsNull(obj));
    EXPECT_TRUE(obj->activeSelf()) << "a new clone, not a dead cached one";
    // One Allocate threw away both dead entries before cloning, so the count went from 2 to 0.
    EXPECT_EQ(pool.CurCount(), 0);
}

TEST_F(SceneObjectPoolTest, LoweringMaxCountDestroysTheCachedObjectsAboveIt) {
    CSceneObjectPool pool(templ, "p", 4, 4);
    // Taking one object and putting it back gives the test a handle to the entry recycled last.
    // Trimming from 4 to 1 destroys that one, so it starts at the newest end.
    SceneObjectPtr top = pool.Allocate();
    ASSERT_TRUE(pool.Recycle(top));
    pool.SetMaxCount(1);
    EXPECT_EQ(pool.CurCount(), 1);
    EXPECT_TRUE(engine::IsNull(top));
    EXPECT_FALSE(pool.Recycle(top)) << "its id went with it; the dead object is refused";
}

TEST_F(SceneObjectPoolTest, TheRegisterFilesOnePoolPerNameAndReportsUnknownNames) {
    auto& mgr = CSceneObjectPoolMgr::Instance();
    // The register is shared by the whole process, so the instance id keeps this name apart from
    // pools filed by other tests.
    const std::string name = "reg-" + std::to_string(templ->instanceId());
    CSceneObjectPool& first = mgr.CreateSceneObjectPool(templ, name, 3, 1);
    // The name is taken, so the template and the counts 9 and 9 are ignored: the first pool comes
    // back with its limit of 3 and its one cached clone.
    CSceneObjectPool& second = mgr.CreateSceneObjectPool(SceneObject::Create("Other"), name, 9, 9);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.MaxCount(), 3);
    EXPECT_EQ(second.CurCount(), 1);
    EXPECT_TRUE(log.Has("[error] repeat create pool -> " + name));

    SceneObjectPtr obj = mgr.Allocate(name);
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(mgr.Recycle(name, obj));

    log.Clear();
    EXPECT_EQ(mgr.Allocate("nope"), nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[error] the pool is null -> nope"}));
    log.Clear();
    SceneObjectPtr stray = SceneObject::Create("Stray");
    // With an unknown name Recycle returns false without logging, while Allocate logs an error. A
    // recycled object would have been switched off, so the active state below shows it was not
    // touched.
    EXPECT_FALSE(mgr.Recycle("nope", stray));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(stray->activeSelf()) << "left untouched";
}

}  // namespace
}  // namespace vantrel::core
