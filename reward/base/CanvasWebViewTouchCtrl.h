#pragma once
// Touch routing to web views: the controller keeps the regions sorted by UI depth with their screen
// corners current; the listener, on the device's touch thread, decides which web view gets a touch.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/DeviceServices.h"

namespace Reward {

class CanvasWebView;
class RaycastPass;

// Shared by the main thread and the touch thread; every use holds the mutex, so a touch never walks
// the list in the middle of a sort, a registration or a removal.
// A region or host that goes takes itself out of here under the mutex, so nothing listed is ever freed.
struct TouchRegions {
    std::mutex mutex;
    std::vector<RaycastPass*> regions;
    // Each region's depth, worked out once per refresh for the sort.
    std::vector<int> depths;
    CanvasWebView* topCanvasWebView = nullptr;
    float screenHeight = 0;
};

class SurfaceTouchListener {
public:
    explicit SurfaceTouchListener(std::shared_ptr<TouchRegions> regions) : regions_(std::move(regions)) {}

    // Routes the touch; the game still receives every touch through its own input.
    bool onTouch(const engine::MotionEvent& event);
    void ForwardDown(const engine::MotionEvent& event);

private:
    std::shared_ptr<TouchRegions> regions_;
};

class CanvasWebViewTouchCtrl : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "CanvasWebViewTouchCtrl";
    static CanvasWebViewTouchCtrl* Instance();
    static CanvasWebViewTouchCtrl* Existing();

    // The camera that maps the regions' corners to the screen; handed over by the game.
    engine::Ref<engine::Component> uiCamera;

    void Register(RaycastPass* region);
    void Unregister(RaycastPass* region);
    // From the regions the region was listed in, whether or not their controller still lives.
    static void Unregister(const std::shared_ptr<TouchRegions>& shared, RaycastPass* region);
    // Installs the listener once per run; gives up silently when the player view has no surface.
    void InstallTouchListener();
    bool listenerInstalled() const { return listenerInstalled_; }
    // Sorts the regions and refreshes their corners (each frame).
    void Refresh();

    std::vector<RaycastPass*> RegionsInOrder() const;
    CanvasWebView* topCanvasWebView() const;
    const std::shared_ptr<TouchRegions>& shared() const { return shared_; }

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }
    void OnDestroy() override;

private:
    std::shared_ptr<TouchRegions> shared_ = std::make_shared<TouchRegions>();
    std::shared_ptr<SurfaceTouchListener> listener_;
    bool listenerInstalled_ = false;
};

}  // namespace Reward
