/*
 * Exercises the SQLite preference store against real files: when it commits, how it recovers from
 * bad files, where it puts its file, and what it does when the disk is full. The helpers look at
 * the result from outside, through a second database connection, raw file bytes or captured logs,
 * so the store's own memory cannot hide an unsaved change. OpenOrRecover is expected to return a
 * working store each time: the file's own, a fresh one after moving a bad file aside, or one in
 * memory. The disk-full tests lower the process's file size limit instead of filling a disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;

using test::TempDir;

// Collects what the store logs; the one place to change if the log stops going to stderr.
class LogCapture {
public:
    LogCapture() { ::testing::internal::CaptureStderr(); }
    // GoogleTest allows one stderr capture at a time, so a capture nobody read is ended here;
    // otherwise the next one could not start.
    ~LogCapture() {
        if (!done_) Text();
    }
    // Reading the text also ends the capture, so call it once per object.
    std::string Text() {
        done_ = true;
        return ::testing::internal::GetCapturedStderr();
    }

private:
    bool done_ = false;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(std::size_t count, unsigned seed) {
    // The output of mt19937 for a given seed is fixed by the C++ standard, so a seed gives the
    // same bytes on every run.
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
    return bytes;
}

// Reads through a connection of its own: sees only what the store has committed.
std::optional<long long> CommittedInt(const fs::path& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<long long> result;
    // Opened read-only, so a look at a missing file does not create it. A missing file, table or
    // row all come out as no value.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) result = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    // Called even when opening failed, since SQLite may hand back a connection that still has to
    // be closed.
    sqlite3_close(db);
    return result;
}

void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocated the message, so SQLite must free it; freeing null does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
}

std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The log and shared-memory files of a moved database carry the mark as well. Leaving them
        // out makes the count one per recovery.
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.Path().empty()) << "mkdtemp failed"; }
    fs::path DbPath() const { return dir_.Path() / "prefs.db"; }

    TempDir dir_;
};

TEST_F(SqlitePreferenceStoreTest, UsesWalModeAndCommitsOnlyAtEndFrameOrSave) {
    SqlitePreferenceStore store(DbPath());
    ASSERT_TRUE(store.IsOpen()) << store.Error();

    store.SetInt("frame", 1);
    EXPECT_TRUE(fs::exists(dir_.Path() / "prefs.db-wal")) << "the store must run in WAL mode";
    // The second connection finds no row although the store has already taken the value.
    EXPECT_EQ(CommittedInt(DbPath(), "frame"), std::nullopt)
        << "a write is committed only at the end of its frame";
    store.EndFrame();
    EXPECT_EQ(CommittedInt(DbPath(), "frame"), 1);

    store.SetInt("saved", 2);
    store.Save();
    EXPECT_EQ(CommittedInt(DbPath(), "saved"), 2) << "Save commits at once";

    // Several writes in one frame land together.
    store.SetInt("a", 3);
    store.SetInt("b", 4);
    store.DeleteKey("frame");
    // The delete waits for the end of the frame like the writes do, so the value 1 is still there
    // for others.
    EXPECT_EQ(CommittedInt(DbPath(), "frame"), 1);
    store.EndFrame();
    EXPECT_EQ(CommittedInt(DbPath(), "a"), 3);
    EXPECT_EQ(CommittedInt(DbPath(), "b"), 4);
    EXPECT_EQ(CommittedInt(DbPath(), "frame"), std::nullopt);
    store.EndFrame();  // A frame without writes is harmless.
}

TEST_F(SqlitePreferenceStoreTest, ClosingCommitsTheCurrentFrame) {
    {
        // The block ends the store without EndFrame or Save, leaving the commit to its destructor.
        SqlitePreferenceStore store(DbPath());
        ASSERT_TRUE(store.IsOpen()) << store.Error();
        store.SetString("name", "ring");
    }
    SqlitePreferenceStore reopened(DbPath());
    EXPECT_EQ(reopened.GetString("name", ""), "ring");
}

struct UnreadableFile {
    const char* name;
    // Writes the bad file at the path.
    void (*make)(const fs::path& path);
};

// The files get closer to a good one from case to case: noise, a true header over noise, a foreign
// schema, a wrong version, wrong columns, and at last a table that lacks only its primary key. A
// check that stops at the header or the version would let the later ones through.
const UnreadableFile kUnreadableFiles[] = {
    {"random bytes", [](const fs::path& path) { WriteFile(path, RandomBytes(8192, 7)); }},
    {"database header then garbage",
     [](const fs::path& path) {
         // The length 16 takes in the literal's closing zero byte, which is part of the 16-byte
         // mark at the start of a SQLite file. The 15 visible characters alone would not make a
         // valid header.
         WriteFile(path, std::string("SQLite format 3", 16) + RandomBytes(4096, 11));
     }},
    {"another program's database",
     [](const fs::path& path) { RunSql(path, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
    {"unknown schema version",
     [](const fs::path& path) {
         RunSql(path,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value); PRAGMA user_version=7;");
     }},
    {"our version with other columns",
     [](const fs::path& path) {
         RunSql(path, "CREATE TABLE prefs(name TEXT, data BLOB); PRAGMA user_version=1;");
     }},
    {"our version without a unique key",
     [](const fs::path& path) {
         RunSql(path, "CREATE TABLE prefs(key TEXT, type INTEGER, value); PRAGMA user_version=1;");
     }},
};

TEST_F(SqlitePreferenceStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreIsUsed) {
    for (const auto& bad : kUnreadableFiles) {
        SCOPED_TRACE(bad.name);
        // A folder per case, so that the count of moved files below is 1 and not a running total.
        TempDir dir;
        const fs::path path = dir.Path() / "prefs.db";
        bad.make(path);
        const std::string original = ReadFile(path);

        // The temporary store is closed again at the end of this statement, so the comparison that
        // follows covers closing as well as opening.
        EXPECT_EQ(SqlitePreferenceStore(path).Result(), SqlitePreferenceStore::OpenResult::Unreadable);
        // Compared with == inside ASSERT_TRUE, so a failure does not print kilobytes of random
        // bytes.
        ASSERT_TRUE(ReadFile(path) == original) << "opening alone must not touch the file";

        LogCapture log;
        auto store = SqlitePreferenceStore::OpenOrRecover(path);
        const std::string logged = log.Text();
        // The log must say both that something went wrong and where the old file went, as that is
        // how its owner can find it again.
        EXPECT_NE(logged.find("[error]"), std::string::npos) << logged;
        EXPECT_NE(logged.find("moved it to"), std::string::npos) << logged;

        const auto aside = MovedAside(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadFile(aside[0]) == original) << "the old file is kept as it was";

        auto* file = dynamic_cast<SqlitePreferenceStore*>(store.get());
        // A memory store would pass the reads and writes below but lose them at exit, so the type
        // is checked first.
        ASSERT_NE(file, nullptr) << "a fresh file store is used, not memory";
        EXPECT_TRUE(file->IsOpen());
        store->SetInt("fresh", 1);
        store->EndFrame();
        EXPECT_EQ(CommittedInt(path, "fresh"), 1);
    }
}

// SQLite ties a log to its database by file name alone. A log left in place when the bad file
// moves away would therefore sit beside the fresh database.
TEST_F(SqlitePreferenceStoreTest, StaleLogOfAnUnreadableFileDoesNotReachTheFreshStore) {
    const std::string staleLog = RandomBytes(4096, 5);
    WriteFile(DbPath(), RandomBytes(4096, 3));
    WriteFile(dir_.Path() / "prefs.db-wal", staleLog);
    LogCapture log;

    auto store = SqlitePreferenceStore::OpenOrRecover(DbPath());
    // The log is read only if this check fails; otherwise the capture is ended by its destructor.
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr) << log.Text();
    // The fresh store may have a log of its own here or none at all; either way the old bytes must
    // be gone.
    EXPECT_FALSE(ReadFile(dir_.Path() / "prefs.db-wal") == staleLog);
    store->SetInt("fresh", 1);
    store->Save();
    EXPECT_EQ(CommittedInt(DbPath(), "fresh"), 1);
}

TEST_F(SqlitePreferenceStoreTest, RepeatedRecoveryKeepsEveryMovedAsideFile) {
    LogCapture log;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        WriteFile(DbPath(), RandomBytes(1024, seed));
        // The returned store is dropped at once, which closes the fresh file before it is removed
        // and replaced by the next bad one.
        SqlitePreferenceStore::OpenOrRecover(DbPath());
        std::error_code ec;
        fs::remove(DbPath(), ec);
    }
    // The three rounds take far less than a second, so a name built from the time in seconds alone
    // would repeat.
    EXPECT_EQ(MovedAside(dir_.Path()).size(), 3u)
        << "recoveries in the same second must not overwrite each other";
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileIsTakenAsANewStore) {
    // SQLite treats a file of zero bytes as a new, empty database, so nothing is moved and nothing
    // is logged.
    WriteFile(DbPath(), "");
    LogCapture log;
    auto store = SqlitePreferenceStore::OpenOrRecover(DbPath());
    EXPECT_EQ(log.Text(), "");
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(MovedAside(dir_.Path()).empty());
}

TEST_F(SqlitePreferenceStoreTest, CreatesMissingFolders) {
    const fs::path path = dir_.Path() / "share" / "ringfall" / "prefs.db";
    LogCapture log;
    auto store = SqlitePreferenceStore::OpenOrRecover(path);
    EXPECT_EQ(log.Text(), "");
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(fs::exists(path));
}

// Each path fails for a different reason: a parent that is a file, a target that is a folder, and
// no path. The store handed back must still keep values for the session, and the log must say that
// it is in memory.
TEST_F(SqlitePreferenceStoreTest, UnusablePlaceFallsBackToMemory) {
    WriteFile(dir_.Path() / "plain-file", "not a folder");
    fs::create_directory(dir_.Path() / "a-folder");
    const struct {
        const char* name;
        fs::path path;
    } cases[] = {
        {"folder path runs through a file", dir_.Path() / "plain-file" / "ringfall" / "prefs.db"},
        {"store path is a folder", dir_.Path() / "a-folder"},
        {"no path at all", fs::path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto store = SqlitePreferenceStore::OpenOrRecover(c.path);
        const std::string logged = log.Text();
        EXPECT_NE(logged.find("[error]"), std::string::npos) << logged;
        EXPECT_NE(logged.find("in-memory"), std::string::npos) << logged;
        ASSERT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(store.get()), nullptr);
        store->SetInt("still", 1);
        store->EndFrame();
        EXPECT_EQ(store->GetInt("still", 0), 1);
    }
    EXPECT_TRUE(fs::is_directory(dir_.Path() / "a-folder")) << "a folder is never moved aside";
    EXPECT_TRUE(MovedAside(dir_.Path()).empty());
}

// Puts back both variables after each test, since the environment is shared by the whole process
// and the default path depends on it.
class SqlitePreferenceStoreDefaultPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        Remember("XDG_DATA_HOME", xdg_);
        Remember("HOME", home_);
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", xdg_);
        Restore("HOME", home_);
    }

private:
    static void Remember(const char* name, std::optional<std::string>& slot) {
        // The slot stays empty for a variable that is not set, which is different from one set to
        // an empty text. Restore needs the difference to choose between setting and unsetting.
        if (const char* value = std::getenv(name)) slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) {
            setenv(name, slot->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> xdg_;
    std::optional<std::string> home_;
};

// A data folder that is unset, empty or relative falls back to the home folder; an absolute one is
// used. Taking a relative one would make the place of the file depend on the current folder.
TEST_F(SqlitePreferenceStoreDefaultPathTest, UsesXdgDataHomeElseHomeLocalShare) {
    const struct {
        const char* xdg;  // Null: unset.
        const char* expected;
    } cases[] = {
        {"/data/user", "/data/user/ringfall/prefs.db"},
        {nullptr, "/home/player/.local/share/ringfall/prefs.db"},
        {"", "/home/player/.local/share/ringfall/prefs.db"},
        {"relative/dir", "/home/player/.local/share/ringfall/prefs.db"},
    };
    setenv("HOME", "/home/player", 1);
    for (const auto& c : cases) {
        if (c.xdg) {
            setenv("XDG_DATA_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(SqlitePreferenceStore::DefaultPath(), fs::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace

namespace {

// Caps the size any file of this process may grow to, as a nearly full disk does, for as long as
// it lives. Growing a file past the cap fails with EFBIG instead of raising SIGXFSZ.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Ignored before the limit drops, because the signal's default action ends the process at
        // the first write past the cap.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        Set(bytes);
    }
    ~FileSizeCap() {
        // The limit goes back first; with the handler restored first, a write in between could
        // still end the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    void Set(rlim_t bytes) {
        rlimit limit = old_;
        // Only the soft limit changes. The hard limit stays, because a process without privileges
        // could not raise it again; a cap above it is cut down to it, as setrlimit would refuse
        // more.
        limit.rlim_cur = std::min(bytes, old_.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Space comes back.
    void Lift() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    // The limits from before the cap. Lift and the destructor both return to them, so calling Lift
    // early does no harm.
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

// Counts entries by level and by a part of their text, so a test can tell one message from others
// logged at the same level.
std::size_t CountContaining(const engine::Debug::Capture& capture, engine::LogLevel level,
                            std::string_view text) {
    std::size_t count = 0;
    for (const auto& entry : capture.Entries())
        count += entry.level == level && entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace

TEST_F(SqlitePreferenceStoreTest, ALongRunOnANearlyFullDiskKeepsSaving) {
    {
        // Opened before the cap is set, so creating the file is not part of what is limited.
        SqlitePreferenceStore store(DbPath());
        ASSERT_TRUE(store.IsOpen()) << store.Error();
        engine::Debug::Capture capture;
        // Room for the small store and a log of a few frames, not for a log of thousands.
        FileSizeCap cap(96 * 1024);
        const std::string note(300, 'n');
        // Even at SQLite's smallest page of 512 bytes, 1500 frames that each add a page make
        // 768000 bytes, far over the cap of 98304. The run can succeed only if the log is folded
        // back into the database and reused along the way.
        for (int level = 1; level <= 1500; ++level) {
            store.SetInt("lastLevel", level);
            // The level at the end makes the text differ in each frame, so each frame has a real
            // change to write.
            store.SetString("note", note + std::to_string(level));
            store.EndFrame();
        }
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u) << "saving failed on the way";
        // Measured while the store is still open, because closing the last connection normally
        // removes the log.
        EXPECT_LE(fs::file_size(dir_.Path() / "prefs.db-wal"), 64u * 1024) << "the log keeps growing";
    }
    EXPECT_EQ(CommittedInt(DbPath(), "lastLevel"), 1500) << "progress was not saved to the end";
}

TEST_F(SqlitePreferenceStoreTest, AFailedSaveIsRetriedUntilSpaceReturnsAndSaidOnceEachWay) {
    SqlitePreferenceStore store(DbPath());
    ASSERT_TRUE(store.IsOpen()) << store.Error();
    store.SetInt("lastLevel", 1);
    store.EndFrame();
    // Sets a known committed value, which must still be there while saving fails.
    ASSERT_EQ(CommittedInt(DbPath(), "lastLevel"), 1);

    engine::Debug::Capture capture;
    {
        // No file may grow: a frame whose writes need more room than the log already has fails.
        FileSizeCap cap(0);
        // At 204800 bytes this does not fit in the small log that exists so far, so the frame
        // holding it cannot be committed.
        store.SetString("replay", std::string(200 * 1024, 'r'));
        for (int frame = 0; frame < 200; ++frame) {
            // The level goes up every 50 frames: 2 for frames 0 to 49, 3 and 4 after that, and 5
            // for frames 150 to 199. The store thus has new changes to take in while older ones
            // still wait.
            store.SetInt("lastLevel", 2 + frame / 50);
            store.EndFrame();
        }
        EXPECT_EQ(store.GetInt("lastLevel", 0), 5) << "reads come from memory meanwhile";
        EXPECT_EQ(CountContaining(capture, engine::LogLevel::Error, "Preferences"), 1u)
            << "a failing save is reported once, not once per frame";
        // Nothing of the failed frames may show on disk, not even the small integer that would
        // have fitted by itself.
        EXPECT_EQ(CommittedInt(DbPath(), "lastLevel"), 1);

        cap.Lift();
        // No new writes are made, so it is the waiting changes alone that get saved. Several
        // frames are run because the retry need not come in the first one.
        for (int frame = 0; frame < 40; ++frame) store.EndFrame();
    }
    EXPECT_EQ(CommittedInt(DbPath(), "lastLevel"), 5) << "the retry did not save once space returned";
    EXPECT_EQ(CountContaining(capture, engine::LogLevel::Info, "works again"), 1u);
    // Still 1 after the recovery, so getting out of the failure logged no second error.
    EXPECT_EQ(CountContaining(capture, engine::LogLevel::Error, "Preferences"), 1u);

    SqlitePreferenceStore reopened(DbPath());
    // The large text was set once, in the first failing frame, and must have been kept through 200
    // failed ends of frame.
    EXPECT_EQ(reopened.GetString("replay", "").size(), 200u * 1024) << "a change made while failing was lost";
}

TEST_F(SqlitePreferenceStoreTest, StoredValuesThatDoNotFitTheirTypeReadAsAbsent) {
    {
        // Opened and closed once so that the store makes its own table, into which the rows below
        // are put by hand.
        SqlitePreferenceStore store(DbPath());
        ASSERT_TRUE(store.IsOpen()) << store.Error();
    }
    // The type column holds 1 for int, 2 for float and 3 for string. The bad rows are just outside
    // the range of a 32-bit int, of the wrong kind, or too large for a float. 4294967296 is 2 to
    // the power 32, so cutting it to 32 bits would give a believable 0.
    RunSql(DbPath(),
           "INSERT INTO prefs(key, type, value) VALUES"
           " ('above', 1, 2147483648), ('below', 1, -2147483649), ('wraps to 0', 1, 4294967296),"
           " ('text as int', 1, 'abc'), ('real as int', 1, 1.5), ('huge float', 2, 1e300),"
           " ('text as float', 2, '0.5'), ('blob as string', 3, x'00ff'), ('int as string', 3, 12),"
           " ('max', 1, 2147483647), ('min', 1, -2147483648), ('half', 2, 0.5), ('whole float', 2, 3),"
           " ('name', 3, 'ring');");
    // Starts before the store is opened, so a warning given while the file is being read is
    // counted too.
    engine::Debug::Capture capture;
    SqlitePreferenceStore store(DbPath());
    ASSERT_TRUE(store.IsOpen()) << store.Error();
    for (const char* key : {"above", "below", "wraps to 0", "text as int", "real as int", "huge float",
                            "text as float", "blob as string", "int as string"})
        EXPECT_FALSE(store.HasKey(key)) << key << " should read as absent";
    EXPECT_EQ(store.GetInt("max", 0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal with a
    // minus sign would have a wider type.
    EXPECT_EQ(store.GetInt("min", 0), -2147483647 - 1);
    EXPECT_FLOAT_EQ(store.GetFloat("half", 0), 0.5f);
    // SQLite stores this 3 as an integer, and the store must still accept it as a float, unlike
    // the 1.5 filed as an int.
    EXPECT_FLOAT_EQ(store.GetFloat("whole float", 0), 3.0f);
    EXPECT_EQ(store.GetString("name", ""), "ring");
    // Nine rows are unfit, yet they share a single warning.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u) << "one warning names the unfit values";
}
