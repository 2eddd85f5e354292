#pragma once
// The page view on a real web view: the page's texture over the frame on a canvas of its own above
// the game, the pointer handed to the page while it shows, page messages of the scheme turned into
// PageMessages, scripts answered with their result, and Escape asking to close.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/PageView.h"
#include "engine/platform/WebView.h"

namespace engine {

class Behaviour;
class GameObject;
class RectTransform;
class Text;
class WebViewMaterialView;

class WebViewPageView final : public IPageView {
public:
    static constexpr const char* kObjectName = "WebViewPageView";
    // Where the framed panel would be: above the game and the reward views, below the ad panels.
    static constexpr int kSortingOrder = 900;
    static constexpr const char* kLoadingText = "Loading";

    explicit WebViewPageView(std::unique_ptr<IWebView> webView);
    ~WebViewPageView() override;
    WebViewPageView(const WebViewPageView&) = delete;
    WebViewPageView& operator=(const WebViewPageView&) = delete;

    void SetSpinnerVisible(bool visible) override;
    bool spinnerVisible() const override { return spinner_; }
    // Takes effect at the first load: the web view is made at the frame's size.
    void SetFrame(const Rect& frame) override;
    Rect frame() const override { return frame_; }
    void SetToolbarVisible(bool visible) override { toolbar_ = visible; }
    bool toolbarVisible() const override { return toolbar_; }
    void Load(const std::string& url) override;
    const std::string& url() const override { return url_; }
    void Show(bool fade, bool slide, float seconds) override;
    void Hide(bool fade, bool slide, float seconds) override;
    bool visible() const override { return visible_; }
    void RunScript(const std::string& script, std::function<void(const PageScriptResult&)> done) override;

    IWebView* webView() const { return web_.get(); }
    GameObject* panel() const { return panel_.get(); }
    // The frame in device pixels, the whole screen when none was set.
    Rect Placement() const;
    // What Escape does: asks to close, and hides when allowed.
    void OnEscape();
    // From the panel's update: the pointer in screen pixels (origin bottom left).
    void OnPointer(bool down, bool held, bool up, float x, float y);

private:
    void Build();
    void Refresh();
    void StartWebView();

    std::unique_ptr<IWebView> web_;
    Ref<GameObject> panel_;
    Ref<RectTransform> pageRect_;
    Ref<WebViewMaterialView> page_;
    Ref<Text> spinnerText_;
    Ref<Behaviour> input_;
    std::shared_ptr<Material> material_;
    Rect frame_;
    std::string url_;
    // Asked for before the web view was ready.
    std::string pendingUrl_;
    bool starting_ = false;
    bool spinner_ = false;
    bool toolbar_ = false;
    bool visible_ = false;
    bool pressed_ = false;
    float lastX_ = -1, lastY_ = -1;
    // Callbacks of the web view check it: the view may go before they run.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
