/*
 * Runs named states on layers by a clock, without touching any pose itself. Each animator
 * registers itself with the render registry, and AdvanceAll walks that list and advances the
 * active ones. Advance first turns set triggers into state changes, then moves each layer's clock
 * and fires the events the clock passed. States, parameters and triggers are matched by the hash
 * from StringToHash, so names and hashes can be used side by side.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

Animator::Animator() {
    RenderRegistry::Get().animators().Add(this);
    RenderRegistry::Install();
}

// The registry holds a plain pointer, so it has to be removed before the object is gone or
// AdvanceAll would reach freed memory.
Animator::~Animator() {
    RenderRegistry::Get().animators().Remove(this);
}

int Animator::StringToHash(const std::string& name) {
    // CRC-32, a stable value for a name across runs and builds.
    std::uint32_t crc = 0xFFFFFFFFu;
    // Reading bytes as unsigned keeps values above 127 from being sign-extended into the upper
    // bits. The result can be negative: "123456789" gives 0xCBF43926, which is -873187034 as an
    // int.
    for (unsigned char c : name) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

// Declaring a parameter that already exists changes its type and keeps its value.
void Animator::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    Ensure(StringToHash(name), type).type = type;
}

void Animator::AddState(const std::string& name, float lengthSeconds, bool loop, int layer) {
    if (layer < 0) layer = 0;
    if (static_cast<int>(layers_.size()) <= layer) layers_.resize(layer + 1);
    Layer& l = layers_[layer];
    l.states.push_back(State{StringToHash(name), name, std::max(lengthSeconds, 0.0f), loop, {}});
    // The first state added to a layer becomes its current one at time 0, so a layer with states
    // has something to play without a call to Play.
    if (l.current < 0) Enter(l, 0, 0.0f);
}

// The target state is looked up when the trigger is applied, not here, so it may be added later.
void Animator::AddTriggerTransition(const std::string& trigger, const std::string& state) {
    const int hash = StringToHash(trigger);
    Ensure(hash, AnimatorControllerParameterType::Trigger);
    transitions_.push_back({hash, StringToHash(state)});
}

// The state has to be added first: when it is not found, the event is logged as an error and
// dropped.
void Animator::AddEvent(const std::string& state, float timeSeconds, std::function<void()> callback) {
    int layer = 0, index = 0;
    if (!Locate(StringToHash(state), layer, index)) {
        Debug::LogError("Animator on '", gameObject().name(), "': no state '", state, "' for an event");
        return;
    }
    layers_[layer].states[index].events.push_back({timeSeconds, std::move(callback)});
}

Animator::Parameter* Animator::FindParameter(int hash) {
    for (auto& p : parameters_) {
        if (p.hash == hash) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int hash) const {
    for (const auto& p : parameters_) {
        if (p.hash == hash) return &p;
    }
    return nullptr;
}

// The type counts just for a new parameter; SetBool on one declared as Float changes its value and
// leaves it a Float.
Animator::Parameter& Animator::Ensure(int hash, AnimatorControllerParameterType type) {
    if (Parameter* p = FindParameter(hash)) return *p;
    parameters_.push_back({hash, type, 0.0f});
    return parameters_.back();
}

void Animator::SetBool(int hash, bool value) {
    Ensure(hash, AnimatorControllerParameterType::Bool).value = value;
}
bool Animator::GetBool(int hash) const {
    const Parameter* p = FindParameter(hash);
    return p && p->value != 0.0f;
}
void Animator::SetFloat(int hash, float value) {
    Ensure(hash, AnimatorControllerParameterType::Float).value = value;
}
float Animator::GetFloat(int hash) const {
    const Parameter* p = FindParameter(hash);
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(int hash, int value) {
    // Values share one float field, so whole numbers are exact up to 16777216; 16777217 reads back
    // as 16777216.
    Ensure(hash, AnimatorControllerParameterType::Int).value = static_cast<float>(value);
}
int Animator::GetInteger(int hash) const {
    const Parameter* p = FindParameter(hash);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetTrigger(int hash) {
    Ensure(hash, AnimatorControllerParameterType::Trigger).value = 1.0f;
}
void Animator::ResetTrigger(int hash) {
    if (Parameter* p = FindParameter(hash)) p->value = 0.0f;
}
bool Animator::IsTriggerSet(int hash) const {
    const Parameter* p = FindParameter(hash);
    return p && p->type == AnimatorControllerParameterType::Trigger && p->value != 0.0f;
}
bool Animator::HasParameter(int hash) const {
    return FindParameter(hash) != nullptr;
}

// On entry a negative layer means search them in order, and any other value limits the search to
// that layer. On success layer and index hold the first match; on failure both are left as they
// were.
bool Animator::Locate(int stateHash, int& layer, int& index) const {
    const int from = layer >= 0 ? layer : 0;
    const int to = layer >= 0 ? layer + 1 : static_cast<int>(layers_.size());
    for (int l = from; l < to && l < static_cast<int>(layers_.size()); ++l) {
        for (int i = 0; i < static_cast<int>(layers_[l].states.size()); ++i) {
            if (layers_[l].states[i].hash == stateHash) {
                layer = l;
                index = i;
                return true;
            }
        }
    }
    return false;
}

void Animator::Enter(Layer& layer, int index, float timeSeconds) {
    layer.current = index;
    layer.time = timeSeconds;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int index = 0;
    if (!Locate(stateHash, layer, index)) {
        Debug::LogWarning("Animator on '", gameObject().name(), "': no state with hash ", stateHash);
        return;
    }
    Layer& l = layers_[layer];
    // normalizedTime is a fraction of the state's length: 0.25 of a 2 second state starts at 0.5
    // seconds, and a negative value starts at 0.
    const float t = normalizedTime >= 0.0f ? normalizedTime * l.states[index].length : 0.0f;
    Enter(l, index, t);
}

bool Animator::HasState(int layer, int stateHash) const {
    int index = 0;
    return layer >= 0 && Locate(stateHash, layer, index);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || layers_[layer].current < 0) return info;
    const Layer& l = layers_[layer];
    const State& s = l.states[l.current];
    info.shortNameHash = info.nameHash = info.fullPathHash = s.hash;
    info.length = s.length;
    info.loop = s.loop;
    info.speed = speed_;
    // The clock is not wrapped, so a looping state counts its passes: 5 seconds into a 2 second
    // state gives 2.5. A state without length reports 1 instead of dividing by zero.
    info.normalizedTime = s.length > 0.0f ? l.time / s.length : 1.0f;
    return info;
}

void Animator::ApplyTriggers() {
    for (const TriggerTransition& t : transitions_) {
        Parameter* p = FindParameter(t.trigger);
        if (!p || p->value == 0.0f) continue;
        // Cleared before the lookup, so the trigger is used up even when its state is missing, and
        // of several transitions on one trigger the first added wins.
        p->value = 0.0f;
        int layer = -1, index = 0;
        if (Locate(t.state, layer, index)) Enter(layers_[layer], index, 0.0f);
    }
}

// The span includes from and excludes to. Since one step's end is the next step's start, an event
// exactly on the border fires once, and an event at time 0 fires when a state is entered at 0.
void Animator::FireEvents(int layer, int stateIndex, float from, float to) {
    if (to <= from) return;
    // The count is taken before any callback runs, so events added by a callback wait for a later
    // step.
    const std::size_t count = layers_[layer].states[stateIndex].events.size();
    for (std::size_t e = 0; e < count; ++e) {
        // Re-read on every pass: a callback may add states or events.
        const State& state = layers_[layer].states[stateIndex];
        const float time = state.events[e].time;
        int fires = 0;
        if (state.loop && state.length > 0.0f) {
            // Each pass of the cycle clock over the event time fires it once.
            const float first = std::max(std::ceil((from - time) / state.length), 0.0f);
            for (float k = first; time + k * state.length < to; k += 1.0f) {
                if (time + k * state.length >= from) ++fires;
            }
        } else if (time >= from && time < to) {
            fires = 1;
        }
        for (int f = 0; f < fires; ++f) {
            // The callback is copied because it may add events or states, which can move the
            // stored function while it is running.
            const std::function<void()> callback = layers_[layer].states[stateIndex].events[e].callback;
            if (callback) callback();
        }
    }
}

void Animator::Advance(float dt) {
    // Triggers are applied before the step is checked, so state changes still happen at speed 0,
    // and a newly entered state gets the whole step.
    ApplyTriggers();
    const float step = dt * speed_;
    if (step <= 0.0f) return;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].current < 0) continue;
        const int state = layers_[i].current;
        const float from = layers_[i].time;
        // The clock moves before the events fire, so a callback reads the new time and a Play made
        // by it is not overwritten. The layer is indexed afresh each time because callbacks may
        // also add layers.
        layers_[i].time += step;
        FireEvents(static_cast<int>(i), state, from, from + step);
    }
}

void Animator::AdvanceAll(float dt) {
    RenderRegistry::Get().animators().ForEach([dt](Animator& animator) {
        if (!animator.IsDestroyRequested() && animator.isActiveAndEnabled()) animator.Advance(dt);
    });
}

}  // namespace engine
