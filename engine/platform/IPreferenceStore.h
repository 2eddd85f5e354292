#pragma once

#include <string>
#include <string_view>

namespace engine {

// Key-value store for player preferences. Each value keeps the type it was written with; reading it
// as another type yields the caller's default, so a renamed or retyped setting never reads garbage.
// Used from the main thread only.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every write so far durable now.
    virtual void Save() = 0;
    // Called once at the end of every frame: makes the frame's writes durable.
    virtual void EndFrame() = 0;
};

}  // namespace engine
