// The default pool: cache limits, LIFO reuse, repeat recycles and ahead-of-time filling.
#include "core/CDefaultPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Log.h"

namespace vantrel::core {
namespace {

// A poolable object that counts its life events.
struct Item : IPoolable {
    // Static counters are shared by all Item objects whichever pool holds them, so their values
    // carry over between tests until SetUp zeroes them.
    static inline int alive = 0;
    static inline int recycles = 0;
    bool cached = false;
    int payload = 0;
    Item() { ++alive; }
    ~Item() override { --alive; }
    bool IsRecycle() const override { return cached; }
    void SetIsRecycle(bool value) override { cached = value; }
    // The payload reset shows that the hook ran on a given object, and the counter shows how often
    // the pool called it.
    void OnRecycle() override {
        payload = 0;
        ++recycles;
    }
};

class CDefaultPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Item::alive = 0;
        Item::recycles = 0;
    }
    // Declared before the pool, so it is built first and destroyed after it.
    engine::LogCapture log;
    CDefaultPool<Item> pool;  // a private pool per test; the shared one is CDefaultPool::Instance
};

// Null and repeated recycles share this one text, so a test can tell them apart by the order of
// its calls, not by the line.
constexpr const char* kRepeat = "[error] recycle obj is null or repeat recycle";

// Recycling a and then b leaves b on top, so the next two Allocate calls give b and then a, with
// the cached flag cleared again.
TEST_F(CDefaultPoolTest, AllocateGivesTheObjectRecycledLastOrANewOne) {
    Item* fresh = pool.Allocate();
    EXPECT_FALSE(fresh->IsRecycle());
    Item* a = pool.Allocate();
    Item* b = pool.Allocate();
    // A non-zero value is needed here: the 0 checked below can then come from OnRecycle alone.
    a->payload = 7;
    ASSERT_TRUE(pool.Recycle(a));
    ASSERT_TRUE(pool.Recycle(b));
    EXPECT_EQ(a->payload, 0) << "OnRecycle clears the state";
    EXPECT_TRUE(a->IsRecycle());
    EXPECT_EQ(pool.CurCount(), 2);

    EXPECT_EQ(pool.Allocate(), b);
    Item* again = pool.Allocate();
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->IsRecycle());
    EXPECT_EQ(pool.CurCount(), 0);
    // Objects handed out belong to the caller, so the test deletes them. The pointer named again
    // equals a and must not be deleted as well.
    for (Item* i : {fresh, a, b}) {
        delete i;
    }
}

TEST_F(CDefaultPoolTest, RecyclingTwiceOrNothingLogsAndChangesNothing) {
    Item* item = pool.Allocate();
    ASSERT_TRUE(pool.Recycle(item));
    // The count is 1 here, from the accepted recycle; both refused calls must leave it there.
    const int recycles = Item::recycles;
    EXPECT_FALSE(pool.Recycle(item));
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(pool.CurCount(), 1);
    EXPECT_EQ(Item::recycles, recycles) << "nothing is called on a refused object";
    EXPECT_EQ(log.lines(), (std::vector<std::string>{kRepeat, kRepeat}));
}

// Without Init the pool caches five objects. All six are allocated before the first recycle, so
// they are distinct and alive is 6 at that point.
TEST_F(CDefaultPoolTest, AFullCacheClearsAndDeletesTheObject) {
    std::vector<Item*> items;
    items.reserve(6);
    for (int i = 0; i < 6; ++i) {
        items.push_back(pool.Allocate());
    }
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(pool.Recycle(items[i]));
    }
    const int recycles = Item::recycles;
    // False here means the object was deleted, not handed back: items[5] dangles from now on. No
    // line is logged, unlike for a null or repeated recycle.
    EXPECT_FALSE(pool.Recycle(items[5]));
    EXPECT_EQ(Item::recycles, recycles + 1) << "OnRecycle runs on the object let go";
    EXPECT_EQ(pool.CurCount(), 5);
    EXPECT_EQ(Item::alive, 5) << "the sixth object was deleted";
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CDefaultPoolTest, ALimitOfZeroOrLessCachesEverythingAndMakesNothingAhead) {
    for (int limit : {0, -1}) {
        CDefaultPool<Item> unbounded;
        // Ten objects are asked for, yet none are made: with no limit, Init skips the filling.
        unbounded.Init(limit, 10);
        EXPECT_EQ(unbounded.CurCount(), 0);
        std::vector<Item*> items;
        items.reserve(8);
        // Eight is more than the five a pool holds without Init, so a limit still in force would
        // show up as a refused recycle.
        for (int i = 0; i < 8; ++i) {
            items.push_back(unbounded.Allocate());
        }
        for (Item* i : items) {
            EXPECT_TRUE(unbounded.Recycle(i));
        }
        EXPECT_EQ(unbounded.CurCount(), 8);
    }
}

// The target is the smaller of the limit and the wanted count: Init(5, 3) and Init(3, 5) both aim
// at 3.
TEST_F(CDefaultPoolTest, InitFillsUpToTheSmallerCountOnlyWhenShort) {
    pool.Init(5, 3);
    EXPECT_EQ(pool.CurCount(), 3);
    EXPECT_EQ(pool.MaxCount(), 5);
    pool.Init(5, 3);
    EXPECT_EQ(pool.CurCount(), 3) << "already holds 3: none made";
    EXPECT_EQ(Item::alive, 3);

    // Short by one: n new objects are made (not n minus the cached ones) and the extra ones
    // find the cache full and are let go.
    delete pool.Allocate();
    // Two are cached and the target is 3, so three more are made: alive goes from 2 to 5. One
    // fits, two are deleted, and alive ends at 3.
    pool.Init(3, 5);
    EXPECT_EQ(pool.CurCount(), 3);
    EXPECT_EQ(Item::alive, 3);
}

TEST_F(CDefaultPoolTest, LoweringMaxCountLetsGoOfTheObjectsAboveIt) {
    pool.Init(5, 5);
    // Three of the five cached objects are deleted at once, without waiting for the next Recycle.
    pool.SetMaxCount(2);
    EXPECT_EQ(pool.CurCount(), 2);
    EXPECT_EQ(Item::alive, 2);
    pool.SetMaxCount(0);
    EXPECT_EQ(pool.CurCount(), 2) << "no limit: nothing to trim";
}

TEST(CDefaultPoolInstance, IsOnePoolPerType) {
    EXPECT_EQ(&CDefaultPool<Item>::Instance(), &CDefaultPool<Item>::Instance());
}

}  // namespace
}  // namespace vantrel::core
