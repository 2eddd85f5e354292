#include <gtest/gtest.h>

#include <limits>

#include "ViewTestFixture.h"
#include "engine/ui/Text.h"
#include "reward/base/LangText.h"
#include "reward/views/ScrollTextBase.h"

using Reward::ScrollCash;
using Reward::ScrollNumber;

namespace {

class ScrollTextBaseTest : public ViewTest {
protected:
    template <class T>
    T& Label() {
        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("label");
        object.AddComponent<engine::Text>();
        return object.AddComponent<T>();
    }
    static std::string Shown(const Reward::ScrollTextBase& label) { return label.text->text(); }
    static std::string Money(double dollars) { return Reward::LocalCurrency::FormatMoney(dollars); }
};

TEST_F(ScrollTextBaseTest, ShowsZeroAtCreationAndRollsToANewValueInHalfASecond) {
    ScrollCash& cash = Label<ScrollCash>();
    engine::Engine::StepFrames(1);
    EXPECT_EQ(Shown(cash), Money(0));
    cash.SetValue(2.f);
    engine::Engine::StepSeconds(0.25);
    EXPECT_GT(cash.current, 0.5f);
    EXPECT_LT(cash.current, 1.5f) << "halfway, linear";
    engine::Engine::StepSeconds(0.3);
    EXPECT_EQ(cash.current, 2.f);
    EXPECT_EQ(Shown(cash), Money(2));
}

TEST_F(ScrollTextBaseTest, TheSameValueDoesNotRestartAndZeroOnAFreshLabelRolls) {
    ScrollNumber& number = Label<ScrollNumber>();
    engine::Engine::StepFrames(1);
    number.SetValue(0.f);
    EXPECT_NE(number.tween, nullptr) << "0 differs from the fresh target";
    engine::Engine::StepSeconds(0.6);
    EXPECT_EQ(Shown(number), "0");
    number.SetValue(7.f);
    engine::Engine::StepSeconds(0.2);
    const auto rolling = number.tween;
    number.SetValue(7.f);
    EXPECT_EQ(number.tween, rolling) << "setting the current target again changes nothing";
    engine::Engine::StepSeconds(0.4);
    EXPECT_EQ(Shown(number), "7");
}

TEST_F(ScrollTextBaseTest, ASecondChangeRollsOnFromTheValueShownThen) {
    ScrollNumber& number = Label<ScrollNumber>();
    engine::Engine::StepFrames(1);
    number.SetValue(100.f);
    engine::Engine::StepSeconds(0.25);
    const float shownThen = number.current;
    number.SetValue(50.f);
    EXPECT_EQ(number.from, shownThen);
    EXPECT_EQ(number.delta, 50.f - shownThen);
    engine::Engine::StepSeconds(0.6);
    EXPECT_EQ(number.current, 50.f);
}

TEST_F(ScrollTextBaseTest, ValuesThatAreNotFiniteAreIgnored) {
    ScrollCash& cash = Label<ScrollCash>();
    engine::Engine::StepFrames(1);
    cash.SetValue(1.f);
    engine::Engine::StepSeconds(0.6);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        cash.SetValue(bad);
        engine::Engine::StepSeconds(0.6);
        EXPECT_EQ(cash.Value(), 1.f);
        EXPECT_EQ(Shown(cash), Money(1));
    }
}

TEST_F(ScrollTextBaseTest, AValueSetWhileInactiveIsShownWhenEnabledAgain) {
    ScrollNumber& number = Label<ScrollNumber>();
    engine::Engine::StepFrames(1);
    number.gameObject().SetActive(false);
    number.SetValue(12.f);
    engine::Engine::StepSeconds(0.6);
    EXPECT_EQ(Shown(number), "0") << "no roll while inactive";
    number.gameObject().SetActive(true);
    engine::Engine::StepSeconds(0.6);
    EXPECT_EQ(Shown(number), "12");
}

TEST_F(ScrollTextBaseTest, ALocalizedLabelTakesTheTextAsItsArgument) {
    engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("label");
    engine::Text& text = object.AddComponent<engine::Text>();
    text.SetText("Cash: {0}");
    object.AddComponent<Reward::LangText>();
    ScrollCash& cash = object.AddComponent<ScrollCash>();
    engine::Engine::StepFrames(1);
    cash.SetValue(3.f);
    engine::Engine::StepSeconds(0.6);
    EXPECT_EQ(text.text(), "Cash: " + Money(3));
}

TEST_F(ScrollTextBaseTest, ADestroyedLabelStopsItsRoll) {
    ScrollNumber& number = Label<ScrollNumber>();
    engine::Engine::StepFrames(1);
    number.SetValue(5.f);
    const auto rolling = number.tween;
    engine::Object::Destroy(number.gameObject());
    engine::Engine::StepFrames(2);
    EXPECT_FALSE(rolling->IsActive());
    EXPECT_EQ(engine::tweenlib::Tweens::ActiveCount(), 0u);
}

}  // namespace
