/*
 * Runs text conversion, file and directory calls and the single-instance lock against real files
 * and a real second process, with nothing faked. Files are made under the current directory. The
 * lock tests use different lock names, so none meets another's lock. A raise request, though, is
 * taken without naming a lock, so the tests that expect one first take whatever is pending.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os.h"

using namespace platform;

TEST(Utf, RoundTripAndIllFormedInput) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA4\xE2\x82\xAC", u"\u00E4\u20AC"},                // ä €
        {"\xF0\x9F\x98\x80", std::u16string{0xD83D, 0xDE00}},  // outside the BMP: a surrogate pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
    // One bad byte costs one U+FFFD and the text after it survives. The literal is split because
    // \xFFb would be read as a single hex escape.
    EXPECT_EQ(FromUtf8("a\xFF" "b"), (std::u16string{u'a', 0xFFFD, u'b'}));
    EXPECT_EQ(FromUtf8("\xC3"), std::u16string(1, 0xFFFD));        // cut short
    // The two bytes together give one U+FFFD, not one each.
    EXPECT_EQ(FromUtf8("\xC0\xAF"), std::u16string(1, 0xFFFD));    // overlong
    EXPECT_EQ(ToUtf8(std::u16string(1, 0xD800)), "\xEF\xBF\xBD");  // lone surrogate
    const std::string long_text(100000, 'x');  // no fixed-size truncation
    EXPECT_EQ(FromUtf8(long_text).size(), long_text.size());
}

TEST(Files, AtomicWriteReplacesWhole) {
    const std::string dir = std::filesystem::current_path().string() + "/atomic";
    ASSERT_TRUE(MakeDirs(dir + "/a/b"));
    const std::string path = dir + "\\a\\b\\f.txt";  // backslashes are data's separators
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    std::stringstream ss;
    ss << std::ifstream(dir + "/a/b/f.txt").rdbuf();
    EXPECT_EQ(ss.str(), "second");
    EXPECT_FALSE(FileExists(dir + "/a/b/f.txt.tmp"));
    // The missing parent directory is not made on the way: the write just fails.
    EXPECT_FALSE(WriteFileAtomically(dir + "/missing/f.txt", "x"));
}

TEST(Files, MakeDirLevels) {
    const std::string dir = std::filesystem::current_path().string() + "/levels";
    // Leftovers of an earlier run would turn Created below into Exists.
    std::filesystem::remove_all(dir);
    // This has to come before dir is made: it fails because the parent is absent, as MakeDir makes
    // one level only.
    EXPECT_EQ(MakeDir(dir + "/x/y"), MakeDirResult::Failed);
    EXPECT_EQ(MakeDir(dir), MakeDirResult::Created);
    EXPECT_EQ(MakeDir(dir), MakeDirResult::Exists);
}

TEST(SingleInstance, SecondHolderIsRefused) {
    const std::string dir = std::filesystem::current_path().string();
    // Two lock objects in one process already exclude each other, so no second process is needed
    // here.
    InstanceLock first, second;
    ASSERT_EQ(first.Acquire(dir, "lock_test"), InstanceLock::Acquired);
    EXPECT_EQ(second.Acquire(dir, "lock_test"), InstanceLock::HeldElsewhere);
    first.Release();
    EXPECT_EQ(second.Acquire(dir, "lock_test"), InstanceLock::Acquired);
    EXPECT_EQ(first.Acquire(dir + "/no/such/dir", "lock_test"), InstanceLock::Unavailable);
}

TEST(SingleInstance, RaiseRequestReachesTheHolder) {
    const std::string dir = std::filesystem::current_path().string();
    InstanceLock lock;
    ASSERT_EQ(lock.Acquire(dir, "raise_test"), InstanceLock::Acquired);
    TakeRaiseRequest();
    const pid_t child = fork();
    // _exit keeps the child from running the test program's exit handlers and flushing its copied
    // output buffers; the answer travels back as the exit status.
    if (child == 0) _exit(AskRunningInstanceToRaise(dir, "raise_test") ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    bool raised = false;
    // The request may show up only after the child has ended, so poll for up to 100 x 10 ms, about
    // a second.
    for (int i = 0; i < 100 && !raised; ++i) {
        raised = TakeRaiseRequest();
        if (!raised) SleepMs(10);
    }
    EXPECT_TRUE(raised);
}

// A pid left in the lock file (by an older version, or planted) names
// whatever process has that number now: it is never signalled.
TEST(SingleInstance, StalePidInTheLockFileIsNeverSignalled) {
    const std::string dir = std::filesystem::current_path().string();
    InstanceLock holder;
    ASSERT_EQ(holder.Acquire(dir, "stale_test"), InstanceLock::Acquired);
    TakeRaiseRequest();
    const pid_t bystander = fork();
    if (bystander == 0) {
        for (;;) pause();
    }
    std::ofstream(dir + "/stale_test.lock") << bystander << "\n";

    EXPECT_TRUE(AskRunningInstanceToRaise(dir, "stale_test"));
    SleepMs(100);
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs and its pid once it has ended.
    EXPECT_EQ(waitpid(bystander, &status, WNOHANG), 0) << "the process named in the lock file died";
    kill(bystander, SIGKILL);
    waitpid(bystander, &status, 0);
    EXPECT_TRUE(TakeRaiseRequest()) << "the holder got the request instead";

    // With no copy reading the channel nothing answers, whatever lies there.
    holder.Release();
    EXPECT_FALSE(AskRunningInstanceToRaise(dir, "stale_test"));
    std::ofstream(dir + "/stale_test.raise") << "planted";
    EXPECT_FALSE(AskRunningInstanceToRaise(dir, "stale_test"));
}
