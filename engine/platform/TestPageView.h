#pragma once
// A page view for tests: records every call in order, and injects page messages (as addresses, so
// they go through the same parsing as a real page's, or ready-made), load errors and close
// requests. Script outcomes are handed back when the test says so.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PageView.h"

namespace engine {

class TestPageView final : public IPageView {
public:
    void SetSpinnerVisible(bool visible) override;
    bool spinnerVisible() const override { return spinner_; }
    void SetFrame(const Rect& frame) override;
    Rect frame() const override { return frame_; }
    void SetToolbarVisible(bool visible) override;
    bool toolbarVisible() const override { return toolbar_; }
    void Load(const std::string& url) override;
    const std::string& url() const override { return url_; }
    void Show(bool fade, bool slide, float seconds) override;
    void Hide(bool fade, bool slide, float seconds) override;
    bool visible() const override { return visible_; }
    void RunScript(const std::string& script, std::function<void(const PageScriptResult&)> done) override;

    // An address the page asks for, from the page now shown unless `pageUrl` says otherwise.
    bool InjectAddress(const std::string& address, const std::string& pageUrl = {});
    void InjectMessage(PageMessage message);
    void InjectError(int code, const std::string& message) { pageFailed.Invoke(code, message); }
    // The player's close: true when the view hid itself.
    bool InjectCloseRequest();
    // Hands every waiting script its outcome.
    void CompleteScripts(const PageScriptResult& result = {kScriptOk, ""});

    // One line per call, such as "Load https://a/", "Show fade=0 slide=0 0.4", "Spinner 1".
    std::vector<std::string> calls;
    std::vector<std::string> scripts;
    // Turns false when the view is destroyed, for whoever keeps a pointer to it (shared, so it may
    // outlive the view and its factory alike).
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ~TestPageView() override;

private:
    std::string url_;
    Rect frame_;
    bool spinner_ = false;
    bool toolbar_ = true;
    bool visible_ = false;
    std::vector<std::function<void(const PageScriptResult&)>> pending_;
};

// Installs a page-view factory that makes TestPageViews and remembers them (not owning them).
class TestPageViewFactory {
public:
    TestPageViewFactory();
    ~TestPageViewFactory();
    TestPageViewFactory(const TestPageViewFactory&) = delete;
    TestPageViewFactory& operator=(const TestPageViewFactory&) = delete;

    // The views made so far, in order; `aliveFlags[i]` turns false when view i is destroyed.
    std::vector<TestPageView*> made;
    std::vector<std::shared_ptr<bool>> aliveFlags;
    // The newest view while it lives, else null.
    TestPageView* Live() const;
};

}  // namespace engine
