#include "core/PrefsSettings.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace Kestrune {

using engine::Debug;
using engine::PlayerPrefs;

PrefsSettings* PrefsSettings::prefsSettings = nullptr;

PrefsSettings::~PrefsSettings() {
    if (prefsSettings == this) prefsSettings = nullptr;
}

namespace {

bool ParseBool(const std::string& text, bool& out) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return out = true, true;
    if (lower == "false") return out = false, true;
    return false;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end && !text.empty();
}

template <class T>
std::string NumberText(T value) {
    char buffer[64];
    auto [ptr, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

PrefsSettings& Active() {
    if (!PrefsSettings::prefsSettings) throw std::logic_error("Typed settings are used before they were loaded");
    return *PrefsSettings::prefsSettings;
}

template <class T>
T& Record(std::vector<T>& records, int index) {
    if (index < 0 || index >= static_cast<int>(records.size()))
        throw std::out_of_range("A setting points past its typed records");
    return records[static_cast<std::size_t>(index)];
}

}  // namespace

const char* PrefsSettings::KeyName(Key key) {
    switch (key) {
        case Key::Vibration: return "Vibration";
        case Key::Volume: return "Volume";
    }
    return "Unknown";
}

PrefsSettings::SettingInfo& PrefsSettings::Checked(Key key, FieldType type) {
    auto& infos = Active().settings.settingInfos;
    const int k = static_cast<int>(key);
    if (k < 0 || k >= static_cast<int>(infos.size())) throw std::out_of_range("No setting describes this key");
    SettingInfo& info = infos[static_cast<std::size_t>(k)];
    if (info.fieldType != type) throw IncorrectSettingsType();
    return info;
}

void PrefsSettings::Init() {
    prefsSettings = this;
    Load();
}

void PrefsSettings::Load() {
    for (int k = 0; k < KEY_COUNT && k < static_cast<int>(settings.settingInfos.size()); ++k) {
        const Key key = static_cast<Key>(k);
        const SettingInfo& info = settings.settingInfos[static_cast<std::size_t>(k)];
        const std::string storeKey = StoreKey(key);
        const bool stored = PlayerPrefs::HasKey(storeKey);
        auto warn = [&](const std::string& text) {
            Debug::LogWarning("Setting ", storeKey, " holds '", text, "', which is not a valid value; using its default");
        };
        switch (info.fieldType) {
            case FieldType::Bool: {
                auto& r = Record(settings.boolSettings, info.index);
                r.value = r.defaultValue;
                if (!stored) break;
                const std::string text = PlayerPrefs::GetString(storeKey);
                if (!ParseBool(text, r.value)) warn(text);
                break;
            }
            case FieldType::Float: {
                auto& r = Record(settings.floatSettings, info.index);
                r.value = stored ? PlayerPrefs::GetFloat(storeKey, r.defaultValue) : r.defaultValue;
                break;
            }
            case FieldType::Int: {
                auto& r = Record(settings.intSettings, info.index);
                r.value = stored ? PlayerPrefs::GetInt(storeKey, r.defaultValue) : r.defaultValue;
                break;
            }
            case FieldType::Long: {
                auto& r = Record(settings.longSettings, info.index);
                r.value = r.defaultValue;
                if (!stored) break;
                const std::string text = PlayerPrefs::GetString(storeKey);
                if (!ParseNumber(text, r.value)) {
                    r.value = r.defaultValue;
                    warn(text);
                }
                break;
            }
            case FieldType::String: {
                auto& r = Record(settings.stringSettings, info.index);
                r.value = stored ? PlayerPrefs::GetString(storeKey) : r.defaultValue;
                break;
            }
            case FieldType::DateTime: {
                auto& r = Record(settings.dateTimeSettings, info.index);
                r.value = stored ? PlayerPrefs::GetString(storeKey) : r.defaultValue;
                break;
            }
            case FieldType::Double: {
                auto& r = Record(settings.doubleSettings, info.index);
                r.value = r.defaultValue;
                if (!stored) break;
                const std::string text = PlayerPrefs::GetString(storeKey);
                if (!ParseNumber(text, r.value)) {
                    r.value = r.defaultValue;
                    warn(text);
                }
                break;
            }
        }
    }
}

void PrefsSettings::Save() {
    PrefsSettings* previous = prefsSettings;
    prefsSettings = this;
    for (int k = 0; k < KEY_COUNT && k < static_cast<int>(settings.settingInfos.size()); ++k) {
        const Key key = static_cast<Key>(k);
        const SettingInfo& info = settings.settingInfos[static_cast<std::size_t>(k)];
        switch (info.fieldType) {
            case FieldType::Bool: SetBool(key, Record(settings.boolSettings, info.index).value); break;
            case FieldType::Float: SetFloat(key, Record(settings.floatSettings, info.index).value); break;
            case FieldType::Int: SetInt(key, Record(settings.intSettings, info.index).value); break;
            case FieldType::Long: SetLong(key, Record(settings.longSettings, info.index).value); break;
            case FieldType::String: SetString(key, Record(settings.stringSettings, info.index).value); break;
            case FieldType::DateTime: SetDateTime(key, Record(settings.dateTimeSettings, info.index).value); break;
            case FieldType::Double: SetDouble(key, Record(settings.doubleSettings, info.index).value); break;
        }
    }
    prefsSettings = previous ? previous : this;
}

bool PrefsSettings::GetBool(Key key) {
    return Record(Active().settings.boolSettings, Checked(key, FieldType::Bool).index).value;
}
float PrefsSettings::GetFloat(Key key) {
    return Record(Active().settings.floatSettings, Checked(key, FieldType::Float).index).value;
}
int PrefsSettings::GetInt(Key key) {
    return Record(Active().settings.intSettings, Checked(key, FieldType::Int).index).value;
}
std::int64_t PrefsSettings::GetLong(Key key) {
    return Record(Active().settings.longSettings, Checked(key, FieldType::Long).index).value;
}
std::string PrefsSettings::GetString(Key key) {
    return Record(Active().settings.stringSettings, Checked(key, FieldType::String).index).value;
}
double PrefsSettings::GetDouble(Key key) {
    return Record(Active().settings.doubleSettings, Checked(key, FieldType::Double).index).value;
}

PrefsSettings::DateTime PrefsSettings::GetDateTime(Key key) {
    auto& record = Record(Active().settings.dateTimeSettings, Checked(key, FieldType::DateTime).index);
    DateTime parsed{};
    if (ParseDateTime(record.value, parsed)) return parsed;
    Debug::LogWarning("Setting ", StoreKey(key), " holds '", record.value, "', which is not a date; using its default");
    if (ParseDateTime(record.defaultValue, parsed)) return parsed;
    return DateTime{};
}

void PrefsSettings::SetBool(Key key, bool value) {
    Record(Active().settings.boolSettings, Checked(key, FieldType::Bool).index).value = value;
    PlayerPrefs::SetString(StoreKey(key), value ? "True" : "False");
}
void PrefsSettings::SetFloat(Key key, float value) {
    Record(Active().settings.floatSettings, Checked(key, FieldType::Float).index).value = value;
    PlayerPrefs::SetFloat(StoreKey(key), value);
}
void PrefsSettings::SetInt(Key key, int value) {
    Record(Active().settings.intSettings, Checked(key, FieldType::Int).index).value = value;
    PlayerPrefs::SetInt(StoreKey(key), value);
}
void PrefsSettings::SetLong(Key key, std::int64_t value) {
    Record(Active().settings.longSettings, Checked(key, FieldType::Long).index).value = value;
    PlayerPrefs::SetString(StoreKey(key), NumberText(value));
}
void PrefsSettings::SetString(Key key, const std::string& value) {
    Record(Active().settings.stringSettings, Checked(key, FieldType::String).index).value = value;
    PlayerPrefs::SetString(StoreKey(key), value);
}
void PrefsSettings::SetDouble(Key key, double value) {
    Record(Active().settings.doubleSettings, Checked(key, FieldType::Double).index).value = value;
    PlayerPrefs::SetString(StoreKey(key), NumberText(value));
}
void PrefsSettings::SetDateTime(Key key, const std::string& value) {
    Record(Active().settings.dateTimeSettings, Checked(key, FieldType::DateTime).index).value = value;
    PlayerPrefs::SetString(StoreKey(key), value);
}
void PrefsSettings::SetDateTime(Key key, DateTime value) { SetDateTime(key, FormatDateTime(value)); }

bool PrefsSettings::HasKey(Key key) { return PlayerPrefs::HasKey(StoreKey(key)); }
void PrefsSettings::RemoveKey(Key key) { PlayerPrefs::DeleteKey(StoreKey(key)); }

const PrefsSettings::SettingInfo& PrefsSettings::GetSettingInfo(Key key) {
    auto& infos = Active().settings.settingInfos;
    return infos.at(static_cast<std::size_t>(key));
}

std::string PrefsSettings::FormatDateTime(DateTime value) {
    const std::time_t seconds = value.time_since_epoch().count();
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &parts);
    return buffer;
}

bool PrefsSettings::ParseDateTime(const std::string& text, DateTime& out) {
    int year, month, day, hour, minute, second;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || hour < 0 ||
        minute < 0 || second < 0)
        return false;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok()) return false;
    out = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
          std::chrono::seconds(second);
    return true;
}

namespace {

PrefsSettings::FieldType ParseFieldType(const std::string& name, const std::string& file, const std::string& field) {
    static const char* names[] = {"Bool", "Float", "Int", "Long", "String", "DateTime", "Double"};
    for (int i = 0; i < 7; ++i)
        if (name == names[i]) return static_cast<PrefsSettings::FieldType>(i);
    throw engine::AssetError(file, field, "names unknown field type '" + name + "'");
}

template <class R, class T>
std::vector<R> ReadRecords(const nlohmann::json& container, const std::string& key, const std::string& file,
                           const std::string& where) {
    std::vector<R> records;
    const auto list = engine::Assets::FieldOr<std::vector<nlohmann::json>>(container, key, {}, file, where);
    for (std::size_t i = 0; i < list.size(); ++i) {
        R record;
        record.defaultValue =
            engine::Assets::Field<T>(list[i], "defaultValue", file, where + "." + key + "[" + std::to_string(i) + "]");
        record.value = record.defaultValue;
        records.push_back(record);
    }
    return records;
}

}  // namespace

std::unique_ptr<PrefsSettings> PrefsSettings::FromJson(const nlohmann::json& asset, const std::string& file,
                                                       const std::string& where) {
    auto prefs = std::make_unique<PrefsSettings>();
    prefs->SetName("PrefsSettings");
    const auto container = engine::Assets::Field<nlohmann::json>(asset, "settings", file, where);
    const std::string at = where + ".settings";
    const auto infos = engine::Assets::Field<std::vector<nlohmann::json>>(container, "settingInfos", file, at);
    SettingsContainer& s = prefs->settings;
    s.boolSettings = ReadRecords<BoolSetting, bool>(container, "boolSettings", file, at);
    s.floatSettings = ReadRecords<FloatSetting, float>(container, "floatSettings", file, at);
    s.intSettings = ReadRecords<IntSetting, int>(container, "intSettings", file, at);
    s.longSettings = ReadRecords<LongSetting, std::int64_t>(container, "longSettings", file, at);
    s.stringSettings = ReadRecords<StringSetting, std::string>(container, "stringSettings", file, at);
    s.dateTimeSettings = ReadRecords<DateTimeSetting, std::string>(container, "dateTimeSettings", file, at);
    s.doubleSettings = ReadRecords<DoubleSetting, double>(container, "doubleSettings", file, at);
    if (infos.size() < static_cast<std::size_t>(KEY_COUNT))
        throw engine::AssetError(file, at + ".settingInfos", "must describe every key");
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const std::string field = at + ".settingInfos[" + std::to_string(i) + "]";
        SettingInfo info;
        info.key = static_cast<Key>(i);
        info.fieldType =
            ParseFieldType(engine::Assets::Field<std::string>(infos[i], "fieldType", file, field), file, field);
        info.index = engine::Assets::Field<int>(infos[i], "index", file, field);
        const std::size_t sizes[] = {s.boolSettings.size(),   s.floatSettings.size(),    s.intSettings.size(),
                                     s.longSettings.size(),   s.stringSettings.size(),   s.dateTimeSettings.size(),
                                     s.doubleSettings.size()};
        if (info.index < 0 || static_cast<std::size_t>(info.index) >= sizes[static_cast<int>(info.fieldType)])
            throw engine::AssetError(file, field + ".index", "points past its typed records");
        s.settingInfos.push_back(info);
    }
    return prefs;
}

}  // namespace Kestrune
