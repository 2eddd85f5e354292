/*
 * Fills the device profile's attribution record from two sources, deep links and the service's
 * answers, which meet in ApplyAttribution. A deep link comes from the SDK, moves to the main
 * thread and is applied through WaitForProcess; the poll posts an AttributionWait each round and
 * hands the reply to OnCallbackResult. The preferences hold the record and a separate confirmed
 * mark. Once that mark exists, polling ends and the stored record is no longer overwritten. The
 * shared alive_ flag guards the callbacks and the poll against a destroyed module.
 */
#include "reward/core/AttributionModule.h"

#include <utility>

#include "reward/base/AppFacade.h"
#include "reward/base/AttributionRecord.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/AppConfig.h"

namespace Reward {
namespace {

void Log(const std::string& text) {
    CommUtil::Log("AttributionModule: " + text);
}

// These are the keys ApplyAttribution reads as text, so a key added there belongs here too.
bool IsRecordKey(const std::string& key) {
    for (const std::string* known : {&AttributionModule::kNetworkKey, &AttributionModule::kLinkIdKey,
                                     &AttributionModule::kAdvertisingIdKey, &AttributionModule::kCampaignKey,
                                     &AttributionModule::kAdGroupKey, &AttributionModule::kCreativeKey})
        if (*known == key) return true;
    return false;
}

}  // namespace

AttributionWait::AttributionWait() {
    ArgsPtr body = Args::New();
    body->Set(kGaidKey, DeviceProfile::Gaid());
    body->Set(kTagKey, DeviceProfile::RequestTag());
    ArgsPtr request = Args::New();
    request->Set(HttpCmd::kPathKey, OperatorApi::kAttributionPath);
    request->Set(HttpCmd::kBodyKey, body->ToJson());
    request->Set(HttpCmd::kFlagKey, true);
    // The callback holds the slot weakly, so an answer that arrives after the wait is gone is
    // dropped.
    std::weak_ptr<ArgsPtr> slot = reply_;
    request->Callback = [slot](ArgsPtr result) {
        // A null result becomes empty Args: a null slot means "no answer yet", and the poll would
        // wait on it for ever.
        if (auto reply = slot.lock()) *reply = result ? std::move(result) : Args::New();
    };
    AppFacade::Emit(BaseEventNames::HttpPost, request);
}

AttributionModule::AttributionModule() {
    // The name must match the one OnDeferredDeeplink passes to Invoke.
    DeclareMethod("WaitForProcess", [this] { WaitForProcess(); });
}

AttributionModule::~AttributionModule() {
    *alive_ = false;
    pollRoutine_.Stop();
}

bool AttributionModule::IsConfirmed() {
    // Only the key's presence counts; its value is not read.
    return PrefsStore::HasKey(IS_CB_CACHE);
}

void AttributionModule::OnInit() {
    // Each resume connects again and asks once more for a deferred deep link.
    Subscribe(BaseEventNames::ActivityResumed, [this](ArgsPtr) { ConnectAttribution(); });
    ConnectAttribution();
    StartPolling();
    if (PrefsStore::HasKey(KEY_AD_NETWORK)) {
        if (auto stored = AttributionRecord::FromJson(PrefsStore::GetStringOrEmpty(KEY_AD_NETWORK))) {
            DeviceProfile::Attribution() = *stored;
        } else {
            // A record that cannot be read is as good as none: a later deep link fills a fresh one.
            Log("stored record unreadable; starting from an empty one");
            DeviceProfile::Attribution() = AttributionRecord{};
            PrefsStore::DeleteKey(KEY_AD_NETWORK);
        }
    }
}

void AttributionModule::OnPause(bool paused) {
    // Coming back restarts an unconfirmed poll from its first, shortest delay.
    if (!paused) StartPolling();
}

void AttributionModule::ConnectAttribution() {
    Log("connecting the attribution SDK");
    engine::IAttributionSdk& sdk = engine::AttributionSdk::Get();
    sdk.UseInstance(AppConfig::Get().attributionKey);
    sdk.SetStoreType(engine::AttributionStore::GooglePlay);
    sdk.Connect();
    std::weak_ptr<bool> alive = alive_;
    sdk.RequestDeferredDeepLink([this, alive](const engine::DeepLinkMap& data) {
        // The SDK may answer on a thread of its own.
        AppFacade::RunOnMainThread([this, alive, data] {
            // The flag is tested here, on the main thread, because the module may be destroyed
            // between the SDK's answer and this call.
            const auto live = alive.lock();
            if (live && *live) OnDeferredDeeplink(data);
        });
    });
}

void AttributionModule::OnDeferredDeeplink(const engine::DeepLinkMap& data) {
    ArgsPtr args = Args::New();
    for (const auto& [key, value] : data) {
        // A crafted link must not mark the attribution confirmed: only the service does that.
        if (key == kConfirmedKey || key == kDeepLinkKey) continue;
        args->Set(key, value);
    }
    args->Set(kDeepLinkKey, true);
    deepLinkArgs_ = args;
    Log("deferred deep link " + args->ToJson());
    Invoke("WaitForProcess", 0.f, 1);
}

void AttributionModule::WaitForProcess() {
    Log("applying the deep link");
    // Reads the member instead of taking an argument, so the newest link is the one applied.
    if (deepLinkArgs_) ApplyAttribution(deepLinkArgs_);
}

void AttributionModule::ApplyAttribution(const ArgsPtr& args) {
    if (!args) return;
    std::string network = kDefaultNetwork;
    if (args->Has(kNetworkKey)) network = args->Get<std::string>(kNetworkKey);
    // An empty or organic network leaves the flag as it is; nothing here sets it back to true.
    if (!network.empty() && network != kOrganicNetwork) DeviceProfile::SetNatureFlag(false);

    // This is a reference into the device profile, so changes show at once, even when nothing is
    // saved below.
    AttributionRecord& record = DeviceProfile::Attribution();
    if (args->Has(kLinkIdKey)) record.linkId = args->Get<std::string>(kLinkIdKey);
    const bool confirmed = args->Has(kConfirmedKey);
    // The link id above is taken from any source, but the remaining fields only while no record is
    // stored or when the service confirms. A second deep link thus replaces the link id and keeps
    // the first one's campaign.
    if (!PrefsStore::HasKey(KEY_AD_NETWORK) || confirmed) {
        const std::pair<const std::string*, std::string*> fields[] = {
            {&kAdvertisingIdKey, &record.advertisingId},
            {&kCampaignKey, &record.campaign},
            {&kAdGroupKey, &record.adGroup},
            {&kCreativeKey, &record.creative}};
        for (const auto& [key, field] : fields)
            if (args->Has(*key)) *field = args->Get<std::string>(*key);
        record.adNetwork = network;
    }
    // After a confirmation later links are not saved. A confirmation without a network sets no
    // mark, so the poll goes on.
    if (!network.empty() && !IsConfirmed()) {
        if (confirmed) PrefsStore::SetInt(IS_CB_CACHE, 1);
        PrefsStore::SetString(KEY_AD_NETWORK, record.ToJson().dump());
    }
}

void AttributionModule::StartPolling() {
    if (IsConfirmed()) return;
    // Stopping the old routine first keeps a single poll running, however often this is called.
    pollRoutine_.Stop();
    pollRoutine_ = AppFacade::StartRoutine(CoFetchAttributionCb(this, alive_));
}

engine::Routine AttributionModule::CoFetchAttributionCb(AttributionModule* self,
                                                        std::shared_ptr<bool> alive) {
    Log("polling the service");
    std::size_t index = 0;
    // The index stops at the last delay, so the loop ends only by co_return or by being stopped.
    // Rounds wait 3, 8, 8, 8, 8, then 15 seconds, each counted from the end of the previous round.
    while (index < kDelays.size()) {
        Log("poll round " + std::to_string(index));
        co_await engine::WaitForSeconds(kDelays[index]);
        // The routine owns its own share of the flag, so this read is valid even when self is
        // gone; self may be used only after the check.
        if (!*alive) co_return;
        // The last delay repeats for as long as the attribution is not confirmed.
        if (index + 1 < kDelays.size()) ++index;
        if (IsConfirmed()) co_return;
        const AttributionWait wait;
        while (wait.keepWaiting()) co_await engine::WaitForNextFrame{};
        if (!*alive) co_return;
        // The result is not needed: the confirmed mark is tested after the next delay, so the
        // routine runs on for that long after a confirmation.
        self->OnCallbackResult(wait.reply());
    }
}

// True means the answer was understood, not that it confirmed anything: a well-formed refusal
// returns true as well.
bool AttributionModule::OnCallbackResult(const ArgsPtr& args) {
    if (!args || !args->Has(HttpCmd::kResultKey) ||
        args->Get<RequestResult>(HttpCmd::kResultKey) != RequestResult::Success)
        return false;
    const std::string body = args->Has(HttpCmd::kDataKey) ? args->Get<std::string>(HttpCmd::kDataKey) : "";
    Log("answer " + body);
    const std::optional<engine::Json> answer = engine::ParseJson(body, "attribution answer");
    if (!answer || !answer->is_object()) {
        Log("answer is no JSON object; polling goes on");
        return false;
    }
    const auto code = answer->find(OperatorApi::kCodeKey);
    if (code == answer->end() || !code->is_number_integer()) {
        Log("answer without a whole-number code; polling goes on");
        return false;
    }
    std::string message;
    // A missing or null message counts as empty text; any other type rejects the whole answer,
    // even a confirming one.
    if (const auto found = answer->find(OperatorApi::kMessageKey);
        found != answer->end() && !found->is_null()) {
        if (!found->is_string()) {
            Log("answer message is no text; polling goes on");
            return false;
        }
        message = found->get<std::string>();
    }
    const std::int64_t value = code->get<std::int64_t>();
    if (value != OperatorApi::kAttributionConfirmed) {
        // A refusal with code 7 and message "later" is recorded as
        // "attribution_fail,code,7,msg,later".
        EventRecorder::Record(kFailureEventPrefix + std::to_string(value) + kFailureEventSeparator + message,
                              false);
        return true;
    }
    const auto data = answer->find(OperatorApi::kDataKey);
    if (data == answer->end() || !data->is_object()) {
        Log("confirmation without a data object; polling goes on");
        return false;
    }
    ArgsPtr fields = Args::New();
    for (const auto& [key, member] : data->items()) {
        if (key == kConfirmedKey || key == kDeepLinkKey || member.is_null()) continue;
        if (!member.is_string()) {
            // Members this module does not read may be of any type.
            if (!IsRecordKey(key)) continue;
            Log("confirmation member " + key + " is no text; polling goes on");
            // The fields are applied only after the loop, so one bad member leaves the record
            // untouched.
            return false;
        }
        fields->Set(key, member.get<std::string>());
    }
    // Set here after the answer's own entry of that name was skipped; ApplyAttribution tests only
    // that the key is there.
    fields->Set(kConfirmedKey, 1);
    ApplyAttribution(fields);
    return true;
}

}  // namespace Reward
