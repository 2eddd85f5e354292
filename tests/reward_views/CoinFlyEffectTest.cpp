#include "reward/views/CoinFlyEffect.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/core/Template.h"
#include "reward/base/AppFacade.h"
#include "reward/views/ViewNames.h"

using Reward::CoinFlyEffect;

namespace {

class CoinFlyEffectTest : public PopupTest {
protected:
    static CoinFlyEffect* Flight() {
        for (int i = 0; i < 64; ++i)
            if (auto* view = dynamic_cast<CoinFlyEffect*>(Reward::AppFacade::FindView(
                    Reward::ViewNames::CoinFly + Reward::AppFacade::kInstanceSeparator + std::to_string(i))))
                return view;
        return nullptr;
    }
};

TEST_F(CoinFlyEffectTest, FliesToTheRegisteredTargetAndCallsBackOnceOnArrival) {
    // Registered under its object's name.
    engine::GameObject& cash = engine::GameObject::Create(CoinFlyEffect::kCashTarget);
    cash.transform().SetPosition({3, 4, 0});
    cash.AddComponent<Reward::ObjectRegistry>();
    int arrivals = 0;
    CoinFlyEffect::Fly(engine::Vector3(-1, -1, 0), [&] { ++arrivals; });
    StepSeconds(0.3f);
    CoinFlyEffect* flight = Flight();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(arrivals, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(flight->flying->transform().position().x, 3.f, 1e-4);
    StepSeconds(1.f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Flight(), nullptr) << "closes after the coins landed";
}

TEST_F(CoinFlyEffectTest, AFlightThatCannotFlyOrEndsEarlyStillCallsBackOnce) {
    struct Case {
        const char* name;
        bool destroyEarly;
        bool removeTemplate;
    } cases[] = {{"destroyed before arrival", true, false}, {"no template", false, true}};
    for (const Case& c : cases) {
        if (c.removeTemplate) engine::Templates::Clear();
        int arrivals = 0;
        CoinFlyEffect::Fly(std::nullopt, [&] { ++arrivals; });
        if (c.destroyEarly) {
            StepSeconds(0.1f);
            ASSERT_NE(Flight(), nullptr) << c.name;
            engine::Object::Destroy(Flight()->gameObject());
        }
        StepSeconds(0.1f);
        EXPECT_EQ(arrivals, 1) << c.name;
        StepSeconds(1.f);
        EXPECT_EQ(arrivals, 1) << c.name;
    }
}

}  // namespace
