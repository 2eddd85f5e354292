#include "engine/platform/WebView.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Shader.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiTexture.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a factory can be installed even while other
// statics are still being constructed.
WebViews::Factory& CurrentFactory() {
    static WebViews::Factory factory;
    return factory;
}

WebViews::Factory& DefaultFactory() {
    static WebViews::Factory factory;
    return factory;
}

}  // namespace

void IWebView::EvaluateJavaScript(const std::string& script, ScriptResult done) {
    // A view without a script engine runs nothing that could answer.
    ExecuteJavaScript(script);
    if (done) done(false, "");
}

std::shared_ptr<Material> IWebView::CreateMaterial() const {
    auto material = Material::Create(Shader::UnlitTransparent, "WebView");
    material->SetMainTexture(texture());
    return material;
}

// An empty factory is passed over, but one that is set and returns null ends the search: the
// default factory is then not tried and the caller gets the framed panel, never null.
std::unique_ptr<IWebView> WebViews::Create(const std::vector<std::string>& preferredBackEnds) {
    for (auto* factory : {&CurrentFactory(), &DefaultFactory()}) {
        if (!*factory) continue;
        if (auto view = (*factory)(preferredBackEnds)) return view;
        Debug::LogWarning("WebViews: the installed factory made no web view, using the framed panel");
        break;
    }
    return std::make_unique<DesktopWebView>();
}

void WebViews::SetFactory(Factory factory) {
    CurrentFactory() = std::move(factory);
}

void WebViews::SetDefaultFactory(Factory factory) {
    DefaultFactory() = std::move(factory);
}

void DesktopWebView::Initialize(int width, int height, std::function<void(bool ok)> done) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    initialized_ = !disposed_;
    if (initialized_) {
        // A width or height of 0 stays 0 in the fields, while the texture is at least 1x1 so that
        // Paint has pixels to fill.
        texture_ = std::make_shared<Texture2D>(std::max(width_, 1), std::max(height_, 1));
        texture_->SetName("WebView panel");
        texture_->SetWrapMode(TextureWrapMode::Clamp);
        Paint();
    }
    if (done) done(initialized_);
}

void DesktopWebView::LoadUrl(const std::string& url) {
    if (disposed_) return;
    url_ = url;
    Paint();
    // Nothing is fetched: the page is "loaded" as soon as it is asked for.
    loadProgressChanged.Invoke({WebViewLoadState::Started, 0, url_});
    loadProgressChanged.Invoke({WebViewLoadState::Finished, 1, url_});
}

void DesktopWebView::ExecuteJavaScript(const std::string& /*script*/) {}

void DesktopWebView::DispatchTouch(const MotionEvent& /*event*/) {}

std::string DesktopWebView::PanelText() const {
    return url_.empty() ? "(no page)" : url_;
}

void DesktopWebView::Paint() {
    if (!texture_) return;
    const int w = texture_->width(), h = texture_->height();
    const Color32 background(34, 38, 48, 255), frame(140, 150, 170, 255);
    // On a 1280x720 texture the border is 720 / 60 = 12 pixels and the text size 1280 / 24 = 53,
    // cut to 40, so the line is drawn at x 36, y 340.
    const int border = std::max(2, std::min(w, h) / 60);
    UiTexture text(w, h, Color32(0, 0, 0, 0));
    const int size = std::clamp(w / 24, 10, 40);
    Font::Default()->RenderLine(PanelText(), size, FontStyle::Normal, text, border * 3, h / 2 - size / 2);
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = x < border || y < border || x >= w - border || y >= h - border;
            Color32 c = edge ? frame : background;
            const Color32 glyph = text.GetPixel(x, y);
            if (glyph.a > 0) {
                // White text over the panel, by coverage.
                auto mix = [&](std::uint8_t under) {
                    // Coverage 128 over a channel of 34 gives 34 + 221 * 128 / 255 = 144, and
                    // coverage 255 gives 255, so the sum fits a byte.
                    return static_cast<std::uint8_t>(under + (255 - under) * glyph.a / 255);
                };
                c = Color32(mix(c.r), mix(c.g), mix(c.b), 255);
            }
            pixels[static_cast<std::size_t>(y) * w + x] = c;
        }
    }
    texture_->SetPixels32(pixels);
    texture_->Apply();
}

}  // namespace engine
