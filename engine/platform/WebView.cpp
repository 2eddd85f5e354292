#include "engine/platform/WebView.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {

WebViews::Factory& CurrentFactory() {
    static WebViews::Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<IWebView> WebViews::Create(const std::vector<std::string>& preferredBackEnds) {
    if (auto& factory = CurrentFactory()) {
        if (auto view = factory(preferredBackEnds)) return view;
        Debug::LogWarning("WebViews: the installed factory made no web view, using the desktop one");
    }
    return std::make_unique<DesktopWebView>();
}

void WebViews::SetFactory(Factory factory) {
    CurrentFactory() = std::move(factory);
}

void DesktopWebView::Initialize(int width, int height, std::function<void(bool ok)> done) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    initialized_ = !disposed_;
    if (done) done(initialized_);
}

void DesktopWebView::LoadUrl(const std::string& url) {
    if (disposed_) return;
    url_ = url;
    // Nothing is fetched: the page is "loaded" as soon as it is asked for.
    loadProgressChanged.Invoke({WebViewLoadState::Started, 0, url_});
    loadProgressChanged.Invoke({WebViewLoadState::Finished, 1, url_});
}

void DesktopWebView::ExecuteJavaScript(const std::string& /*script*/) {}

void DesktopWebView::DispatchTouch(const MotionEvent& /*event*/) {}

std::string DesktopWebView::PanelText() const {
    return url_.empty() ? "(no page)" : url_;
}

}  // namespace engine
