#pragma once
// Routines: C++20 coroutines owned by a behaviour. A routine runs its first step inside the call that
// starts it, up to its first wait; it stops when its owner is destroyed or its object deactivated.
//
//   Routine Blink(Behaviour& self) {
//       co_await WaitForSeconds(0.5f);
//       co_await WaitUntil([&] { return ready; });
//   }
//   owner.StartRoutine(Blink(owner));
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
struct RoutineState;
class RoutineHandle;
struct WaitForNextFrame;

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, FixedUpdate, EndOfFrame, Condition, Routine };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;             // Seconds: scaled time; SecondsRealtime: real time
    long frame = 0;               // The frame the wait began in
    long fixedStep = 0;           // The fixed step count the wait began at
    std::function<bool()> ready;  // Condition
    std::weak_ptr<RoutineState> awaited;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::weak_ptr<RoutineState> state;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // `co_await nullptr` waits for the next frame, like a plain yield.
        WaitForNextFrame await_transform(std::nullptr_t);
        // Awaiting a routine starts it under the same owner and waits until it ends.
        RoutineHandle await_transform(Routine child);
        template <class W>
        W&& await_transform(W&& waitable) {
            return static_cast<W&&>(waitable);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// A started routine, as seen from outside; empty once the routine ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();
    const std::weak_ptr<RoutineState>& state() const { return state_; }

    // `co_await handle` waits until that routine ends.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> state_;
};

// Awaitables. Each records its wait in the promise and suspends.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition || !condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Runs the routines of every behaviour at the frame loop's points.
class RoutineRunner {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void StopAll(Behaviour& owner);
    static void Stop(const RoutineHandle& handle);
    // Called by the frame loop.
    static void ResumeAfterFixedStep();
    static void ResumeAfterUpdate();
    static void ResumeAtEndOfFrame();
    // Drops every routine (engine reset).
    static void Clear();
    static std::size_t Count();
};

inline WaitForNextFrame Routine::promise_type::await_transform(std::nullptr_t) { return WaitForNextFrame{}; }

}  // namespace engine
