/*
 * Runs the ball through a press: MouseDown starts JumpRoutine, which tests the next ring, tweens
 * the ball down and lets the tween's completion call Landing. Landing breaks the ring, scores it,
 * feeds the combo and detects the win; the routine then goes round again until the finger lifts,
 * the tower is empty or an obstacle leads to Die. Update drains the combo bar between landings.
 * These steps share mouseDown, isEnabled, destructInARow and isComboReached, so the order in which
 * those change matters.
 */
#include "game/PlayerController.h"

#include "core/PrefsSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/ParticlePlayer.h"
#include "game/Platform.h"
#include "tween/Tween.h"
#include "tween/TweenExtensions.h"
#include "ui/AudioController.h"
#include "ui/Vibration.h"

namespace Kestrune {
namespace {

// A function-local static is built on first use, so callers do not depend on static initialisation
// order.
engine::Ref<PlayerController>& InstanceRef() {
    static engine::Ref<PlayerController> ref;
    return ref;
}

// Killed cases never complete: they must not hold the fall routine.
bool IsRunning(const std::shared_ptr<TweenCase>& tween) {
    return tween && !tween->isCompleted && !tween->isKilling;
}

// Twenty steps of 0.05 add up to a hair under 1 in single precision; the bar must still fill on the
// ring that brings it to 1.
constexpr float kComboFullEpsilon = 1e-4f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

PlayerController* PlayerController::instance() {
    return InstanceRef().get();
}

void PlayerController::Awake() {
    if (instance() && instance() != this)
        engine::Debug::LogWarning("PlayerController: a second ball replaces the first as the instance");
    // The last ball to wake wins. OnDestroy clears the reference only while it still names the
    // dying ball, so a replaced ball cannot erase its successor.
    InstanceRef() = this;

    // The two lists run in parallel: position i is the rest place of body i, and DestructPlayer
    // indexes both with the same i.
    destructRigidbodies.clear();
    desctructPlayerPositions.clear();
    if (engine::GameObject* model = playerDestructedModel.get()) {
        for (engine::Rigidbody* body : model->GetComponentsInChildren<engine::Rigidbody>(true)) {
            // The model's own body is left out because DestructPlayer places the root at the ball;
            // only the pieces need a stored local position.
            if (&body->gameObject() == model) continue;
            destructRigidbodies.emplace_back(body);
            desctructPlayerPositions.push_back(body->transform().localPosition());
        }
    }
    if (projectData) {
        comboStartColums = projectData->comboStartColums;
        comboRequireColums = projectData->comboRequireColums;
        comboActiveTime = projectData->comboActiveTime;
    }
    // The loader keeps comboRequireColums at 1 or more; a scene built by hand might not.
    comboTimePerDestruct = comboRequireColums > 0 ? 1.0f / static_cast<float>(comboRequireColums) : 1.0f;
    overlapBuffer_.reserve(16);
}

void PlayerController::OnDestroy() {
    if (instance() == this) InstanceRef() = nullptr;
}

Platform* PlayerController::NextPlatform() const {
    LevelController* tower = levelController.get();
    return tower ? tower->NextPlatform() : nullptr;
}

void PlayerController::Init() {
    // A level load or jump during a fall: the old routine and drop must not land on a freed platform.
    StopRoutine(jumpRoutine);
    jumpRoutine = {};
    if (IsRunning(movementTween)) movementTween->Kill();

    engine::Transform* ball = Ball();
    if (Platform* next = NextPlatform(); next && ball) {
        engine::Vector3 position = ball->position();
        // A ring at y 3 with an offset of 0.45 puts the ball at 3.45; x and z are kept.
        position.y = next->transform().position().y + playerOffset;
        ball->SetPosition(position);
    }
    DisableCombo();
    SetShown(playerDestructedModel, false);
    if (ball) ball->gameObject().SetActive(true);
    isEnabled = true;
    isGameStarted = false;
    // Acts on instance() and clears UsingProps, which DisableCombo leaves alone.
    SetUserProps(false);
}

void PlayerController::MouseDown() {
    if (mouseDown) return;
    mouseDown = true;
    if (!isGameStarted) {
        // Listeners run before the flag is set, so IsGameStarted() still reads false inside them.
        onGameStarted.Invoke();
        isGameStarted = true;
    }
    // A release and re-press within one drop would otherwise leave two routines falling.
    StopRoutine(jumpRoutine);
    // A drop already in flight is not killed: the new routine waits for its tween to end before
    // testing a ring, so two tweens do not move the ball at once.
    jumpRoutine = StartRoutine(JumpRoutine());
    if (!onPlayerDown.Empty()) onPlayerDown.Invoke(true);
}

void PlayerController::MouseUp() {
    // Die and the win branch of Landing clear isEnabled before they call MouseUp, so the bounce is
    // skipped there and the call just ends the press.
    if (isEnabled && destructInARow >= 2) {
        if (Platform* next = NextPlatform(); next && CheckPlatformGround(*next)) {
            LongVibration();
            next->ScalePlatform();
            PlayBounceSound();
        }
    }
    if (!onPlayerDown.Empty()) onPlayerDown.Invoke(false);
    mouseDown = false;
}

void PlayerController::PointDown() {
    if (PlayerController* player = instance()) player->MouseDown();
}

void PlayerController::PointUp() {
    if (PlayerController* player = instance()) player->MouseUp();
}

bool PlayerController::CheckPlatformGround(const Platform& platform) {
    engine::Transform* ball = Ball();
    if (!ball) return false;
    const engine::Vector3 ballPosition = ball->position();
    // The sphere sits at the ball's x and z but at the ring's y, so the answer does not depend on
    // how high the ball is above the ring.
    const engine::Vector3 center(ballPosition.x, platform.transform().position().y, ballPosition.z);
    engine::Physics::OverlapSphereNonAlloc(center, kGroundTestRadius, overlapBuffer_);
    for (engine::Collider* collider : overlapBuffer_) {
        if (collider && collider->gameObject().CompareTag(Platform::kObstacleTag)) return true;
    }
    return false;
}

engine::Routine PlayerController::JumpRoutine() {
    // The row is counted per press, which makes the first ring of a press special in the obstacle
    // test below.
    destructInARow = 0;
    continueFall_ = true;
    while (continueFall_) {
        while (IsRunning(movementTween)) co_await engine::WaitForFixedUpdate();
        // The finger is checked only after the tween has ended, so a release in mid-drop still
        // lets the ball land and break that ring.
        if (!mouseDown) co_return;
        // A dead ball, a won level or an empty tower: nothing to fall through. The routine ends
        // instead of spinning without a wait.
        if (!isEnabled) co_return;
        Platform* platform = NextPlatform();
        if (!platform) co_return;

        const bool obstacle = CheckPlatformGround(*platform);
        if (obstacle && !isComboReached) {
            // Pressing straight onto an obstacle kills at once; the grace window is only for a
            // ball that has already broken a ring in this row.
            if (destructInARow <= 0) {
                Die(platform);
                co_return;
            }
            engine::Ref<Platform> held(platform);
            float timer = projectData ? projectData->playerSafeTime : 0.0f;
            // This loop ends in death or release, so an obstacle does not reach the drop below
            // without a combo. With 0.05 seconds and a delta of 0.02 the timer goes 0.03, 0.01,
            // -0.01 and the fourth check kills; with 0 the first one does. The platform is held by
            // reference across the waits, and Die accepts null.
            while (true) {
                if (timer <= 0.0f) {
                    Die(held.get());
                    co_return;
                }
                timer -= engine::Time::deltaTime();
                if (!mouseDown) co_return;
                co_await engine::WaitForFixedUpdate();
            }
        }

        engine::Transform* ball = Ball();
        if (!ball) co_return;
        const float fallTime = projectData ? projectData->playerFallTime : 0.05f;
        // The target is half a unit below the ring's own rest height: for a ring at y 3 and an
        // offset of 0.45 it is 2.95, where Init would place the ball for a ring at 2.5.
        const float restHeight = platform->transform().position().y - 0.5f + playerOffset;
        engine::Ref<PlayerController> self(this);
        engine::Ref<Platform> target(platform);
        // The callback holds references and looks them up again, so a ball or ring that is gone by
        // the end of the drop is not touched. The loop's next pass waits on this tween before
        // testing another ring.
        movementTween = TweenExtensions::DOMoveY(*ball, restHeight, fallTime, false, TweenType::FixedStep)
                            ->OnComplete([self, target] {
                                if (PlayerController* player = self.get()) player->Landing(target);
                            });
    }
}

void PlayerController::Die(Platform* platform) {
    if (platform) platform->ScalePlatform();
    DestructPlayer();
    AudioController::PlaySound(AudioController::Sounds().gameOverAudioClip, 1.0f, 1.0f);
    // Must precede MouseUp, which would otherwise give the bounce feedback for a dead ball.
    isEnabled = false;
    SetShown(comboObject, false);
    MouseUp();
    GameController::GameOver();
}

void PlayerController::Landing(const engine::Ref<Platform>& platformRef) {
    Platform* platform = platformRef.get();
    LevelController* tower = levelController.get();
    if (!platform || !tower) return;

    ShortVibration();
    GameController::SetScoreUnsaved(GameController::Score() + 1);
    destructInARow += 1;
    tower->DestructPlatform(*platform);
    // Listeners still receive the ring's pointer after DestructPlatform, so that call must not
    // free the ring on the spot.
    onPlayerDestructPlatform.Invoke(platform);

    if (tower->PlatformsQueueCount() == 0) {
        ParticlePlayer::Play(playerTrailParticleSystem.get());
        ParticlePlayer::Stop(comboParticleSystem.get());
        SetShown(comboObject, false);
        GameController::WinGame();
        isEnabled = false;
        MouseUp();
        continueFall_ = false;
        return;
    }

    // With comboStartColums 2 and comboRequireColums 20, rings 1 and 2 add nothing, ring 3 shows
    // the bar at 0.05 and ring 22 of the same press fills it.
    if (!isComboReached && destructInARow > comboStartColums) {
        if (!isComboEnabled) {
            SetShown(comboObject, true);
            SetComboColor(engine::Color::white);
            isComboEnabled = true;
        }
        comboTimer += comboTimePerDestruct;
        SetComboFill(comboTimer);
        if (comboTimer >= 1.0f - kComboFullEpsilon) {
            ParticlePlayer::Stop(playerTrailParticleSystem.get());
            ParticlePlayer::Play(comboParticleSystem.get());
            isComboReached = true;
            SetComboColor(engine::Color::red);
            SetComboFill(1.0f);
        }
    }

    // Covers a release during the drop: MouseUp tested the ring then being fallen to, so the ring
    // now under the ball is tested here.
    if (destructInARow >= 2 && !mouseDown) {
        if (Platform* next = tower->NextPlatform(); next && CheckPlatformGround(*next)) {
            LongVibration();
            next->ScalePlatform();
            PlayBounceSound();
        }
    }
}

// The bar drains while the finger is up, or while it is down and the combo is full; a held, still
// filling bar stands still. With comboActiveTime 2.5, a full bar reaches the 0.2 warning after 2
// seconds and empties half a second later.
void PlayerController::Update() {
    if (!isEnabled || !isComboEnabled) return;
    if (!mouseDown) {
        comboTimer -= GetDeltaTime() / comboActiveTime;
    } else if (isComboReached) {
        comboTimer -= GetDeltaTime() / comboActiveTime;
        if (comboTimer <= kComboWarningLevel) SetShown(comboWarningObject, true);
    }
    SetComboFill(comboTimer);
    // This also zeroes destructInARow in mid-press, so an obstacle met before another ring is
    // broken kills without the grace window.
    if (comboTimer <= 0.0f) DisableCombo();
}

void PlayerController::SetComboFill(float amount) {
    // The timer can overshoot 1 or dip below 0, so only the drawn value is clamped. It is kept
    // even when no image exists.
    comboFillAmount_ = engine::Mathf::Clamp01(amount);
    if (engine::Image* fill = comboFillbarImage.get()) fill->SetFillAmount(comboFillAmount_);
}

void PlayerController::SetComboColor(const engine::Color& color) {
    comboFillColor_ = color;
    if (engine::Image* fill = comboFillbarImage.get()) fill->SetColor(color);
}

void PlayerController::DisableCombo() {
    ParticlePlayer::Play(playerTrailParticleSystem.get());
    ParticlePlayer::Stop(comboParticleSystem.get());
    isComboReached = false;
    isComboEnabled = false;
    SetShown(comboObject, false);
    SetShown(comboWarningObject, false);
    destructInARow = 0;
    comboTimer = 0.0f;
    SetComboFill(0.0f);
}

void PlayerController::SetUserProps(bool use) {
    PlayerController* player = instance();
    if (!player) return;
    // A reached combo lets the ball through obstacles and stops landings from feeding the bar,
    // while UsingProps makes GetDeltaTime return 0 so the bar does not drain.
    player->isComboReached = use;
    player->UsingProps = use;
    if (use)
        ParticlePlayer::Play(player->comboParticleSystem.get());
    else
        ParticlePlayer::Stop(player->comboParticleSystem.get());
}

float PlayerController::GetDeltaTime() const {
    return UsingProps ? 0.0f : engine::Time::deltaTime();
}

void PlayerController::DestructPlayer() {
    // After a revive and a second death within kDebrisTime, the first timer would hide the new
    // debris too early.
    if (IsRunning(disableTweenCase)) disableTweenCase->Kill();
    for (std::size_t i = 0; i < destructRigidbodies.size(); ++i) {
        engine::Rigidbody* body = destructRigidbodies[i].get();
        if (!body) continue;
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
        body->transform().SetLocalPosition(desctructPlayerPositions[i]);
        body->gameObject().SetActive(true);
    }
    engine::Transform* ball = Ball();
    const engine::Vector3 ballPosition = ball ? ball->position() : transform().position();
    if (ball) ball->gameObject().SetActive(false);
    engine::GameObject* model = playerDestructedModel.get();
    if (model) {
        model->transform().SetPosition(ballPosition);
        model->SetActive(true);
    }
    engine::Vector3 origin = model ? model->transform().position() : ballPosition;
    // The blast centre is moved to z 0, so for a ball at z -1.5 the pieces are also pushed towards
    // negative z, not just apart.
    origin.z = 0.0f;
    for (auto& bodyRef : destructRigidbodies) {
        if (engine::Rigidbody* body = bodyRef.get())
            body->AddExplosionForce(5.0f, origin, 10.0f, 0.0f, engine::ForceMode::Impulse);
    }
    engine::Ref<PlayerController> self(this);
    disableTweenCase = Tween::DelayedCall(kDebrisTime, [self] {
        PlayerController* player = self.get();
        if (!player) return;
        for (auto& bodyRef : player->destructRigidbodies) {
            if (engine::Rigidbody* body = bodyRef.get()) body->gameObject().SetActive(false);
        }
    });
}

// The ball returns where it died, since only Init moves it to a ring. Die has already ended the
// press, so falling again takes a new one.
void PlayerController::Revive() {
    for (auto& bodyRef : destructRigidbodies) {
        if (engine::Rigidbody* body = bodyRef.get()) body->gameObject().SetActive(false);
    }
    SetShown(playerDestructedModel, false);
    if (engine::Transform* ball = Ball()) ball->gameObject().SetActive(true);
    DisableCombo();
    isEnabled = true;
    GameController::Revive();
}

bool PlayerController::IsVibrationSettingOn() {
    // Reading the typed settings before they are loaded throws; a game scene built without the
    // start-up scene (tests, tools) simply does not vibrate.
    if (!PrefsSettings::prefsSettings) return false;
    return PrefsSettings::GetBool(PrefsSettings::Key::Vibration);
}

void PlayerController::ShortVibration() {
    const int duration = AudioController::Vibrations().shortVibration;
    if (!IsVibrationSettingOn() || duration == 0) return;
    const float now = engine::Time::time();
    // With the 0.07 second cooldown, a buzz at 10.00 mutes a landing at 10.05 and lets one at
    // 10.10 through. LongVibration neither checks nor moves this limit.
    if (vibrationTime > now) return;
    Vibration::Vibrate(duration);
    vibrationTime = now + vibrationCooldown;
}

void PlayerController::LongVibration() {
    const int duration = AudioController::Vibrations().longVibration;
    if (IsVibrationSettingOn() && duration != 0) Vibration::Vibrate(duration);
}

void PlayerController::PlayBounceSound() {
    AudioController::PlaySound(AudioController::Sounds().platformBounceAudioClip, 1.0f, 1.0f);
}

// The scale is inverted: 0 plays at pitch 2, 0.25 at 1.75 and 1 at 1, with values outside 0 to 1
// clamped.
void PlayerController::PlayDestructSound(float pitch) {
    const float t = engine::Mathf::Clamp01(pitch);
    AudioController::PlaySound(AudioController::Sounds().platformDestructAudioClip, 1.0f,
                               PITCH_MAX + (PITCH_MIN - PITCH_MAX) * t);
}

}  // namespace Kestrune
