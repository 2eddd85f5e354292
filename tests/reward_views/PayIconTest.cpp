#include "reward/views/PayIcon.h"

#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTexture.h"

using Reward::PayIcon;

namespace {

class PayIconTest : public ViewTest {
protected:
    PayIcon& MakeIcon() {
        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("pay icon");
        object.AddComponent<engine::Image>().SetSprite(&own);
        return object.AddComponent<PayIcon>();
    }
    static void SelectCountry(const std::string& country) {
        Reward::DeviceProfile::SetSimCountry(country);
        Reward::LocalCurrency::Instance().UpdateSimISO();
    }
    engine::UiTexture own{1, 1};
};

TEST_F(PayIconTest, WithoutPicturesItShowsItsOwnAndFadesToHalfAndBackEvery3Point1Seconds) {
    SelectCountry("TH");
    PayIcon& icon = MakeIcon();
    engine::Engine::StepFrames(1);
    ASSERT_EQ(icon.icons.size(), 1u);
    EXPECT_EQ(icon.icons[0], &own);
    struct Sample {
        double at;
        float alpha;
    } samples[] = {{0.1, 0.75f}, {0.25, 1.f}, {3.05, 1.f}, {3.2, 0.75f}, {3.4, 1.f}};
    double now = 0;
    for (const Sample& s : samples) {
        engine::Engine::StepSeconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(icon.image->color().a, s.alpha, 0.05f) << "at " << s.at << " s";
        EXPECT_LE(engine::tweenlib::Tweens::ActiveCount(), 1u) << "fades never overlap, at " << s.at << " s";
        EXPECT_EQ(icon.image->sprite(), &own);
    }
}

TEST_F(PayIconTest, CyclesThroughTheCountrysPicturesAndRebuildsForANewCountry) {
    static engine::UiTexture first(1, 1), third(1, 1);
    Reward::LocalCurrency::SetSpriteSource([](const std::string& path) -> const engine::UiTexture* {
        const auto& row = Reward::LocalCurrency::Rows()[7];
        if (path.ends_with("/" + row.methods[0])) return &first;
        if (path.ends_with("/" + row.methods[2])) return &third;
        return nullptr;
    });
    SelectCountry(Reward::LocalCurrency::Rows()[7].iso);
    PayIcon& icon = MakeIcon();
    engine::Engine::StepFrames(1);
    EXPECT_EQ(icon.icons, (std::vector<const engine::UiTexture*>{&own, &first, &third}))
        << "its own picture first, missing ones left out";
    std::vector<const engine::UiTexture*> shown;
    // Halfway through each 3.1 s turn.
    engine::Engine::StepSeconds(1.5);
    for (int i = 0; i < 4; ++i) {
        shown.push_back(icon.image->sprite());
        engine::Engine::StepSeconds(3.1);
    }
    EXPECT_EQ(shown, (std::vector<const engine::UiTexture*>{&own, &first, &third, &own}));

    SelectCountry("TH");
    engine::Engine::StepSeconds(3.2);
    EXPECT_EQ(icon.icons.size(), 1u) << "a new SIM country builds the list again";
    EXPECT_EQ(icon.builtForCountry, std::optional<std::string>("TH"));
}

}  // namespace
