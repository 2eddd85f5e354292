/*
 * Runs the engine without a window, feeding it scripted input and noting what each frame would
 * have drawn. StepFrame opens the input frame, applies the script entries that are due and steps
 * the engine by a fixed delta. A hook in the render phase then collects the camera passes and UI
 * quads into a FrameRecord, or only counts them when recording is off. Run, RunUntil and
 * RunHeadless are loops around StepFrame with different stop conditions.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/UiDrawList.h"

namespace engine {

int FrameRecord::CountDraws(const std::string& object) const {
    int n = 0;
    for (const auto& d : draws) n += d.object == object ? 1 : 0;
    return n;
}

// Gives the position of the object's first draw, so comparing two results tells which was drawn
// first; -1 means it was not drawn.
int FrameRecord::IndexOf(const std::string& object) const {
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].object == object) return static_cast<int>(i);
    }
    return -1;
}

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(options) {
    Screen::SetSize(options_.width, options_.height);
    RenderRegistry::Install();
    // The hook holds this, so the backend must stay at its address until the destructor removes
    // the hook.
    hook_ = Engine::AddHook(
        FramePhase::Render, [this] { Record(); }, RenderRegistry::kBackendDrawOrder);
}

HeadlessBackend::~HeadlessBackend() {
    Engine::RemoveHook(hook_);
}

void HeadlessBackend::SetScript(InputScript script) {
    script_ = std::move(script);
    // One flag per script entry, at the same index. Setting a script clears them all, so its
    // entries can fire even if the same script ran before.
    applied_.assign(script_.entries().size(), false);
}

void HeadlessBackend::ApplyScript() {
    // This runs before Engine::Step, so it looks one frame ahead: with frameCount at 9, an entry
    // for frame 10 is applied now.
    const long frame = Time::frameCount() + 1;
    const double time = Time::unscaledTime() + options_.frameDelta;
    const auto& entries = script_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (applied_[i]) continue;
        const auto& e = entries[i];
        // A frame number of 0 or more takes precedence over the time, and an entry with both
        // negative never fires. Using <= lets late entries catch up, and 1e-9 absorbs rounding in
        // the summed time.
        const bool due = e.frame >= 0 ? e.frame <= frame : (e.time >= 0.0 && e.time <= time + 1e-9);
        if (!due) continue;
        applied_[i] = true;
        switch (e.action) {
            case InputScript::Action::Press:
                Input::SetPointer(e.position, true);
                break;
            case InputScript::Action::Release:
                Input::SetPointer(e.position, false);
                break;
            case InputScript::Action::Move:
                Input::SetPointerPosition(e.position);
                break;
            case InputScript::Action::KeyDown:
                Input::SetKey(e.key, true);
                break;
            case InputScript::Action::KeyUp:
                Input::SetKey(e.key, false);
                break;
            case InputScript::Action::Text:
                Input::AppendText(e.text);
                break;
        }
    }
}

void HeadlessBackend::StepFrame() {
    Input::BeginFrame();
    ApplyScript();
    Engine::Step(options_.frameDelta);
    ++framesRun_;
}

void HeadlessBackend::Run(int frames) {
    // Quit is checked between frames, so the frame that requests it still finishes.
    for (int i = 0; i < frames && !Application::isQuitRequested(); ++i) StepFrame();
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepFrame();
    }
    // Checks once more, so a condition met by the last allowed frame counts. If it holds at the
    // start, no frame runs.
    return done();
}

void HeadlessBackend::Record() {
    RenderFrame& frame = frame_;
    if (!options_.record) {
        // Counting still needs the passes, but nothing is kept.
        frame.Collect();
        for (std::size_t p = 0; p < frame.passCount(); ++p)
            totalDraws_ += static_cast<long>(frame.passes()[p].items.size());
        totalUiQuads_ += static_cast<long>(UiDrawList::Get().size());
        return;
    }
    frame.Collect();
    FrameRecord record;
    record.frame = Time::frameCount();
    for (std::size_t p = 0; p < frame.passCount(); ++p) {
        const CameraPass& pass = frame.passes()[p];
        for (const DrawItem& item : pass.items) {
            // An object is added once for each pass it appears in, so CountDraws can exceed 1 when
            // several cameras draw it.
            record.draws.push_back(
                {pass.camera->gameObject().name(), item.renderer->gameObject().name(), item.kind});
        }
    }
    for (const UiQuad& quad : UiDrawList::Get().quads()) {
        UiDrawRecord ui;
        // A component is reported under its game object's name and another source under its own;
        // with no source the name stays empty.
        if (const auto* component = dynamic_cast<const Component*>(quad.source))
            ui.source = component->gameObject().name();
        else if (quad.source)
            ui.source = quad.source->name();
        // Starts from a real corner, not from zero, so the box is not stretched to the origin.
        // Rotated quads get their enclosing upright box.
        Vector2 mn = quad.corners[0], mx = quad.corners[0];
        for (const Vector2& c : quad.corners) {
            mn = Vector2::Min(mn, c);
            mx = Vector2::Max(mx, c);
        }
        ui.bounds = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
        ui.color = quad.colors[0];
        ui.textured = quad.texture != nullptr;
        record.ui.push_back(std::move(ui));
    }
    totalDraws_ += static_cast<long>(record.draws.size());
    totalUiQuads_ += static_cast<long>(record.ui.size());
    // The oldest records go first once keepFrames is passed, while the totals still count them.
    frames_.push_back(std::move(record));
    while (frames_.size() > options_.keepFrames) frames_.pop_front();
}

const FrameRecord& HeadlessBackend::lastFrame() const {
    // Shared empty record, so callers get a valid reference before anything is recorded. A
    // reference to a real record lasts until that record is dropped or cleared.
    static const FrameRecord empty;
    return frames_.empty() ? empty : frames_.back();
}

void HeadlessBackend::ClearRecords() {
    frames_.clear();
    totalDraws_ = totalUiQuads_ = 0;
}

int RunHeadless(int frames, double frameDelta) {
    HeadlessOptions options;
    options.frameDelta = frameDelta;
    options.record = false;
    // The backend's constructor sets the screen size from its options, so the current size is
    // passed in to keep it unchanged.
    options.width = Screen::width();
    options.height = Screen::height();
    HeadlessBackend backend(options);
    // A negative frame count runs until quit is requested.
    for (long i = 0; (frames < 0 || i < frames) && !Application::isQuitRequested(); ++i) backend.StepFrame();
    return 0;
}

}  // namespace engine
