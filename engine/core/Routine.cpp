#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

struct RoutineState {
    Ref<Behaviour> owner;
    Behaviour* ownerKey = nullptr;  // identity only, never dereferenced
    Routine::Handle handle;
    bool running = false;  // inside resume()
    bool finished = false;
    bool stopped = false;
    std::weak_ptr<RoutineState> child;

    RoutineWait& wait() { return handle.promise().wait; }
};

namespace {

// Whether the frame loop is inside a FixedUpdate pass (not the resume that follows it).
bool g_inFixedPass() { return Time::inFixedTimeStep(); }

std::vector<std::shared_ptr<RoutineState>>& All() {
    static std::vector<std::shared_ptr<RoutineState>> all;
    return all;
}

void Finish(const std::shared_ptr<RoutineState>& state);

void DestroyFrame(RoutineState& state) {
    if (state.handle && !state.running) {
        state.handle.destroy();
        state.handle = {};
    }
}

void Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->stopped || !state->handle) return;
    if (!state->owner) {
        state->stopped = true;
        DestroyFrame(*state);
        return;
    }
    state->wait() = RoutineWait{};
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->stopped) {
        DestroyFrame(*state);
        return;
    }
    if (state->handle.done()) Finish(state);
}

void Finish(const std::shared_ptr<RoutineState>& state) {
    state->finished = true;
    DestroyFrame(*state);
    // Parents waiting on this routine go on at once.
    auto& all = All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto other = all[i];
        if (other->finished || other->stopped || !other->handle || other->running) continue;
        RoutineWait& wait = other->wait();
        if (wait.kind == WaitKind::Routine && wait.awaited.lock() == state) Resume(other);
    }
}

void StopState(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->stopped) return;
    state->stopped = true;
    if (auto child = state->child.lock()) StopState(child);
    DestroyFrame(*state);
}

void Compact() {
    auto& all = All();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const std::shared_ptr<RoutineState>& s) {
                                 return (s->finished || s->stopped) && !s->running;
                             }),
              all.end());
}

template <class Ready>
void ResumePass(Ready&& ready) {
    auto& all = All();
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count && i < All().size(); ++i) {
        auto state = All()[i];
        if (state->finished || state->stopped || state->running || !state->handle) continue;
        if (!state->owner) {
            StopState(state);
            continue;
        }
        if (ready(state->wait())) Resume(state);
    }
    Compact();
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError("A routine failed: ", e.what());
    } catch (...) {
        Debug::LogError("A routine failed with an unknown exception");
    }
}

RoutineHandle Routine::promise_type::await_transform(Routine child) {
    auto self = state.lock();
    if (!self || !self->owner) return {};
    RoutineHandle handle = RoutineRunner::Start(*self->owner, std::move(child));
    self->child = handle.state();
    return handle;
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished && !state->stopped;
}

void RoutineHandle::Stop() { RoutineRunner::Stop(*this); }

void RoutineHandle::await_suspend(Routine::Handle waiting) const {
    RoutineWait& wait = waiting.promise().wait;
    wait.kind = WaitKind::Routine;
    wait.awaited = state_;
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait.kind = WaitKind::NextFrame;
    h.promise().wait.frame = Time::frameCount();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    wait.kind = WaitKind::Seconds;
    wait.frame = Time::frameCount();
    wait.until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    wait.kind = WaitKind::SecondsRealtime;
    wait.frame = Time::frameCount();
    wait.until = Time::realtimeSinceStartup() + seconds;
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    wait.kind = WaitKind::FixedUpdate;
    // Asked during a FixedUpdate: resume after this step; otherwise after the next one.
    wait.fixedStep = Time::fixedStepCount() + (g_inFixedPass() ? 0 : 1);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    wait.kind = WaitKind::EndOfFrame;
    wait.frame = Time::frameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    wait.kind = WaitKind::Condition;
    wait.frame = Time::frameCount();
    wait.ready = condition;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    wait.kind = WaitKind::Condition;
    wait.frame = Time::frameCount();
    auto keepWaiting = condition;
    wait.ready = [keepWaiting] { return !keepWaiting || !keepWaiting(); };
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = Ref<Behaviour>(&owner);
    state->ownerKey = &owner;
    state->handle = routine.Release();
    state->handle.promise().state = state;
    All().push_back(state);
    RoutineHandle handle(state);
    Resume(state);
    return handle;
}

void RoutineRunner::StopAll(Behaviour& owner) {
    // Most owners run nothing: skip the copy (made because stopping may free frames that touch the
    // list) unless there is something to stop.
    const auto& live = All();
    if (std::none_of(live.begin(), live.end(), [&owner](const std::shared_ptr<RoutineState>& state) {
            return state->ownerKey == &owner && !state->finished && !state->stopped;
        }))
        return;
    auto all = All();
    for (auto& state : all) {
        if (state->ownerKey == &owner) StopState(state);
    }
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (auto state = handle.state().lock()) StopState(state);
}

void RoutineRunner::ResumeAfterFixedStep() {
    const long step = Time::fixedStepCount();
    ResumePass([step](RoutineWait& w) { return w.kind == WaitKind::FixedUpdate && step >= w.fixedStep; });
}

void RoutineRunner::ResumeAfterUpdate() {
    const long frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartup();
    ResumePass([&](RoutineWait& w) {
        if (w.frame >= frame) return false;
        switch (w.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return now >= w.until;
            case WaitKind::SecondsRealtime: return real >= w.until;
            case WaitKind::Condition: return !w.ready || w.ready();
            default: return false;
        }
    });
}

void RoutineRunner::ResumeAtEndOfFrame() {
    ResumePass([](RoutineWait& w) { return w.kind == WaitKind::EndOfFrame; });
}

void RoutineRunner::Clear() {
    auto all = std::move(All());
    All().clear();
    for (auto& state : all) {
        state->stopped = true;
        DestroyFrame(*state);
    }
}

std::size_t RoutineRunner::Count() {
    std::size_t count = 0;
    for (auto& state : All())
        if (!state->finished && !state->stopped) ++count;
    return count;
}

}  // namespace engine
