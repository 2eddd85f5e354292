#pragma once
// Groups cases so that one callback runs once all of them have completed.
#include <memory>
#include <vector>

#include "tween/TweenCase.h"
#include "tween/TweenType.h"

namespace Kestrune {

class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    // Hooks the collection's handler after the case's own callbacks and appends the case.
    void AddTween(const std::shared_ptr<TweenCase>& tweenCase);
    void Kill();
    void Complete();
    // True when every case has completed; an empty collection is complete.
    bool IsComplete() const;
    void OnComplete(TweenCallback callback);
    const std::vector<std::shared_ptr<TweenCase>>& TweenCases() const { return tweenCases; }

    int completedTweensCount = 0;
    int tweensCount = 0;

private:
    void OnTweenCaseCompleted();

    std::vector<std::shared_ptr<TweenCase>> tweenCases;
    std::vector<TweenCallback> onCompleteCallback;
};

// `collection + tweenCase` adds the case and yields the collection, so additions chain.
std::shared_ptr<TweenCaseCollection> operator+(const std::shared_ptr<TweenCaseCollection>& collection,
                                               const std::shared_ptr<TweenCase>& tweenCase);

}  // namespace Kestrune
