#include "reward/core/WebBridge.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/HttpRedirect.h"
#include "engine/platform/Json.h"
#include "engine/platform/Screen.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AndroidBridge.h"
#include "reward/base/AppFacade.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/AppConfig.h"
#include "reward/core/PageRules.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/ShowAD.h"

namespace Reward {
namespace {

using Ordered = nlohmann::ordered_json;
using MessageArgs = std::map<std::string, std::string>;

engine::Ref<WebBridge>& Stored() {
    static engine::Ref<WebBridge> bridge;
    return bridge;
}

// Kinds a page may send that ask nothing of the program.
const std::set<std::string>& IgnoredKinds() {
    static const std::set<std::string> kinds = {"loaded", "ready", "resize", "scroll",
                                                "focus",  "blur",  "log",    "back"};
    return kinds;
}

// A JSON string literal of any text: bytes that are not UTF-8 become U+FFFD instead of throwing.
std::string JsonString(const std::string& text) {
    return engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string Arg(const MessageArgs& args, const std::string& key, const std::string& fallback = {}) {
    const auto found = args.find(key);
    return found == args.end() ? fallback : found->second;
}

std::string UnitOf(const ArgsPtr& result) {
    try {
        if (result && result->Has(ShowAD::kUnitKey)) {
            std::string unit = result->Get<std::string>(ShowAD::kUnitKey);
            if (!unit.empty()) return unit;
        }
    } catch (const InvalidCastError&) {
    }
    return WebBridge::kNoUnit;
}

RemoteConfigModule* ConfigModule() {
    try {
        return &AppFacade::GetModule<RemoteConfigModule>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// Amounts a page hands in: a text that is not a whole, finite amount of at least 0 counts as 0.
double AmountOrZero(const std::string& kind, const std::string& text) {
    if (const std::optional<double> amount = PageRules::ParseAmount(text)) return *amount;
    CommUtil::Log("WebBridge: " + kind + " with an amount that is not one; taken as 0");
    return 0;
}

struct KindRule {
    // Arguments the kind cannot do without; a message lacking one is logged and dropped.
    std::vector<std::string> required;
    bool needsCallback = false;
};

const std::map<std::string, KindRule>& Rules() {
    using K = PageKinds;
    static const std::map<std::string, KindRule> rules = {
        {K::Close, {}},
        {K::CloseAlt, {}},
        {K::Toast, {{K::kMessage}}},
        {K::ShowRewardedNoAnswer, {}},
        {K::Event, {{K::kParams}}},
        {K::PageInfo, {{}, true}},
        {K::AddCash, {{K::kAmount}}},
        {K::SimCountry, {{}, true}},
        {K::Cash, {{}, true}},
        {K::CashOuts, {{}, true}},
        {K::LoadValue, {{}, true}},
        {K::SaveValue, {{K::kValue}}},
        {K::Withdraw, {{K::kAmount}}},
        {K::Refund, {{K::kAmount}}},
        {K::QueryReward, {{K::kRewardId}}},
        {K::SignedRequest, {{K::kAccount, K::kRewardId, K::kExtraA, K::kExtraB, K::kExtraC}}},
        {K::WithdrawStatus, {{K::kAccount, K::kRewardId}}},
        {K::Rewarded, {{}, true}},
        {K::Interstitial, {{}, true}},
        {K::AdCounts, {{K::kName}, true}},
        {K::Sign, {{K::kKey}, true}},
        {K::Copy, {{}, true}},
        {K::Share, {{K::kText}, true}},
        {K::OpenUrl, {{K::kUrl}}},
        {K::Identifier, {{K::kType}, true}},
    };
    return rules;
}

}  // namespace

WebBridge* WebBridge::Instance() {
    return Stored().get();
}

void WebBridge::OnCreated() {
    if (WebBridge* other = Instance(); other && other != this) {
        CommUtil::Log("WebBridge: a second bridge; the first one stays");
        return;
    }
    Stored() = this;
    // The configuration's page scripts (service answers, ad counts, page events) reach the open page.
    Subscribe(RemoteConfigModule::kPageScriptEvent, [this](ArgsPtr args) {
        try {
            if (args) RunScript(args->Get<std::string>(RemoteConfigModule::kScriptKey));
        } catch (const InvalidCastError&) {
            CommUtil::Log("WebBridge: a page script event without a script");
        }
    });
}

void WebBridge::DoDestroy() {
    if (Stored().get() == this) Stored().reset();
    pageView_.reset();
}

void WebBridge::Update() {
    if (closePending_ && dispatching_ == 0) FinishClose();
}

void WebBridge::OpenPage(const std::string& url, std::function<void()> onClose) {
    // A close asked for earlier finishes first, so its callback is not lost to the new page.
    if (closePending_ && dispatching_ == 0) FinishClose();
    closeCallback_ = std::move(onClose);
    ++pageGeneration_;
    const std::string address = PageRules::PageAddress(url, DeviceProfile::PageQuery());
    openedHost_ = PageRules::HostOf(url);
    const bool created = !pageView_;
    if (created) pageView_ = engine::PageViews::Create();
    engine::IPageView& view = *pageView_;
    view.SetSpinnerVisible(true);
    if (created) {
        view.messageReceived += [this](const engine::PageMessage& message) { OnReceiveWebMsg(message); };
        view.pageFailed += [this](int code, const std::string& text) { OnPageError(code, text); };
        // The view asks from inside its own code: it is destroyed at the next update, not here.
        view.closeRequested = [this] {
            closePending_ = true;
            return true;
        };
    }
    view.SetFrame(engine::Rect(0.f, 0.f, static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())));
    view.SetToolbarVisible(false);
    CommUtil::Log("WebBridge: opening " + engine::UrlOrigin(url));
    view.Load(address);
    view.Show(false, false, kShowSeconds);
}

bool WebBridge::ClosePage() {
    if (dispatching_ > 0) {
        closePending_ = true;
        return true;
    }
    FinishClose();
    return true;
}

void WebBridge::FinishClose() {
    closePending_ = false;
    ++pageGeneration_;
    if (pageView_) {
        pageView_->Hide(false, false, kShowSeconds);
        pageView_.reset();
    }
    std::function<void()> callback = std::move(closeCallback_);
    closeCallback_ = nullptr;
    if (callback) callback();
}

void WebBridge::OnReceiveWebMsg(const engine::PageMessage& message) {
    const AppConfigValues& config = AppConfig::Get();
    if (!PageRules::IsTrustedPage(message.pageUrl, openedHost_, config.serviceHost, config.serviceUrl)) {
        engine::Debug::LogWarning("WebBridge: ignored the message ", message.kind,
                                  " from a page of another host: ", PageRules::HostOf(message.pageUrl));
        return;
    }
    Ordered logged(message.args);
    // The page's signing key stays out of the log.
    if (logged.contains(PageKinds::kKey)) logged[PageKinds::kKey] = kRedacted;
    CommUtil::Log("WebBridge: page message " + message.kind + " " +
                  logged.dump(-1, ' ', false, Ordered::error_handler_t::replace));
    if (IgnoredKinds().count(message.kind)) return;
    const auto rule = Rules().find(message.kind);
    if (rule == Rules().end()) {
        CommUtil::Log("WebBridge: unknown page message " + message.kind);
        return;
    }
    const std::vector<std::string>& required = rule->second.required;
    std::vector<std::string> needed = required;
    if (rule->second.needsCallback) needed.insert(needed.begin(), PageKinds::kCallback);
    for (const std::string& key : needed) {
        if (!message.args.count(key)) {
            engine::Debug::LogWarning("WebBridge: page message ", message.kind, " lacks ", key,
                                      "; no answer");
            return;
        }
    }
    if (rule->second.needsCallback && !PageRules::IsCallbackName(message.args.at(PageKinds::kCallback))) {
        engine::Debug::LogWarning("WebBridge: page message ", message.kind,
                                  " names a callback that is not a script name");
        return;
    }
    ++dispatching_;
    try {
        Dispatch(message);
    } catch (const std::exception& error) {
        engine::Debug::LogError("WebBridge: page message ", message.kind, " failed: ", error.what());
    }
    --dispatching_;
}

void WebBridge::Dispatch(const engine::PageMessage& message) {
    using K = PageKinds;
    const std::string& kind = message.kind;
    const MessageArgs& args = message.args;
    const std::string callback = Arg(args, K::kCallback);

    if (kind == K::Close || kind == K::CloseAlt) {
        ClosePage();
    } else if (kind == K::Toast) {
        AndroidBridge::ShowToast(args.at(K::kMessage));
    } else if (kind == K::ShowRewardedNoAnswer) {
        std::string placement = Arg(args, K::kPlacement);
        if (placement.empty()) placement = AdPlacements::PageRewarded;
        CommUtil::ShowRewarded(
            placement, [](ArgsPtr) {}, true);
    } else if (kind == K::Event) {
        const std::string& text = args.at(K::kParams);
        Ordered parsed = Ordered::object();
        if (!text.empty()) {
            parsed = Ordered::parse(text, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object()) {
                CommUtil::Log("WebBridge: an event whose parameters are not a JSON object; not recorded");
                return;
            }
        }
        std::string name = kDefaultEventName;
        EventParams parameters;
        for (const auto& [key, value] : parsed.items()) {
            std::string valueText = value.is_string() ? value.get<std::string>() : value.dump();
            if (key == K::kName) {
                if (!valueText.empty()) name = std::move(valueText);
                continue;
            }
            parameters.emplace_back(key, std::move(valueText));
        }
        std::string category = Arg(args, K::kCategory);
        if (category.empty()) category = kDefaultCategory;
        EventRecorder::Instance().Track(name, category, parameters);
    } else if (kind == K::PageInfo) {
        SendPageInfo(callback);
    } else if (kind == K::AddCash) {
        if (const std::optional<double> amount = PageRules::ParseAmount(args.at(K::kAmount)))
            PlayerWallet::AddCash(static_cast<float>(*amount));
        else
            CommUtil::Log("WebBridge: a credit with an amount that is not one; nothing credited");
    } else if (kind == K::SimCountry) {
        AnswerText(callback, DeviceProfile::SimCountry());
    } else if (kind == K::Cash) {
        AnswerJson(callback, PageRules::NumberText(PlayerWallet::Cash()));
    } else if (kind == K::CashOuts) {
        if (RemoteConfigModule* config = ConfigModule())
            AnswerJson(callback, config->CashOutJs());
        else
            CommUtil::Log("WebBridge: no configuration yet; the cash-out options get no answer");
    } else if (kind == K::LoadValue) {
        AnswerText(callback, RemoteConfigModule::LoadPageValue());
    } else if (kind == K::SaveValue) {
        RemoteConfigModule::SavePageValue(args.at(K::kValue));
    } else if (kind == K::Withdraw) {
        const double amount = AmountOrZero(kind, args.at(K::kAmount));
        PlayerWallet::AddCash(static_cast<float>(-amount));
        MarkWithdrawn(PageRules::SaturatedInt(amount));
    } else if (kind == K::Refund) {
        PlayerWallet::AddCash(static_cast<float>(AmountOrZero(kind, args.at(K::kAmount))));
    } else if (kind == K::QueryReward) {
        RemoteConfigModule::QueryReward(args.at(K::kRewardId));
    } else if (kind == K::SignedRequest) {
        RemoteConfigModule::SignedRequest(args.at(K::kAccount), args.at(K::kRewardId), args.at(K::kExtraA),
                                          args.at(K::kExtraB), args.at(K::kExtraC));
    } else if (kind == K::WithdrawStatus) {
        RemoteConfigModule::checkWithDrawStatus(args.at(K::kAccount), args.at(K::kRewardId));
    } else if (kind == K::Rewarded) {
        std::string placement = Arg(args, K::kPlacement);
        if (placement.empty()) placement = AdPlacements::PageRewarded;
        if (pageView_) pageView_->SetSpinnerVisible(false);
        engine::Ref<WebBridge> self = this;
        CommUtil::ShowRewarded(
            placement,
            [self, callback, generation = pageGeneration_](ArgsPtr result) {
                WebBridge* bridge = self.get();
                if (!bridge || bridge->pageGeneration_ != generation) return;
                // A rewarded request may end on an interstitial's failure too: either is a failure.
                const std::string& prefix = ShowAD::Failed(result) ? kAdFailurePrefix : kAdSuccessPrefix;
                bridge->RunScript(callback + prefix + JsonString(UnitOf(result)) + kWrapClose);
            },
            true);
    } else if (kind == K::Interstitial) {
        std::string placement = Arg(args, K::kPlacement);
        if (placement.empty()) placement = AdPlacements::PageInterstitial;
        engine::Ref<WebBridge> self = this;
        CommUtil::ShowInterstitial(
            placement,
            [self, callback, generation = pageGeneration_](ArgsPtr result) {
                WebBridge* bridge = self.get();
                if (!bridge || bridge->pageGeneration_ != generation) return;
                // An organic player's interstitial is a rewarded show, which fails on the other key.
                if (ShowAD::Failed(result)) {
                    CommUtil::Log("WebBridge: the page's interstitial was not shown; no answer");
                    return;
                }
                bridge->AnswerText(callback, UnitOf(result));
            },
            false);
    } else if (kind == K::AdCounts) {
        const std::string& name = args.at(K::kName);
        EventRecorder& recorder = EventRecorder::Instance();
        Ordered counts = Ordered::object();
        counts[kRewardCountKey] = std::to_string(recorder.CountC(name));
        counts[kRewardedClickKey] = std::to_string(recorder.CountB(name));
        counts[kInterClickKey] = std::to_string(recorder.CountA(name));
        counts[kInterShowKey] = std::to_string(recorder.CountD(name));
        AnswerText(callback, counts.dump());
    } else if (kind == K::Sign) {
        const std::string& pageKey = args.at(K::kKey);
        const std::int64_t now = ClockUtil::Now();
        std::vector<std::pair<std::string, std::string>> members;
        for (const auto& [key, value] : args) {
            if (key == K::kCallback || key == K::kKey || key == OperatorApi::kTimestampKey) continue;
            members.emplace_back(key, value);
        }
        members.emplace_back(OperatorApi::kTimestampKey,
                             std::to_string(now - RemoteConfigModule::timeOffset));
        const std::string signature = CommUtil::Md5Hex(CommUtil::JoinParams(std::move(members)) +
                                                       OperatorApi::kSignSeparator + pageKey);
        Ordered answer = Ordered::object();
        answer[kSignatureKey] = signature;
        answer[kTimestampKey] = now;
        AnswerText(callback, answer.dump());
    } else if (kind == K::Copy) {
        if (!engine::Clipboard::SetText(Arg(args, K::kText)))
            CommUtil::Log("WebBridge: no clipboard here; nothing copied");
        Eval(callback + kWrapOpen + kWrapClose);
    } else if (kind == K::Share) {
        AnswerText(callback, AndroidBridge::OpenChooser(args.at(K::kText)) ? "true" : "false");
    } else if (kind == K::OpenUrl) {
        // Only http and https addresses leave the program, as an argument, never through a shell.
        if (!engine::Application::OpenURL(args.at(K::kUrl)))
            CommUtil::Log("WebBridge: the page's address was not opened");
    } else if (kind == K::Identifier) {
        const std::string& type = args.at(K::kType);
        if (type == K::kGaidType)
            AnswerText(callback, DeviceProfile::Gaid());
        else if (type == K::kDeviceIdType)
            AnswerText(callback, DeviceProfile::DeviceId());
    }
}

void WebBridge::SendPageInfo(const std::string& callback) {
    const AppConfigValues& config = AppConfig::Get();
    std::string versionCode = config.version;
    for (char& c : versionCode) {
        if (c == '.') c = '_';
    }
    char cash[48];
    const float cashValue = PlayerWallet::Cash();
    std::snprintf(cash, sizeof cash, "%.2f", std::isfinite(cashValue) ? cashValue : 0.f);
    Ordered info = Ordered::object();
    info[kVersionCodeKey] = versionCode;
    info[kLevelKey] = std::to_string(PlayerWallet::Level());
    info[kEarnOffKey] = DeviceProfile::IsEarnMode() ? "0" : "1";
    info[kLanguageKey] = engine::Application::systemLanguage();
    info[kDeviceIdKey] = DeviceProfile::DeviceId();
    info[kGaidKey] = DeviceProfile::Gaid();
    info[kPackageKey] = config.packageId;
    info[kVersionKey] = config.version;
    info[kSimOperatorKey] = DeviceProfile::SimOperator();
    info[kSimCountryKey] = DeviceProfile::SimCountry();
    info[kServiceKey] = config.serviceUrl;
    info[kCashKey] = std::string(cash);
    info[kFrameRateKey] = 60;
    info[kSpareKey] = 0;
    info[kAdCountKey] = static_cast<double>(FullscreenAdManager::AdCount());
    info[kAdCountLimitKey] = FullscreenAdManager::AdCountLimit();
    AnswerJson(callback, info.dump(-1, ' ', false, Ordered::error_handler_t::replace));
}

void WebBridge::RunScript(const std::string& script) {
    if (!pageView_) return;
    Eval(script);
}

void WebBridge::SendPageEvent(const std::string& name, const ArgsPtr& args) {
    if (!pageView_) return;
    RunScript(kPageEventPrefix + JsonString(name) + kPageEventMiddle + (args ? args->ToJson() : "{}") +
              kWrapClose);
}

void WebBridge::Eval(const std::string& script) {
    if (!pageView_) return;
    CommUtil::Log("WebBridge: script " + script);
    pageView_->RunScript(script, [](const engine::PageScriptResult& result) {
        if (result.code == engine::IPageView::kScriptOk && !result.data.empty())
            CommUtil::Log("WebBridge: the page answered " + result.data);
    });
}

void WebBridge::Answer(const std::string& callback, const std::string& inner) {
    Eval(callback + kWrapOpen + inner + kWrapClose);
}

void WebBridge::AnswerJson(const std::string& callback, const std::string& json) {
    Answer(callback, json);
}

void WebBridge::AnswerText(const std::string& callback, const std::string& text) {
    Answer(callback, JsonString(text));
}

void WebBridge::OnPageError(int code, const std::string& message) {
    engine::Debug::LogWarning("WebBridge: the page failed to load, code ", code, ": ", message);
}

void WebBridge::MarkWithdrawn(int amount) {
    PrefsStore::SetInt(kWithdrawnKeyPrefix + std::to_string(amount), 1);
}

bool WebBridge::WasWithdrawn(int amount) {
    return PrefsStore::GetInt(kWithdrawnKeyPrefix + std::to_string(amount), 0) == 1;
}

}  // namespace Reward
