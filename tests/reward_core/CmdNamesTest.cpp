#include "reward/core/CmdNames.h"

#include <gtest/gtest.h>

#include <set>

#include "reward/base/BaseEventNames.h"

TEST(CmdNames, NineNamesUnlikeEachOtherAndTheBaseLibrarys) {
    std::set<std::string> names(Reward::CmdNames::All().begin(), Reward::CmdNames::All().end());
    EXPECT_EQ(names.size(), 9u);
    for (const std::string& base : Reward::BaseEventNames::All()) EXPECT_EQ(names.count(base), 0u) << base;
}
