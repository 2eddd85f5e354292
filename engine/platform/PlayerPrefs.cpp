#include "engine/platform/PlayerPrefs.h"

#include <utility>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace engine {

namespace {

std::unique_ptr<IPreferenceStore>& Current() {
    static std::unique_ptr<IPreferenceStore> store;
    return store;
}

}  // namespace

IPreferenceStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    return *store;
}

void PlayerPrefs::SetStore(std::unique_ptr<IPreferenceStore> store) {
    // The old store commits and closes before the new one is used.
    Current().reset();
    Current() = std::move(store);
}

IPreferenceStore& PlayerPrefs::OpenDefault(const std::filesystem::path& overridePath) {
    // Closed before opening, since the old store may hold the same file.
    Current().reset();
    SetStore(SqlitePreferenceStore::OpenOrRecover(overridePath.empty() ? SqlitePreferenceStore::DefaultPath()
                                                                       : overridePath));
    return Store();
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

void PlayerPrefs::Save() {
    Store().Save();
}
void PlayerPrefs::EndFrame() {
    // Nothing to commit when no store was ever used; avoids creating one just for this.
    if (Current()) Current()->EndFrame();
}

}  // namespace engine
