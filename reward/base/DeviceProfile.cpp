#include "reward/base/DeviceProfile.h"

#include <cctype>

#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/PrefsStore.h"
#include "reward/base/TextUtil.h"

namespace Reward {
namespace {

struct Memory {
    std::string deviceSimOperator;
    std::string deviceSimCountry;
    std::string simOperator;
    std::string simCountry;
    std::string gaid;
    DeviceRecord record;
    AttributionRecord attribution;
    std::string versionName;
    int versionCode = 100;
};

Memory& Held() {
    static Memory memory;
    return memory;
}

bool StoredFlag(const std::string& key) {
    return PrefsStore::GetInt(key, 0) == 1;
}

void StoreFlagAndAnnounce(const std::string& key, bool current, bool value, int storedValue) {
    if (current == value) return;
    PrefsStore::SetInt(key, storedValue);
    AppFacade::Emit(BaseEventNames::EarnStateChanged, nullptr);
}

}  // namespace

bool DeviceProfile::IsEarnMode() {
    return InWhiteList() || !IsNature() || IsGpRef();
}

bool DeviceProfile::IsNature() {
    return PrefsStore::GetInt(KEY_IS_NATURE, 0) == 0;
}

bool DeviceProfile::InWhiteList() {
    return StoredFlag(KEY_IN_WHITE_LIST);
}

bool DeviceProfile::IsGpRef() {
    return StoredFlag(KEY_IS_GP_REF);
}

bool DeviceProfile::IsVipActive() {
    return StoredFlag(KEY_IS_VIP);
}

void DeviceProfile::SetNatureFlag(bool organic) {
    // Stored the other way round: 0 is organic.
    StoreFlagAndAnnounce(KEY_IS_NATURE, IsNature(), organic, organic ? 0 : 1);
}

void DeviceProfile::SetWhiteListed(bool listed) {
    StoreFlagAndAnnounce(KEY_IN_WHITE_LIST, InWhiteList(), listed, listed ? 1 : 0);
}

void DeviceProfile::SetGpRef(bool referred) {
    StoreFlagAndAnnounce(KEY_IS_GP_REF, IsGpRef(), referred, referred ? 1 : 0);
}

std::string DeviceProfile::SimOperator() {
    return PrefsStore::HasKey(KEY_SIM_OP) ? PrefsStore::GetStringOrEmpty(KEY_SIM_OP)
                                          : Held().deviceSimOperator;
}

std::string DeviceProfile::SimCountry() {
    return PrefsStore::HasKey(KEY_SIM_CO) ? PrefsStore::GetStringOrEmpty(KEY_SIM_CO)
                                          : Held().deviceSimCountry;
}

void DeviceProfile::SetSimOperator(const std::string& text) {
    Held().deviceSimOperator = text;
    Held().simOperator = SimOperator();
}

void DeviceProfile::SetSimCountry(const std::string& text) {
    std::string country(TextUtil::Trim(text));
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Held().deviceSimCountry = country;
    Held().simCountry = SimCountry();
}

void DeviceProfile::SetSimOperatorOverride(const std::string& text) {
    PrefsStore::SetString(KEY_SIM_OP, text);
}

void DeviceProfile::SetSimCountryOverride(const std::string& text) {
    PrefsStore::SetString(KEY_SIM_CO, text);
}

void DeviceProfile::ReadDevice() {
    engine::IDeviceServices& device = engine::DeviceServices::Get();
    SetSimOperator(device.SimOperator());
    SetSimCountry(device.SimCountry());
    SetGaid(device.AdvertisingId());
}

std::string DeviceProfile::DeviceId() {
    std::string id = engine::DeviceServices::Get().DeviceId();
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

std::string DeviceProfile::Gaid() {
    return PrefsStore::GetString(KEY_GAID, kDefaultGaid);
}

void DeviceProfile::SetGaid(const std::string& text) {
    PrefsStore::SetString(KEY_GAID, text);
    Held().gaid = text;
    Held().record.advertisingId = text;
}

DeviceRecord& DeviceProfile::Record() {
    return Held().record;
}

AttributionRecord& DeviceProfile::Attribution() {
    return Held().attribution;
}

std::string DeviceProfile::RequestTag() {
    return PrefsStore::HasKey(KEY_PKG_NAME) ? PrefsStore::GetStringOrEmpty(KEY_PKG_NAME)
                                            : engine::Application::identifier();
}

std::string DeviceProfile::PageQuery() {
    if (!PrefsStore::HasKey(kDebugStampKey)) SetDebugStamp();
    return ClockUtil::UtcDateHour() + PrefsStore::GetStringOrEmpty(kDebugStampKey);
}

bool DeviceProfile::HadShowAppRate() {
    return StoredFlag(KEY_HAD_SHOW_APP_RATE);
}

void DeviceProfile::SetHadShowAppRate(bool shown) {
    PrefsStore::SetInt(KEY_HAD_SHOW_APP_RATE, shown ? 1 : 0);
}

bool DeviceProfile::LaunchAccepted() {
    return StoredFlag(kLaunchAcceptedKey);
}

void DeviceProfile::SetLaunchAccepted(bool accepted) {
    PrefsStore::SetInt(kLaunchAcceptedKey, accepted ? 1 : 0);
}

bool DeviceProfile::AdLimitBoard() {
    return StoredFlag(KEY_FB_AD_STATUS);
}

void DeviceProfile::SetAdLimitBoard(bool on) {
    PrefsStore::SetInt(KEY_FB_AD_STATUS, on ? 1 : 0);
}

std::string DeviceProfile::AdSrc() {
    return PrefsStore::GetString(KEY_FB_AD_TEST_SOURCE, kDefaultAdSrc);
}

void DeviceProfile::SetAdSrc(const std::string& text) {
    PrefsStore::SetString(KEY_FB_AD_TEST_SOURCE, text);
}

void DeviceProfile::SetDebugStamp() {
    PrefsStore::SetString(kDebugStampKey, std::to_string(ClockUtil::Now()));
}

const std::string& DeviceProfile::VersionName() {
    return Held().versionName;
}

int DeviceProfile::VersionCode() {
    return Held().versionCode;
}

void DeviceProfile::SetVersion(const std::string& name, int code) {
    Held().versionName = name;
    Held().versionCode = code;
}

void DeviceProfile::ClearAll() {
    PrefsStore::DeleteAll();
    PrefsStore::LoadOrCreateSalt();
}

void DeviceProfile::ResetMemory() {
    Held() = Memory{};
}

}  // namespace Reward
