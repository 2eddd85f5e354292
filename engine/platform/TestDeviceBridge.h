#pragma once
// A device bridge for tests: fixed values the test may change, reads that throw on demand, an
// advertising id that stays empty for a number of reads, recorded toasts, chooser texts and hook
// calls, and life-cycle events fed from any thread.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/DeviceBridge.h"

namespace engine {

class TestDeviceBridge final : public IDeviceBridge {
public:
    TestDeviceBridge();

    std::string ReadText(DeviceText which) override;
    int ReadNumber(DeviceNumber which) override;
    NetworkReachability Reachability() override;
    void ShowToast(const std::string& text) override;
    bool OpenChooser(const std::string& text) override;
    void OnExtraBannerClick() override;

    void SetText(DeviceText which, const std::string& value);
    void SetNumber(DeviceNumber which, int value);
    void SetReachability(NetworkReachability reachability);
    // The next reads of the value throw.
    void FailReads(DeviceText which, bool fail = true);
    // The advertising id reads empty this many times before the set value comes.
    void DelayAdvertisingId(int emptyReads);
    void SetChooserResult(bool result);

    // Reports the event on a new thread and waits for it, as the platform's UI thread would.
    void FeedFromThread(ActivityEvent event);

    int advertisingIdReads() const;
    std::vector<std::string> toasts() const;
    std::vector<std::string> chooserTexts() const;
    int extraBannerClicks() const;

private:
    mutable std::mutex mutex_;
    std::map<DeviceText, std::string> texts_;
    std::map<DeviceNumber, int> numbers_;
    std::set<DeviceText> failing_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    int emptyAdvertisingIdReads_ = 0;
    int advertisingIdReads_ = 0;
    bool chooserResult_ = true;
    std::vector<std::string> toasts_;
    std::vector<std::string> chooserTexts_;
    int extraBannerClicks_ = 0;
};

}  // namespace engine
