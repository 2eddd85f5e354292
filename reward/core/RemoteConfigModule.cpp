#include "reward/core/RemoteConfigModule.h"

#include <climits>

#include "engine/core/Random.h"
#include "reward/base/AndroidBridge.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ChanceDraw.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/PrefsStore.h"
#include "reward/base/RetryRequest.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RewardRules.h"

namespace Reward {
namespace {

const std::string kCashOutPrefix = "setCashOuts(";
const std::string kCashOutSuffix = ")";
const std::string kInitialCashOutJs = kCashOutPrefix + "[]" + kCashOutSuffix;

// The page scripts' formats: every outside text goes in as a JSON string literal, never pasted.
std::string PageCall(const std::string& function, const std::string& body, const engine::Json& tag) {
    return function + "(" + engine::Json(body).dump() + "," + tag.dump() + ")";
}

bool Succeeded(const ArgsPtr& reply) {
    try {
        return reply && reply->Get<RequestResult>(HttpCmd::kResultKey) == RequestResult::Success;
    } catch (const InvalidCastError&) {
        return false;
    }
}

std::string ReplyBody(const ArgsPtr& reply) {
    try {
        return reply->Get<std::string>(HttpCmd::kDataKey);
    } catch (const InvalidCastError&) {
        return {};
    }
}

engine::Json ReplyTag(const ArgsPtr& reply) {
    try {
        return engine::Json(reply->Get<std::string>(HttpCmd::kTagKey));
    } catch (const InvalidCastError&) {
        return nullptr;
    }
}

// The common members of a page request: request tag, device, SIM operator, reward id.
std::vector<std::pair<std::string, std::string>> PageMembers(const std::string& rewardId) {
    return {{OperatorApi::kPackageKey, DeviceProfile::RequestTag()},
            {OperatorApi::kDeviceIdKey, DeviceProfile::DeviceId()},
            {OperatorApi::kSimOperatorKey, DeviceProfile::SimOperator()},
            {OperatorApi::kRewardIdKey, rewardId}};
}

void PostPageRequest(const std::string& path, const std::string& rewardId, const ArgsPtr& body,
                     void (*onReply)(const ArgsPtr&)) {
    ArgsPtr request = Args::New();
    request->Set(HttpCmd::kPathKey, path);
    request->Set(HttpCmd::kTagKey, rewardId);
    request->Set(HttpCmd::kFlagKey, true);
    request->Set(HttpCmd::kBodyKey, body->ToJson());
    request->Callback = [onReply](ArgsPtr reply) { onReply(reply); };
    AppFacade::Emit(BaseEventNames::HttpPost, request);
}

// A non-200 answer's message, shown to the player.
void ToastUnlessOk(const std::string& body) {
    const auto answer = engine::ParseJson(body, "page request answer");
    if (!answer || !answer->is_object()) return;
    const auto code = answer->find(OperatorApi::kCodeKey);
    if (code != answer->end() && code->is_number_integer() &&
        code->get<std::int64_t>() == OperatorApi::kCodeOk)
        return;
    const auto message = answer->find(OperatorApi::kMessageKey);
    if (message != answer->end() && message->is_string() && !message->get_ref<const std::string&>().empty())
        AndroidBridge::ShowToast(message->get<std::string>());
}

float Draw(const std::optional<RewardRange>& range) {
    return range ? engine::Random::Range(range->min, range->max) : 0.f;
}

}  // namespace

const std::string RemoteConfigModule::defaultConfig =
    R"({"code":200,"data":{"interInterval":100,"levelBands":[)"
    R"({"bandId":1,"levels":[1,100],"levelReward":[0.5,1.5],"ringReward":[0.1,0.3]}]}})";

RemoteConfigModule::RemoteConfigModule()
    : cashOutJs(kInitialCashOutJs), interCap_(FbAdCtrl::kInterCapName), rewardCap_(FbAdCtrl::kRewardCapName) {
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
        std::optional<RemoteConfig> config = ParseConfig(data == answer->end() ? engine::Json() : *data);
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

void RemoteConfigModule::RequestConfig() {
    // Without a service the retries would never end: the cached or built-in configuration stays.
    if (HttpCmd::BaseUrl.empty()) {
        CommUtil::Log("RemoteConfigModule: no service address; running on the cached configuration");
        return;
    }
    ArgsPtr request = Args::New();
    request->Set(HttpCmd::kPathKey, OperatorApi::kConfigPath);
    request->Set(HttpCmd::kFlagKey, true);
    // Found again when the answer comes: the hub owns the module, the request may outlive a test's hub.
    request->Callback = [](ArgsPtr reply) {
        try {
            AppFacade::GetModule<RemoteConfigModule>().OnConfigLoaded(reply);
        } catch (const std::out_of_range&) {
            CommUtil::Log("RemoteConfigModule: configuration answer without the module; dropped");
        }
    };
    RetryRequest::Send(request, kRetryTimeouts);
    CommUtil::Log("RemoteConfigModule: configuration requested");
}

void RemoteConfigModule::OnConfigLoaded(const ArgsPtr& reply) {
    RequestResult result = RequestResult::DataProcessingError;
    try {
        if (reply) result = reply->Get<RequestResult>(HttpCmd::kResultKey);
    } catch (const InvalidCastError&) {
    }
    if (result != RequestResult::Success) {
        CommUtil::Log("RemoteConfigModule: configuration request failed: " +
                      std::string(RequestResultName(result)));
        return;
    }
    ApplyAnswer(ReplyBody(reply));
}

bool RemoteConfigModule::ApplyAnswer(const std::string& body) {
    CommUtil::Log("RemoteConfigModule: answer " + body);
    const std::optional<engine::Json> answer = engine::ParseJson(body, "configuration answer");
    if (!answer || !answer->is_object()) return false;
    const auto code = answer->find(RemoteConfigKeys::Code);
    if (code == answer->end() || !code->is_number_integer() || code->get<std::int64_t>() != 200) return false;
    const auto data = answer->find(RemoteConfigKeys::Data);
    std::optional<RemoteConfig> config = ParseConfig(data == answer->end() ? engine::Json() : *data);
    if (!config) return false;

    Install(std::move(*config));
    PrefsStore::SetString(KEY_LOCAL_CONFIG, body);
    ApplyInterInterval(Config->interInterval);
    if (RewardRules::WhiteListHas(Config->whiteList, DeviceProfile::SimCountry()))
        DeviceProfile::SetWhiteListed(true);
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

const PopTypeCfg* RemoteConfigModule::GetCurrPopType() const {
    if (!Config) return nullptr;
    return RewardRules::SelectRow(Config->popTypes, DeviceProfile::SimCountry());
}

std::optional<std::string> RemoteConfigModule::NextPopType() {
    if (!Config || !popType) return std::nullopt;
    PopTypeCfg& row = Config->popTypes[*popType];
    if (row.mode == RemoteConfig::kModeOff) return std::nullopt;
    if (!row.popTypeCache) {
        row.popTypeCache = RewardRules::SplitCommas(row.popTypeList);
        PrefsStore::SetInt(kRotationIndexKey, 0);
    }
    const RotationStep step =
        RewardRules::Rotate(PrefsStore::GetInt(kRotationIndexKey, 0), row.popTypeCache->size());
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

std::string RemoteConfigModule::Sign(std::vector<std::pair<std::string, std::string>> members) {
    return CommUtil::Md5Hex(CommUtil::JoinParams(std::move(members)) + OperatorApi::kSignSeparator + signKey);
}

void RemoteConfigModule::SignedRequest(const std::string& cashAccount, const std::string& rewardId,
                                       const std::string& extraA, const std::string& extraB,
                                       const std::string& extraC) {
    const std::int64_t now = ClockUtil::Now();
    std::vector<std::pair<std::string, std::string>> members = PageMembers(rewardId);
    members.insert(members.end(), {{OperatorApi::kTimestampKey, std::to_string(now - timeOffset)},
                                   {OperatorApi::kExtraAKey, extraA},
                                   {OperatorApi::kExtraBKey, extraB},
                                   {OperatorApi::kPlatformKey, OperatorApi::kPlatformValue},
                                   {OperatorApi::kExtraCKey, extraC},
                                   {OperatorApi::kCashAccountKey, cashAccount}});
    const std::string signature = Sign(members);
    CommUtil::Log("RemoteConfigModule: signed page request " + signature);
    ArgsPtr body = Args::New();
    for (const auto& [key, value] : members) {
        if (key == OperatorApi::kTimestampKey)
            body->Set(key,
                      now);  // The request carries the real time; only the signature used the lowered one.
        else
            body->Set(key, value);
    }
    body->Set(OperatorApi::kSignatureKey, signature);
    PostPageRequest(OperatorApi::kSignedPath, rewardId, body, &RemoteConfigModule::OnSignedResult);
}

void RemoteConfigModule::checkWithDrawStatus(const std::string& cashAccount, const std::string& rewardId) {
    ArgsPtr body = Args::New();
    body->Set(OperatorApi::kTypeKey, 2);
    for (const auto& [key, value] : PageMembers(rewardId)) body->Set(key, value);
    body->Set(OperatorApi::kPlatformKey, OperatorApi::kPlatformValue);
    body->Set(OperatorApi::kCashAccountKey, cashAccount);
    PostPageRequest(OperatorApi::kWithdrawStatusPath, rewardId, body, &RemoteConfigModule::OnWithdrawStatus);
}

void RemoteConfigModule::QueryReward(const std::string& rewardId) {
    ArgsPtr body = Args::New();
    for (const auto& [key, value] : PageMembers(rewardId)) body->Set(key, value);
    body->Set(OperatorApi::kPlatformKey, OperatorApi::kPlatformValue);
    PostPageRequest(OperatorApi::kRewardQueryPath, rewardId, body, &RemoteConfigModule::OnQueryReward);
}

void RemoteConfigModule::OnSignedResult(const ArgsPtr& reply) {
    if (!Succeeded(reply)) return;
    const std::string body = ReplyBody(reply);
    CommUtil::Log("RemoteConfigModule: signed answer " + body);
    RunScript(PageCall("onSignedResult", body, ReplyTag(reply)));
    ToastUnlessOk(body);
}

void RemoteConfigModule::OnWithdrawStatus(const ArgsPtr& reply) {
    if (!Succeeded(reply)) return;
    const std::string body = ReplyBody(reply);
    CommUtil::Log("RemoteConfigModule: withdrawal status " + body);
    RunScript(PageCall("onWithdrawStatus", body, ReplyTag(reply)));
    ToastUnlessOk(body);
}

void RemoteConfigModule::OnQueryReward(const ArgsPtr& reply) {
    if (!Succeeded(reply)) return;
    RunScript(PageCall("onQueryReward", ReplyBody(reply), ReplyTag(reply)));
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

void RemoteConfigModule::ApplyInterInterval(int seconds) {
    FullscreenAdManager::SetInterInterval(seconds);
}

void RemoteConfigModule::PushAdCounts() {
    RunScript("setAdCounts(" + std::to_string(static_cast<double>(FullscreenAdManager::AdCount())) + "," +
              std::to_string(FullscreenAdManager::AdCountLimit()) + ")");
}

void RemoteConfigModule::SendPageEvent(const std::string& name, const ArgsPtr& args) {
    const std::string payload = args ? args->ToJson() : "{}";
    RunScript("onPageEvent(" + engine::Json(name).dump() + "," + payload + ")");
}

}  // namespace Reward
