#pragma once
// The platform's web view: a page shown at a pixel size, with load progress, console messages,
// scripts run in the page (with their result), messages posted by the page and the page's pixels
// as a texture. The framed panel fetches nothing; the window back end installs a real one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/PageView.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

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
    // Runs a script and hands its result, as JSON text ("" for undefined), to `done` on the main
    // thread later; `ok` is false when the script threw or there is no page.
    using ScriptResult = std::function<void(bool ok, const std::string& result)>;
    virtual void EvaluateJavaScript(const std::string& script, ScriptResult done);
    virtual void SetVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    virtual void SetInitialScale(float scale) = 0;
    virtual float initialScale() const = 0;
    // A touch in the view's own pixels; may come from the touch thread.
    virtual void DispatchTouch(const MotionEvent& event) = 0;

    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;

    // The page's pixels; null before Initialize. Views that keep one texture update it in place.
    virtual std::shared_ptr<Texture2D> texture() const = 0;
    // Whether the view ever replaces its texture; textureChanged then carries the new one.
    virtual bool ChangesTexture() const { return false; }
    // A new material showing texture(); the caller owns it.
    std::shared_ptr<Material> CreateMaterial() const;

    Event<const WebViewLoadProgress&> loadProgressChanged;
    Event<const ConsoleMessage&> consoleMessageLogged;
    // Messages the page posts to the program: "<scheme>://<kind>?k=v&..." as the page wrote it.
    Event<const std::string&> messageEmitted;
    Event<const std::shared_ptr<Texture2D>&> textureChanged;
};

// Makes the web views of the program; tests install a factory of doubles.
class WebViews {
public:
    using Factory =
        std::function<std::unique_ptr<IWebView>(const std::vector<std::string>& preferredBackEnds)>;

    // The scheme of the addresses through which pages post messages; never loaded as pages.
    static constexpr const char* kMessageScheme = IPageView::kScheme;

    static std::unique_ptr<IWebView> Create(const std::vector<std::string>& preferredBackEnds = {});
    // Tests: null goes back to the default.
    static void SetFactory(Factory factory);
    // The platform's web views (the window back end's); used when no test factory is set. Null goes
    // back to the framed panel.
    static void SetDefaultFactory(Factory factory);
};

// The stand-in where no browser engine runs: keeps the address, answers loads at once and paints a
// framed panel showing `PanelText()` into its texture.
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
    std::shared_ptr<Texture2D> texture() const override { return texture_; }

    std::string PanelText() const;

private:
    void Paint();

    std::shared_ptr<Texture2D> texture_;
    int width_ = 0;
    int height_ = 0;
    bool initialized_ = false;
    bool visible_ = true;
    bool disposed_ = false;
    float initialScale_ = 1;
    std::string url_;
};

}  // namespace engine
