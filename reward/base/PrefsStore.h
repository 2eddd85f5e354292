#pragma once
// The reward layer's preference store: every key is mixed with a per-install salt and hashed, so the
// stored entries carry no readable names and differ between installations.
#include <cstdint>
#include <string>
#include <string_view>

namespace Reward {

class PrefsStore {
public:
    // Text put before the 9 random characters of a new salt.
    inline static const std::string kSaltPrefix = "rfs";

    // Loads the salt, or creates and stores it on the first run. Every other operation calls it
    // first when the salt is not loaded yet.
    static void LoadOrCreateSalt();
    static const std::string& Salt();
    // Forgets the loaded salt, so the next access reads it from the store again.
    static void UnloadSalt();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue);
    static int GetInt(const std::string& key) { return GetInt(key, 0); }
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static float GetFloat(const std::string& key) { return GetFloat(key, 0.f); }
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static std::string GetStringOrEmpty(const std::string& key) { return GetString(key, ""); }
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Removes every entry of the store, the salt included; the next access makes a new salt.
    static void DeleteAll();

    // The stored form of a key: hash of (key + salt) in decimal, then the salt.
    static std::string StoredKey(const std::string& key);
    // The key the salt itself is kept under: hash of the package identifier, unsalted.
    static std::string SaltKey();
    // The two-lane string hash over the text's UTF-16 code units.
    static std::int32_t StringHash(std::string_view utf8);
};

}  // namespace Reward
