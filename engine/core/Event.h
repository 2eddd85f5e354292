#pragma once
// A multicast delegate: handlers are called in the order they were added; a handler may add or
// remove handlers while it runs (the call goes over a snapshot).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) {
        const Token token = ++lastToken_;
        handlers_.push_back({token, std::move(handler)});
        return token;
    }
    Token operator+=(Handler handler) { return Add(std::move(handler)); }

    void Remove(Token token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
        }
    }
    void operator-=(Token token) { Remove(token); }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& entry : snapshot) {
            if (entry.second) entry.second(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token lastToken_ = 0;
};

}  // namespace engine
