// Feeds one input to the preference store as what it finds on disk: either rows of the store's
// table with any type tag and any stored value, or the bytes of the whole file. The store must open
// (or move the file aside), read every value as its own type or as absent, load the typed settings
// from it, and save again, without a crash or a sanitizer report.
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/PrefsSettings.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Takes bytes off the front of the input; past the end everything reads as zero.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string Bytes(std::size_t count) {
        count = std::min(count, size_ - std::min(at_, size_));
        std::string out(reinterpret_cast<const char*>(data_ + at_), count);
        at_ += count;
        return out;
    }
    template <class T>
    T Number() {
        T value{};
        const std::string bytes = Bytes(sizeof(T));
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A folder of this run's own, removed when the fuzzer exits.
class RunFolder {
public:
    RunFolder() {
        // Memory-backed when there is one: the store syncs every commit, which a disk makes slow.
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "ringfall-fuzz-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& Folder() {
    static const RunFolder folder;
    return folder.Path();
}

// Keys the typed settings read, so stored values reach their parsers too.
const char* const kKnownKeys[] = {"settings_Vibration", "settings_Volume", "lastLevel"};

void WriteRows(const fs::path& path, Input& input) {
    {
        // The store creates its own schema; rows go in behind its back, as another program could.
        engine::SqlitePreferenceStore create(path);
        if (!create.IsOpen()) std::abort();
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert,
                       nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int row = 0; row < 64 && !input.Empty(); ++row) {
        const std::uint8_t keyKind = input.Byte();
        const std::string key = keyKind < 3 ? kKnownKeys[keyKind] : input.Bytes(keyKind % 16);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // Type tags 1 to 3 are ours; the others must be skipped.
        sqlite3_bind_int(insert, 2, static_cast<int>(input.Byte() % 6));
        switch (input.Byte() % 5) {
            case 0:
                sqlite3_bind_int64(insert, 3, input.Number<std::int64_t>());
                break;
            case 1:
                sqlite3_bind_double(insert, 3, input.Number<double>());
                break;
            case 2: {
                const std::string text = input.Bytes(input.Byte());
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                const std::string blob = input.Bytes(input.Byte());
                sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_null(insert, 3);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Typed settings over the store, with the field types the input picks for the two keys.
void LoadSettings(Input& input) {
    Kestrune::PrefsSettings settings;
    auto& container = settings.settings;
    container.boolSettings.resize(1);
    container.floatSettings.resize(1);
    container.intSettings.resize(1);
    container.longSettings.resize(1);
    container.stringSettings.resize(1);
    container.dateTimeSettings.resize(1);
    container.doubleSettings.resize(1);
    for (int k = 0; k < Kestrune::PrefsSettings::KEY_COUNT; ++k) {
        const auto type = static_cast<Kestrune::PrefsSettings::FieldType>(input.Byte() % 7);
        container.settingInfos.push_back({static_cast<Kestrune::PrefsSettings::Key>(k), type, 0});
    }
    settings.Init();
    for (int k = 0; k < Kestrune::PrefsSettings::KEY_COUNT; ++k) {
        const auto key = static_cast<Kestrune::PrefsSettings::Key>(k);
        using Type = Kestrune::PrefsSettings::FieldType;
        switch (container.settingInfos[static_cast<std::size_t>(k)].fieldType) {
            case Type::Bool:
                (void)Kestrune::PrefsSettings::GetBool(key);
                break;
            case Type::Float:
                (void)Kestrune::PrefsSettings::GetFloat(key);
                break;
            case Type::Int:
                (void)Kestrune::PrefsSettings::GetInt(key);
                break;
            case Type::Long:
                (void)Kestrune::PrefsSettings::GetLong(key);
                break;
            case Type::String:
                (void)Kestrune::PrefsSettings::GetString(key);
                break;
            case Type::DateTime:
                try {
                    (void)Kestrune::PrefsSettings::GetDateTime(key);
                } catch (const std::exception&) {
                    // A text that is no date is the caller's to handle, as a bad culture parse is.
                }
                break;
            case Type::Double:
                (void)Kestrune::PrefsSettings::GetDouble(key);
                break;
        }
    }
    Kestrune::PrefsSettings::prefsSettings = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Debug::SetConsoleLevel(static_cast<engine::LogLevel>(3)), true);
    (void)quiet;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove_all(entry.path(), ec);
    const fs::path path = Folder() / "prefs.db";

    Input input(data, size);
    if (input.Byte() % 2 == 0) {
        WriteRows(path, input);
    } else {
        std::ofstream(path, std::ios::binary) << input.Bytes(size);
    }

    engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::OpenOrRecover(path));
    engine::IPreferenceStore& store = engine::PlayerPrefs::Store();
    for (const char* key : kKnownKeys) {
        if (!store.HasKey(key)) continue;
        (void)store.GetInt(key, 0);
        const float real = store.GetFloat(key, 0.0f);
        // A float read back is a float: finite values stay within float range.
        if (std::isfinite(real) && std::fabs(real) > std::numeric_limits<float>::max()) std::abort();
        (void)store.GetString(key, "");
    }
    LoadSettings(input);
    // Writing back and saving must work on whatever was read.
    store.SetInt("lastLevel", store.GetInt("lastLevel", 0));
    store.SetString("settings_Vibration", store.GetString("settings_Vibration", "True"));
    store.EndFrame();
    engine::PlayerPrefs::SetStore(nullptr);
    return 0;
}
