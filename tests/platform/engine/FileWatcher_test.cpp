// File watching: written, added and removed files come once each and in path order, reading
// never waits, and folders made later are watched too.
#include "platform/engine/FileWatcher.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

namespace vantrel::engine {
namespace {

using Kind = FileChange::Kind;

// Drives a FileWatcher over the lua folder of a temporary directory: a test changes files on disk,
// then asks what has changed since the last poll. Each poll hands over what was gathered, so a
// second one without new changes gives nothing. Several events for one file between two polls come
// out as one change at most, which is the rule MergeChanges is checked for.
class FileWatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_.Write("lua/old.lua", "return 1");
        dir_.Write("lua/gone.lua", "return 1");
        // Both files exist before watching starts, so the first poll does not report them as
        // added.
        ASSERT_TRUE(watcher_.Watch(root_));
    }

    /// The changes of one poll as "kind path" below the root.
    std::vector<std::string> Poll() {
        std::vector<std::string> seen;
        for (const FileChange& c : watcher_.Poll()) {
            const char* kind = c.kind == Kind::Added     ? "added "
                               : c.kind == Kind::Removed ? "removed "
                                                         : "changed ";
            // Drops the root and the slash after it: with the root /t/lua, /t/lua/old.lua becomes
            // old.lua.
            seen.push_back(kind + c.path.substr(root_.size() + 1));
        }
        return seen;
    }

    // The order matters: root_ is built from dir_, and watcher_ is destroyed before the directory
    // it watches.
    vantrel::test::TempDir dir_{"watch"};
    std::string root_ = (dir_ / "lua").string();
    FileWatcher watcher_;
};

TEST_F(FileWatcherTest, ReportsEachFileOnceInPathOrderWithoutWaiting) {
    EXPECT_TRUE(Poll().empty());
    dir_.Write("lua/old.lua", "return 2");
    dir_.Write("lua/old.lua", "return 3");
    dir_.Write("lua/new.lua", "return 1");
    std::filesystem::remove(dir_ / "lua/gone.lua");
    // Made and removed before anyone looked: nothing happened to it.
    dir_.Write("lua/brief.lua", "return 1");
    std::filesystem::remove(dir_ / "lua/brief.lua");
    // Path order, although the files were touched in the order old, new, gone.
    EXPECT_EQ(Poll(),
              (std::vector<std::string>{"removed gone.lua", "added new.lua", "changed old.lua"}));
    EXPECT_TRUE(Poll().empty());
    // Saved the way many editors save: a new file moved over the old one.
    dir_.Write("lua/old.lua.tmp", "return 4");
    std::filesystem::rename(dir_ / "lua/old.lua.tmp", dir_ / "lua/old.lua");
    EXPECT_EQ(Poll(), (std::vector<std::string>{"changed old.lua"}));
}

TEST_F(FileWatcherTest, FoldersMadeLaterAreWatchedWithWhatIsInThem) {
    // Folders and file are made between two polls, so the file has to be reported even if it was
    // written before its folder was being watched.
    std::filesystem::create_directories(dir_ / "lua/ui/shop");
    dir_.Write("lua/ui/shop/init.lua", "return 1");
    EXPECT_EQ(Poll(), (std::vector<std::string>{"added ui/shop/init.lua"}));
    dir_.Write("lua/ui/shop/init.lua", "return 2");
    EXPECT_EQ(Poll(), (std::vector<std::string>{"changed ui/shop/init.lua"}));
    std::filesystem::remove_all(dir_ / "lua/ui");
    EXPECT_EQ(Poll(), (std::vector<std::string>{"removed ui/shop/init.lua"}));
    EXPECT_FALSE(watcher_.Watch((dir_ / "missing").string()));
}

TEST(FileWatcher, AFolderLinkedInALoopIsWatchedOnce) {
    const vantrel::test::TempDir dir("watch-loop");
    dir.Write("lua/a.lua", "return 1");
    // The link leads back to the folder it lies in, so following it blindly would find a.lua again
    // as again/a.lua, again/again/a.lua and so on.
    std::filesystem::create_directory_symlink(dir / "lua", dir / "lua/again");
    FileWatcher watcher;
    ASSERT_TRUE(watcher.Watch((dir / "lua").string()));
    dir.Write("lua/a.lua", "return 2");
    const std::vector<FileChange> changes = watcher.Poll();
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].path, (dir / "lua/a.lua").string());
}

// Only the two ends count: Removed then Added is Changed, since the file was there before and is
// there now, and Added then Removed is nothing, since it was there at neither end.
TEST(FileChangeMerge, KeepsWhetherTheFileExistedBeforeAndExistsNow) {
    const struct {
        Kind earlier;
        Kind later;
        std::optional<Kind> merged;
    } cases[] = {
        {Kind::Added, Kind::Changed, Kind::Added},     {Kind::Added, Kind::Removed, std::nullopt},
        {Kind::Changed, Kind::Removed, Kind::Removed}, {Kind::Removed, Kind::Added, Kind::Changed},
        {Kind::Changed, Kind::Changed, Kind::Changed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MergeChanges(c.earlier, c.later), c.merged)
            << static_cast<int>(c.earlier) << " " << static_cast<int>(c.later);
    }
}

}  // namespace
}  // namespace vantrel::engine
