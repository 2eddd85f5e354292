#pragma once
// A web view for tests: records addresses, scripts and touches, lets the test finish the set-up
// when it chooses, and injects page messages, console lines, load progress, script results and new
// textures.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/WebView.h"

namespace engine {

class TestWebView final : public IWebView {
public:
    // False keeps Initialize pending until CompleteInitialize.
    bool completeAtOnce = true;
    // What ChangesTexture answers.
    bool changesTexture = false;

    void Initialize(int width, int height, std::function<void(bool ok)> done) override;
    bool initialized() const override { return initialized_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void LoadUrl(const std::string& url) override;
    const std::string& url() const override { return url_; }
    void ExecuteJavaScript(const std::string& script) override { scripts.push_back(script); }
    // Recorded like ExecuteJavaScript; the answer waits for AnswerScript.
    void EvaluateJavaScript(const std::string& script, ScriptResult done) override;
    void SetVisible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }
    void SetInitialScale(float scale) override { initialScale_ = scale; }
    float initialScale() const override { return initialScale_; }
    void DispatchTouch(const MotionEvent& event) override;
    void Dispose() override;
    bool IsDisposed() const override { return disposed_; }
    // A small texture made by Initialize.
    std::shared_ptr<Texture2D> texture() const override { return texture_; }
    bool ChangesTexture() const override { return changesTexture; }

    // Answers the oldest script still waiting for its result; false when none waits.
    bool AnswerScript(bool ok, const std::string& result);
    // Replaces the texture and raises textureChanged.
    void InjectTexture(std::shared_ptr<Texture2D> texture);
    // Finishes a pending Initialize; nothing happens once disposed.
    void CompleteInitialize(bool ok = true);
    bool initializePending() const { return static_cast<bool>(pendingDone_); }
    void InjectMessage(const std::string& message) { messageEmitted.Invoke(message); }
    void InjectConsole(const ConsoleMessage& message) { consoleMessageLogged.Invoke(message); }
    void InjectProgress(const WebViewLoadProgress& progress) { loadProgressChanged.Invoke(progress); }
    std::vector<MotionEvent> touches() const;

    std::vector<std::string> loadedUrls;
    std::vector<std::string> scripts;

private:
    int width_ = 0;
    int height_ = 0;
    bool initialized_ = false;
    bool visible_ = true;
    bool disposed_ = false;
    float initialScale_ = 1;
    std::string url_;
    std::function<void(bool)> pendingDone_;
    std::shared_ptr<Texture2D> texture_;
    std::vector<ScriptResult> pendingScripts_;
    mutable std::mutex touchMutex_;
    std::vector<MotionEvent> touches_;
};

// Installs a web-view factory that makes TestWebViews and remembers them (not owning them).
class TestWebViewFactory {
public:
    TestWebViewFactory();
    ~TestWebViewFactory();
    TestWebViewFactory(const TestWebViewFactory&) = delete;
    TestWebViewFactory& operator=(const TestWebViewFactory&) = delete;

    // Applied to every view made from now on.
    bool completeAtOnce = true;
    // The views made so far, in order; they belong to whoever asked for them.
    std::vector<TestWebView*> made;
    std::vector<std::vector<std::string>> backEndsAsked;
};

}  // namespace engine
