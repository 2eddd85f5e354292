#include "tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Kestrune {
namespace {

constexpr int GROWTH = 50;
constexpr float FOREVER = std::numeric_limits<float>::max();
// How many slots ahead the pass fetches a case's fields: enough to cover a miss to memory. Fewer cases
// than PREFETCH_FROM fit in the core's own caches, where fetching ahead only costs.
constexpr int PREFETCH_AHEAD = 8;
constexpr int PREFETCH_FROM = 4096;

}  // namespace

engine::Ref<Tween>& Tween::instanceRef() {
    static engine::Ref<Tween> ref;
    return ref;
}

Tween::TweensHolder* Tween::FindHolder(TweenType tweenType) {
    static TweensHolder holders[3];
    const int kind = static_cast<int>(tweenType);
    if (kind < 0 || kind > 2) return nullptr;
    return &holders[kind];
}

Tween::TweensHolder& Tween::Holder(TweenType tweenType) {
    // Unknown kinds read an empty holder that nothing writes to.
    static TweensHolder none;
    TweensHolder* holder = FindHolder(tweenType);
    return holder ? *holder : none;
}

const char* Tween::ArrayName(TweenType tweenType) {
    switch (tweenType) {
        case TweenType::PerFrame:
            return "updateTweens";
        case TweenType::FixedStep:
            return "fixedTweens";
        case TweenType::LateFrame:
            return "lateTweens";
    }
    return "unknown";
}

void Tween::Init(int tweensUpdateCount, int tweensFixedStepCount, int tweensLateFrameCount,
                 bool systemLogs_) {
    systemLogs = systemLogs_;
    const int capacities[3] = {std::max(0, tweensUpdateCount), std::max(0, tweensFixedStepCount),
                               std::max(0, tweensLateFrameCount)};
    for (int kind = 0; kind < 3; ++kind) {
        TweensHolder& holder = *FindHolder(static_cast<TweenType>(kind));
        // Cases started before Init keep their slots; the array only grows.
        if (static_cast<int>(holder.tweens.size()) < capacities[kind]) holder.tweens.resize(capacities[kind]);
        holder.killingTweens.reserve(static_cast<std::size_t>(capacities[kind]));
    }
}

void Tween::Awake() {
    if (instance()) {
        engine::Debug::LogWarning("Tween: a scheduler is already registered; this one steps nothing");
        return;
    }
    instanceRef() = this;
    DontDestroyOnLoad(&gameObject());
}

void Tween::OnDestroy() {
    // The registered scheduler goes only with the whole run (or an engine reset): its cases and their
    // callbacks must not outlive the objects they were made for.
    if (instance() == this) ResetStatics();
}

void Tween::FixedUpdate() {
    if (instance() != this) return;
    const float fixedDelta = engine::Time::fixedDeltaTime();
    const float scale = engine::Time::timeScale();
    // Fixed steps follow scaled time, so one step spans fixedDelta / scale of real time.
    const float unscaledFixedDelta = scale > 0.0f ? fixedDelta / scale : fixedDelta;
    RunPass(TweenType::FixedStep, fixedDelta, unscaledFixedDelta);
}

void Tween::Update() {
    if (instance() != this) return;
    RunPass(TweenType::PerFrame, engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void Tween::LateUpdate() {
    if (instance() != this) return;
    RunPass(TweenType::LateFrame, engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void Tween::AddTween(const std::shared_ptr<TweenCase>& tween, TweenType tweenType) {
    if (!tween) return;
    TweensHolder* holder = FindHolder(tweenType);
    if (!holder) return;
    const bool inPass = holder->passWrite >= 0;
    // Holes are left for the next pass to close on its way, unless nothing is held at all or the
    // array is full up to its end; so the array grows only when the held cases fill it.
    if (holder->requiresActiveReorganization && !inPass && holder->tweensCount == 0) Reorganize(*holder);
    if (holder->maxActiveLookupID + 1 >= static_cast<int>(holder->tweens.size())) {
        if (holder->requiresActiveReorganization) {
            if (inPass) {
                CompactUnvisited(*holder);
            } else {
                Reorganize(*holder);
            }
        }
        if (holder->maxActiveLookupID + 1 >= static_cast<int>(holder->tweens.size())) {
            holder->tweens.resize(holder->tweens.size() + GROWTH);
            engine::Debug::LogWarning("Tween: ", ArrayName(tweenType), " is full; it grows to ",
                                      holder->tweens.size(), " slots");
        }
    }

    const int slot = holder->maxActiveLookupID + 1;
    tween->isActive = true;
    tween->activeId = slot;
    holder->maxActiveLookupID = slot;
    holder->tweens[slot] = tween;
    holder->tweensCount += 1;
    holder->hasActiveTweens = true;

    if (isActiveTweenCaseCollectionEnabled && activeTweenCaseCollection)
        activeTweenCaseCollection->AddTween(tween);
}

void Tween::MarkForKilling(TweenCase& tween) {
    TweensHolder* holder = FindHolder(tween.tweenType);
    if (!holder) return;
    if (auto owned = tween.weak_from_this().lock()) holder->killingTweens.push_back(std::move(owned));
}

void Tween::RemoveActiveTween(TweenCase& tween) {
    TweensHolder* holder = FindHolder(tween.tweenType);
    const int id = tween.activeId;
    // Only the slot that really holds this case is emptied: a case killed before it was ever held, or
    // already removed, leaves the array alone.
    if (!holder || id < 0 || id >= static_cast<int>(holder->tweens.size()) ||
        holder->tweens[id].get() != &tween)
        return;
    tween.activeId = -1;
    holder->requiresActiveReorganization = true;
    if (holder->reorganizeFromID == -1 || holder->reorganizeFromID > id) holder->reorganizeFromID = id;
    holder->tweens[id].reset();
    holder->tweensCount -= 1;
    holder->hasActiveTweens = holder->tweensCount > 0;
}

void Tween::Reorganize(TweensHolder& holder) {
    if (holder.tweensCount <= 0) {
        holder.maxActiveLookupID = -1;
    } else {
        const int last = holder.maxActiveLookupID;
        const int first = holder.reorganizeFromID;
        holder.maxActiveLookupID = first - 1;
        if (last != first) {
            int shift = 1;
            for (int i = first + 1; i <= last; ++i) {
                auto& slot = holder.tweens[i];
                if (!slot) {
                    shift += 1;
                    continue;
                }
                const int target = i - shift;
                slot->activeId = target;
                holder.tweens[target] = std::move(slot);
                holder.maxActiveLookupID = target;
            }
        }
    }
    holder.reorganizeFromID = -1;
    holder.requiresActiveReorganization = false;
}

void Tween::CompactUnvisited(TweensHolder& holder) {
    // Inside a pass: packs the cases not yet visited down to the write cursor, so the pass goes on
    // from there with no hole left anywhere.
    int write = holder.passWrite;
    for (int read = holder.passNext; read <= holder.maxActiveLookupID; ++read) {
        auto& slot = holder.tweens[read];
        if (!slot) continue;
        if (read != write) {
            slot->activeId = write;
            holder.tweens[write] = std::move(slot);
        }
        ++write;
    }
    holder.passNext = holder.passWrite;
    holder.maxActiveLookupID = write - 1;
    holder.reorganizeFromID = -1;
    holder.requiresActiveReorganization = false;
}

// The pass reads a case's fields from activeId on (two cache lines at most). Cases made and freed at
// different times lie all over the heap, so these are fetched a few slots ahead of their step.
namespace {
[[gnu::always_inline]] inline void PrefetchCase(const std::vector<std::shared_ptr<TweenCase>>& tweens,
                                                int slot, int last) {
    if (slot > last) return;
    if (const TweenCase* tween = tweens[static_cast<std::size_t>(slot)].get()) {
        const char* fields = reinterpret_cast<const char*>(&tween->activeId);
        __builtin_prefetch(fields);
        __builtin_prefetch(fields + 64);
    }
}
}  // namespace

// Inlined into both loops of the pass: a call per case costs more than the step of a float feed.
[[gnu::always_inline]] inline void Tween::StepCase(TweenCase& tween, float scaledDelta, float unscaledDelta,
                                                   bool timeStands) {
    if (tween.needsValidation_ && !tween.Validate()) {
        tween.Kill();
        return;
    }
    if (!tween.isActive || tween.isPaused) return;

    float delta = unscaledDelta;
    if (!tween.isUnscaled) {
        if (timeStands) return;
        delta = scaledDelta;
    }
    tween.NextState(delta);
    // Float feeds are most of the cases: stepped without the virtual call.
    if (tween.isFloatFeed_) [[likely]] {
        static_cast<TweenCaseFloat&>(tween).TweenCaseFloat::Invoke(delta);
    } else {
        tween.Invoke(delta);
    }
    // A case killed from inside its own step ends there: no end value, no callbacks.
    if (tween.isKilling || !tween.isCompleted) return;
    tween.RunCompletion();
    tween.Kill();
}

void Tween::RunPass(TweenType tweenType, float scaledDelta, float unscaledDelta) {
    TweensHolder& holder = *FindHolder(tweenType);
    holder.framesCount += 1;
    if (!holder.hasActiveTweens) return;

    // Every held slot up to the last is visited, cases started by a callback included, so they run in
    // this same pass. Slots are indexed afresh each time: a callback may grow the array or start cases.
    // A case stays held until the end of the pass, so the pointer stays valid through its callbacks.
    // The time scale is read once: the deltas of the pass are fixed before it starts, and so is whether
    // time stands.
    const bool timeStands = engine::Time::timeScale() == 0.0f;
    const bool prefetch = holder.maxActiveLookupID >= PREFETCH_FROM;
    struct Running {
        Running() { passesRunning += 1; }
        ~Running() {
            if (--passesRunning > 0 || retired.empty()) return;
            // Moved out first: freeing a case may run destructors that reach back into the scheduler.
            std::vector<TweensHolder> dropped = std::move(retired);
            retired.clear();
        }
    } running;
    const unsigned resetsBefore = resets;
    if (!holder.requiresActiveReorganization) {
        for (int i = 0; i <= holder.maxActiveLookupID; ++i) {
            if (prefetch) PrefetchCase(holder.tweens, i + PREFETCH_AHEAD, holder.maxActiveLookupID);
            if (TweenCase* tween = holder.tweens[i].get()) {
                StepCase(*tween, scaledDelta, unscaledDelta, timeStands);
                if (resets != resetsBefore) [[unlikely]]
                    return;
            }
        }
    } else {
        // Kills of the last pass left holes: the cases are packed down over them on the way, in their
        // order. The cursors live in the holder, where a callback that starts a case can see them.
        holder.passNext = 0;
        holder.passWrite = 0;
        while (holder.passNext <= holder.maxActiveLookupID) {
            const int read = holder.passNext++;
            if (prefetch) PrefetchCase(holder.tweens, read + PREFETCH_AHEAD, holder.maxActiveLookupID);
            TweenCase* tween = holder.tweens[read].get();
            if (!tween) continue;
            const int write = holder.passWrite++;
            if (write != read) {
                tween->activeId = write;
                holder.tweens[write] = std::move(holder.tweens[read]);
            }
            StepCase(*tween, scaledDelta, unscaledDelta, timeStands);
            // A reset from inside a callback leaves nothing to finish.
            if (resets != resetsBefore) [[unlikely]]
                return;
        }
        holder.maxActiveLookupID = holder.passWrite - 1;
        holder.reorganizeFromID = -1;
        holder.requiresActiveReorganization = false;
        holder.passWrite = -1;
        holder.passNext = 0;
    }

    auto& killing = holder.killingTweens;
    for (std::size_t i = killing.size(); i-- > 0;) RemoveActiveTween(*killing[i]);
    killing.clear();
}

void Tween::ForEachHeld(TweenType tweenType, void (*action)(TweenCase&)) {
    TweensHolder* holder = FindHolder(tweenType);
    if (!holder) return;
    // Inside a pass the holes stay for the pass to close; the cursors must not move under it.
    if (holder->requiresActiveReorganization && holder->passWrite < 0) Reorganize(*holder);
    for (int i = 0; i <= holder->maxActiveLookupID; ++i) {
        if (TweenCase* tween = holder->tweens[i].get()) action(*tween);
    }
}

void Tween::Pause(TweenType tweenType) {
    ForEachHeld(tweenType, [](TweenCase& tween) { tween.isPaused = true; });
}
void Tween::Resume(TweenType tweenType) {
    ForEachHeld(tweenType, [](TweenCase& tween) { tween.isPaused = false; });
}
void Tween::PauseAll() {
    Pause(TweenType::PerFrame);
    Pause(TweenType::FixedStep);
    Pause(TweenType::LateFrame);
}
void Tween::ResumeAll() {
    Resume(TweenType::PerFrame);
    Resume(TweenType::FixedStep);
    Resume(TweenType::LateFrame);
}
void Tween::Remove(TweenType tweenType) {
    ForEachHeld(tweenType, [](TweenCase& tween) { tween.Kill(); });
}
void Tween::RemoveAll() {
    Remove(TweenType::PerFrame);
    Remove(TweenType::FixedStep);
    Remove(TweenType::LateFrame);
}

std::shared_ptr<TweenCase> Tween::StartMade(std::shared_ptr<TweenCase> tween, float time, bool unscaledTime,
                                            TweenType tweenType) {
    // What SetTime, SetUnscaledMode, SetType and StartTween do to a case just made, without the handle
    // each of them copies; the one copy left is the scheduler's own.
    tween->delay = time;
    tween->isUnscaled = unscaledTime;
    tween->tweenType = tweenType;
    tween->started_ = true;
    AddTween(tween, tweenType);
    return tween;
}

std::shared_ptr<TweenCase> Tween::DelayedCall(float delay, TweenCallback callback, bool unscaledTime,
                                              TweenType tweenType) {
    if (delay <= 0.0f) {
        if (callback) callback();
        return nullptr;
    }
    auto tween = MakeTweenCase<TweenCaseDefault>();
    if (callback) tween->onCompleteCallback.push_back(std::move(callback));
    return StartMade(std::move(tween), delay, unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> Tween::NextFrame(TweenCallback callback, int framesOffset, bool unscaledTime,
                                            TweenType updateMethod) {
    std::shared_ptr<TweenCaseNextFrame> tween;
    switch (updateMethod) {
        case TweenType::PerFrame:
            tween = MakeTweenCase<TweenCaseUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        case TweenType::FixedStep:
            tween = MakeTweenCase<TweenCaseFixedStepNextFrame>(std::move(callback), framesOffset);
            break;
        case TweenType::LateFrame:
            tween = MakeTweenCase<TweenCaseLateFrameNextFrame>(std::move(callback), framesOffset);
            break;
    }
    if (!tween) return nullptr;
    tween->delay = FOREVER;
    tween->isUnscaled = unscaledTime;
    tween->tweenType = updateMethod;
    // Its own start records the frame to wait for.
    return tween->StartTween();
}

std::shared_ptr<TweenCase> Tween::DoFloat(float startValue, float resultValue, float time,
                                          TweenFloatCallback callback, bool unscaledTime,
                                          TweenType tweenType) {
    return StartMade(MakeTweenCase<TweenCaseFloat>(startValue, resultValue, std::move(callback)), time,
                     unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> Tween::DoColor(const engine::Color& startValue, const engine::Color& resultValue,
                                          float time, TweenColorCallback callback, bool unscaledTime,
                                          TweenType tweenType) {
    return StartMade(MakeTweenCase<TweenCaseColor>(startValue, resultValue, std::move(callback)), time,
                     unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime,
                                                     TweenType tweenType) {
    return StartMade(MakeTweenCase<TweenCaseCondition>(std::move(callback)), FOREVER, unscaledTime,
                     tweenType);
}

std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    isActiveTweenCaseCollectionEnabled = true;
    activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
    return activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    isActiveTweenCaseCollectionEnabled = false;
    activeTweenCaseCollection.reset();
}

engine::RoutineHandle Tween::InvokeRoutine(engine::Routine routine) {
    Tween* scheduler = instance();
    if (!scheduler) {
        engine::Debug::LogError("Tween: no scheduler is registered; the routine does not run");
        return {};
    }
    return scheduler->StartRoutine(std::move(routine));
}

void Tween::StopCustomRoutine(const engine::RoutineHandle& handle) {
    if (Tween* scheduler = instance()) scheduler->StopRoutine(handle);
}

int Tween::FramesCount(TweenType tweenType) {
    const TweensHolder* holder = FindHolder(tweenType);
    return holder ? holder->framesCount : 0;
}
int Tween::TweensCount(TweenType tweenType) {
    const TweensHolder* holder = FindHolder(tweenType);
    return holder ? holder->tweensCount : 0;
}
int Tween::MaxActiveLookupID(TweenType tweenType) {
    const TweensHolder* holder = FindHolder(tweenType);
    return holder ? holder->maxActiveLookupID : -1;
}
int Tween::ReorganizeFromID(TweenType tweenType) {
    const TweensHolder* holder = FindHolder(tweenType);
    return holder ? holder->reorganizeFromID : -1;
}
bool Tween::RequiresActiveReorganization(TweenType tweenType) {
    const TweensHolder* holder = FindHolder(tweenType);
    return holder && holder->requiresActiveReorganization;
}

void Tween::ResetStatics() {
    instanceRef().reset();
    resets += 1;
    for (int kind = 0; kind < 3; ++kind) {
        // Moved out first: freeing a case may run destructors that reach back into the scheduler.
        TweensHolder old = std::move(*FindHolder(static_cast<TweenType>(kind)));
        *FindHolder(static_cast<TweenType>(kind)) = TweensHolder{};
        // Inside a pass the case being stepped is still at work: the cases end here as killed ones do
        // (the rest of a completing case's callbacks do not run), and the pass frees them on its way out.
        if (passesRunning > 0) {
            for (const auto& tween : old.tweens) {
                if (!tween) continue;
                tween->isActive = false;
                tween->isKilling = true;
            }
            retired.push_back(std::move(old));
        }
    }
    activeTweenCaseCollection.reset();
    isActiveTweenCaseCollectionEnabled = false;
}

}  // namespace Kestrune
