/*
 * Feeds pointer samples through the event system into buttons and toggles on a canvas, then steps
 * frames and checks scale, colour, position and events. The fixture sets up the screen, event
 * system and raycasting canvas; its helpers place rectangles at known pixels, so a test can aim by
 * coordinates. A press or release is the change in the held flag between two samples, so samples
 * must come in order. State often changes within the pointer call while the visible result needs
 * frames, and the tests check both moments. The toggle fixture builds on the button fixture, and a
 * scalable panel is tested last.
 */
#include "ui/BaseButton.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerSource.h"
#include "tests/ui/UiFixture.h"
#include "ui/SmartToggle.h"
#include "ui/UIScalableObject.h"

using namespace Kestrune;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

engine::PointerState At(float x, float y, bool held) {
    engine::PointerState state;
    state.position = Vector2(x, y);
    state.held = held;
    state.present = true;
    return state;
}

class ButtonsTest : public ui_test::UiFixture {
protected:
    // The fixed 800 x 600 screen lets the tests use literal pixel positions. The manual pointer is
    // reset so that no held state carries over from an earlier test.
    void SetUp() override {
        UiFixture::SetUp();
        engine::Screen::SetSize(800, 600);
        engine::PointerSource::Install(nullptr);
        engine::PointerSource::manual().Reset();
        system = &GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        GameObject& canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::GraphicRaycaster>();
        canvas = &canvasObject.transform();
    }
    void TearDown() override {
        UiFixture::TearDown();
        engine::Screen::Reset();
    }
    // A rectangle at screen pixels (x, y) of the given size, bottom-left pivot.
    RectTransform& Place(const std::string& name, float x, float y, float w, float h,
                         engine::Transform* parent = nullptr) {
        // Creating the object with a RectTransform is what makes the cast on the next line valid.
        GameObject& object = GameObject::Create<RectTransform>(name, parent ? parent : canvas);
        auto& rect = static_cast<RectTransform&>(object.transform());
        // With both anchors on the parent's lower left corner, the size delta is the full size and
        // the anchored position is the offset from that corner. For a child, x and y therefore
        // count from its parent, not from the screen.
        rect.SetAnchorMin(Vector2::zero);
        rect.SetAnchorMax(Vector2::zero);
        rect.SetPivot(Vector2::zero);
        rect.SetSizeDelta(Vector2(w, h));
        rect.SetAnchoredPosition(Vector2(x, y));
        return rect;
    }
    // Buttons are 100 pixels square on the bottom edge, so one at x = 200 covers 200 to 300. The
    // image gives the raycaster something to hit and is also the graphic that shrinks. The handler
    // copies the name, since the argument is gone by the time of the click.
    UXButton& MakeButton(const std::string& name, float x) {
        RectTransform& rect = Place(name, x, 0, 100, 100);
        auto& image = rect.gameObject().AddComponent<engine::Image>();
        auto& button = rect.gameObject().AddComponent<UXButton>();
        button.graphic = &image;
        button.canvasGroup = &rect.gameObject().AddComponent<engine::CanvasGroup>();
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }
    void Pointer(float x, float y, bool held) { system->ProcessPointer(At(x, y, held)); }

    engine::EventSystem* system = nullptr;
    engine::Transform* canvas = nullptr;
    std::vector<std::string> clicks;
};

// The press tween takes the scale to 0.9 and the release tween brings it back to 1. The click
// belongs to the end of the release tween, so it needs a frame after the pointer goes up.
TEST_F(ButtonsTest, PressShrinksTheGraphicAndAReleaseOverTheButtonClicks) {
    UXButton& a = MakeButton("A", 0);
    Pointer(50, 50, true);
    Frames(1);
    EXPECT_FLOAT_EQ(a.graphic->transform().localScale().x, 0.9f);
    Pointer(50, 50, false);
    EXPECT_TRUE(clicks.empty()) << "the click comes at the end of the release";
    Frames(1);
    EXPECT_FLOAT_EQ(a.graphic->transform().localScale().x, 1.0f);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

// Both releases miss A: x = 250 lies on B, x = 600 on nothing. B must not click either, because
// the press did not begin there.
TEST_F(ButtonsTest, AReleaseOverAnotherObjectOrNothingCancelsTheClick) {
    UXButton& a = MakeButton("A", 0);
    MakeButton("B", 200);
    struct Case {
        const char* where;
        float x;
    } cases[] = {{"over B", 250}, {"outside every object", 600}};
    for (const auto& c : cases) {
        Pointer(50, 50, true);
        Frames(1);
        Pointer(c.x, 50, false);
        Frames(2);
        EXPECT_TRUE(a.isClickCanceled) << c.where;
        EXPECT_FLOAT_EQ(a.graphic->transform().localScale().x, 1.0f)
            << "the release animation still runs, " << c.where;
        EXPECT_TRUE(clicks.empty()) << c.where;
    }
}

// No frame runs between the release and the second press, so the release tween has not moved yet.
// The new press must complete it, not just kill it, because the click hangs on its end; a fast
// double press would otherwise lose the first click.
TEST_F(ButtonsTest, ASecondPressCompletesTheReleaseTweenFirst) {
    UXButton& a = MakeButton("A", 0);
    Pointer(50, 50, true);
    Frames(1);
    Pointer(50, 50, false);
    // A copy is held because the second press puts a new tween in this field.
    auto release = a.tween;
    Pointer(50, 50, true);
    EXPECT_TRUE(release->isCompleted);
    EXPECT_NE(a.tween, release);
    Frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"}) << "the completed release still clicks";
    EXPECT_FLOAT_EQ(a.graphic->transform().localScale().x, 0.9f);
}

// The alpha of the state's colour also goes to the canvas group: 0.4 while disabled, 1 again with
// white. A press on the disabled button starts no tween, so the scale stays at 1 even after the
// release.
TEST_F(ButtonsTest, ANonInteractableButtonSwallowsPressesAndClicks) {
    UXButton& a = MakeButton("A", 0);
    a.normalColor = engine::Color::white;
    a.disabledColor = engine::Color(0.5f, 0.5f, 0.5f, 0.4f);
    a.SetInteractable(false);
    EXPECT_EQ(a.graphic->color(), a.disabledColor);
    EXPECT_FLOAT_EQ(a.canvasGroup->alpha(), 0.4f);
    Pointer(50, 50, true);
    Frames(1);
    Pointer(50, 50, false);
    Frames(2);
    EXPECT_FLOAT_EQ(a.graphic->transform().localScale().x, 1.0f);
    EXPECT_TRUE(clicks.empty());
    a.SetInteractable(true);
    EXPECT_EQ(a.graphic->color(), engine::Color::white);
    EXPECT_FLOAT_EQ(a.canvasGroup->alpha(), 1.0f);
}

// In this mode the button sets animator triggers instead of running a scale tween, so there is no
// tween end to click on. A delay stands in for it: no click at 0.0625 s, one click by 0.125 s.
TEST_F(ButtonsTest, AnAnimatorButtonSetsTriggersAndClicksAfterADelay) {
    RectTransform& rect = Place("Animated", 0, 0, 100, 100);
    rect.gameObject().AddComponent<engine::Image>();
    auto& animator = rect.gameObject().AddComponent<engine::Animator>();
    auto& button = rect.gameObject().AddComponent<UXButtonAnimator>();
    button.animationType = BaseButton::AnimationType::Animator;
    button.animator = &animator;
    int clicked = 0;
    button.onClick.Add([&] { ++clicked; });
    std::vector<int> triggers;
    Pointer(50, 50, true);
    EXPECT_TRUE(animator.IsTriggerSet(engine::Animator::StringToHash(button.pointerDownTrigger)));
    Pointer(50, 50, false);
    EXPECT_TRUE(animator.IsTriggerSet(engine::Animator::StringToHash(button.pointerUpTrigger)));
    EXPECT_EQ(clicked, 0);
    Frames(1, 0.0625);
    EXPECT_EQ(clicked, 0);
    Frames(1, 0.0625);
    EXPECT_EQ(clicked, 1);
}

class SmartToggleTest : public ButtonsTest {
protected:
    // The knob's anchors and pivot are moved to the centre so that its rest positions are
    // symmetric. The toggle is 200 wide and the knob 80, which leaves (200 - 80) / 2 = 60 on
    // either side: +60 for on, -60 for off.
    SmartToggle& MakeToggle(bool state) {
        RectTransform& rect = Place("Toggle", 0, 0, 200, 80);
        knob = &Place("Knob", 0, 0, 80, 80, &rect);
        knob->SetAnchorMin(Vector2(0.5f, 0.5f));
        knob->SetAnchorMax(Vector2(0.5f, 0.5f));
        knob->SetPivot(Vector2(0.5f, 0.5f));
        knob->gameObject().AddComponent<engine::Image>();
        auto& toggle = rect.gameObject().AddComponent<SmartToggle>();
        toggle.movableElement = knob;
        toggle.activeOnTextColor = engine::Color::green;
        toggle.activeOffTextColor = engine::Color::red;
        toggle.Init(state);
        toggle.OnStateChanged.Add([this](bool s) { events.push_back(s); });
        return toggle;
    }
    // Despite the word Text in the toggle's colour fields, they are checked here on the knob's
    // image.
    engine::Color KnobColor() const { return knob->gameObject().GetComponent<engine::Image>()->color(); }

    RectTransform* knob = nullptr;
    std::vector<bool> events;
};

TEST_F(SmartToggleTest, InitPlacesTheKnobWithoutAnEvent) {
    MakeToggle(true);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(60, 0));
    EXPECT_EQ(KnobColor(), engine::Color::green);
    EXPECT_TRUE(events.empty());
}

// The off position puts the knob's centre at 100 - 60 = 40, exactly where the tap lands. State and
// event change on release, before any frame, while position and colour wait for the slide.
TEST_F(SmartToggleTest, ATapSlidesAndColoursAtTheEnd) {
    SmartToggle& toggle = MakeToggle(false);
    Pointer(40, 40, true);  // On the knob, which rests on the off side.
    Pointer(40, 40, false);
    EXPECT_TRUE(toggle.State());
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(KnobColor(), engine::Color::red) << "colours change when the slide ends";
    Frames(1);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(60, 0));
    EXPECT_EQ(KnobColor(), engine::Color::green);
    EXPECT_FALSE(toggle.IsBusy());
}

// A second toggle during a slide is accepted, not ignored. The state flips back and a second event
// follows at once. The first slide must then neither finish at +60 nor leave its green behind.
TEST_F(SmartToggleTest, ADoubleTapReversesDuringTheFirstSlide) {
    SmartToggle& toggle = MakeToggle(false);
    toggle.Toggle();
    // One thirty-second of a second leaves the first slide still under way.
    Frames(1, 0.03125);
    toggle.Toggle();
    EXPECT_FALSE(toggle.State());
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    Frames(8, 0.03125);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(-60, 0));
    EXPECT_EQ(KnobColor(), engine::Color::red) << "the later slide leaves the final state's colours";
    EXPECT_FALSE(toggle.IsBusy());
}

// An event means a real change, so setting the current state stays silent. A real change moves the
// knob, recolours it and raises the event within the call, with no frames stepped.
TEST_F(SmartToggleTest, SetStateImmediatelyWithTheCurrentStateRaisesNothing) {
    SmartToggle& toggle = MakeToggle(true);
    toggle.SetStateImmediately(true);
    EXPECT_TRUE(events.empty());
    toggle.SetStateImmediately(false);
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_EQ(knob->anchoredPosition(), Vector2(-60, 0));
    EXPECT_EQ(KnobColor(), engine::Color::red);
}

// An animated show passes full size before settling, so code that reads the scale midway can see
// more than 1. The animated hide calls back only at its end: not after four frames, but by the
// fifth, with the scale at exactly zero.
TEST_F(ButtonsTest, ScalableObjectShowsAndHides) {
    UIScalableObject panel;
    panel.rect = &Place("Panel", 0, 0, 100, 100);
    bool done = false;
    panel.Hide(true, 1.1f, [&] { done = true; });
    EXPECT_TRUE(done) << "an immediate hide calls back in the same call";
    EXPECT_EQ(panel.rect->localScale(), Vector3::zero);
    panel.Show(false);
    Frames(2);
    EXPECT_GT(panel.rect->localScale().x, 1.0f) << "overshoots first";
    Frames(3);
    EXPECT_EQ(panel.rect->localScale(), Vector3::one);
    done = false;
    panel.Hide(false, 1.1f, [&] { done = true; });
    Frames(4);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel.rect->localScale(), Vector3::zero);
}

}  // namespace
