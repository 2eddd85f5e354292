/*
 * Loads the tween start-up module from JSON entries, each with one capacity field, and checks
 * which values are accepted. A good value must arrive unchanged in its member; a bad one must
 * raise an asset error that names the exact field.
 */
#include "tween/TweenInitModule.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"

using Kestrune::TweenInitModule;

TEST(TweenInitModule, CapacitiesAreBoundedAtLoad) {
    struct Case {
        const char* field;
        long long value;
        bool accepted;
    };
    // Both limits are inclusive: 0 and kMaxCapacity pass, and one step beyond either fails. The
    // value 4294967296 is 2^32, which would become a harmless-looking 0 if it were cut to 32 bits
    // before the range check.
    const Case cases[] = {
        {"tweensUpdateCount", 2000000000, false},
        {"tweensUpdateCount", 100000000, false},
        {"tweensFixedStepCount", TweenInitModule::kMaxCapacity + 1, false},
        {"tweensLateFrameCount", -1, false},
        {"tweensLateFrameCount", 4294967296LL, false},
        {"tweensUpdateCount", TweenInitModule::kMaxCapacity, true},
        {"tweensFixedStepCount", 0, true},
    };
    for (const Case& c : cases) {
        const nlohmann::json entry = {{"type", "TweenInitModule"}, {c.field, c.value}};
        try {
            // A rejected value has to throw here; reaching the next line with one fails the test.
            auto module = TweenInitModule::FromJson(entry, "project_settings.json", "initModules[3]");
            EXPECT_TRUE(c.accepted) << c.field << " = " << c.value;
            auto& tween = static_cast<TweenInitModule&>(*module);
            const int held = std::string(c.field) == "tweensUpdateCount"      ? tween.tweensUpdateCount
                             : std::string(c.field) == "tweensFixedStepCount" ? tween.tweensFixedStepCount
                                                                              : tween.tweensLateFrameCount;
            EXPECT_EQ(held, c.value);
        } catch (const engine::AssetError& error) {
            EXPECT_FALSE(c.accepted) << c.field << " = " << c.value << ": " << error.what();
            // The error path joins the entry's location, passed in above, with the field name.
            EXPECT_EQ(error.field(), std::string("initModules[3].") + c.field);
        }
    }
}
