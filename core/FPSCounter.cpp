#include "core/FPSCounter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"

namespace Kestrune {

FPSCounter::LabelDrawer& FPSCounter::labelDrawer() {
    static LabelDrawer drawer;
    return drawer;
}

engine::Rect FPSCounter::LabelArea() {
    return {static_cast<float>(engine::Screen::width() - 210), 0.0f, 200.0f, 20.0f};
}

void FPSCounter::OnEnable() {
    if (hook_ >= 0) return;
    engine::Ref<FPSCounter> self(this);
    hook_ = engine::Engine::AddHook(engine::FramePhase::Render, [self] {
        if (FPSCounter* counter = self.get()) counter->OnGUI();
    });
}

void FPSCounter::Update() {
    const float frame = engine::Time::unscaledDeltaTime();
    // A frame of no measurable length says nothing about the rate: the last one stays.
    if (!(frame > 0.0f) || !std::isfinite(frame)) return;
    SetRate(std::floor(std::fmin(1.0f / frame, MAX_FPS)));
}

void FPSCounter::SetRate(float fps) {
    if (fps == fps_) return;
    fps_ = fps;
    text_ = std::to_string(static_cast<long>(fps_)) + " FPS";
}

void FPSCounter::OnGUI() {
    if (const LabelDrawer& draw = labelDrawer()) draw(text_, LabelArea());
}

void FPSCounter::OnDisable() {
    RemoveHook();
}
void FPSCounter::OnDestroy() {
    RemoveHook();
}

void FPSCounter::RemoveHook() {
    if (hook_ < 0) return;
    engine::Engine::RemoveHook(hook_);
    hook_ = -1;
}

}  // namespace Kestrune
