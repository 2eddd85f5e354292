#include "engine/platform/TestWebView.h"

namespace engine {

void TestWebView::Initialize(int width, int height, std::function<void(bool ok)> done) {
    width_ = width;
    height_ = height;
    pendingDone_ = std::move(done);
    if (completeAtOnce) CompleteInitialize(true);
}

void TestWebView::CompleteInitialize(bool ok) {
    if (disposed_ || !pendingDone_) return;
    auto done = std::move(pendingDone_);
    pendingDone_ = nullptr;
    initialized_ = ok;
    if (ok && !texture_) texture_ = std::make_shared<Texture2D>(4, 4);
    done(ok);
}

void TestWebView::LoadUrl(const std::string& url) {
    url_ = url;
    loadedUrls.push_back(url);
}

void TestWebView::EvaluateJavaScript(const std::string& script, ScriptResult done) {
    scripts.push_back(script);
    pendingScripts_.push_back(std::move(done));
}

bool TestWebView::AnswerScript(bool ok, const std::string& result) {
    if (pendingScripts_.empty()) return false;
    ScriptResult done = std::move(pendingScripts_.front());
    pendingScripts_.erase(pendingScripts_.begin());
    if (done) done(ok, result);
    return true;
}

void TestWebView::InjectTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = texture;
    textureChanged.Invoke(texture);
}

void TestWebView::DispatchTouch(const MotionEvent& event) {
    std::lock_guard lock(touchMutex_);
    touches_.push_back(event);
}

void TestWebView::Dispose() {
    disposed_ = true;
    pendingDone_ = nullptr;
    pendingScripts_.clear();
}

std::vector<MotionEvent> TestWebView::touches() const {
    std::lock_guard lock(touchMutex_);
    return touches_;
}

TestWebViewFactory::TestWebViewFactory() {
    WebViews::SetFactory([this](const std::vector<std::string>& backEnds) {
        auto view = std::make_unique<TestWebView>();
        view->completeAtOnce = completeAtOnce;
        made.push_back(view.get());
        backEndsAsked.push_back(backEnds);
        return std::unique_ptr<IWebView>(std::move(view));
    });
}

TestWebViewFactory::~TestWebViewFactory() {
    WebViews::SetFactory(nullptr);
}

}  // namespace engine
