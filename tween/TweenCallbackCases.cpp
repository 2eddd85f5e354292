/*
 * Binds each next-frame case to the pass counter of one update kind, recording the target frame at
 * start and comparing against it on each step.
 */
#include "tween/TweenCallbackCases.h"

#include "tween/Tween.h"

namespace Kestrune {

std::shared_ptr<TweenCase> TweenCaseUpdateNextFrame::StartTween() {
    // Guarded so that a repeated start keeps the first target: with the counter at 10 and an
    // offset of 1, the target stays 11.
    if (!isStarted()) resultFrame = framesOffset + Tween::UpdateFramesCount();
    return TweenCase::StartTween();
}
bool TweenCaseUpdateNextFrame::CheckFrameState() {
    return Tween::UpdateFramesCount() >= resultFrame;
}

std::shared_ptr<TweenCase> TweenCaseFixedStepNextFrame::StartTween() {
    if (!isStarted()) resultFrame = framesOffset + Tween::FixedStepFramesCount();
    return TweenCase::StartTween();
}
bool TweenCaseFixedStepNextFrame::CheckFrameState() {
    return Tween::FixedStepFramesCount() >= resultFrame;
}

std::shared_ptr<TweenCase> TweenCaseLateFrameNextFrame::StartTween() {
    if (!isStarted()) resultFrame = framesOffset + Tween::LateFramesCount();
    return TweenCase::StartTween();
}
bool TweenCaseLateFrameNextFrame::CheckFrameState() {
    return Tween::LateFramesCount() >= resultFrame;
}

}  // namespace Kestrune
