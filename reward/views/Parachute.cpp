/*
 * Animates one drop of a floating button out of several overlapping tweens and reports its clicks.
 * MoveDown places the button above its parent, starts the opening tweens and schedules the later
 * ones; their handles all go into tweens_. StopTweens is the single way out: it kills them and
 * clears falling_, which is what Move waits for. It runs when the fall completes, when the object
 * is disabled or destroyed, and before a new drop.
 */
#include "reward/views/Parachute.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AppFacade.h"
#include "reward/views/FloatStyles.h"
#include "reward/views/LocalCurrency.h"

namespace Reward {
namespace {

using engine::tweenlib::Ease;
using engine::tweenlib::LoopType;
using engine::tweenlib::Tweens;

}  // namespace

void Parachute::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.Add([self = engine::Ref<Parachute>(this)] {
            if (self) self->OnClicked();
        });
    }
}

// The picture is chosen again at each enable, so a changed country row shows from the next one.
// With no picture found, the image keeps the sprite it has.
void Parachute::OnEnable() {
    if (auto* image = GetComponent<engine::Image>()) {
        if (const engine::UiTexture* picture = LocalCurrency::Instance().GetFirstSprite(kPictureKind))
            image->SetSprite(picture);
    }
}

// Stopping here also clears falling_, so a routine waiting in Move can end.
void Parachute::OnDisable() {
    StopTweens();
}

void Parachute::OnDestroy() {
    StopTweens();
}

void Parachute::SetStyle(const std::string& style) {
    gameObject().SetActive(style == FloatStyles::kParachute);
}

// The source may be unset or gone; the event is still sent, with a null source.
void Parachute::OnClicked() {
    ArgsPtr args = Args::New();
    args->Set(FloatStyles::kSourceKey, clickSource ? clickSource.get() : nullptr);
    AppFacade::Emit(FloatStyles::ClickEvent, args);
}

// Delayed calls still waiting count too, as they sit in the same list. Finished handles stay there
// until StopTweens, hence the check for activity.
std::size_t Parachute::RunningTweens() const {
    std::size_t running = 0;
    for (const auto& tween : tweens_)
        if (tween && tween->IsActive()) ++running;
    return running;
}

// Killing comes before clearing, because the endless sway and swing would otherwise lose the
// handles needed to stop them.
void Parachute::StopTweens() {
    for (auto& tween : tweens_) Tweens::Kill(tween);
    tweens_.clear();
    falling_ = false;
}

// A MoveDown called during the wait clears and sets falling_ in one go, so this routine then waits
// for the new drop as well.
engine::Routine Parachute::Move() {
    MoveDown();
    while (falling_) co_await engine::WaitForNextFrame{};
}

void Parachute::MoveDown() {
    StopTweens();
    engine::Transform& t = transform();
    const engine::Rect r = t.parent() ? [&] {
        auto* parent = dynamic_cast<engine::RectTransform*>(t.parent());
        return parent ? parent->rect() : engine::Rect();
    }()
                                      : engine::Rect();
    // The start lies 150 to 250 above the top edge and the opening ends up to 100 higher still.
    // With the top at 800, a start of 950 to 1050 leads to an end between 950 and 1150.
    const float startY = r.yMax() + engine::Random::Range(150.f, 250.f);
    const float endY = startY + engine::Random::Range(0.f, 100.f);
    t.SetLocalPosition(engine::Vector3(-r.width / 2, startY, 0));
    t.SetLocalRotation(engine::Quaternion::identity);
    falling_ = true;

    engine::Ref<engine::Transform> target(&t);
    // setX and setY read the current position and replace one coordinate, which lets the sideways
    // and vertical tweens run at the same time.
    auto setX = [target](float x) {
        if (!target) return;
        engine::Vector3 p = target->localPosition();
        target->SetLocalPosition(engine::Vector3(x, p.y, p.z));
    };
    auto setY = [target](float y) {
        if (!target) return;
        engine::Vector3 p = target->localPosition();
        target->SetLocalPosition(engine::Vector3(p.x, y, p.z));
    };
    auto setTurn = [target](float degrees) {
        if (target) target->SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
    };
    engine::Object* owner = &gameObject();
    // Adds the delayed call to the list, and later the tween it makes, so StopTweens reaches both.
    // The call captures this directly and relies on being killed when the component is disabled or
    // destroyed.
    auto start = [this, owner](float delay, std::function<engine::tweenlib::TweenHandle()> make) {
        tweens_.push_back(Tweens::DelayedCall(delay, [this, make] { tweens_.push_back(make()); }));
        tweens_.back()->SetTarget(owner);
    };

    // Across the top as the drop begins.
    const float halfWidth = r.width / 2;
    tweens_.push_back(Tweens::To(-halfWidth, halfWidth, 0.8f, [setX](float x) { setX(x); }));
    tweens_.back()->SetTarget(owner);
    tweens_.push_back(Tweens::To(startY, endY, 0.8f, [setY](float y) { setY(y); }));
    tweens_.back()->SetTarget(owner);
    // Sway to the left edge and back, for as long as the drop lasts.
    start(0.8f, [setX, halfWidth, r, owner] {
        auto tween = Tweens::To(halfWidth, r.xMin(), 2.f, [setX](float x) { setX(x); });
        tween->SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo).SetTarget(owner);
        return tween;
    });
    start(1.5f, [setTurn, owner] {
        auto tween = Tweens::To(0.f, -10.f, 0.25f, [setTurn](float z) { setTurn(z); });
        tween->SetTarget(owner);
        return tween;
    });
    // Swing to 10 degrees and back, endlessly; the tilt above briefly takes over while it runs.
    start(1.f, [setTurn, owner] {
        auto tween = Tweens::To(0.f, 10.f, 0.5f, [setTurn](float z) { setTurn(z); });
        tween->SetLoops(-1, LoopType::Yoyo).SetTarget(owner);
        return tween;
    });
    // The fall; the sway and swing end with it.
    start(0.8f, [this, setY, endY, r, owner] {
        auto tween = Tweens::To(endY, r.yMin() - 150.f, 10.f, [setY](float y) { setY(y); });
        tween->SetTarget(owner).OnComplete([self = engine::Ref<Parachute>(this)] {
            if (self) self->StopTweens();
        });
        return tween;
    });
}

}  // namespace Reward
