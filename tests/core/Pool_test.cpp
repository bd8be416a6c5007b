// The callback pool: creation-order fetch, objects made beyond the pool, drop and destroy.
#include "core/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel::core {
namespace {

// The id is the creation number, starting at 1, so journal entries and fetch results show the
// creation order.
struct Thing {
    int id;
};
using ThingPtr = std::shared_ptr<Thing>;

// A pool of Things whose callbacks write what happened to a journal.
class PoolTest : public ::testing::Test {
  protected:
    // The callbacks are passed in the order make, destroy, load, unload. They capture the fixture,
    // so the pool must not be used after it is gone.
    std::unique_ptr<Pool<ThingPtr>> MakePool(int size) {
        return std::make_unique<Pool<ThingPtr>>(
            size, [this] { return std::make_shared<Thing>(Thing{++made}); },
            [this](const ThingPtr& t) { Note("destroy", t); },
            [this](const ThingPtr& t) { Note("load", t); },
            [this](const ThingPtr& t) { Note("unload", t); });
    }
    void Note(const char* what, const ThingPtr& t) {
        journal.push_back(std::string(what) + " " + std::to_string(t->id));
    }
    int made = 0;
    std::vector<std::string> journal;
};

// Three objects are recorded by create. The fourth fetch finds none free and calls the factory,
// which gives id 4; load runs for it as for the others.
TEST_F(PoolTest, FetchHandsOutInCreationOrderThenMakesUnrecordedObjects) {
    auto pool = MakePool(3);
    pool->create();
    EXPECT_EQ(made, 3);
    std::vector<int> ids;
    ids.reserve(4);
    for (int i = 0; i < 4; ++i) {
        ids.push_back(pool->fetch()->id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(journal, (std::vector<std::string>{"load 1", "load 2", "load 3", "load 4"}));
}

TEST_F(PoolTest, DropFreesRecordedObjectsAndDestroysTheOthers) {
    auto pool = MakePool(3);
    pool->create();
    ThingPtr one = pool->fetch();
    ThingPtr two = pool->fetch();
    ThingPtr three = pool->fetch();
    ThingPtr extra = pool->fetch();
    // Drops the four load entries, so the checks below see what drop itself causes.
    journal.clear();

    // Object 4 was made beyond the pool's size and has no record to return to, so it is unloaded
    // first and then destroyed.
    pool->drop(extra);
    EXPECT_EQ(journal, (std::vector<std::string>{"unload 4", "destroy 4"}));
    journal.clear();

    // Dropped as 3 and then 1, but fetched as 1 and then 3: the search follows creation order, not
    // the order of the drops. Object 2 is still out and is passed over.
    pool->drop(three);
    pool->drop(one);
    EXPECT_EQ(journal, (std::vector<std::string>{"unload 3", "unload 1"}));
    EXPECT_EQ(pool->fetch(), one) << "first free object in creation order";
    EXPECT_EQ(pool->fetch(), three);
}

TEST_F(PoolTest, DestroyEndsEveryRecordAndASecondCreateAddsMore) {
    auto pool = MakePool(2);
    pool->create();
    // A second create does not top up to the size; it adds another two, giving ids 1 to 4.
    pool->create();
    EXPECT_EQ(made, 4);
    ThingPtr handedOut = pool->fetch();
    ThingPtr beyond;
    // Object 1 is already out, so these four fetches give 2, 3, 4 and then 5, which is made beyond
    // the records and stays in beyond.
    for (int i = 0; i < 4; ++i) {
        beyond = pool->fetch();
    }
    journal.clear();
    pool->destroy();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"destroy 1", "destroy 2", "destroy 3", "destroy 4"}))
        << "free and handed-out recorded objects; the one made beyond is left alone";
    journal.clear();
    // The factory had reached 5, so id 6 proves a new object: destroy removed the records as well
    // as the objects.
    EXPECT_EQ(pool->fetch()->id, 6) << "nothing recorded any more";
}

TEST(Pool, WithoutCallbacksOrSizeNothingIsMade) {
    // A negative size counts as nothing to make. With no factory, fetch has only null to give, and
    // drop accepts that null back.
    Pool<ThingPtr> empty(-3);
    empty.create();
    EXPECT_EQ(empty.fetch(), nullptr);
    empty.drop(nullptr);

    // With no factory the objects to record would be null, and create refuses them with an
    // exception.
    Pool<ThingPtr> nulls(2);
    EXPECT_THROW(nulls.create(), std::invalid_argument);
    auto same = std::make_shared<Thing>(Thing{1});
    // The factory returns the same pointer twice. Recording it twice would let one object be
    // handed out to two users, so create throws on the repeat.
    Pool<ThingPtr> repeats(2, [&] { return same; });
    EXPECT_THROW(repeats.create(), std::invalid_argument);
}

}  // namespace
}  // namespace vantrel::core
