#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EarningEntry.h"

using Reward::EarningEntry;

namespace {

class EarningEntryTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        EarningEntry::Recorder = [this](const std::string& text, bool) { reports.push_back(text); };
    }
    EarningEntry& Make(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(false);
        EarningEntry& entry = object.AddComponent<EarningEntry>();
        entry.entryName = name;
        object.SetActive(true);
        return entry;
    }
    std::vector<std::string> reports;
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

TEST_F(EarningEntryTest, ShowAndClickAreReportedOncePerNamePerRun) {
    Reward::DeviceProfile::SetWhiteListed(true);
    EarningEntry& cash = Make("cash");
    cash.SetShown(false);
    cash.SetShown(true);
    Make("cash");
    cash.OnClicked();
    cash.OnClicked();
    EXPECT_EQ(reports, (std::vector<std::string>{EarningEntry::kShowReport + "cash",
                                                 EarningEntry::kClickReport + "cash"}));
}
