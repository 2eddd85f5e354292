/*
 * Tests the PlayerPrefs facade: which store it uses, that calls reach that store, and when changes
 * get to disk. With no store set it falls back to memory; OpenDefault puts a SQLite store in
 * place, and replacing a store commits what the old one held. The store is process-wide, so the
 * tests clear it, and they check the disk by opening the same file again. The last test forks a
 * child and kills it in mid-frame to show that ended frames survive and the open one does not.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/TempDir.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

using test::TempDir;

// Every test starts and ends with no store set, so none leaks an open file into the next.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.Path().empty()) << "mkdtemp failed";
        PlayerPrefs::SetStore(nullptr);
    }
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }
    fs::path DbPath() const { return dir_.Path() / "prefs.db"; }

    TempDir dir_;
};

TEST_F(PlayerPrefsTest, WithoutAStoreUsesMemoryQuietly) {
    ::testing::internal::CaptureStderr();
    // Ending a frame before anything was read or written must work too, and without a message.
    PlayerPrefs::EndFrame();
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::EndFrame();
    PlayerPrefs::Save();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(&PlayerPrefs::Store()), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
}

TEST_F(PlayerPrefsTest, ForwardsEveryCallToTheStoreSet) {
    auto owned = std::make_unique<engine::MemoryPreferenceStore>();
    // Ownership moves into PlayerPrefs on the next line. The raw pointer stays usable until the
    // store is replaced, which TearDown does.
    engine::MemoryPreferenceStore* store = owned.get();
    PlayerPrefs::SetStore(std::move(owned));
    EXPECT_EQ(&PlayerPrefs::Store(), store);

    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "text");
    PlayerPrefs::SetInt("gone", 2);
    PlayerPrefs::DeleteKey("gone");
    EXPECT_EQ(store->GetInt("i", 0), 1);
    EXPECT_EQ(store->GetFloat("f", 0.f), 1.5f);
    EXPECT_EQ(store->GetString("s", ""), "text");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(PlayerPrefs::HasKey("i"));
    // The key exists but holds a string, so the int getter returns the 7 passed in.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 7), 7) << "type mismatch gives the default through the facade too";

    PlayerPrefs::DeleteAll();
    EXPECT_EQ(store->Count(), 0u);
}

TEST_F(PlayerPrefsTest, ReplacingTheStoreCommitsTheOldOne) {
    PlayerPrefs::OpenDefault(DbPath());
    PlayerPrefs::SetInt("best", 40);  // No EndFrame: replacing the store must still keep it.
    PlayerPrefs::SetStore(nullptr);

    engine::SqlitePreferenceStore reopened(DbPath());
    EXPECT_EQ(reopened.GetInt("best", 0), 40);
}

TEST_F(PlayerPrefsTest, OpenDefaultUsesTheOverrideOrTheDataFolder) {
    // Kept as a copy, because the pointer from getenv may stop being valid once setenv changes the
    // variable. No value means it was unset, and it is unset again at the end.
    std::optional<std::string> savedXdg;
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) savedXdg = xdg;
    const fs::path dataHome = dir_.Path() / "data";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);

    auto* store = dynamic_cast<engine::SqlitePreferenceStore*>(&PlayerPrefs::OpenDefault());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Path(), dataHome / "ringfall" / "prefs.db");
    EXPECT_TRUE(fs::exists(dataHome / "ringfall" / "prefs.db")) << "the data folder is created if missing";

    // Opening another store replaces the first, so the pointer has to be taken anew before it is
    // used.
    store = dynamic_cast<engine::SqlitePreferenceStore*>(&PlayerPrefs::OpenDefault(DbPath()));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Path(), DbPath());

    PlayerPrefs::SetStore(nullptr);
    if (savedXdg) {
        setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

// Waits for the child's one-byte report; gives up (without judging speed) only if it never comes.
char ReadReport(int fd) {
    pollfd wait{fd, POLLIN, 0};
    char report = 0;
    // When the child dies without reporting, poll wakes on the closed pipe and read returns 0
    // bytes, so the result is 0, which differs from both letters the child can send. The same 0
    // comes back after 30 seconds of silence.
    if (poll(&wait, 1, 30000) == 1 && read(fd, &report, 1) == 1) return report;
    return 0;
}

TEST_F(PlayerPrefsTest, KilledProcessKeepsEndedFramesAndLosesOnlyTheCurrentOne) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // SetUp has cleared the store, so no database is open across the fork; SQLite connections must
    // not be carried into a child process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeFds[0]);
        PlayerPrefs::OpenDefault(DbPath());
        const bool opened = dynamic_cast<engine::SqlitePreferenceStore*>(&PlayerPrefs::Store()) != nullptr;
        PlayerPrefs::SetInt("first frame", 1);
        PlayerPrefs::EndFrame();
        PlayerPrefs::SetString("second frame", "kept");
        PlayerPrefs::SetInt("first frame", 2);
        PlayerPrefs::EndFrame();
        // This frame never ends.
        PlayerPrefs::SetString("current frame", "lost");
        PlayerPrefs::SetInt("first frame", 3);
        const char report = opened ? 'k' : 'x';
        // Sent after the writes of the open frame, so the parent cannot kill the child before they
        // were made. The child leaves with _exit, which skips the destructors and exit handlers
        // copied from the parent.
        if (write(pipeFds[1], &report, 1) != 1) _exit(2);
        // The child must not return into the test runner; it waits here for the kill.
        for (;;) pause();
    }
    // As long as the parent held a write end itself, a dead child would not show as end of file on
    // the pipe.
    close(pipeFds[1]);
    const char report = ReadReport(pipeFds[0]);
    close(pipeFds[0]);
    // SIGKILL cannot be handled, so no destructor gets to commit the open frame. Killing and
    // reaping come before the checks, so a failed check leaves no child behind.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(report, 'k') << "the child could not open the store";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    engine::SqlitePreferenceStore reopened(DbPath());
    ASSERT_TRUE(reopened.IsOpen()) << reopened.Error();
    // The key was written as 1, 2 and 3; 3 belonged to the frame that never ended.
    EXPECT_EQ(reopened.GetInt("first frame", 0), 2) << "the last ended frame wins";
    EXPECT_EQ(reopened.GetString("second frame", ""), "kept");
    EXPECT_FALSE(reopened.HasKey("current frame")) << "the frame the process died in is lost";
}

}  // namespace
