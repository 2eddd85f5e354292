/*
 * Holds typed values in one ordered map, with the variant's active alternative recording the type
 * of the last write. The typed setters all go through Set, and the typed getters look up the key
 * and then ask the variant for exactly their own type.
 */
#include "engine/platform/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when another type is held, so nothing is converted: after SetFloat on a
    // key, GetInt on it returns the default.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Overwriting replaces the stored type along with the value. The key is copied into a string only
// when it is new.
void MemoryPreferenceStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

// The pointer goes straight into the map. It survives inserts and erases of other keys, but
// dangles once its own key is deleted or DeleteAll runs.
const MemoryPreferenceStore::Value* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

}  // namespace engine
