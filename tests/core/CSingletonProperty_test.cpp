// The lazy singleton: one instance under a race, re-creation after Dispose, failed creation.
#include "core/CSingletonProperty.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vantrel::core {
namespace {

// The counter is atomic because, if the singleton failed to keep threads apart, several
// constructors would run at once.
struct Raced : ISingleton {
    static inline std::atomic<int> made{0};
    int value = 0;
    Raced() { made.fetch_add(1); }
    // The value is set here and not in the constructor, so a thread that gets the object too early
    // reads 0 instead of 42.
    void OnSingletonInit() override { value = 42; }
};

TEST(CSingletonProperty, ManyThreadsRacingTheFirstGetSeeOneInitialisedInstance) {
    constexpr int kThreads = 16;
    std::atomic<bool> go{false};
    // Both vectors have their final size before the threads start, and each thread writes its own
    // index, so no lock is needed; join makes the results visible to the checks.
    std::vector<Raced*> seen(kThreads, nullptr);
    std::vector<int> values(kThreads, 0);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            // The threads spin until go is set, so that their first calls to Instance fall close
            // together.
            while (!go.load()) {
            }
            Raced& r = CSingletonProperty<Raced>::Instance();
            seen[i] = &r;
            values[i] = r.value;
        });
    }
    go.store(true);
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(Raced::made.load(), 1);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(values[i], 42) << "a thread saw the instance before OnSingletonInit ran";
    }
}

struct Counted : ISingleton {
    static inline int inits = 0;
    int generation = 0;
    // Each initialisation takes the next number, so generation tells which creation an object came
    // from.
    void OnSingletonInit() override { generation = ++inits; }
};

TEST(CSingletonProperty, DisposeThenInstanceMakesANewObjectAndKeepsTheOldOneValid) {
    Counted& first = CSingletonProperty<Counted>::Instance();
    EXPECT_EQ(&CSingletonProperty<Counted>::Instance(), &first);
    // The test compares with this value and not with 1, because inits is never reset and the test
    // may run more than once in a process.
    const int firstGeneration = first.generation;

    // Dispose makes the holder forget the instance but does not delete it, which is why the
    // reference first may still be read at the end.
    CSingletonProperty<Counted>::Dispose();
    CSingletonProperty<Counted>::Dispose();  // nothing to forget: no effect
    Counted& second = CSingletonProperty<Counted>::Instance();

    EXPECT_NE(&second, &first);
    // Exactly one more initialisation ran: neither the repeated Instance call nor the second
    // Dispose caused another.
    EXPECT_EQ(second.generation, firstGeneration + 1);
    EXPECT_EQ(first.generation, firstGeneration);  // the old object is still readable
}

// Throws failuresLeft times, either in the constructor or in OnSingletonInit as failInInit
// selects, then succeeds.
struct Flaky : ISingleton {
    static inline int failuresLeft = 0;
    static inline bool failInInit = false;
    Flaky() {
        if (!failInInit && failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("ctor");
        }
    }
    void OnSingletonInit() override {
        // The object is fully constructed at this point, so a throw here checks that it is not
        // stored before its initialisation has finished.
        if (failInInit && failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("init");
        }
    }
};

TEST(CSingletonProperty, AFailedCreationReachesTheCallerAndTheNextGetTriesAgain) {
    for (bool inInit : {false, true}) {
        // The first round leaves a working instance behind. Without this call the second round
        // would get it back and nothing would throw.
        CSingletonProperty<Flaky>::Dispose();
        Flaky::failInInit = inInit;
        // One failure: the first Instance call uses it up, and the second finds 0 left.
        Flaky::failuresLeft = 1;
        EXPECT_THROW(CSingletonProperty<Flaky>::Instance(), std::runtime_error);
        // The lock was released and nothing was stored: a second call creates normally.
        EXPECT_NO_THROW(CSingletonProperty<Flaky>::Instance());
    }
}

}  // namespace
}  // namespace vantrel::core
