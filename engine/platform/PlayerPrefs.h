#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/IPreferenceStore.h"

namespace engine {

// The program-wide preference store. Until a store is set it uses an in-memory one, so code and
// tests that never open a file still work. Main thread only.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits every write so far at once.
    static void Save();
    // The frame loop calls this once per frame, last: it commits the frame's writes.
    static void EndFrame();

    // Replaces the store; the old one is closed (committing its writes). Null goes back to memory.
    static void SetStore(std::unique_ptr<IPreferenceStore> store);
    static IPreferenceStore& Store();

    // Opens the SQLite store at overridePath, or at the default data-folder path when it is empty,
    // recovering from an unreadable file; never fails (falls back to memory, with a logged error).
    static IPreferenceStore& OpenDefault(const std::filesystem::path& overridePath = {});
};

}  // namespace engine
