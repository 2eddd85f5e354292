#pragma once
// Opens the reward layer's own pages full screen in the page view, carries the messages a page
// sends, answers them by running script in the page, and closes the page. Pages are untrusted:
// the bridge acts only for a page from the service's host or the host it opened, checks every
// argument, and writes everything it sends back as JSON literals.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/PageView.h"
#include "reward/base/Args.h"
#include "reward/base/BaseBehaviour.h"

namespace Reward {

// The message kinds a page sends, and their argument keys.
struct PageKinds {
    inline static const std::string Close = "close";
    inline static const std::string CloseAlt = "closePage";
    inline static const std::string Toast = "toast";
    inline static const std::string ShowRewardedNoAnswer = "playRewarded";
    inline static const std::string Event = "event";
    inline static const std::string PageInfo = "pageInfo";
    inline static const std::string AddCash = "addCash";
    inline static const std::string SimCountry = "simCountry";
    inline static const std::string Cash = "cash";
    inline static const std::string CashOuts = "cashOuts";
    inline static const std::string LoadValue = "loadValue";
    inline static const std::string SaveValue = "saveValue";
    inline static const std::string Withdraw = "withdraw";
    inline static const std::string Refund = "refund";
    inline static const std::string QueryReward = "queryReward";
    inline static const std::string SignedRequest = "signedRequest";
    inline static const std::string WithdrawStatus = "withdrawStatus";
    inline static const std::string Rewarded = "rewarded";
    inline static const std::string Interstitial = "interstitial";
    inline static const std::string AdCounts = "adCounts";
    inline static const std::string Sign = "sign";
    inline static const std::string Copy = "copy";
    inline static const std::string Share = "share";
    inline static const std::string OpenUrl = "openUrl";
    inline static const std::string Identifier = "identifier";

    inline static const std::string kCallback = "cb";
    inline static const std::string kMessage = "message";
    inline static const std::string kPlacement = "placement";
    inline static const std::string kParams = "params";
    inline static const std::string kCategory = "category";
    inline static const std::string kAmount = "amount";
    inline static const std::string kValue = "value";
    inline static const std::string kRewardId = "rewardId";
    inline static const std::string kAccount = "account";
    inline static const std::string kExtraA = "extraA";
    inline static const std::string kExtraB = "extraB";
    inline static const std::string kExtraC = "extraC";
    inline static const std::string kName = "name";
    inline static const std::string kKey = "key";
    inline static const std::string kText = "text";
    inline static const std::string kUrl = "url";
    inline static const std::string kType = "type";
    // Values of kType for the identifier kind.
    inline static const std::string kGaidType = "gaid";
    inline static const std::string kDeviceIdType = "deviceId";
};

class WebBridge final : public EventBehaviour {
public:
    // Answers: wrapper A around numbers and JSON, wrapper B around a text (as a JSON string).
    inline static const std::string kWrapOpen = "(";
    inline static const std::string kWrapClose = ")";
    inline static const std::string kAdSuccessPrefix = "(true,";
    inline static const std::string kAdFailurePrefix = "(false,";
    // The default unit text of an ad answer without one.
    inline static const std::string kNoUnit = "none";
    // Event records from a page without a name or a category.
    inline static const std::string kDefaultEventName = "page_event";
    inline static const std::string kDefaultCategory = "page";
    // Page-information keys, in the order they are written.
    inline static const std::string kVersionCodeKey = "verCode";
    inline static const std::string kLevelKey = "level";
    inline static const std::string kEarnOffKey = "earnOff";
    inline static const std::string kLanguageKey = "lang";
    inline static const std::string kDeviceIdKey = "deviceId";
    inline static const std::string kGaidKey = "gaid";
    inline static const std::string kPackageKey = "pkg";
    inline static const std::string kVersionKey = "version";
    inline static const std::string kSimOperatorKey = "simOp";
    inline static const std::string kSimCountryKey = "simCountry";
    inline static const std::string kServiceKey = "service";
    inline static const std::string kCashKey = "cash";
    inline static const std::string kFrameRateKey = "fps";
    inline static const std::string kSpareKey = "spare";
    inline static const std::string kAdCountKey = "adCount";
    inline static const std::string kAdCountLimitKey = "adLimit";
    // Counter keys of the event-counter answer, in the order C, B, A, D.
    inline static const std::string kRewardCountKey = "rewards";
    inline static const std::string kRewardedClickKey = "rewardedClicks";
    inline static const std::string kInterClickKey = "interClicks";
    inline static const std::string kInterShowKey = "interShows";
    // The sign answer's keys.
    inline static const std::string kSignatureKey = "sign";
    inline static const std::string kTimestampKey = "ts";
    // A withdrawn amount's mark, with the whole dollars after it.
    inline static const std::string kWithdrawnKeyPrefix = "page.withdrawn.";
    // The page's event entry: prefix, name, middle, arguments, wrapper A's close.
    inline static const std::string kPageEventPrefix = "onPageEvent(";
    inline static const std::string kPageEventMiddle = ",";
    static constexpr float kShowSeconds = 0.4f;
    // Logged in place of a secret argument.
    inline static const std::string kRedacted = "(hidden)";

    static WebBridge* Instance();

    // Opens a page full screen; `onClose` (may be null) runs once when it closes.
    void OpenPage(const std::string& url, std::function<void()> onClose);
    // Hides and destroys the page view, then runs and clears the close callback. Asked from inside
    // the page's own message or close request, it happens at the bridge's next update instead, so
    // the view is never destroyed under its own call. Always true.
    bool ClosePage();
    void OnReceiveWebMsg(const engine::PageMessage& message);
    void SendPageInfo(const std::string& callback);
    // Nothing when no page is open.
    void RunScript(const std::string& script);
    void SendPageEvent(const std::string& name, const ArgsPtr& args);
    void OnPageError(int code, const std::string& message);
    static void MarkWithdrawn(int amount);
    static bool WasWithdrawn(int amount);

    engine::IPageView* pageView() const { return pageView_.get(); }
    bool closePending() const { return closePending_; }

protected:
    void OnCreated() override;
    void Update() override;
    void DoDestroy() override;

private:
    void Eval(const std::string& script);
    void Answer(const std::string& callback, const std::string& inner);
    void AnswerJson(const std::string& callback, const std::string& json);
    void AnswerText(const std::string& callback, const std::string& text);
    void Dispatch(const engine::PageMessage& message);
    void FinishClose();

    std::unique_ptr<engine::IPageView> pageView_;
    std::function<void()> closeCallback_;
    std::string openedHost_;
    // Changes with every page loaded or closed: an ad's answer goes only to the page that asked.
    std::uint64_t pageGeneration_ = 0;
    int dispatching_ = 0;
    bool closePending_ = false;
};

}  // namespace Reward
