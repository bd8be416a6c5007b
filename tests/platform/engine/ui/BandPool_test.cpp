// The band pool: every band of every job runs once on a thread of its own number, the bands
// run side by side, and the pool size comes from the environment when it is set.
#include "platform/engine/ui/BandPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::engine::ui {
namespace {

TEST(BandPoolTest, EveryBandOfEveryJobRunsOnceAndNoThreadNumberTwiceAtOnce) {
    for (const int threads : {1, 2, 4}) {
        BandPool pool(threads);
        std::vector<std::atomic<int>> busy(static_cast<std::size_t>(threads));
        std::atomic<bool> shared{false};
        std::atomic<bool> outOfRange{false};
        for (int job = 0; job < 500; ++job) {
            const int bands = 1 + job % 13;
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(bands));
            pool.Run(bands, [&](int band, int thread) {
                if (thread < 0 || thread >= threads) {
                    outOfRange = true;
                    return;
                }
                auto& mine = busy[static_cast<std::size_t>(thread)];
                shared = shared || ++mine != 1;
                ++runs[static_cast<std::size_t>(band)];
                --mine;
            });
            ASSERT_FALSE(outOfRange) << threads << " threads, job " << job;
            ASSERT_FALSE(shared) << threads << " threads, job " << job;
            for (int b = 0; b < bands; ++b) {
                ASSERT_EQ(runs[static_cast<std::size_t>(b)].load(), 1)
                    << threads << " threads, job " << job << ", band " << b;
            }
        }
    }
}

TEST(BandPoolTest, BandsRunSideBySide) {
    BandPool pool(3);
    // Each band waits until all three have started: with fewer threads this never ends.
    std::atomic<int> started{0};
    pool.Run(3, [&](int, int) {
        ++started;
        while (started.load() < 3) {
            std::this_thread::yield();
        }
    });
    EXPECT_EQ(started.load(), 3);
}

/// Sets VANTREL_DRAW_THREADS for the test and puts the old value back.
class DrawThreadsVariable {
  public:
    explicit DrawThreadsVariable(const char* value) {
        if (const char* old = std::getenv("VANTREL_DRAW_THREADS")) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv("VANTREL_DRAW_THREADS", value, 1);
        } else {
            unsetenv("VANTREL_DRAW_THREADS");
        }
    }
    ~DrawThreadsVariable() {
        if (old_) {
            setenv("VANTREL_DRAW_THREADS", old_->c_str(), 1);
        } else {
            unsetenv("VANTREL_DRAW_THREADS");
        }
    }
    DrawThreadsVariable(const DrawThreadsVariable&) = delete;
    DrawThreadsVariable& operator=(const DrawThreadsVariable&) = delete;

  private:
    std::optional<std::string> old_;
};

TEST(BandPoolTest, ThePoolSizeComesFromTheEnvironmentWhenItIsANumber) {
    const int hardware = [] {
        const DrawThreadsVariable none(nullptr);
        return BandPool::DefaultThreads();
    }();
    EXPECT_GE(hardware, 1);
    EXPECT_LE(hardware, 4);
    struct Case {
        const char* value;
        int want;
    };
    for (const Case& c :
         {Case{"3", 3}, Case{"1", 1}, Case{"99", BandPool::kMaxThreads}, Case{"0", hardware},
          Case{"-2", hardware}, Case{"two", hardware}, Case{"4x", hardware}, Case{"", hardware}}) {
        const DrawThreadsVariable set(c.value);
        EXPECT_EQ(BandPool::DefaultThreads(), c.want) << "'" << c.value << "'";
    }
}

}  // namespace
}  // namespace vantrel::engine::ui
