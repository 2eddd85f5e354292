#include "reward/base/CanvasWebView.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "reward/base/RaycastPass.h"
#include "reward/base/TextUtil.h"
#include "reward/base/UiCorners.h"

namespace Reward {
engine::Rect CanvasWebView::ScreenRect() const {
    const auto corners = ScreenCornersOf(transform());
    const engine::Vector2 topLeft = corners[1];
    const engine::Vector2 bottomRight = corners[3];
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const engine::Resolution resolution = engine::Screen::currentResolution();
    // No screen yet (a test, a window not open): device pixels are taken as screen pixels.
    const float sx = screenWidth > 0 ? static_cast<float>(resolution.width) / screenWidth : 1.0f;
    const float sy = screenHeight > 0 ? static_cast<float>(resolution.height) / screenHeight : 1.0f;
    return {topLeft.x * sx, sy * (screenHeight - topLeft.y), sx * (bottomRight.x - topLeft.x),
            sy * (topLeft.y - bottomRight.y)};
}

engine::RoutineHandle CanvasWebView::Initialize() {
    if (webView_ || pending_) {
        engine::Debug::LogWarning("CanvasWebView: ", gameObject().name(), " is set up already");
        return {};
    }
    return StartRoutine(InitializeRoutine());
}

engine::Routine CanvasWebView::InitializeRoutine() {
    const engine::Rect rect = ScreenRect();
    resolutionWidth_ = static_cast<int>(rect.width);
    resolutionHeight_ = static_cast<int>(rect.height);

    pending_ = engine::WebViews::Create(preferredBackEnds);
    auto outcome = std::make_shared<int>(-1);
    pending_->Initialize(resolutionWidth_, resolutionHeight_, [outcome](bool ok) { *outcome = ok ? 1 : 0; });
    // A host destroyed meanwhile stops this routine; its OnDestroy disposes the pending view.
    if (*outcome < 0) {
        // Named: a temporary awaitable with captures is freed twice by this compiler.
        engine::WaitUntil ready([outcome] { return *outcome >= 0; });
        co_await ready;
    }
    std::unique_ptr<engine::IWebView> view = std::move(pending_);
    if (*outcome == 0) {
        engine::Debug::LogWarning("CanvasWebView: the web view of ", gameObject().name(), " failed to start");
        view->Dispose();
        co_return;
    }
    engine::WebViewMaterialView* shown = materialView();
    if (!shown) shown = &gameObject().AddComponent<engine::WebViewMaterialView>();
    materialView_ = shown;
    viewMaterial_ = view->CreateMaterial();
    shown->SetViewMaterial(viewMaterial_);
    if (logConsoleMessages && !consoleHooked_) {
        view->consoleMessageLogged.Add(
            [this](const engine::ConsoleMessage& message) { OnConsoleMessage(message); });
        consoleHooked_ = true;
    }
    if (view->ChangesTexture()) {
        view->textureChanged.Add(
            [this](const std::shared_ptr<engine::Texture2D>& texture) { OnTextureChanged(texture); });
    }
    SetWebView(std::move(view));
    SetInitialScale(initialScale);
    SetupWebViewBox(static_cast<int>(rect.y), static_cast<int>(rect.x));
    if (!Initialized.Empty()) Initialized.Invoke(*this);
    const std::string url(TextUtil::Trim(initialUrl));
    if (!url.empty() && webView_) webView_->LoadUrl(url);
}

engine::Routine CanvasWebView::WaitUntilInitialized() {
    const engine::Ref<CanvasWebView> self(this);
    engine::WaitUntil ready([self] { return !self || self->webView_ != nullptr; });
    co_await ready;
}

void CanvasWebView::SetWebView(std::unique_ptr<engine::IWebView> webView) {
    if (!webView) throw std::invalid_argument("CanvasWebView: SetWebView needs a web view");
    webView_ = std::move(webView);
}

engine::WebViewMaterialView* CanvasWebView::materialView() const {
    if (!materialView_) materialView_ = GetComponent<engine::WebViewMaterialView>();
    return materialView_.get();
}

std::shared_ptr<engine::Material> CanvasWebView::Material() const {
    engine::WebViewMaterialView* shown = materialView();
    return shown ? shown->viewMaterial() : nullptr;
}

void CanvasWebView::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (engine::WebViewMaterialView* shown = materialView()) shown->SetViewMaterial(std::move(material));
}

bool CanvasWebView::Visible() const {
    const engine::WebViewMaterialView* shown = materialView();
    return shown && shown->visible();
}

void CanvasWebView::SetVisible(bool visible) {
    if (engine::WebViewMaterialView* shown = materialView()) shown->SetVisible(visible);
    if (webView_) webView_->SetVisible(visible);
}

void CanvasWebView::SetCutoutRect(const engine::Rect& rect) {
    if (engine::WebViewMaterialView* shown = materialView()) shown->SetCutoutRect(rect);
}

void CanvasWebView::OnTextureChanged(const std::shared_ptr<engine::Texture2D>& texture) {
    // There are no render textures here, so the material view always takes the new one; the old
    // texture goes with its last reference.
    if (engine::WebViewMaterialView* shown = materialView()) shown->SetTexture(texture);
}

void CanvasWebView::SetInitialScale(float scale) {
    initialScale = scale;
    if (webView_) webView_->SetInitialScale(scale);
}

void CanvasWebView::SetupWebViewBox(int top, int left) {
    auto overlay = engine::DeviceServices::Get().CreateOverlay();
    if (!overlay) {
        engine::Debug::LogWarning("CanvasWebView: no native overlay for ", gameObject().name());
        return;
    }
    overlay->Place(left, top, resolutionWidth_, resolutionHeight_);
    overlay->Attach(webView_.get());
    std::lock_guard lock(overlayMutex_);
    overlay_ = std::move(overlay);
}

void CanvasWebView::DispatchTouch(const engine::MotionEvent& event) {
    std::lock_guard lock(overlayMutex_);
    if (overlay_) overlay_->DispatchTouch(event);
}

void CanvasWebView::Destroy() {
    engine::Object::Destroy(gameObject());
}

void CanvasWebView::OnConsoleMessage(const engine::ConsoleMessage& message) const {
    if (!logConsoleMessages) return;
    std::string line = "[web page] " + message.message;
    if (!message.source.empty()) line += " (" + message.source + ":" + std::to_string(message.line) + ")";
    if (message.level == engine::ConsoleMessageLevel::Error ||
        message.level == engine::ConsoleMessageLevel::Warning) {
        engine::Debug::LogWarning(line);
    } else {
        engine::Debug::Log(line);
    }
}

void CanvasWebView::OnDestroy() {
    // The touch thread must never reach a host that is gone.
    for (RaycastPass* region : gameObject().GetComponents<RaycastPass>()) region->ForgetHost(this);
    if (pending_) {
        engine::Debug::LogWarning("CanvasWebView: ", gameObject().name(),
                                  " was destroyed while its web view was being made; disposing it");
        pending_->Dispose();
        pending_.reset();
    }
    {
        std::lock_guard lock(overlayMutex_);
        if (overlay_) overlay_->Detach();
        overlay_.reset();
    }
    if (webView_ && !webView_->IsDisposed()) webView_->Dispose();
    webView_.reset();
    // The texture first, then the material.
    if (viewMaterial_) {
        if (engine::WebViewMaterialView* shown = materialView();
            shown && shown->viewMaterial() == viewMaterial_)
            shown->SetViewMaterial(nullptr);
        viewMaterial_->SetMainTexture(nullptr);
        viewMaterial_.reset();
    }
}

}  // namespace Reward
