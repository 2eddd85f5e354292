#include "engine/platform/TestPageView.h"

#include <memory>
#include <sstream>

namespace engine {
namespace {

std::string Flags(bool fade, bool slide, float seconds) {
    std::ostringstream text;
    text << "fade=" << fade << " slide=" << slide << " " << seconds;
    return text.str();
}

}  // namespace

TestPageView::~TestPageView() {
    *alive = false;
}

void TestPageView::SetSpinnerVisible(bool visible) {
    spinner_ = visible;
    calls.push_back(std::string("Spinner ") + (visible ? "1" : "0"));
}

void TestPageView::SetFrame(const Rect& frame) {
    frame_ = frame;
    std::ostringstream text;
    text << "Frame " << frame.x << "," << frame.y << "," << frame.width << "," << frame.height;
    calls.push_back(text.str());
}

void TestPageView::SetToolbarVisible(bool visible) {
    toolbar_ = visible;
    calls.push_back(std::string("Toolbar ") + (visible ? "1" : "0"));
}

void TestPageView::Load(const std::string& url) {
    url_ = url;
    calls.push_back("Load " + url);
}

void TestPageView::Show(bool fade, bool slide, float seconds) {
    visible_ = true;
    calls.push_back("Show " + Flags(fade, slide, seconds));
}

void TestPageView::Hide(bool fade, bool slide, float seconds) {
    visible_ = false;
    calls.push_back("Hide " + Flags(fade, slide, seconds));
}

void TestPageView::RunScript(const std::string& script, std::function<void(const PageScriptResult&)> done) {
    scripts.push_back(script);
    calls.push_back("RunScript " + script);
    if (done) pending_.push_back(std::move(done));
}

bool TestPageView::InjectAddress(const std::string& address, const std::string& pageUrl) {
    return DeliverAddress(address, pageUrl.empty() ? url_ : pageUrl);
}

void TestPageView::InjectMessage(PageMessage message) {
    if (message.pageUrl.empty()) message.pageUrl = url_;
    messageReceived.Invoke(message);
}

bool TestPageView::InjectCloseRequest() {
    if (!AskClose()) return false;
    Hide(false, false, 0.f);
    return true;
}

void TestPageView::CompleteScripts(const PageScriptResult& result) {
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& done : waiting) done(result);
}

TestPageViewFactory::TestPageViewFactory() {
    PageViews::SetFactory([this] {
        auto view = std::make_unique<TestPageView>();
        aliveFlags.push_back(view->alive);
        made.push_back(view.get());
        return std::unique_ptr<IPageView>(std::move(view));
    });
}

TestPageViewFactory::~TestPageViewFactory() {
    PageViews::SetFactory(nullptr);
}

TestPageView* TestPageViewFactory::Live() const {
    if (made.empty() || !*aliveFlags.back()) return nullptr;
    return made.back();
}

}  // namespace engine
