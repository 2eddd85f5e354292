#include "reward/base/EarningEntry.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"

namespace Reward {
namespace {

std::set<std::string>& ShownReported() {
    static std::set<std::string> names;
    return names;
}

std::set<std::string>& ClickReported() {
    static std::set<std::string> names;
    return names;
}

void ReportOnce(std::set<std::string>& reported, const std::string& name, const std::string& prefix) {
    if (!reported.insert(name).second || name.empty()) return;
    EventRecorder::Record(prefix + name, false);
}

}  // namespace

void EarningEntry::OnCreated() {
    Subscribe(BaseEventNames::EarnStateChanged, [this](ArgsPtr args) { OnEarnState(std::move(args)); });
    Subscribe(BaseEventNames::Refresh, [this](ArgsPtr args) { OnRefresh(std::move(args)); });
    OnEarnState(nullptr);
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        // A weak handle: the entry may be removed while its button stays.
        button->onClick.Add([self = engine::Ref<EarningEntry>(this)] {
            if (self) self->OnClicked();
        });
    }
}

void EarningEntry::OnEnable() {
    OnEarnState(nullptr);
}

void EarningEntry::OnEarnState(ArgsPtr /*args*/) {
    SetShown(DeviceProfile::IsEarnMode());
}

void EarningEntry::SetShown(bool shown) {
    const bool visible = shown || entryName == kAlwaysShownName;
    const bool wasVisible = gameObject().activeSelf();
    gameObject().SetActive(visible);
    if (visible && !skipShowReport && (!wasVisible || !ShownReported().count(entryName)))
        ReportOnce(ShownReported(), entryName, kShowReport);
}

void EarningEntry::OnClicked() {
    if (!skipClickReport) ReportOnce(ClickReported(), entryName, kClickReport);
}

void EarningEntry::ResetReports() {
    ShownReported().clear();
    ClickReported().clear();
}

}  // namespace Reward
