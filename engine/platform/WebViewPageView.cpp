/*
 * Shows a web view's texture on an overlay canvas and carries input and results between the game
 * and the page. Load starts the web view on first use and holds the address until it is ready; the
 * finished start hands its material to the panel and loads that address. State changes go into
 * fields first, and Refresh then applies them to the panel objects. A hidden component polls input
 * each update and calls back into OnEscape and OnPointer. The panel is built even without a web
 * view, so showing and placing it still work then.
 */
#include "engine/platform/WebViewPageView.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WebViewMaterialView.h"

namespace engine {
namespace {

// Polls Escape and the pointer while the page shows.
class WebViewPageViewInput final : public Behaviour {
public:
    // Cleared by the page view's destructor so that a later Update does not reach a dead object.
    // Update tests it again after OnEscape, because closing can end in that destructor.
    WebViewPageView* owner = nullptr;

protected:
    void Update() override {
        if (!owner) return;
        if (Input::GetKeyDown(KeyCode::Escape)) owner->OnEscape();
        if (!owner) return;  // closed by the escape
        const Vector3 at = Input::mousePosition();
        owner->OnPointer(Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                         at.x, at.y);
    }
};

}  // namespace

WebViewPageView::WebViewPageView(std::unique_ptr<IWebView> webView) : web_(std::move(webView)) {
    Build();
    if (!web_) return;
    // The handlers capture this without a guard: web_ belongs to this object and the destructor
    // releases it before the fields go.
    web_->messageEmitted.Add([this](const std::string& address) { DeliverAddress(address, web_->url()); });
    web_->loadProgressChanged.Add([this](const WebViewLoadProgress& progress) {
        if (progress.state == WebViewLoadState::Failed)
            pageFailed.Invoke(-1, "the page did not load: " + progress.url);
    });
}

// The order matters: input is cut off first, then the panel lets go of the material, and then the
// web view behind it is disposed and released. The panel goes last, if it still exists.
WebViewPageView::~WebViewPageView() {
    if (auto* input = static_cast<WebViewPageViewInput*>(input_.get())) input->owner = nullptr;
    if (page_) page_->SetViewMaterial(nullptr);
    if (web_ && !web_->IsDisposed()) web_->Dispose();
    web_.reset();
    if (GameObject* panel = panel_.get()) Object::Destroy(panel);
}

void WebViewPageView::Build() {
    GameObject& root = GameObject::Create<RectTransform>(kObjectName);
    Object::DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(kSortingOrder);
    root.AddComponent<GraphicRaycaster>();
    auto& input = root.AddComponent<WebViewPageViewInput>();
    input.owner = this;
    input_ = &input;

    // The page takes taps, so the game's UI under it gets none.
    GameObject& page = GameObject::Create<RectTransform>("Page", &root.transform());
    page_ = &page.AddComponent<WebViewMaterialView>();
    pageRect_ = &static_cast<RectTransform&>(page.transform());
    GameObject& spinner = GameObject::Create<RectTransform>("Loading", &page.transform());
    auto& spinnerRect = static_cast<RectTransform&>(spinner.transform());
    spinnerRect.SetAnchorMin(Vector2(0.f, 0.f));
    spinnerRect.SetAnchorMax(Vector2(1.f, 1.f));
    spinnerRect.SetSizeDelta(Vector2::zero);
    auto& text = spinner.AddComponent<Text>();
    text.SetFontSize(28);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color(0.4f, 0.4f, 0.45f, 1.f));
    text.SetRaycastTarget(false);
    text.SetText(kLoadingText);
    spinnerText_ = &text;
    panel_ = &root;
    // The panel starts inactive to match visible_, and Refresh needs panel_ and pageRect_ to be
    // set by now.
    root.SetActive(false);
    Refresh();
}

Rect WebViewPageView::Placement() const {
    if (frame_.width > 0 && frame_.height > 0) return frame_;
    return Rect(0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void WebViewPageView::Refresh() {
    GameObject* root = panel_.get();
    if (!root) return;
    if (root->activeSelf() != visible_) root->SetActive(visible_);
    if (Text* text = spinnerText_.get()) text->SetEnabled(spinner_);
    // The frame is in device pixels from the top left; the canvas counts from the bottom left.
    const Rect placed = Placement();
    if (RectTransform* rect = pageRect_.get()) {
        rect->SetAnchorMin(Vector2(0.f, 0.f));
        rect->SetAnchorMax(Vector2(0.f, 0.f));
        rect->SetPivot(Vector2(0.f, 0.f));
        // With a 1080 pixel high screen, a frame at y 100 with height 400 has its bottom edge at
        // 1080 - 100 - 400 = 580 from the bottom, which is where the bottom-left pivot goes.
        rect->SetAnchoredPosition(
            Vector2(placed.x, static_cast<float>(Screen::height()) - placed.y - placed.height));
        rect->SetSizeDelta(Vector2(placed.width, placed.height));
    }
}

void WebViewPageView::StartWebView() {
    if (!web_ || starting_ || web_->initialized()) return;
    // Set before Initialize because a view may call back from inside that call, as the framed
    // panel does, and the callback has to be the one that clears it last.
    starting_ = true;
    const Rect placed = Placement();
    web_->Initialize(std::max(1, static_cast<int>(placed.width)),
                     std::max(1, static_cast<int>(placed.height)),
                     [this, alive = std::weak_ptr<bool>(alive_)](bool ok) {
                         if (alive.expired()) return;
                         starting_ = false;
                         // After a failed start pendingUrl_ is kept and starting_ is false again,
                         // so the next Load makes another attempt.
                         if (!ok) {
                             Debug::LogWarning("PageView: the web view did not start");
                             pageFailed.Invoke(-1, "the web view did not start");
                             return;
                         }
                         material_ = web_->CreateMaterial();
                         if (page_) page_->SetViewMaterial(material_);
                         // The pending address is emptied before LoadUrl runs, so the handlers
                         // that load raises do not find it still waiting.
                         if (!pendingUrl_.empty()) web_->LoadUrl(std::exchange(pendingUrl_, std::string()));
                     });
}

void WebViewPageView::SetSpinnerVisible(bool visible) {
    spinner_ = visible;
    Refresh();
}

void WebViewPageView::SetFrame(const Rect& frame) {
    frame_ = frame;
    Refresh();
}

void WebViewPageView::Load(const std::string& url) {
    url_ = url;
    if (!web_) return;
    if (web_->initialized()) {
        web_->LoadUrl(url);
        return;
    }
    // A second Load during the start replaces the address, and StartWebView returns at once, so
    // just the latest one is loaded.
    pendingUrl_ = url;
    StartWebView();
}

void WebViewPageView::Show(bool /*fade*/, bool /*slide*/, float /*seconds*/) {
    visible_ = true;
    if (web_) web_->SetVisible(true);
    Refresh();
}

void WebViewPageView::Hide(bool /*fade*/, bool /*slide*/, float /*seconds*/) {
    visible_ = false;
    if (web_) web_->SetVisible(false);
    // A press still in progress ends with a cancel at the last known position, since OnPointer
    // ignores the release once the page is hidden.
    if (pressed_ && web_) web_->DispatchTouch({MotionEvent::kCancel, lastX_, lastY_});
    pressed_ = false;
    Refresh();
}

void WebViewPageView::RunScript(const std::string& script,
                                std::function<void(const PageScriptResult&)> done) {
    if (!web_) {
        if (done) done({"-1", "no web view"});
        return;
    }
    web_->EvaluateJavaScript(script, [done = std::move(done)](bool ok, const std::string& result) {
        if (done) done({ok ? kScriptOk : "-1", result});
    });
}

void WebViewPageView::OnEscape() {
    if (!visible_) return;
    if (AskClose()) Hide(false, false, 0.f);
}

// A press has to begin inside the frame, but its moves and its release are sent even from outside,
// so a drag that leaves the page still gets its end. Local coordinates can then be negative or
// exceed the frame.
void WebViewPageView::OnPointer(bool down, bool held, bool up, float x, float y) {
    if (!web_ || !visible_ || !web_->initialized()) return;
    const Rect placed = Placement();
    // The page's pixels: from the frame's top left.
    const float localX = x - placed.x;
    // For a 1080 pixel high screen and a frame at (100, 200), a pointer at (500, 700) becomes
    // localX 400 and localY 1080 - 700 - 200 = 180.
    const float localY = static_cast<float>(Screen::height()) - y - placed.y;
    const bool inside = localX >= 0 && localY >= 0 && localX < placed.width && localY < placed.height;
    if (down && inside) {
        pressed_ = true;
        web_->DispatchTouch({MotionEvent::kDown, localX, localY});
    } else if (pressed_ && up) {
        pressed_ = false;
        web_->DispatchTouch({MotionEvent::kUp, localX, localY});
    } else if (pressed_ && held && (localX != lastX_ || localY != lastY_)) {
        web_->DispatchTouch({MotionEvent::kMove, localX, localY});
    }
    // Remembered without a press too; after a down they hold its position, so a pointer held still
    // sends no moves.
    lastX_ = localX;
    lastY_ = localY;
}

}  // namespace engine
