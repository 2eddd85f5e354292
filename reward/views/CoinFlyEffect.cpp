/*
 * Plays a coin flight from a start point to a registered target and runs the caller's callback
 * when it lands. Fly opens the view with the callback in its arguments. PutData then waits briefly
 * before Play moves the particles, and Arrive fires the bursts, answers and closes after a pause.
 * The answer happens at landing, not at closing, so the caller does not wait for the bursts.
 */
#include "reward/views/CoinFlyEffect.h"

#include "engine/core/Template.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

void PlayIf(engine::ParticleSystem* system) {
    if (system) {
        system->gameObject().SetActive(true);
        system->Play();
    }
}

}  // namespace

void CoinFlyEffect::Fly(std::optional<engine::Vector3> start, std::function<void()> onArrival) {
    ArgsPtr args = Args::New();
    args->Set(kTargetKey, kCashTarget);
    if (start) args->Set(kStartKey, *start);
    args->Callback = [onArrival](ArgsPtr) {
        if (onArrival) onArrival();
    };
    // The quitting flag is tested first, so no template is looked up during shutdown. An empty
    // result from OpenView is treated as a failed opening too, and the callback then runs
    // directly.
    const bool canOpen =
        !AppFacade::IsQuitting && engine::Templates::Find(AppFacade::ResourcePathOf(ViewNames::CoinFly));
    if (!canOpen || AppFacade::OpenView(ViewNames::CoinFly, args).empty()) {
        CommUtil::Log("CoinFlyEffect: no flight can open; arriving at once");
        if (onArrival) onArrival();
    }
}

void CoinFlyEffect::PutData(ArgsPtr args) {
    if (request_ || !args) {
        CommUtil::Log("CoinFlyEffect: already flying; ignoring more data");
        return;
    }
    request_ = std::move(args);
    target_ = request_->Get<std::string>(kTargetKey);
    // Without a start point the particles leave from where the template placed them.
    if (request_->Has(kStartKey))
        if (engine::ParticleSystem* particles = flying.get())
            particles->transform().SetPosition(request_->Get<engine::Vector3>(kStartKey));
    engine::Ref<CoinFlyEffect> self(this);
    timer_ = engine::tweenlib::Tweens::DelayedCall(kStartDelay, [self] {
        if (CoinFlyEffect* view = self.get()) view->Play();
    });
    timer_->SetTarget(this);
}

void CoinFlyEffect::Play() {
    // The target is looked up when the flight begins, not when it is requested. If it moves during
    // the flight, the coins still head for this position.
    const engine::Vector3 target = ObjectRegistry::PositionOf(target_);
    engine::ParticleSystem* particles = flying.get();
    if (!particles) {
        Arrive();
        return;
    }
    PlayIf(particles);
    const engine::Vector3 from = particles->transform().position();
    engine::Ref<CoinFlyEffect> self(this);
    engine::Ref<engine::ParticleSystem> moving(particles);
    // The tween value is the share of the way covered: from (0, 0) to (100, 40), a value of 0.25
    // puts the coins at (25, 10).
    move_ = engine::tweenlib::Tweens::To(0.f, 1.f, kFlightSeconds, [moving, from, target](float t) {
        if (engine::ParticleSystem* p = moving.get())
            p->transform().SetPosition(engine::Vector3::Lerp(from, target, t));
    });
    move_->SetTarget(this).OnComplete([self] {
        if (CoinFlyEffect* view = self.get()) view->Arrive();
    });
}

void CoinFlyEffect::Arrive() {
    if (arrived_) return;
    arrived_ = true;
    PlayIf(burst1.get());
    PlayIf(burst2.get());
    PlayIf(burst3.get());
    Answer();
    engine::Ref<CoinFlyEffect> self(this);
    timer_ = engine::tweenlib::Tweens::DelayedCall(kLingerSeconds, [self] {
        if (CoinFlyEffect* view = self.get()) view->Close();
    });
    timer_->SetTarget(this);
}

void CoinFlyEffect::Answer() {
    if (answered_ || !request_) return;
    answered_ = true;
    // The flag is set and the handler taken out before the call, so a callback that destroys this
    // view does not run again through OnDestroy.
    ArgsHandler callback = std::move(request_->Callback);
    request_->Callback = nullptr;
    if (callback) callback(request_);
}

void CoinFlyEffect::OnDestroy() {
    // Pending steps are cancelled before the answer, so no later Play or Arrive is started by
    // them.
    engine::tweenlib::Tweens::Kill(timer_);
    engine::tweenlib::Tweens::Kill(move_);
    // Gone before the coins arrived: what rides on them still happens.
    Answer();
    OverlayView::OnDestroy();
}

void CoinFlyEffect::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::CoinFly), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        auto& view = root.AddComponent<CoinFlyEffect>();
        // Coins loop so that they last the whole flight, while each burst plays once. None starts
        // by itself, since PlayIf starts them at the right moment.
        auto make = [&](const char* name, bool loop) -> engine::ParticleSystem* {
            engine::GameObject& object = engine::GameObject::Create(name, &content.transform());
            auto& system = object.AddComponent<engine::ParticleSystem>();
            system.main.loop = loop;
            system.main.playOnAwake = false;
            return &system;
        };
        view.flying = make("Coins", true);
        view.burst1 = make("Burst1", false);
        view.burst2 = make("Burst2", false);
        view.burst3 = make("Burst3", false);
    });
}

}  // namespace Reward
