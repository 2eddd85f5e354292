#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences kept in an SQLite file in WAL mode. All values are loaded at open and read from memory;
// the keys a frame changed are written to the file in one transaction by EndFrame (or Save), so a
// killed process loses at most the frame it was in. The log is checkpointed after each commit, so it
// stays near the size of one frame's writes. A commit that fails (a full disk, a busy file) is rolled
// back and retried on a later frame with everything changed since the last good one.
class SqlitePreferenceStore final : public IPreferenceStore {
public:
    enum class OpenResult {
        Opened,
        // The file is there but is not a readable store of ours: corrupt, not a database, other schema.
        Unreadable,
        // The file could not be opened or created at all (missing folder, permissions, I/O).
        Failed,
    };

    // Opens or creates the file; never throws. On failure the store keeps values in memory only.
    explicit SqlitePreferenceStore(std::filesystem::path path);
    // Commits what the current frame wrote.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool IsOpen() const { return result_ == OpenResult::Opened; }
    OpenResult Result() const { return result_; }
    // Why opening failed; empty when open.
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Path() const { return path_; }

    // $XDG_DATA_HOME/ringfall/prefs.db, else ~/.local/share/ringfall/prefs.db; empty if there is no home.
    static std::filesystem::path DefaultPath();
    // Creates the folder, opens the store, and moves an unreadable file aside to start afresh.
    // Falls back to an in-memory store when no file can be used; every failure is logged.
    static std::unique_ptr<IPreferenceStore> OpenOrRecover(const std::filesystem::path& path);

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Save() override;
    void EndFrame() override;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void Open();
    // Sets empty for a new file; fails (Unreadable) for a database that is not ours.
    int ReadSchema(bool& empty);
    // Loads the values and prepares the statements; fails (Unreadable) if the table has another shape.
    int PrepareTable();
    int LoadValues();
    int Prepare(const char* sql, Statement& statement);
    // Records why opening failed and closes the file; SQLite's own message is added to the first form.
    void Fail(int code, std::string what);
    void Fail(OpenResult result, std::string what);

    // Flushes unless nothing is pending or a retry is not due yet.
    void Commit();
    // Writes every pending change in one transaction; on failure rolls back and keeps them pending.
    void Flush();
    // Runs a prepared statement that returns no rows and resets it; the SQLite result code.
    int Run(sqlite3_stmt* statement);
    void MarkPending(std::string_view key);
    void ReportWriteError(const char* what, int code);

    std::filesystem::path path_;
    OpenResult result_ = OpenResult::Failed;
    std::string error_;
    MemoryPreferenceStore cache_;
    // Keys changed since the last good commit, and whether everything was deleted before them.
    std::set<std::string, std::less<>> pending_;
    bool pendingDeleteAll_ = false;
    bool writeFailing_ = false;
    // Frames to wait before the next attempt after a failed one.
    int retryIn_ = 0;

    // Declared before the statements so it closes after they are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

}  // namespace engine
