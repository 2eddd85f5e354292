/*
 * Assembles the floating reward buttons out of plain layout boxes and registers three templates
 * made from them: the game overlay, the variant for an open reward page, and the count-down button
 * alone. BuildButtons and BuildCountDown only create and wire objects; the controllers placed
 * beside them decide when something shows. Once the overlay is running, Update compares the web
 * bridge's page state with pageReward_ each frame and creates or destroys the page variant on a
 * change. RegisterTemplate has to run before that, since Update looks the page template up by
 * name.
 */
#include "reward/views/FloatRewardLayer.h"

#include "engine/core/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "reward/base/AppFacade.h"
#include "reward/base/RaycastPass.h"
#include "reward/core/WebBridge.h"
#include "reward/views/BouncingBubble.h"
#include "reward/views/FloatBtn.h"
#include "reward/views/FloatingReward.h"
#include "reward/views/Parachute.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"
#include "reward/views/WebViewFloatReward.h"

namespace Reward {
namespace {

// The corners are fractions of the parent, so the box scales with it. The returned button sits on
// the box's own object, and its text is a child named "Label" that fills the box; BuildCountDown
// finds the text again by that name.
engine::Button& ClickableBox(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                             engine::Vector2 max, const engine::Color& color, const std::string& text) {
    engine::Image& image = ViewLayout::Box(name, parent, min, max, color);
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    ViewLayout::Label("Label", image.transform(), {0.f, 0.f}, {1.f, 1.f}, text, 64);
    return button;
}

}  // namespace

// Both templates share this builder. The source must be the object that carries the controller,
// because FloatingReward compares the click's source with its own object and ignores the rest. The
// bubble's box runs from 0.43 to 0.57 across and 0.47 to 0.55 up, so it takes 14% of the area's
// width and 8% of its height.
FloatRewardLayer::Buttons FloatRewardLayer::BuildButtons(engine::RectTransform& area,
                                                         engine::GameObject& source) {
    Buttons made;
    engine::Button& bubbleButton = ClickableBox("Bubble", area, {0.43f, 0.47f}, {0.57f, 0.55f},
                                                engine::Color(1.f, 0.78f, 0.2f, 0.95f), "$");
    engine::GameObject& bubbleObject = bubbleButton.gameObject();
    bubbleObject.AddComponent<engine::Rigidbody2D>();
    auto& bubble = bubbleObject.AddComponent<BouncingBubble>();
    bubble.area = &area;
    bubble.speed = kBubbleSpeed;
    bubble.clickSource = &source;
    bubble.styleAVisual =
        &ViewLayout::Box("StyleA", bubbleObject.transform(), {0.1f, 0.1f}, {0.3f, 0.3f}, engine::Color::white)
             .gameObject();
    bubble.styleBVisual = &ViewLayout::Box("StyleB", bubbleObject.transform(), {0.7f, 0.7f}, {0.9f, 0.9f},
                                           engine::Color(0.3f, 0.9f, 0.4f, 1.f))
                               .gameObject();
    made.bubble = &bubble;

    engine::Button& parachuteButton = ClickableBox("Parachute", area, {0.44f, 0.44f}, {0.56f, 0.56f},
                                                   engine::Color(0.95f, 0.35f, 0.3f, 0.95f), "$$");
    auto& parachute = parachuteButton.gameObject().AddComponent<Parachute>();
    parachute.clickSource = &source;
    made.parachute = &parachute;
    // Both buttons start inactive, so neither stands in the middle of the area before a style is
    // chosen.
    bubbleObject.SetActive(false);
    parachuteButton.gameObject().SetActive(false);
    return made;
}

// Builds the button with empty text and hands its parts to the FloatBtn, which fills them in while
// it runs. The returned reference belongs to the object tree under the parent.
FloatBtn& FloatRewardLayer::BuildCountDown(engine::Transform& parent) {
    engine::Button& button = ClickableBox("CountDown", parent, {0.82f, 0.6f}, {0.98f, 0.69f},
                                          engine::Color(0.2f, 0.45f, 0.85f, 0.95f), "");
    engine::GameObject& object = button.gameObject();
    auto& ring = ViewLayout::Box("Ring", object.transform(), {0.f, 0.f}, {1.f, 1.f},
                                 engine::Color(1.f, 1.f, 1.f, 0.35f));
    ring.SetType(engine::Image::Type::Filled);
    ring.SetFillMethod(engine::Image::FillMethod::Radial360);
    // The ring covers the whole button as decoration; pointer hits are left to the button's own
    // image.
    ring.SetRaycastTarget(false);
    auto& entry = object.AddComponent<FloatBtn>();
    entry.entryName = kCountDownEntry;
    entry.ring = &ring;
    // This depends on the child name given in ClickableBox; under another name the entry's label
    // would stay null.
    if (engine::Transform* label = object.transform().Find("Label"))
        entry.label = label->GetComponent<engine::Text>();
    entry.claimGlow = &ViewLayout::Box("Glow", object.transform(), {-0.1f, -0.1f}, {1.1f, 1.1f},
                                       engine::Color(1.f, 0.9f, 0.3f, 0.3f))
                           .gameObject();
    // The glow reaches a tenth of the button's size past each edge, so as a raycast target it
    // would take pointer hits outside the visible button.
    entry.claimGlow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    entry.claimVisual =
        &ViewLayout::Label("Claim", object.transform(), {0.f, -0.4f}, {1.f, 0.f}, "$", 48).gameObject();
    return entry;
}

// Acts only when the page state and pageReward_ disagree, so an open page gets one floating reward
// however many frames it stays open.
void FloatRewardLayer::Update() {
    WebBridge* bridge = WebBridge::Instance();
    const bool pageOpen = bridge && bridge->pageView();
    if (pageOpen && !pageReward_) {
        const engine::Template* made = engine::Templates::Find(kPageTemplate);
        // With no template registered nothing is recorded, and the next frame tries again.
        if (!made) return;
        engine::GameObject& object = engine::Instantiate(*made, &transform());
        // Pages draw on a canvas of their own above the layer's root: this one goes above them.
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(kPageFloatOrder);
        // A canvas nested in another needs its own raycaster, or the buttons on it would get no
        // clicks.
        object.AddComponent<engine::GraphicRaycaster>();
        // The template must carry this component: were it missing, pageReward_ would stay null and
        // each frame would instantiate another copy.
        pageReward_ = object.GetComponent<WebViewFloatReward>();
    } else if (!pageOpen && pageReward_) {
        engine::Object::Destroy(&pageReward_->gameObject());
        pageReward_ = nullptr;
    }
}

void FloatRewardLayer::RegisterTemplate() {
    engine::Templates::Register(
        AppFacade::ResourcePathOf(ViewNames::FloatReward), [](engine::GameObject& root) {
            engine::GameObject& content = ViewLayout::Content(root);
            root.AddComponent<FloatRewardLayer>();
            // The controller lives on a holder object of its own, and that holder, not the root,
            // is the click source passed to BuildButtons.
            engine::GameObject& holder = engine::GameObject::Create("FloatingReward", &content.transform());
            auto& controller = holder.AddComponent<FloatingReward>();
            const Buttons buttons =
                BuildButtons(static_cast<engine::RectTransform&>(content.transform()), holder);
            controller.bubble = buttons.bubble;
            controller.parachute = buttons.parachute;
            root.GetComponent<FloatRewardLayer>()->countDown = &BuildCountDown(content.transform());
        });

    engine::Templates::Register(kPageTemplate, [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        auto& controller = root.AddComponent<WebViewFloatReward>();
        // Here the controller sits on the root, so the root is the click source.
        const Buttons buttons = BuildButtons(static_cast<engine::RectTransform&>(content.transform()), root);
        controller.bubble = buttons.bubble;
        controller.parachute = buttons.parachute;
        controller.bubbleRegion = &buttons.bubble->gameObject().AddComponent<RaycastPass>();
        controller.parachuteRegion = &buttons.parachute->gameObject().AddComponent<RaycastPass>();
    });

    engine::Templates::Register(kCountDownTemplate, [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        BuildCountDown(content.transform());
    });
}

}  // namespace Reward
