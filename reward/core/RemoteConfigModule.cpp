#include "reward/core/RemoteConfigModule.h"

#include <climits>

#include "engine/core/Random.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ChanceDraw.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RewardRules.h"

namespace Reward {
namespace {

const std::string kCashOutPrefix = "setCashOuts(";
const std::string kCashOutSuffix = ")";
const std::string kInitialCashOutJs = kCashOutPrefix + "[]" + kCashOutSuffix;

float Draw(const std::optional<RewardRange>& range) {
    return range ? engine::Random::Range(range->min, range->max) : 0.f;
}

}  // namespace

const std::string RemoteConfigModule::defaultConfig =
    R"({"code":200,"data":{"interInterval":100,"levelBands":[)"
    R"({"bandId":1,"levels":[1,100],"levelReward":[0.5,1.5],"ringReward":[0.1,0.3]}]}})";

RemoteConfigModule::RemoteConfigModule()
    : cashOutJs(kInitialCashOutJs), interCap_(kInterCapName), rewardCap_(kRewardCapName) {
    DeclareMethod("CheckFbCtrl", [this] { CheckFbCtrl(); });
}

void RemoteConfigModule::ResetStatics() {
    Config.reset();
    popMode = RemoteConfig::kModeOff;
    signKey.clear();
}

std::string RemoteConfigModule::LoadCachedConfig() {
    return PrefsStore::GetString(KEY_LOCAL_CONFIG, defaultConfig);
}

std::optional<RemoteConfig> RemoteConfigModule::ParseConfig(const engine::Json& data) {
    std::string error;
    std::optional<RemoteConfig> config = RemoteConfigParser::Parse(data, &error);
    if (!config) CommUtil::Log("RemoteConfigModule: configuration rejected, " + error);
    return config;
}

void RemoteConfigModule::OnInit() {
    // A cached answer that no longer parses must not fail every start: the built-in one stands in.
    for (const std::string& text : {LoadCachedConfig(), defaultConfig}) {
        const std::optional<engine::Json> answer = engine::ParseJson(text, "cached configuration");
        if (!answer || !answer->is_object()) continue;
        const auto data = answer->find(RemoteConfigKeys::Data);
        std::optional<RemoteConfig> config =
            ParseConfig(data == answer->end() ? engine::Json::object() : *data);
        if (!config) continue;
        Install(std::move(*config));
        break;
    }
    Subscribe(BaseEventNames::RewardEarned, [this](ArgsPtr args) {
        PushAdCounts();
        SendPageEvent("onRewardEarned", args);
    });
    Subscribe(BaseEventNames::InterstitialShown, [this](ArgsPtr args) {
        PushAdCounts();
        SendPageEvent("onInterstitialShown", args);
    });
    Subscribe(CmdNames::LevelChanged, [this](ArgsPtr args) { UpdateLevel(std::move(args)); });
}

bool RemoteConfigModule::ApplyAnswer(const std::string& body) {
    CommUtil::Log("RemoteConfigModule: answer " + body);
    const std::optional<engine::Json> answer = engine::ParseJson(body, "configuration answer");
    if (!answer || !answer->is_object()) return false;
    const auto code = answer->find(RemoteConfigKeys::Code);
    if (code == answer->end() || !code->is_number_integer() || code->get<std::int64_t>() != 200) return false;
    const auto data = answer->find(RemoteConfigKeys::Data);
    std::optional<RemoteConfig> config = ParseConfig(data == answer->end() ? engine::Json::object() : *data);
    if (!config) return false;

    Install(std::move(*config));
    PrefsStore::SetString(KEY_LOCAL_CONFIG, body);
    ApplyInterInterval(Config->interInterval);
    if (RewardRules::WhiteListHas(Config->whiteList, DeviceProfile::SimCountry())) DeviceProfile::SetWhiteListed(true);
    AppFacade::Emit(BaseEventNames::EarnStateChanged);
    return true;
}

void RemoteConfigModule::Install(RemoteConfig config) {
    if (config.cashOutsJson) cashOutJs = kCashOutPrefix + *config.cashOutsJson + kCashOutSuffix;
    Config = std::move(config);
    SetupBubbleCoinCfg();
    SetupPopTye();
    SetupAdCaps();
}

void RemoteConfigModule::SetupBubbleCoinCfg() {
    if (!Config) return;
    RewardRules::SortRows(Config->bubbleCoins);
    PrefsStore::SetInt(kRotationIndexKey, 0);
    const BubbleCoinCfg* row = RewardRules::SelectRow(Config->bubbleCoins, DeviceProfile::SimCountry());
    bubbleCoin = row ? std::optional<std::size_t>(row - Config->bubbleCoins.data()) : std::nullopt;
}

void RemoteConfigModule::SetupPopTye() {
    if (!Config) return;
    RewardRules::SortRows(Config->popTypes);
    const PopTypeCfg* row = RewardRules::SelectRow(Config->popTypes, DeviceProfile::SimCountry());
    popType = row ? std::optional<std::size_t>(row - Config->popTypes.data()) : std::nullopt;
    popMode = row ? row->mode : RemoteConfig::kModeOff;
}

void RemoteConfigModule::SetupAdCaps() {
    if (!Config) return;
    if (Config->interCap) interCap_.SetConfig(*Config->interCap);
    if (Config->rewardCap) rewardCap_.SetConfig(*Config->rewardCap);
    CancelInvoke("CheckFbCtrl");
    Invoke("CheckFbCtrl", 1.f, INT_MAX);
}

const BubbleCoinCfg* RemoteConfigModule::GetCurrBubbleCoinCfg() const {
    if (!Config) return nullptr;
    return RewardRules::SelectRow(Config->bubbleCoins, DeviceProfile::SimCountry());
}

PopTypeCfg* RemoteConfigModule::GetCurrPopType() {
    if (!Config) return nullptr;
    return const_cast<PopTypeCfg*>(RewardRules::SelectRow(Config->popTypes, DeviceProfile::SimCountry()));
}

std::optional<std::string> RemoteConfigModule::NextPopType() {
    if (!Config || !popType) return std::nullopt;
    PopTypeCfg& row = Config->popTypes[*popType];
    if (row.mode == RemoteConfig::kModeOff) return std::nullopt;
    if (!row.popTypeCache) {
        row.popTypeCache = RewardRules::SplitCommas(row.popTypeList);
        PrefsStore::SetInt(kRotationIndexKey, 0);
    }
    const RotationStep step = RewardRules::Rotate(PrefsStore::GetInt(kRotationIndexKey, 0), row.popTypeCache->size());
    if (!step.pick) return std::nullopt;
    PrefsStore::SetInt(kRotationIndexKey, step.nextIndex);
    return (*row.popTypeCache)[*step.pick];
}

int RemoteConfigModule::BubbleCoinValue() const {
    return bubbleCoin ? Config->bubbleCoins[*bubbleCoin].coinValue : -1;
}

std::optional<std::vector<std::string>> RemoteConfigModule::BubbleCoinStyles() const {
    if (!DeviceProfile::IsEarnMode() || !bubbleCoin) return std::nullopt;
    const std::string& styles = Config->bubbleCoins[*bubbleCoin].styles;
    if (styles.empty()) return std::nullopt;
    return RewardRules::SplitCommas(styles);
}

bool RemoteConfigModule::RollBubbleAd() const {
    if (!bubbleCoin) return false;
    return ChanceDraw::Next(kBubbleAdDrawKey) < Config->bubbleCoins[*bubbleCoin].adThreshold;
}

float RemoteConfigModule::RewardForLevel(int level) {
    if (level == 0) return Draw(RewardRules::kLevelZeroRing);
    if (!Config) return 0.f;
    return Draw(RewardRules::RingRange(Config->levelBands, level));
}

float RemoteConfigModule::LevelReward(int level) {
    if (!Config) return 0.f;
    return Draw(RewardRules::LevelRange(Config->levelBands, level));
}

void RemoteConfigModule::UpdateLevelReward() {
    levelReward = LevelReward(PlayerWallet::Level());
}

double RemoteConfigModule::CashOutAmount(std::size_t index) {
    if (!Config) throw std::out_of_range("RemoteConfigModule: no configuration");
    return Config->cashOuts.at(index).amount;
}

bool RemoteConfigModule::IsOfferWallCountry() {
    return Config && RewardRules::CountryListHas(Config->offerWallCountries, DeviceProfile::SimCountry());
}

bool RemoteConfigModule::IsPartnerWallCountry() {
    return Config && RewardRules::CountryListHas(Config->partnerWallCountries, DeviceProfile::SimCountry());
}

bool RemoteConfigModule::IsInviteOn() {
    return Config && Config->inviteFlag == RemoteConfig::kOn;
}

bool RemoteConfigModule::IsRateCountry() {
    return Config && RewardRules::IsRateCountry(Config->rateCountries, DeviceProfile::SimCountry());
}

void RemoteConfigModule::SavePageValue(const std::string& value) {
    CommUtil::Log("RemoteConfigModule: page value stored");
    PrefsStore::SetString(pageValueKey, value);
}

std::string RemoteConfigModule::LoadPageValue() {
    return PrefsStore::GetString(pageValueKey, kDefaultPageValue);
}

void RemoteConfigModule::CheckFbCtrl() {
    interCap_.Update();
    rewardCap_.Update();
}

void RemoteConfigModule::UpdateLevel(ArgsPtr /*args*/) {}

void RemoteConfigModule::RunScript(const std::string& script) {
    ArgsPtr args = Args::New();
    args->Set(kScriptKey, script);
    AppFacade::Emit(kPageScriptEvent, args);
}

void RemoteConfigModule::ApplyInterInterval(int /*seconds*/) {}

void RemoteConfigModule::PushAdCounts() {}

void RemoteConfigModule::SendPageEvent(const std::string& name, const ArgsPtr& args) {
    const std::string payload = args ? args->ToJson() : "{}";
    RunScript("onPageEvent(" + engine::Json(name).dump() + "," + payload + ")");
}

}  // namespace Reward
