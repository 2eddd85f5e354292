/*
 * Dresses, bounces and breaks one pooled ring. The first Init records the parts' rest pose, and
 * each Init ends what the previous use left running, restores that pose and applies the new
 * layout. ScalePlatform and DestructObject then run tweens whose handles are kept so that the next
 * Init can kill them. The colliders, rest poses, break tweens and look entries share the index of
 * platformParts, so that list must not change once it has been captured.
 */
#include "game/Platform.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/LevelDatabase.h"
#include "game/PlayerController.h"
#include "tween/Ease.h"
#include "tween/TweenExtensions.h"

namespace Kestrune {
namespace {

// Accepts an empty handle and leaves a completed tween alone.
void KillRunning(const std::shared_ptr<TweenCase>& tween) {
    if (tween && !tween->isCompleted) tween->Kill();
}

}  // namespace

void Platform::PlatformTweenHolder::Kill() {
    KillRunning(xPositionTweenCase);
    KillRunning(yPositionTweenCase);
    KillRunning(rotationPositionTweenCase);
}

// Runs its body once. The parts must still be in their rest pose at that moment, because
// ResetPositions returns to whatever is recorded here.
void Platform::InitializeComponent() {
    if (isInititalised) return;
    platformColliders.clear();
    defaultPositions.clear();
    defaultRotations.clear();
    for (const auto& partRef : platformParts) {
        engine::Transform* part = partRef.get();
        // A missing part still gets an entry in each list, so the later entries keep their index.
        platformColliders.emplace_back(part ? part->gameObject().GetComponent<engine::Collider>() : nullptr);
        defaultPositions.push_back(part ? part->localPosition() : engine::Vector3::zero);
        defaultRotations.push_back(part ? part->localRotation() : engine::Quaternion::identity);
    }
    look.Capture(platformParts);
    // Room for one break of every part, so breaking never grows it.
    destructPlatformTweenHolder.reserve(platformParts.size());
    isInititalised = true;
}

void Platform::Init(int platformIndex_, const std::vector<uint8_t>& elements,
                    const engine::Color& platformColor, float pitchValue_, float scale,
                    const engine::Material* defaultMaterial, const engine::Material* obstacleMaterial) {
    // The order matters from here on: the parts are captured before anything moves them, and
    // defaultScale is set before ResetPositions sizes the ring with it.
    RemoveMoney();
    InitializeComponent();
    platformIndex = platformIndex_;
    pitchValue = pitchValue_;
    defaultScale = scale;
    platformColor_ = platformColor;

    if (!destructPlatformTweenHolder.empty()) {
        // Killed before the pose is restored: a break tween left running would pull its part away
        // again, and the completion of an x tween would deactivate the ring in its new use.
        for (auto& holder : destructPlatformTweenHolder) holder.Kill();
        destructPlatformTweenHolder.clear();
    }
    // A squash still running would otherwise overwrite the new size when it ends.
    KillRunning(scaleTweenCase_);
    scaleTweenCase_.reset();
    ResetPositions();

    const int parts = PartsCount();
    if (static_cast<int>(elements.size()) > parts) {
        engine::Debug::LogError("Platform ", platformIndex, ": ", elements.size(),
                                " layout bytes for a ring of ", parts, " parts; the extra bytes are ignored");
    }
    // For a ring of 8 parts, 10 bytes dress all 8 and log an error; 6 bytes dress the first 6 and
    // leave the other two as they were.
    const int count = std::min(parts, static_cast<int>(elements.size()));
    for (int k = 0; k < count; ++k) {
        engine::Transform* part = platformParts[static_cast<std::size_t>(k)].get();
        if (!part) continue;
        const uint8_t element = elements[static_cast<std::size_t>(k)];
        if (element == Level::LevelBytes::kObstacle) {
            look.SetObstacle(k, obstacleMaterial);
            // The tag is set along with the look, since a reused part may have had the other kind
            // in its last level.
            part->gameObject().SetTag(kObstacleTag);
        } else if (element == Level::LevelBytes::kNormal) {
            look.SetNormal(k, defaultMaterial, platformColor);
            part->gameObject().SetTag(kPlatformTag);
        }
        // Any other byte keeps the part as its previous use left it.
    }
}

void Platform::ResetPositions() {
    for (std::size_t i = 0; i < platformParts.size(); ++i) {
        engine::Transform* part = platformParts[i].get();
        if (!part) continue;
        part->SetLocalPosition(defaultPositions[i]);
        part->SetLocalRotation(defaultRotations[i]);
        // Undoes the switching off in DestructObject, so a reused ring can be hit again.
        if (engine::Collider* collider = platformColliders[i].get()) collider->SetEnabled(true);
    }
    transform().SetLocalScale(DefaultScaleVector3());
}

void Platform::ScalePlatform() {
    // A new bounce replaces the one in progress, so two tweens never compete for the scale.
    KillRunning(scaleTweenCase_);
    // At a defaultScale of 1.2 the ring goes from (1.2, 1, 1.2) to (1.68, 1.2, 1.68) and back; the
    // height grows too, by defaultScale alone.
    const engine::Vector3 squashed{SCALE_POSITION.x * defaultScale, SCALE_POSITION.y * defaultScale,
                                   SCALE_POSITION.z * defaultScale};
    // The callback runs later, when the platform may be gone, so it holds a Ref and checks it
    // instead of using this.
    engine::Ref<Platform> self(this);
    scaleTweenCase_ =
        TweenExtensions::DOScale(transform(), squashed, kSquashTime, false, TweenType::FixedStep)
            ->SetEasing(Ease::Type::BackIn)
            ->OnComplete([self] {
                Platform* platform = self.get();
                if (!platform) return;
                // The way back takes over the same handle, so a kill reaches whichever half is
                // running.
                platform->scaleTweenCase_ =
                    TweenExtensions::DOScale(platform->transform(), platform->DefaultScaleVector3(),
                                             kSquashTime, false, TweenType::FixedStep);
            });
}

void Platform::AddMoney(const engine::Template& moneyTemplate) {
    // This only drops the references; destroying the pieces is the work of RemoveMoney.
    moneyList.clear();
    hasMoneyList_ = true;
    for (int k = 0; k < 8; ++k) {
        engine::GameObject& piece = engine::Instantiate(moneyTemplate, &transform(), false);
        engine::Transform& pieceTransform = piece.transform();
        pieceTransform.SetLocalPosition(engine::Vector3::zero);
        // The eight pieces sit on the axis, 45 degrees apart, and the first child of each is moved
        // out by maxRadius. Turning the piece therefore places the child on the circle: k = 2
        // gives 90 degrees.
        pieceTransform.SetRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(k) * 45.0f, 0.0f));
        if (pieceTransform.childCount() > 0)
            pieceTransform.GetChild(0)->SetLocalPosition(engine::Vector3(maxRadius, 0.0f, 0.0f));
        pieceTransform.SetLocalScale(engine::Vector3::one);
        piece.SetActive(true);
        moneyList.emplace_back(&piece);
    }
}

void Platform::RemoveMoney() {
    if (!hasMoneyList_) return;
    for (auto& piece : moneyList) {
        // A piece destroyed elsewhere in the meantime reads as null and is skipped.
        if (engine::GameObject* object = piece.get()) engine::Object::Destroy(object);
    }
    moneyList.clear();
    hasMoneyList_ = false;
}

void Platform::DestructObject() {
    PlayerController::PlayDestructSound(pitchValue);
    // This also clears hasGoal, so a caller that needs to know whether the ring carried money must
    // ask before breaking it.
    RemoveMoney();
    for (auto& colliderRef : platformColliders) {
        // The flying parts must not be hit any more; ResetPositions switches the colliders on
        // again.
        if (engine::Collider* collider = colliderRef.get()) collider->SetEnabled(false);
    }
    destructPlatformTweenHolder.assign(platformParts.size(), PlatformTweenHolder{});

    const engine::Vector3 platformPosition = transform().position();
    engine::Ref<engine::GameObject> platformObject(&gameObject());
    for (std::size_t i = 0; i < platformParts.size(); ++i) {
        engine::Transform* part = platformParts[i].get();
        if (!part) continue;
        PlatformTweenHolder& holder = destructPlatformTweenHolder[i];
        const engine::Vector3 partPosition = part->position();

        // Parts fly outwards: with the ring at x = 0, a part at 0.8 gives a negative difference
        // and heads for 10 plus the random offset. A part level with the axis goes to the negative
        // side.
        const float direction = platformPosition.x - partPosition.x < 0.0f ? 10.0f : -10.0f;
        const float xTarget =
            platformPosition.x + direction + static_cast<float>(engine::Random::Range(-2, 2));
        // Every part's x tween carries this callback; once the first has deactivated the ring, the
        // others only repeat it.
        holder.xPositionTweenCase =
            TweenExtensions::DOMoveX(*part, xTarget, kBreakTime, false, TweenType::FixedStep)
                ->OnComplete([platformObject] {
                    if (engine::GameObject* object = platformObject.get()) object->SetActive(false);
                });
        holder.yPositionTweenCase = TweenExtensions::DOMoveY(*part, platformPosition.y + 10.0f, kBreakTime,
                                                             false, TweenType::FixedStep);

        const float a = static_cast<float>(engine::Random::Range(-40, 40));
        const float b = static_cast<float>(engine::Random::Range(-40, 40));
        const float c = static_cast<float>(engine::Random::Range(-40, 40));
        const engine::Vector3 euler = part->eulerAngles() + engine::Vector3(a, b, c);
        // The turn takes 0.4 s of the 1 s flight, so a part keeps its final angle for the rest of
        // the way.
        holder.rotationPositionTweenCase = TweenExtensions::DOLocalRotate(
            *part, engine::Quaternion::Euler(euler), kBreakTurnTime, false, TweenType::FixedStep);
    }
}

}  // namespace Kestrune
