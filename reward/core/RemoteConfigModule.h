#pragma once
// The operator's remote configuration: fetched with retries, cached, and applied whole (country
// gates, rewards by level band, the popup rotation, floating-coin rows, ad caps). It also makes the
// service calls that reward pages ask for and hands their answers back as page scripts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reward/base/ModuleBase.h"
#include "reward/base/OperatorApi.h"
#include "reward/core/FbAdCtrl.h"
#include "reward/core/RemoteConfig.h"

namespace Reward {

class RemoteConfigModule final : public ModuleBase {
public:
    inline static const std::string KEY_LOCAL_CONFIG = "KEY_LOCAL_CONFIG";
    inline static const std::string kRotationIndexKey = "config.popRotation";
    inline static const std::string pageValueKey = "config.pageValue";
    inline static const std::string kDefaultPageValue = "";
    inline static const std::string kBubbleAdDrawKey = "bubbleAd";
    // Seconds taken off the time stamp before signing; the service expects the same.
    static constexpr std::int64_t timeOffset = OperatorApi::kSignTimeOffset;
    // A page script for the open reward page, under kScriptKey; the web bridge runs it.
    inline static const std::string kPageScriptEvent = "config.pageScript";
    inline static const std::string kScriptKey = "script";

    // The configuration in force: none until the first parse.
    inline static std::optional<RemoteConfig> Config;
    // The built-in answer used when nothing good is cached.
    static const std::string defaultConfig;
    inline static std::string popMode = RemoteConfig::kModeOff;
    // The secret appended when signing page requests; set at start-up from the configuration.
    inline static std::string signKey;

    RemoteConfigModule();

    void OnInit() override;

    // Per-attempt time-outs of the configuration request; -1 repeats the last until an answer comes.
    inline static const std::vector<double> kRetryTimeouts = {5, 5, 10, -1};

    // Asks the service for the configuration, with retries.
    static void RequestConfig();
    // The HTTP command's answer to the configuration request.
    void OnConfigLoaded(const ArgsPtr& reply);

    // The cached answer text, or the built-in one.
    static std::string LoadCachedConfig();
    // Applies a service answer: only a whole, parsed answer with code 200 changes anything.
    // False when it was ignored.
    bool ApplyAnswer(const std::string& body);
    static std::optional<RemoteConfig> ParseConfig(const engine::Json& data);

    void SetupBubbleCoinCfg();
    void SetupPopTye();
    void SetupAdCaps();

    const BubbleCoinCfg* GetCurrBubbleCoinCfg() const;
    const PopTypeCfg* GetCurrPopType() const;
    std::optional<std::string> NextPopType();
    int BubbleCoinValue() const;
    std::optional<std::vector<std::string>> BubbleCoinStyles() const;
    bool RollBubbleAd() const;

    static float RewardForLevel(int level);
    static float LevelReward(int level);
    void UpdateLevelReward();
    float CurrentLevelReward() const { return levelReward; }
    // Throws std::out_of_range outside the list.
    static double CashOutAmount(std::size_t index);
    const std::string& CashOutJs() const { return cashOutJs; }

    static bool IsOfferWallCountry();
    static bool IsPartnerWallCountry();
    static bool IsInviteOn();
    static bool IsRateCountry();

    static void SavePageValue(const std::string& value);
    static std::string LoadPageValue();

    // Service calls a reward page asks for; each answer goes back to the page as a script.
    static void SignedRequest(const std::string& cashAccount, const std::string& rewardId,
                              const std::string& extraA, const std::string& extraB,
                              const std::string& extraC);
    static void checkWithDrawStatus(const std::string& cashAccount, const std::string& rewardId);
    static void QueryReward(const std::string& rewardId);
    static void OnSignedResult(const ArgsPtr& reply);
    static void OnWithdrawStatus(const ArgsPtr& reply);
    static void OnQueryReward(const ArgsPtr& reply);
    // The signature of a page request's members (the time stamp already lowered).
    static std::string Sign(std::vector<std::pair<std::string, std::string>> members);

    void CheckFbCtrl();
    void UpdateLevel(ArgsPtr args);

    FbAdCtrl& interCap() { return interCap_; }
    FbAdCtrl& rewardCap() { return rewardCap_; }

    // Back to a fresh run (tests).
    static void ResetStatics();

private:
    // Applies a parsed configuration: rows, rotation, caps.
    void Install(RemoteConfig config);
    static void ApplyInterInterval(int seconds);
    void PushAdCounts();
    void SendPageEvent(const std::string& name, const ArgsPtr& args);
    static void RunScript(const std::string& script);

    std::string cashOutJs;
    FbAdCtrl interCap_;
    FbAdCtrl rewardCap_;
    float levelReward = 0;
    // Indices into Config's sorted lists.
    std::optional<std::size_t> bubbleCoin;
    std::optional<std::size_t> popType;
};

}  // namespace Reward
