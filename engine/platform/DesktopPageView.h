#pragma once
// The desktop stand-in of the page view: nothing is fetched, so a load ends at once and no spinner
// shows; the page is a framed panel over the whole game that shows its address, and Escape asks to
// close it. Scripts are logged and answered as run, with no data.
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/PageView.h"

namespace engine {

class Behaviour;
class GameObject;
class RectTransform;
class Text;

class DesktopPageView final : public IPageView {
public:
    static constexpr const char* kObjectName = "DesktopPageView";
    // Above the game and the reward layer's views, below the desktop ad panels.
    static constexpr int kSortingOrder = 900;
    static constexpr const char* kHintText = "Escape closes the page";

    DesktopPageView();
    ~DesktopPageView() override;
    DesktopPageView(const DesktopPageView&) = delete;
    DesktopPageView& operator=(const DesktopPageView&) = delete;

    void SetSpinnerVisible(bool visible) override;
    bool spinnerVisible() const override { return spinner_; }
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

    // What the panel says: the address, then how to close it.
    std::string PanelText() const;
    // The panel's object while the view lives.
    GameObject* panel() const { return panel_.get(); }
    // What Escape does: asks to close, and hides when allowed.
    void OnEscape();

private:
    void Build();
    void Refresh();

    Ref<GameObject> panel_;
    Ref<Text> address_;
    Ref<RectTransform> frameRect_;
    Ref<Behaviour> keys_;
    Rect frame_;
    std::string url_;
    bool spinner_ = false;
    bool toolbar_ = false;
    bool visible_ = false;
};

}  // namespace engine
