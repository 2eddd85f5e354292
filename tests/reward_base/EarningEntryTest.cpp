/*
 * Checks that a reward entry stays hidden outside the earn state and that its shows and clicks
 * reach the event recorder once per name. Make builds an entry on a live GameObject, a test drives
 * it through SetShown, OnClicked or a real Button press, and Reports reads the outcome from the
 * recorder's pending records. White-listing the device is what brings on the earn state, so it
 * comes before Make where a show record is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EarningEntry.h"
#include "reward/base/EventRecorder.h"

using Reward::EarningEntry;
using Reward::EventRecorder;

namespace {

class EarningEntryTest : public RewardTest {
protected:
    EarningEntry& Make(const std::string& name, bool withButton = false) {
        engine::GameObject& object = engine::GameObject::Create(name);
        // The object stays inactive until the name and the optional button are in place, so the
        // entry is first activated with both present.
        object.SetActive(false);
        if (withButton) object.AddComponent<engine::Button>();
        EarningEntry& entry = object.AddComponent<EarningEntry>();
        entry.entryName = name;
        object.SetActive(true);
        return entry;
    }
    // Each recorded report as "first,second".
    static std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const auto& record : EventRecorder::PendingRecords())
            reports.push_back(record[EventRecorder::kFirstKey].get<std::string>() + "," +
                              record[EventRecorder::kSecondKey].get<std::string>());
        return reports;
    }
};

}  // namespace

TEST_F(EarningEntryTest, HiddenOutsideEarnModeUnlessAlwaysShown) {
    EarningEntry& cash = Make("cash");
    EarningEntry& always = Make(EarningEntry::kAlwaysShownName);
    EXPECT_FALSE(cash.gameObject().activeSelf());
    EXPECT_TRUE(always.gameObject().activeSelf());
    Reward::DeviceProfile::SetWhiteListed(true);
    EXPECT_TRUE(cash.gameObject().activeSelf()) << "the earn-state event shows it";
}

TEST_F(EarningEntryTest, ShowAndClickAreRecordedOncePerNamePerRun) {
    Reward::DeviceProfile::SetWhiteListed(true);
    EarningEntry& cash = Make("cash");
    // With the second "cash" entry below, the name is shown three times and clicked twice, yet one
    // record of each kind is expected.
    cash.SetShown(false);
    cash.SetShown(true);
    Make("cash");
    cash.OnClicked();
    cash.OnClicked();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"entry_show,cash", "entry_click,cash"}));
}

TEST_F(EarningEntryTest, ButtonClicksReachTheRecorder) {
    Reward::DeviceProfile::SetWhiteListed(true);
    EarningEntry& wall = Make("wall", true);
    wall.gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"entry_show,wall", "entry_click,wall"}))
        << "the entry listens to its own button";
}
