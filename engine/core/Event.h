#pragma once
// A multicast delegate: handlers are called in the order they were added; a handler may add or
// remove handlers while it runs, or even destroy the event: the call goes over the handlers there
// were when it began, as a snapshot would, without copying them.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Event() = default;
    Event(const Event& other) : lastToken_(other.lastToken_) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            state_.reset();
            lastToken_ = other.lastToken_;
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    Token Add(Handler handler) {
        const Token token = ++lastToken_;
        if (!state_) state_ = std::make_shared<State>();
        state_->handlers.push_back(std::make_unique<Entry>(Entry{token, std::move(handler), 0}));
        return token;
    }
    Token operator+=(Handler handler) { return Add(std::move(handler)); }

    void Remove(Token token) {
        if (!state_) return;
        State& state = *state_;
        for (auto it = state.handlers.begin(); it != state.handlers.end(); ++it) {
            Entry& entry = **it;
            if (entry.token != token || entry.removedAt != 0) continue;
            if (state.invoking > 0) {
                // The handler may be running, and calls under way still owe it their call.
                entry.removedAt = state.calls;
                ++state.removed;
            } else {
                state.handlers.erase(it);
            }
            return;
        }
    }
    void operator-=(Token token) { Remove(token); }

    void Invoke(Args... args) const {
        if (!state_ || state_->handlers.empty()) return;
        // Held for the call, so the handlers outlive an event destroyed by one of them.
        const std::shared_ptr<State> held = state_;
        State& state = *held;
        const unsigned long call = ++state.calls;
        // Entries live in blocks of their own, so one stays put while a handler adds others.
        const std::size_t count = state.handlers.size();
        Invoking guard(state);
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *state.handlers[i];
            // Removed before this call began: not part of it.
            if (entry.removedAt != 0 && entry.removedAt < call) continue;
            if (entry.handler) entry.handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    void Clear() {
        if (!state_) return;
        State& state = *state_;
        if (state.invoking == 0) {
            state.handlers.clear();
            state.removed = 0;
            return;
        }
        for (auto& entry : state.handlers) {
            if (entry->removedAt != 0) continue;
            entry->removedAt = state.calls;
            ++state.removed;
        }
    }
    bool Empty() const { return Count() == 0; }
    std::size_t Count() const { return state_ ? state_->handlers.size() - state_->removed : 0; }

private:
    struct Entry {
        Token token;
        Handler handler;
        unsigned long removedAt;  // The last call begun when it was removed; 0 while it is in
    };
    struct State {
        std::vector<std::unique_ptr<Entry>> handlers;
        std::size_t removed = 0;
        int invoking = 0;
        unsigned long calls = 0;
    };

    // Removed entries go once no call is under way.
    struct Invoking {
        explicit Invoking(State& state) : state_(state) { ++state_.invoking; }
        ~Invoking() {
            if (--state_.invoking > 0 || state_.removed == 0) return;
            std::erase_if(state_.handlers, [](const std::unique_ptr<Entry>& entry) { return entry->removedAt != 0; });
            state_.removed = 0;
        }
        Invoking(const Invoking&) = delete;
        Invoking& operator=(const Invoking&) = delete;
        State& state_;
    };

    void CopyFrom(const Event& other) {
        if (!other.state_) return;
        state_ = std::make_shared<State>();
        for (const auto& entry : other.state_->handlers) {
            if (entry->removedAt == 0)
                state_->handlers.push_back(std::make_unique<Entry>(Entry{entry->token, entry->handler, 0}));
        }
    }

    std::shared_ptr<State> state_;
    Token lastToken_ = 0;
};

}  // namespace engine
