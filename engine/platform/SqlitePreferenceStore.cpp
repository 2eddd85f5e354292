#include "engine/platform/SqlitePreferenceStore.h"

#include "engine/core/Debug.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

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

constexpr int kSchemaVersion = 1;
// Long enough to ride out another instance's frame transaction, short enough not to stall a frame.
constexpr int kBusyTimeoutMs = 250;

// Type tags stored beside each value.
enum ValueType : int { kInt = 1, kFloat = 2, kString = 3 };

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
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path) : path_(std::move(path)) {
    Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Commit();
}

void SqlitePreferenceStore::Fail(int code, std::string what) {
    if (db_) {
        what += ": ";
        what += sqlite3_errmsg(db_.get());
    }
    Fail(IsUnreadableCode(code) ? OpenResult::Unreadable : OpenResult::Failed, std::move(what));
}

void SqlitePreferenceStore::Fail(OpenResult result, std::string what) {
    result_ = result;
    error_ = std::move(what);
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    begin_.reset();
    commit_.reset();
    db_.reset();
    cache_.DeleteAll();
}

void SqlitePreferenceStore::Open() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
    if (!check || std::string_view(check) != "ok") {
        const std::string detail = check ? check : "no answer";
        return Fail(OpenResult::Unreadable, "integrity check failed (" + detail + ")");
    }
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
    };
    for (const auto& entry : statements) {
        if ((rc = Prepare(entry.sql, entry.statement)) != SQLITE_OK) {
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
    empty = version == 0 && objects == 0;
    if (version == kSchemaVersion || empty) return SQLITE_OK;
    // Somebody else's database, or one from a version of the game this one does not know.
    Fail(OpenResult::Unreadable,
         "unknown schema (version " + std::to_string(version) + ", " + std::to_string(objects) + " objects)");
    return SQLITE_NOTADB;
}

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
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const std::string_view key(keyText ? keyText : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        switch (sqlite3_column_int(row, 1)) {
            case kInt:
                cache_.Set(key, static_cast<int>(sqlite3_column_int64(row, 2)));
                break;
            case kFloat:
                // SQLite keeps NaN as NULL.
                cache_.Set(key, sqlite3_column_type(row, 2) == SQLITE_NULL
                                    ? std::numeric_limits<float>::quiet_NaN()
                                    : static_cast<float>(sqlite3_column_double(row, 2)));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
                cache_.Set(key, std::string(text ? text : "",
                                            static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
                break;
            }
            default:
                ++skipped;
        }
    }
    if (rc != SQLITE_DONE) {
        Fail(rc, "cannot read the values");
        return rc;
    }
    if (skipped > 0) {
        LogWarning("Preferences: skipped " + std::to_string(skipped) + " values of unknown type in " +
                   path_.string());
    }
    return SQLITE_OK;
}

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

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    if (sqlite3_stmt* statement = StartUpsert(key, kInt)) {
        sqlite3_bind_int(statement, 3, value);
        Run(statement, "write");
    }
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    if (sqlite3_stmt* statement = StartUpsert(key, kFloat)) {
        sqlite3_bind_double(statement, 3, static_cast<double>(value));
        Run(statement, "write");
    }
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    if (sqlite3_stmt* statement = StartUpsert(key, kString)) {
        sqlite3_bind_text(statement, 3, TextData(value), static_cast<int>(value.size()), SQLITE_STATIC);
        Run(statement, "write");
    }
}

sqlite3_stmt* SqlitePreferenceStore::StartUpsert(std::string_view key, int type) {
    if (!db_ || !BeginIfNeeded()) return nullptr;
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, type);
    return statement;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    if (!db_ || !BeginIfNeeded()) return;
    sqlite3_bind_text(delete_.get(), 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(delete_.get(), "delete");
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.DeleteAll();
    if (!db_ || !BeginIfNeeded()) return;
    Run(deleteAll_.get(), "delete all");
}

void SqlitePreferenceStore::Save() {
    Commit();
}

void SqlitePreferenceStore::EndFrame() {
    Commit();
}

bool SqlitePreferenceStore::BeginIfNeeded() {
    if (!sqlite3_get_autocommit(db_.get())) return true;
    return Run(begin_.get(), "begin a transaction");
}

bool SqlitePreferenceStore::Run(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) {
        ReportWriteError(what);
        return false;
    }
    return true;
}

void SqlitePreferenceStore::Commit() {
    // Frames without writes cost one check and nothing else.
    if (!db_ || sqlite3_get_autocommit(db_.get())) return;
    if (Run(commit_.get(), "commit")) {
        writeFailing_ = false;
    }
    // A failed commit that SQLite did not roll back stays open and is retried at the next frame.
}

void SqlitePreferenceStore::ReportWriteError(const char* what) {
    // One line when writing starts to fail, not one per frame while it keeps failing.
    if (writeFailing_) return;
    writeFailing_ = true;
    LogError(std::string("Preferences: cannot ") + what + " in " + path_.string() + ": " +
             sqlite3_errmsg(db_.get()) + "; values are kept in memory for this run");
}

}  // namespace engine
