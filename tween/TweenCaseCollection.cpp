/*
 * Counts the completions of its cases and runs the group callbacks when that count equals the
 * number added. Each case carries a handler that leads back to the collection, whose list in turn
 * holds the case.
 */
#include "tween/TweenCaseCollection.h"

#include "engine/core/Debug.h"

namespace Kestrune {

void TweenCaseCollection::AddTween(const std::shared_ptr<TweenCase>& tweenCase) {
    if (!tweenCase) return;
    // The case holds the collection until it completes or is killed (both drop the handler).
    auto self = weak_from_this().lock();
    if (self) {
        tweenCase->OnComplete([self] { self->OnTweenCaseCompleted(); });
    } else {
        engine::Debug::LogError("TweenCaseCollection: a collection must be made with std::make_shared");
    }
    tweenCases.push_back(tweenCase);
    tweensCount += 1;
}

void TweenCaseCollection::Kill() {
    for (std::size_t i = 0; i < tweenCases.size(); ++i) tweenCases[i]->Kill();
}

void TweenCaseCollection::Complete() {
    for (std::size_t i = 0; i < tweenCases.size(); ++i) tweenCases[i]->Complete();
}

// Reads the flag that Complete sets at once, so this can be true before the completion callbacks
// have run.
bool TweenCaseCollection::IsComplete() const {
    for (const auto& tweenCase : tweenCases)
        if (!tweenCase->isCompleted) return false;
    return true;
}

void TweenCaseCollection::OnComplete(TweenCallback callback) {
    if (callback) onCompleteCallback.push_back(std::move(callback));
}

void TweenCaseCollection::OnTweenCaseCompleted() {
    completedTweensCount += 1;
    // A case killed before it completes is never counted: with three cases and one killed, the
    // count stops at 2 and the callbacks do not run.
    if (completedTweensCount != tweensCount) return;
    // A copy: a callback may add callbacks or cases to this collection.
    const auto callbacks = onCompleteCallback;
    for (const auto& callback : callbacks) callback();
}

std::shared_ptr<TweenCaseCollection> operator+(const std::shared_ptr<TweenCaseCollection>& collection,
                                               const std::shared_ptr<TweenCase>& tweenCase) {
    if (collection) collection->AddTween(tweenCase);
    return collection;
}

}  // namespace Kestrune
