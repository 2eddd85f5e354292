/*
 * Keeps preferences in a SQLite file behind an in-memory copy. Opening loads the rows into cache_;
 * reads are then answered from it alone, while writes change it and note the key in pending_.
 * Commit, reached from EndFrame, Save and the destructor, has Flush write the noted keys in one
 * transaction, with the values looked up at that moment. A failed flush keeps the notes and waits
 * some frames before the next try. OpenOrRecover wraps the opening: it moves an unreadable file
 * aside and falls back to memory when no file can be used.
 */
#include "engine/platform/SqlitePreferenceStore.h"

#include "engine/core/Debug.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

void LogError(const std::string& message) { Debug::LogError(message); }
void LogWarning(const std::string& message) { Debug::LogWarning(message); }

// Written to user_version when the table is created. A table under another number counts as
// unreadable, so raising this without a conversion step would have existing files moved aside.
constexpr int kSchemaVersion = 1;
// Long enough to ride out another instance's frame transaction, short enough not to stall a frame.
constexpr int kBusyTimeoutMs = 250;
// After a failed commit, frames until the next attempt: about half a second, so a full disk or a
// busy file costs little per frame and a save still lands soon after the cause is gone.
constexpr int kRetryFrames = 30;
// A log that grew past this (one large frame) is cut back to it once checkpointed.
constexpr int kJournalSizeLimitBytes = 64 * 1024;

// Type tags stored beside each value.
enum ValueType : int { kInt = 1, kFloat = 2, kString = 3 };

// Extended codes keep the primary code in the low byte: 779 (SQLITE_CORRUPT_INDEX) & 0xff gives
// 11, SQLITE_CORRUPT. Other codes, such as a busy file, say nothing about the content and must not
// get the file moved aside.
bool IsUnreadableCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
const char* TextData(std::string_view text) {
    return text.data() ? text.data() : "";
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string base = path.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string target = base;
    std::error_code ec;
    // A name already taken gets a number: prefs.db.corrupt-1000, then prefs.db.corrupt-1000-2. The
    // log's name is tested too, so that an earlier file's log is not overwritten.
    for (int attempt = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++attempt) {
        target = base + "-" + std::to_string(attempt);
    }
    fs::rename(path, target, ec);
    if (ec) {
        LogError("Preferences: could not move " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    // A stale log beside a fresh file would be replayed into it, so the side files go too.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = path.string() + suffix;
        if (!fs::exists(side, ec)) continue;
        // The log keeps the name SQLite expects beside the moved database, so the two still belong
        // together. Deleting it is the second choice.
        fs::rename(side, target + suffix, ec);
        if (ec && !fs::remove(side, ec)) {
            LogError("Preferences: could not move " + side.string() + " aside: " + ec.message());
            return std::nullopt;
        }
    }
    return fs::path(target);
}

}  // namespace

void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* db) const {
    // The v2 close lets Fail drop the connection while a caller's local statement is still alive;
    // SQLite frees it once the last statement is finalized.
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path) : path_(std::move(path)) {
    Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // A last attempt, also while waiting to retry.
    retryIn_ = 0;
    Commit();
}

// The message has to be read before the other overload closes the connection it belongs to.
void SqlitePreferenceStore::Fail(int code, std::string what) {
    if (db_) {
        what += ": ";
        what += sqlite3_errmsg(db_.get());
    }
    Fail(IsUnreadableCode(code) ? OpenResult::Unreadable : OpenResult::Failed, std::move(what));
}

// Leaves the same state from any step of Open: no statements, no connection and an empty cache, so
// half-loaded values are not served.
void SqlitePreferenceStore::Fail(OpenResult result, std::string what) {
    result_ = result;
    error_ = std::move(what);
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    db_.reset();
    cache_.DeleteAll();
}

// The order matters: an existing file is checked and its values loaded before the journal mode is
// changed, and a new one gets its table last. Each early return has gone through Fail, here or in
// the helper called.
void SqlitePreferenceStore::Open() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails; owning it first lets Fail
    // read its message and close it.
    db_.reset(raw);
    if (rc != SQLITE_OK) return Fail(rc, "cannot open");
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

    // Only reads until the file is known to be ours, so a file that is not is left exactly as it was.
    bool empty = false;
    if (ReadSchema(empty) != SQLITE_OK) return;

    Statement statement;
    if ((rc = Prepare("PRAGMA quick_check", statement)) != SQLITE_OK) return Fail(rc, "cannot check");
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return Fail(rc, "integrity check failed");
    const auto* check = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    // A sound database answers with the single row "ok"; otherwise the first row describes a fault
    // and goes into the error.
    if (!check || std::string_view(check) != "ok") {
        const std::string detail = check ? check : "no answer";
        return Fail(OpenResult::Unreadable, "integrity check failed (" + detail + ")");
    }
    // An unfinished read would block the switch to WAL below.
    statement.reset();
    if (!empty && PrepareTable() != SQLITE_OK) return;

    if ((rc = Prepare("PRAGMA journal_mode=WAL", statement)) != SQLITE_OK)
        return Fail(rc, "cannot set WAL mode");
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return Fail(rc, "cannot set WAL mode");
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    if (!mode || std::string_view(mode) != "wal") {
        LogWarning("Preferences: " + path_.string() + " is not in WAL mode (" + (mode ? mode : "?") + ")");
    }
    statement.reset();

    // Full sync makes each frame's commit survive power loss, not only a killed process.
    if ((rc = sqlite3_exec(db_.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Fail(rc, "cannot set synchronous mode");
    }
    const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kJournalSizeLimitBytes);
    if ((rc = sqlite3_exec(db_.get(), limit.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Fail(rc, "cannot limit the log size");
    }

    // Table and version are made in one transaction: a process killed halfway leaves an empty
    // file, while a table with version 0 would be refused by ReadSchema at the next start.
    if (empty) {
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
            " type INTEGER NOT NULL CHECK(type IN (1, 2, 3)), value) WITHOUT ROWID;"
            "PRAGMA user_version=" +
            std::to_string(kSchemaVersion) + ";COMMIT;";
        if ((rc = sqlite3_exec(db_.get(), create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            return Fail(rc, "cannot create the table");
        }
        if (PrepareTable() != SQLITE_OK) return;
    }
    result_ = OpenResult::Opened;
}

// On a result other than SQLITE_OK, Fail has already run, so the caller only returns.
int SqlitePreferenceStore::PrepareTable() {
    int rc = LoadValues();
    if (rc != SQLITE_OK) return rc;
    // Preparing against the table also proves its shape: the upsert needs the key to be unique.
    const struct {
        const char* sql;
        Statement& statement;
    } statements[] = {
        {"INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
         upsert_},
        {"DELETE FROM prefs WHERE key = ?1", delete_},
        {"DELETE FROM prefs", deleteAll_},
        {"BEGIN IMMEDIATE", begin_},
        {"COMMIT", commit_},
        {"ROLLBACK", rollback_},
    };
    for (const auto& entry : statements) {
        if ((rc = Prepare(entry.sql, entry.statement)) != SQLITE_OK) {
            // SQLite reports SQL that does not match the table, such as a missing column or a key
            // that is not unique, as SQLITE_ERROR. Other codes may have a passing cause, so Fail
            // sorts them.
            if (rc == SQLITE_ERROR) {
                Fail(OpenResult::Unreadable, "unexpected table layout");
            } else {
                Fail(rc, "cannot prepare statements");
            }
            return rc;
        }
    }
    return SQLITE_OK;
}

int SqlitePreferenceStore::ReadSchema(bool& empty) {
    // The first read of the header: a file that is not a database fails here.
    Statement statement;
    int rc =
        Prepare("SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)",
                statement);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) {
        Fail(rc, "cannot read");
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
    const int version = sqlite3_column_int(statement.get(), 0);
    const int objects = sqlite3_column_int(statement.get(), 1);
    // A new file gives 0 and 0, one of ours 1 and 1. Version 0 with three objects is neither and
    // is refused below, so no table is added to it.
    empty = version == 0 && objects == 0;
    if (version == kSchemaVersion || empty) return SQLITE_OK;
    // Somebody else's database, or one from a version of the game this one does not know.
    Fail(OpenResult::Unreadable,
         "unknown schema (version " + std::to_string(version) + ", " + std::to_string(objects) + " objects)");
    return SQLITE_NOTADB;
}

// Fills cache_ directly, not through SetInt and its siblings, so loaded values are not marked for
// writing back.
int SqlitePreferenceStore::LoadValues() {
    Statement statement;
    int rc = Prepare("SELECT key, type, value FROM prefs", statement);
    if (rc != SQLITE_OK) {
        if (rc == SQLITE_ERROR) {
            Fail(OpenResult::Unreadable, "unexpected table layout");
        } else {
            Fail(rc, "cannot read the values");
        }
        return rc;
    }
    sqlite3_stmt* row = statement.get();
    int skipped = 0;
    int unfit = 0;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        // The text is fetched before its length, as sqlite3_column_bytes then counts that UTF-8
        // text; using the length keeps a zero byte inside a key.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const std::string_view key(keyText ? keyText : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        // Read before any sqlite3_column call that converts the value, because the type is
        // undefined afterwards.
        const int stored = sqlite3_column_type(row, 2);
        // A value that does not fit its type (edited by hand, written by another program) reads as
        // absent rather than wrapped or converted.
        switch (sqlite3_column_int(row, 1)) {
            case kInt: {
                const sqlite3_int64 number = sqlite3_column_int64(row, 2);
                // 3000000000 is a valid SQLite integer but above 2147483647, so it is counted as
                // unfit. The row itself stays in the file until its key is set or deleted.
                if (stored != SQLITE_INTEGER || !std::in_range<int>(number)) {
                    ++unfit;
                    break;
                }
                cache_.Set(key, static_cast<int>(number));
                break;
            }
            case kFloat: {
                // SQLite keeps NaN as NULL.
                if (stored == SQLITE_NULL) {
                    cache_.Set(key, std::numeric_limits<float>::quiet_NaN());
                    break;
                }
                const double number = sqlite3_column_double(row, 2);
                // An integer is accepted, so 5 loads as 5.0, and infinities pass. 1e39 is finite
                // but above the largest float, about 3.4e38, and is turned away before the cast.
                const bool fits =
                    (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER) &&
                    (!std::isfinite(number) ||
                     std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()));
                if (!fits) {
                    ++unfit;
                    break;
                }
                cache_.Set(key, static_cast<float>(number));
                break;
            }
            case kString: {
                if (stored != SQLITE_TEXT) {
                    ++unfit;
                    break;
                }
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
                cache_.Set(key, std::string(text ? text : "",
                                            static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
                break;
            }
            default:
                ++skipped;
        }
    }
    // Any other code means the rows stopped early; Fail then empties the cache instead of leaving
    // part of the values.
    if (rc != SQLITE_DONE) {
        Fail(rc, "cannot read the values");
        return rc;
    }
    if (skipped > 0) {
        LogWarning("Preferences: skipped " + std::to_string(skipped) + " values of unknown type in " +
                   path_.string());
    }
    if (unfit > 0) {
        LogWarning("Preferences: " + std::to_string(unfit) + " values in " + path_.string() +
                   " do not fit their type and read as absent");
    }
    return SQLITE_OK;
}

// On failure raw stays null and clears the statement. The error is only returned, since each
// caller words its own report.
int SqlitePreferenceStore::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc;
}

std::filesystem::path SqlitePreferenceStore::DefaultPath() {
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeDir = home ? home : "";
        if (homeDir.empty()) {
            std::vector<char> buffer(16384);
            passwd entry{};
            passwd* found = nullptr;
            // Returns 0 with a null found when the user has no entry, so both are tested. pw_dir
            // points into buffer and is copied out before that goes away.
            if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
                found->pw_dir) {
                homeDir = found->pw_dir;
            }
        }
        if (homeDir.empty()) return {};
        base = std::filesystem::path(homeDir) / ".local" / "share";
    }
    return base / "ringfall" / "prefs.db";
}

// Returns a store in each case. Only an unreadable file is moved and replaced, and only once; one
// that failed for another reason, such as a lock, stays where it is, because its values may be
// fine.
std::unique_ptr<IPreferenceStore> SqlitePreferenceStore::OpenOrRecover(const std::filesystem::path& path) {
    const char* fallback = "; using an in-memory store, preferences will not be kept";
    if (path.empty()) {
        LogError(std::string("Preferences: no data folder (no home directory)") + fallback);
        return std::make_unique<MemoryPreferenceStore>();
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        LogError("Preferences: cannot create " + path.parent_path().string() + ": " + ec.message() +
                 fallback);
        return std::make_unique<MemoryPreferenceStore>();
    }

    auto store = std::make_unique<SqlitePreferenceStore>(path);
    if (store->IsOpen()) return store;
    std::string error = store->Error();
    if (store->Result() == OpenResult::Unreadable) {
        // The file is closed before it is renamed; the error text was copied above because it goes
        // with the store.
        store.reset();
        if (auto aside = MoveAside(path)) {
            LogError("Preferences: " + path.string() + " could not be read (" + error + "); moved it to " +
                     aside->string() + " and started a fresh store");
            store = std::make_unique<SqlitePreferenceStore>(path);
            if (store->IsOpen()) return store;
            error = store->Error();
        }
    }
    LogError("Preferences: cannot use " + path.string() + " (" + error + ")" + fallback);
    return std::make_unique<MemoryPreferenceStore>();
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

// Only the key is noted; Flush looks up the value. Ten writes to one key in a frame therefore cost
// one row, holding the last value.
void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    MarkPending(key);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    MarkPending(key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    MarkPending(key);
}

// The key is now missing from the cache, which is how Flush knows to delete its row.
void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    MarkPending(key);
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.DeleteAll();
    if (!db_) return;
    // Earlier keys are covered by the full delete. Keys set afterwards are noted again and written
    // after it: set a, delete all, set b leaves only b.
    pending_.clear();
    pendingDeleteAll_ = true;
}

void SqlitePreferenceStore::MarkPending(std::string_view key) {
    if (!db_) return;
    if (pending_.find(key) == pending_.end()) pending_.emplace(key);
}

void SqlitePreferenceStore::Save() {
    // At once, even while waiting to retry a failed commit.
    retryIn_ = 0;
    Commit();
}

void SqlitePreferenceStore::EndFrame() {
    Commit();
}

void SqlitePreferenceStore::Commit() {
    // Frames without writes cost one check and nothing else.
    if (!db_ || (pending_.empty() && !pendingDeleteAll_)) return;
    // A failure sets 30: the next 30 calls count down to 0 and the 31st tries again.
    if (retryIn_ > 0) {
        --retryIn_;
        return;
    }
    Flush();
}

// Resetting makes the statement ready for its next use, and clearing drops the pointers bound with
// SQLITE_STATIC. A row counts as success, so callers compare with SQLITE_DONE alone.
int SqlitePreferenceStore::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

// Writes the noted changes in one transaction, so they are saved whole or not at all. The first
// step to fail is named in failed, which skips the rest.
void SqlitePreferenceStore::Flush() {
    sqlite3* db = db_.get();
    // A transaction left open by an earlier failure would make BEGIN fail.
    if (!sqlite3_get_autocommit(db)) Run(rollback_.get());

    const char* failed = nullptr;
    // BEGIN IMMEDIATE takes the write lock now, so a file locked by another writer shows up here
    // and not halfway through the rows.
    int rc = Run(begin_.get());
    if (rc != SQLITE_DONE) failed = "begin a transaction";
    // Must come before the keys, which were all noted after the delete was asked for.
    if (!failed && pendingDeleteAll_ && (rc = Run(deleteAll_.get())) != SQLITE_DONE) failed = "delete all";
    for (auto it = pending_.begin(); !failed && it != pending_.end(); ++it) {
        const std::string& key = *it;
        const auto* value = cache_.Find(key);
        sqlite3_stmt* statement = value ? upsert_.get() : delete_.get();
        // SQLITE_STATIC makes no copy: the key lives in pending_ and the text in cache_, and
        // neither changes before Run clears the bindings.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const int* number = std::get_if<int>(value)) {
                sqlite3_bind_int(statement, 2, kInt);
                sqlite3_bind_int(statement, 3, *number);
            } else if (const float* real = std::get_if<float>(value)) {
                sqlite3_bind_int(statement, 2, kFloat);
                // A NaN ends up as NULL with the float tag, which LoadValues turns back into NaN.
                sqlite3_bind_double(statement, 3, static_cast<double>(*real));
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_int(statement, 2, kString);
                sqlite3_bind_text(statement, 3, TextData(text), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        if ((rc = Run(statement)) != SQLITE_DONE) failed = value ? "write" : "delete";
    }
    if (!failed && (rc = Run(commit_.get())) != SQLITE_DONE) failed = "commit";

    if (failed) {
        // Reported before the rollback, whose own result would replace the connection's error
        // message.
        ReportWriteError(failed, rc);
        // SQLite may roll back by itself after some errors, such as a full disk, and a second
        // ROLLBACK would fail.
        if (!sqlite3_get_autocommit(db)) Run(rollback_.get());
        // Give back what the failed attempt wrote to the log: on a full disk that space is all there is.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // pending_ and pendingDeleteAll_ are kept, so the next attempt writes these changes
        // together with newer ones, using the values current by then.
        retryIn_ = kRetryFrames;
        return;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    retryIn_ = 0;
    // Copies the frame into the database now, so the log starts over at the next frame instead of
    // growing by every frame until SQLite's own checkpoint at 4 MB.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (writeFailing_) {
        writeFailing_ = false;
        Debug::Log("Preferences: saving to " + path_.string() + " works again; every change is saved");
    }
}

void SqlitePreferenceStore::ReportWriteError(const char* what, int code) {
    // One line when saving starts to fail, not one per attempt while it keeps failing.
    if (writeFailing_) return;
    // Flush clears this after the next success, so a later failure is reported again.
    writeFailing_ = true;
    LogError(std::string("Preferences: cannot ") + what + " in " + path_.string() + ": " +
             (db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code)) +
             "; changes are kept in memory and saved once writing works again");
}

}  // namespace engine
