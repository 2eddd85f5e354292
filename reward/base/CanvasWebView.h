#pragma once
// A web page laid exactly over a UI rectangle: the host makes a web view at the rectangle's pixel
// size, shows the page's texture through the material view on its own object, and places the view
// in a native overlay at the rectangle's screen position (where touches reach it).
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Routine.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/WebView.h"
#include "engine/render/Material.h"
#include "engine/ui/WebViewMaterialView.h"

namespace Reward {

class CanvasWebView : public engine::Behaviour {
public:
    // Set by the template.
    std::string initialUrl;
    bool logConsoleMessages = false;
    float initialScale = 1;
    std::vector<std::string> preferredBackEnds;

    // Raised once the web view is set up.
    engine::Event<CanvasWebView&> Initialized;

    // Creates and sets up the web view, on this component; the handle runs until set-up is done.
    engine::RoutineHandle Initialize();
    // Ends at once when a web view is set, else once one is (or the host is gone).
    engine::Routine WaitUntilInitialized();

    engine::IWebView* WebView() const { return webView_.get(); }
    // Throws std::invalid_argument for a null view.
    void SetWebView(std::unique_ptr<engine::IWebView> webView);
    // Of the material view; null when there is none yet.
    std::shared_ptr<engine::Material> Material() const;
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // Of the material view (the web view is told too, so a hidden page stops counting as shown).
    bool Visible() const;
    void SetVisible(bool visible);
    // Normalised within the rectangle; handed to the material view.
    void SetCutoutRect(const engine::Rect& rect);
    // The material view on this object; made at set-up when the template has none.
    engine::WebViewMaterialView* materialView() const;
    // The material the web view made; this host owns it.
    const std::shared_ptr<engine::Material>& viewMaterial() const { return viewMaterial_; }
    void SetInitialScale(float scale);
    // From the touch thread: into the overlay, when there is one.
    void DispatchTouch(const engine::MotionEvent& event);
    void Destroy();

    // The rectangle in device pixels, origin top left.
    engine::Rect ScreenRect() const;
    int resolutionWidth() const { return resolutionWidth_; }
    int resolutionHeight() const { return resolutionHeight_; }
    const engine::NativeOverlay* overlay() const { return overlay_.get(); }
    bool consoleHooked() const { return consoleHooked_; }

protected:
    void OnDestroy() override;

private:
    engine::Routine InitializeRoutine();
    void SetupWebViewBox(int top, int left);
    void OnConsoleMessage(const engine::ConsoleMessage& message) const;
    void OnTextureChanged(const std::shared_ptr<engine::Texture2D>& texture);

    std::unique_ptr<engine::IWebView> webView_;
    // The view being created, until its set-up ends.
    std::unique_ptr<engine::IWebView> pending_;
    mutable std::mutex overlayMutex_;
    std::unique_ptr<engine::NativeOverlay> overlay_;
    std::shared_ptr<engine::Material> viewMaterial_;
    mutable engine::Ref<engine::WebViewMaterialView> materialView_;
    int resolutionWidth_ = 0;
    int resolutionHeight_ = 0;
    bool consoleHooked_ = false;
};

}  // namespace Reward
