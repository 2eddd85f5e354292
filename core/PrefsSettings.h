/*
 * Declares typed player settings behind static accessors, so callers name a key and a type without
 * holding the settings object. A setting is described by a SettingInfo, which joins its key to a
 * field type and an index, while the values sit in separate vectors, one per type. The accessors
 * are static, so Init() has to set the shared asset pointer before they have settings to work on.
 */
#pragma once
// The framework's typed player settings, mirrored in the preference store under "settings_" + key name.
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Kestrune {

// Both members are value-initialised, so a setting that is never filled in holds false, 0 or an
// empty string instead of garbage.
template <class T>
struct GenericSetting {
    T defaultValue{};
    T value{};
};
struct BoolSetting : GenericSetting<bool> {};
struct FloatSetting : GenericSetting<float> {};
struct IntSetting : GenericSetting<int> {};
struct LongSetting : GenericSetting<std::int64_t> {};
struct StringSetting : GenericSetting<std::string> {};
// Dates are held as text, like strings; the separate struct keeps the two kinds from being mixed
// up in code.
struct DateTimeSetting : GenericSetting<std::string> {};
struct DoubleSetting : GenericSetting<double> {};

class PrefsSettings : public engine::Object {
public:
    enum class Key : int { Vibration = 0, Volume = 1 };
    // Also used by RequireSettingAttribute to state the type a setting must have, so a change here
    // reaches the project attributes too.
    enum class FieldType : int { Bool = 0, Float = 1, Int = 2, Long = 3, String = 4, DateTime = 5, Double = 6 };
    using DateTime = std::chrono::sys_seconds;

    static constexpr const char* PREFS_PREFIX = "settings_";
    static constexpr const char* INCORRECT_TYPE_ERROR_MESSAGE = "Incorrect settings type";
    // Equals the number of Key enumerators, so a new key must raise it.
    static constexpr int KEY_COUNT = 2;

    struct SettingInfo {
        Key key = Key::Vibration;
        FieldType fieldType = FieldType::Bool;
        int index = 0;
    };

    // FieldType has seven values and there are seven typed vectors; a new type needs both an
    // enumerator and a vector.
    struct SettingsContainer {
        std::vector<SettingInfo> settingInfos;
        std::vector<BoolSetting> boolSettings;
        std::vector<FloatSetting> floatSettings;
        std::vector<IntSetting> intSettings;
        std::vector<LongSetting> longSettings;
        std::vector<StringSetting> stringSettings;
        std::vector<DateTimeSetting> dateTimeSettings;
        std::vector<DoubleSetting> doubleSettings;
    };

    SettingsContainer settings;

    // Settings in use stop being so when they go, so no reader reaches freed ones.
    ~PrefsSettings() override;

    void Init();
    void Load();
    void Save();

    static bool GetBool(Key key);
    static float GetFloat(Key key);
    static int GetInt(Key key);
    static std::int64_t GetLong(Key key);
    // Returned by value, so the caller's text is unaffected by a later change of the setting.
    static std::string GetString(Key key);
    static double GetDouble(Key key);
    static DateTime GetDateTime(Key key);
    static void SetBool(Key key, bool value);
    static void SetFloat(Key key, float value);
    static void SetInt(Key key, int value);
    static void SetLong(Key key, std::int64_t value);
    static void SetString(Key key, const std::string& value);
    static void SetDouble(Key key, double value);
    static void SetDateTime(Key key, const std::string& value);
    static void SetDateTime(Key key, DateTime value);
    static bool HasKey(Key key);
    static void RemoveKey(Key key);
    static const SettingInfo& GetSettingInfo(Key key);

    static const char* KeyName(Key key);
    // The prefix is joined to the key's name, not its number, so renaming a key changes where its
    // stored value is looked up.
    static std::string StoreKey(Key key) { return std::string(PREFS_PREFIX) + KeyName(key); }

    // The one text form of stored dates and times: "yyyy-MM-dd HH:mm:ss" (UTC).
    static std::string FormatDateTime(DateTime value);
    // Success is the return value and the time comes back through out, so check the result before
    // using it.
    static bool ParseDateTime(const std::string& text, DateTime& out);

    // Reads the asset's content; throws engine::AssetError naming the field.
    static std::unique_ptr<PrefsSettings> FromJson(const nlohmann::json& asset, const std::string& file,
                                                   const std::string& where);

    // The asset in use, set by Init().
    static PrefsSettings* prefsSettings;

private:
    static SettingInfo& Checked(Key key, FieldType type);
};

// A logic_error, because asking for a setting under the wrong type is a mistake in the calling
// code.
class IncorrectSettingsType : public std::logic_error {
public:
    IncorrectSettingsType() : std::logic_error(PrefsSettings::INCORRECT_TYPE_ERROR_MESSAGE) {}
};

}  // namespace Kestrune
