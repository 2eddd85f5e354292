#pragma once
// The reward layer's record of the device and the player, and the earn-mode gate. Persistent values
// go through PrefsStore under their salted keys.
#include <string>

#include "reward/base/AttributionRecord.h"
#include "reward/base/DeviceRecord.h"

namespace Reward {

class DeviceProfile {
public:
    // Key constants: each one's value is its own name.
    inline static const std::string KEY_GAID = "KEY_GAID";
    inline static const std::string KEY_SIM_OP = "KEY_SIM_OP";
    inline static const std::string KEY_SIM_CO = "KEY_SIM_CO";
    inline static const std::string KEY_PKG_NAME = "KEY_PKG_NAME";
    inline static const std::string KEY_HAD_SHOW_APP_RATE = "KEY_HAD_SHOW_APP_RATE";
    inline static const std::string KEY_IS_NATURE = "KEY_IS_NATURE";
    inline static const std::string KEY_IN_WHITE_LIST = "KEY_IN_WHITE_LIST";
    inline static const std::string KEY_IS_GP_REF = "KEY_IS_GP_REF";
    inline static const std::string KEY_FB_AD_STATUS = "KEY_FB_AD_STATUS";
    inline static const std::string KEY_FB_AD_TEST_SOURCE = "KEY_FB_AD_TEST_SOURCE";
    inline static const std::string KEY_IS_VIP = "KEY_IS_VIP";
    inline static const std::string kLaunchAcceptedKey = "launchAccepted";
    inline static const std::string kDebugStampKey = "debugStamp";

    inline static const std::string kDefaultGaid = "00000000-0000-0000-0000-000000000000";
    inline static const std::string kDefaultAdSrc = "default";

    // True when white-listed, not organic, or referred by the store. Read at each use.
    static bool IsEarnMode();
    static bool IsNature();
    static bool InWhiteList();
    static bool IsGpRef();
    // The ad-free state: the stored KEY_IS_VIP is 1.
    static bool IsVipActive();
    // Each stores the flag and emits the earn-state event, only when it changes.
    static void SetNatureFlag(bool organic);
    static void SetWhiteListed(bool listed);
    static void SetGpRef(bool referred);

    // The stored override when one is stored, else the device's value.
    static std::string SimOperator();
    static std::string SimCountry();
    // Handed in by the bridge; the country is trimmed and upper-cased.
    static void SetSimOperator(const std::string& text);
    static void SetSimCountry(const std::string& text);
    // The debug board's overrides, stored unchanged.
    static void SetSimOperatorOverride(const std::string& text);
    static void SetSimCountryOverride(const std::string& text);
    // Hands the device's SIM values and advertising id in from the device services.
    static void ReadDevice();

    // The bridge's record of the device (main thread).
    static DeviceRecord& Record();
    // Where the install came from (main thread); the attribution module fills and stores it.
    static AttributionRecord& Attribution();

    static std::string DeviceId();
    static std::string Gaid();
    static void SetGaid(const std::string& text);
    static std::string RequestTag();
    // Appended to reward-page addresses: UTC date and hour, then the debug stamp.
    static std::string PageQuery();

    static bool HadShowAppRate();
    static void SetHadShowAppRate(bool shown);
    static bool LaunchAccepted();
    static void SetLaunchAccepted(bool accepted);
    static bool AdLimitBoard();
    static void SetAdLimitBoard(bool on);
    static std::string AdSrc();
    static void SetAdSrc(const std::string& text);
    static void SetDebugStamp();

    static const std::string& VersionName();
    static int VersionCode();
    static void SetVersion(const std::string& name, int code);

    // Every entry of the store goes, then a new salt is made: a fresh install.
    static void ClearAll();
    // Forgets the in-memory values (tests).
    static void ResetMemory();
};

}  // namespace Reward
