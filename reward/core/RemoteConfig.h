#pragma once
// The operator's remote configuration as one record, and its parser. The parse is all or nothing:
// a malformed member fails the whole answer, so nothing of it is applied.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "reward/base/OperatorApi.h"

namespace Reward {

struct CashOutCfg {
    int extra1 = 0;
    double amount = 0;
    int extra2 = 0;
    bool extraFlag = false;
};

struct LevelBandCfg {
    int bandId = 0;
    std::array<float, 2> levels{};
    std::array<float, 2> levelReward{};
    std::array<float, 2> ringReward{};
};

struct PopTypeCfg {
    std::string countries;
    std::string popTypeList;
    std::string mode;
    // popTypeList split at commas, made on first use.
    std::optional<std::vector<std::string>> popTypeCache;
};

struct BubbleCoinCfg {
    std::string countries;
    int coinValue = 0;
    std::string styles;
    float passThreshold = 0;
    float adThreshold = 0;
};

struct AdCapCfg {
    int showInterval = 25;
    int hourLimit = 5;
    int dailyLimit = 5;
};

struct RemoteConfig {
    // T0: the white list's start, and the invite flag's "on" value.
    inline static const std::string kOn = "on";
    // T1.
    inline static const std::string kOff = "off";
    // T2: a popup row with this mode has no rotation.
    inline static const std::string kModeOff = "off";
    // W: a country list holding it matches every country.
    inline static const std::string kWildcard = "*";

    std::string whiteList = kOn;
    std::string inviteFlag = kOff;
    std::string offerWallCountries = kOff;
    std::string partnerWallCountries = kOff;
    int interInterval = 100;
    std::vector<CashOutCfg> cashOuts;
    std::vector<LevelBandCfg> levelBands;
    std::vector<PopTypeCfg> popTypes;
    std::vector<BubbleCoinCfg> bubbleCoins;
    std::optional<AdCapCfg> rewardCap;
    std::optional<AdCapCfg> interCap;
    std::string rateCountries;
    // The cashOuts array as JSON text, when the answer had one.
    std::optional<std::string> cashOutsJson;
};

// JSON member names, agreed with the operator's service.
struct RemoteConfigKeys {
    inline static const std::string& Code = OperatorApi::kCodeKey;
    inline static const std::string& Data = OperatorApi::kDataKey;
    inline static const std::string& Message = OperatorApi::kMessageKey;
    inline static const std::string WhiteList = "whiteList";
    inline static const std::string InviteFlag = "inviteFlag";
    inline static const std::string OfferWallCountries = "offerWallCountries";
    inline static const std::string PartnerWallCountries = "partnerWallCountries";
    inline static const std::string InterInterval = "interInterval";
    inline static const std::string CashOuts = "cashOuts";
    inline static const std::string LevelBands = "levelBands";
    inline static const std::string PopTypes = "popTypes";
    inline static const std::string BubbleCoins = "bubbleCoins";
    inline static const std::string RewardCap = "rewardCap";
    inline static const std::string InterCap = "interCap";
    inline static const std::string RateCountries = "rateCountries";
    // Members of the list elements and cap objects.
    inline static const std::string Extra1 = "extra1";
    inline static const std::string Amount = "amount";
    inline static const std::string Extra2 = "extra2";
    inline static const std::string BandId = "bandId";
    inline static const std::string Levels = "levels";
    inline static const std::string LevelReward = "levelReward";
    inline static const std::string RingReward = "ringReward";
    inline static const std::string Countries = "countries";
    inline static const std::string PopTypeList = "popTypeList";
    inline static const std::string Mode = "mode";
    inline static const std::string CoinValue = "coinValue";
    inline static const std::string Styles = "styles";
    inline static const std::string PassThreshold = "passThreshold";
    inline static const std::string AdThreshold = "adThreshold";
    inline static const std::string ShowInterval = "showInterval";
    inline static const std::string HourLimit = "hourLimit";
    inline static const std::string DailyLimit = "dailyLimit";
};

class RemoteConfigParser {
public:
    // The record of a data object; nullopt, with `error` naming the member, when any member is
    // malformed (a wrong type, a short pair, a missing member of a list element or cap object, a
    // float that is not finite).
    static std::optional<RemoteConfig> Parse(const engine::Json& data, std::string* error = nullptr);
};

}  // namespace Reward
