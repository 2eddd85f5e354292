#pragma once
// A request's result callback that runs at most once, shared by a popup and the ad answers, flights
// and timers that may outlive it.
#include <memory>
#include <utility>

#include "reward/base/Args.h"

namespace Reward {

class PopupAnswer {
public:
    static std::shared_ptr<PopupAnswer> Of(const ArgsPtr& request) {
        return std::make_shared<PopupAnswer>(request ? request->Callback : ArgsHandler{});
    }
    explicit PopupAnswer(ArgsHandler callback) : callback_(std::move(callback)) {}

    bool done() const { return done_; }
    void operator()(ArgsPtr result) {
        if (done_) return;
        done_ = true;
        ArgsHandler callback = std::move(callback_);
        callback_ = nullptr;
        if (callback) callback(std::move(result));
    }

private:
    ArgsHandler callback_;
    bool done_ = false;
};

using PopupAnswerPtr = std::shared_ptr<PopupAnswer>;

}  // namespace Reward
