#pragma once
// The one scheduler of every tween case: three arrays of cases, one per update kind, each stepped once
// per engine tick of that kind. All state but the logs flag is process-wide, so every operation is
// reachable without a reference to the component.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "tween/TweenCallbackCases.h"
#include "tween/TweenCase.h"
#include "tween/TweenCasePool.h"
#include "tween/TweenCaseCollection.h"
#include "tween/TweenType.h"

namespace Kestrune {

class Tween : public engine::Behaviour {
public:
    // Grows the three arrays to these capacities (negative counts as 0); cases already held stay.
    void Init(int tweensUpdateCount, int tweensFixedStepCount, int tweensLateFrameCount, bool systemLogs_);

    bool systemLogs = false;

    static Tween* instance() { return instanceRef().get(); }

    // Holds the case in the kind's array; called by TweenCase::StartTween.
    static void AddTween(const std::shared_ptr<TweenCase>& tween, TweenType tweenType);
    // Queues the case for removal at the end of its kind's next pass; called by TweenCase::Kill.
    static void MarkForKilling(TweenCase& tween);

    // A delay of 0 or less calls back at once and returns no case.
    static std::shared_ptr<TweenCase> DelayedCall(float delay, TweenCallback callback,
                                                  bool unscaledTime = false,
                                                  TweenType tweenType = TweenType::PerFrame);
    static std::shared_ptr<TweenCase> NextFrame(TweenCallback callback, int framesOffset = 1,
                                                bool unscaledTime = false,
                                                TweenType updateMethod = TweenType::PerFrame);
    static std::shared_ptr<TweenCase> DoFloat(float startValue, float resultValue, float time,
                                              TweenFloatCallback callback, bool unscaledTime = false,
                                              TweenType tweenType = TweenType::PerFrame);
    static std::shared_ptr<TweenCase> DoColor(const engine::Color& startValue,
                                              const engine::Color& resultValue, float time,
                                              TweenColorCallback callback, bool unscaledTime = false,
                                              TweenType tweenType = TweenType::PerFrame);
    static std::shared_ptr<TweenCase> DoWaitForCondition(TweenConditionCallback callback,
                                                         bool unscaledTime = false,
                                                         TweenType tweenType = TweenType::PerFrame);

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void Remove(TweenType tweenType);
    static void RemoveAll();

    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    // Runs a routine on the scheduler's object, which survives scene loads.
    static engine::RoutineHandle InvokeRoutine(engine::Routine routine);
    static void StopCustomRoutine(const engine::RoutineHandle& handle);

    // The arrays, holes included, and the pass counters.
    static const std::vector<std::shared_ptr<TweenCase>>& UpdateTweens() {
        return Holder(TweenType::PerFrame).tweens;
    }
    static const std::vector<std::shared_ptr<TweenCase>>& FixedTweens() {
        return Holder(TweenType::FixedStep).tweens;
    }
    static const std::vector<std::shared_ptr<TweenCase>>& LateTweens() {
        return Holder(TweenType::LateFrame).tweens;
    }
    static int UpdateFramesCount() { return Holder(TweenType::PerFrame).framesCount; }
    static int FixedStepFramesCount() { return Holder(TweenType::FixedStep).framesCount; }
    static int LateFramesCount() { return Holder(TweenType::LateFrame).framesCount; }
    // A pass counter by kind; 0 for a kind other than the three.
    static int FramesCount(TweenType tweenType);

    // Bookkeeping of one kind, for diagnostics and tests.
    static int TweensCount(TweenType tweenType);
    static int MaxActiveLookupID(TweenType tweenType);
    static int ReorganizeFromID(TweenType tweenType);
    static bool RequiresActiveReorganization(TweenType tweenType);

    // Back to the state at process start: no instance, no arrays, counters 0 (tests, engine reset).
    static void ResetStatics();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct TweensHolder {
        std::vector<std::shared_ptr<TweenCase>> tweens;
        int tweensCount = 0;
        bool hasActiveTweens = false;
        bool requiresActiveReorganization = false;
        int reorganizeFromID = -1;
        int maxActiveLookupID = -1;
        std::vector<std::shared_ptr<TweenCase>> killingTweens;
        int framesCount = 0;
        // The pass closes holes as it goes: the next slot it visits, and where the next held case goes
        // (-1 outside a pass). Cases below the write cursor are visited and packed in their old order.
        int passNext = 0;
        int passWrite = -1;
    };

    static engine::Ref<Tween>& instanceRef();
    static TweensHolder* FindHolder(TweenType tweenType);
    static TweensHolder& Holder(TweenType tweenType);
    static const char* ArrayName(TweenType tweenType);

    static void RunPass(TweenType tweenType, float scaledDelta, float unscaledDelta);
    static std::shared_ptr<TweenCase> StartMade(std::shared_ptr<TweenCase> tween, float time,
                                                bool unscaledTime, TweenType tweenType);
    static void StepCase(TweenCase& tween, float scaledDelta, float unscaledDelta, bool timeStands);
    static void RemoveActiveTween(TweenCase& tween);
    static void Reorganize(TweensHolder& holder);
    static void CompactUnvisited(TweensHolder& holder);
    static void ForEachHeld(TweenType tweenType, void (*action)(TweenCase&));

    // Passes under way, and resets so far: a reset from inside a callback ends the passes under way,
    // and what it drops is kept until the outermost one has returned, as a case may still be
    // completing.
    static inline int passesRunning = 0;
    static inline unsigned resets = 0;
    static inline std::vector<TweensHolder> retired;

    static inline std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    static inline bool isActiveTweenCaseCollectionEnabled = false;
};

}  // namespace Kestrune
