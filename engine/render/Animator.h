#pragma once
// A small state machine of named, timed states with parameters, trigger transitions and timed
// events. There are no curves: game code reads the state and its normalised time, and events call
// back at given seconds into a state. It advances after Update in the frame loop.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int nameHash = 0;  // the same as shortNameHash: there are no sub-state machines
    int fullPathHash = 0;
    // Whole cycles plus the fraction of the current one; keeps growing past 1 on a non-looping state.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(const std::string& name) const;
};

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    static int StringToHash(const std::string& name);

    // Building the controller. The first state added to a layer is its default state.
    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    void AddState(const std::string& name, float lengthSeconds, bool loop = false, int layer = 0);
    // Setting the trigger moves the layer of `state` to it (from any state) and consumes the trigger.
    void AddTriggerTransition(const std::string& trigger, const std::string& state);
    // Calls `callback` each time the state's clock passes `timeSeconds`.
    void AddEvent(const std::string& state, float timeSeconds, std::function<void()> callback);

    // Parameters; unknown names are created on first set, and read as zero / false.
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool IsTriggerSet(int hash) const;
    bool HasParameter(int hash) const;

    // Switches at once. layer -1 finds the layer holding the state; normalizedTime < 0 starts at 0.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = -1.0f) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = -1.0f);
    bool HasState(int layer, int stateHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Moves every layer's clock by dt seconds (times speed), applying pending triggers first.
    void Advance(float dt);
    // The frame loop's step over every enabled animator on an active object.
    static void AdvanceAll(float dt);

private:
    struct Event {
        float time;
        std::function<void()> callback;
    };
    struct State {
        int hash;
        std::string name;
        float length;
        bool loop;
        std::vector<Event> events;
    };
    struct Layer {
        std::vector<State> states;
        int current = -1;   // index into states
        float time = 0.0f;  // seconds since the state began
    };
    struct Parameter {
        int hash;
        AnimatorControllerParameterType type;
        float value = 0.0f;  // bools and triggers as 0 / 1
    };
    struct TriggerTransition {
        int trigger;
        int state;
    };

    Parameter* FindParameter(int hash);
    const Parameter* FindParameter(int hash) const;
    Parameter& Ensure(int hash, AnimatorControllerParameterType type);
    bool Locate(int stateHash, int& layer, int& index) const;
    void Enter(Layer& layer, int index, float timeSeconds);
    void ApplyTriggers();
    void FireEvents(int layer, int stateIndex, float from, float to);

    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
    std::vector<TriggerTransition> transitions_;
    float speed_ = 1.0f;
};

}  // namespace engine
