#pragma once
// The platform's web view: a page shown at a pixel size, with load progress, console messages,
// scripts run in the page and messages posted by the page. The desktop one fetches nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

struct MotionEvent;

enum class WebViewLoadState { Started, Updated, Finished, Failed };

struct WebViewLoadProgress {
    WebViewLoadState state = WebViewLoadState::Started;
    // 0 to 1.
    float progress = 0;
    std::string url;
};

enum class ConsoleMessageLevel { Debug, Error, Log, Warning };

struct ConsoleMessage {
    std::string message;
    std::string source;
    int line = 0;
    ConsoleMessageLevel level = ConsoleMessageLevel::Log;
};

class IWebView {
public:
    virtual ~IWebView() = default;

    // Sets the view up at a pixel size; `done` runs later on the main thread with the outcome.
    virtual void Initialize(int width, int height, std::function<void(bool ok)> done) = 0;
    virtual bool initialized() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void LoadUrl(const std::string& url) = 0;
    virtual const std::string& url() const = 0;
    // Runs a script in the page.
    virtual void ExecuteJavaScript(const std::string& script) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    virtual void SetInitialScale(float scale) = 0;
    virtual float initialScale() const = 0;
    // A touch in the view's own pixels; may come from the touch thread.
    virtual void DispatchTouch(const MotionEvent& event) = 0;

    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;

    Event<const WebViewLoadProgress&> loadProgressChanged;
    Event<const ConsoleMessage&> consoleMessageLogged;
    // Messages the page posts to the program.
    Event<const std::string&> messageEmitted;
};

// Makes the web views of the program; tests install a factory of doubles.
class WebViews {
public:
    using Factory =
        std::function<std::unique_ptr<IWebView>(const std::vector<std::string>& preferredBackEnds)>;

    static std::unique_ptr<IWebView> Create(const std::vector<std::string>& preferredBackEnds = {});
    // Null goes back to the desktop web view.
    static void SetFactory(Factory factory);
};

// The desktop stand-in: keeps the address and answers loads at once; the renderer draws it as a
// framed panel showing `PanelText()`.
class DesktopWebView final : public IWebView {
public:
    void Initialize(int width, int height, std::function<void(bool ok)> done) override;
    bool initialized() const override { return initialized_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void LoadUrl(const std::string& url) override;
    const std::string& url() const override { return url_; }
    void ExecuteJavaScript(const std::string& script) override;
    void SetVisible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }
    void SetInitialScale(float scale) override { initialScale_ = scale; }
    float initialScale() const override { return initialScale_; }
    void DispatchTouch(const MotionEvent& event) override;
    void Dispose() override { disposed_ = true; }
    bool IsDisposed() const override { return disposed_; }

    std::string PanelText() const;

private:
    int width_ = 0;
    int height_ = 0;
    bool initialized_ = false;
    bool visible_ = true;
    bool disposed_ = false;
    float initialScale_ = 1;
    std::string url_;
};

}  // namespace engine
