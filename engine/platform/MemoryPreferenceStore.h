#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/IPreferenceStore.h"

namespace engine {

// Keeps preferences in memory only: the store for tests, the fallback when no file can be used,
// and the read cache of the persistent store.
class MemoryPreferenceStore final : public IPreferenceStore {
public:
    // The alternative held is the type the value was written with.
    using Value = std::variant<int, float, std::string>;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Save() override {}
    void EndFrame() override {}

    // Stores a value of any type, as loading from a file does.
    void Set(std::string_view key, Value value);
    std::size_t Count() const { return values_.size(); }
    // The value under key, or null.
    const Value* Find(std::string_view key) const;

private:
    // Transparent comparison so lookups by string_view allocate nothing.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
