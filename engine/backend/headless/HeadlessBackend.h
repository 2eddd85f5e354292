#pragma once
// The back end without a window: the same frame loop with a fixed step, input from a script, and a
// record of what would be drawn (per camera, in order, then the UI quads) for tests and bots.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace engine {

struct DrawRecord {
    std::string camera;
    std::string object;
    DrawKind kind = DrawKind::Mesh;
};

struct UiDrawRecord {
    std::string source;  // the name of the component's object, empty when it had none
    Rect bounds;
    Color color;
    bool textured = false;
};

struct FrameRecord {
    long frame = 0;
    std::vector<DrawRecord> draws;
    std::vector<UiDrawRecord> ui;
    // How many draws of the object with this name (any camera) this frame.
    int CountDraws(const std::string& object) const;
    // Index of the first draw of the object, -1 when it was not drawn.
    int IndexOf(const std::string& object) const;
};

struct HeadlessOptions {
    double frameDelta = 1.0 / 60.0;
    int width = 540;
    int height = 960;
    bool record = true;
    // Frames of records kept (oldest dropped); counters cover every frame.
    std::size_t keepFrames = 120;
};

class HeadlessBackend {
public:
    explicit HeadlessBackend(HeadlessOptions options = {});
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void SetScript(InputScript script);
    // One frame: input edges cleared, due script entries applied, Engine::Step with the fixed delta.
    void StepFrame();
    void Run(int frames);
    // Steps until `done` holds (checked before each frame) or maxFrames ran.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    const std::deque<FrameRecord>& frames() const { return frames_; }
    // The newest record; an empty one before the first frame.
    const FrameRecord& lastFrame() const;
    long framesRun() const { return framesRun_; }
    long totalDraws() const { return totalDraws_; }
    long totalUiQuads() const { return totalUiQuads_; }
    void ClearRecords();

    const HeadlessOptions& options() const { return options_; }

private:
    void ApplyScript();
    void Record();

    HeadlessOptions options_;
    RenderFrame frame_;
    InputScript script_;
    std::vector<bool> applied_;
    Engine::HookToken hook_ = 0;
    std::deque<FrameRecord> frames_;
    long framesRun_ = 0;
    long totalDraws_ = 0;
    long totalUiQuads_ = 0;
};

// Runs the loaded scene headless for `frames` frames (until the program quits when negative);
// returns the exit code.
int RunHeadless(int frames, double frameDelta = 1.0 / 60.0);

}  // namespace engine
