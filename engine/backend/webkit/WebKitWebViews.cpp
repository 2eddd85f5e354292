/*
 * Shows web pages as textures: each page is a WebKitGTK view in an offscreen GTK window. Install
 * makes these pages the default for WebViews and PageViews and hooks Pump to the start of each
 * frame. Pump sends the queued touches, lets GLib run for a limited time, then delivers events and
 * copies repainted pixels. The WebKit callbacks do not call listeners themselves; they queue work
 * that DeliverEvents runs later, when a listener may dispose the page. One Registry holds the live
 * pages, the web context and the GTK state. GTK work belongs on the main thread; only the touch
 * queue is locked.
 */
#include "engine/backend/webkit/WebKitWebViews.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/WebViewPageView.h"

namespace engine {
namespace {

// The same name is written out in kConsoleScript as handlers.ringfallConsole; change both
// together, or the script finds no channel and stops at once.
constexpr const char* kConsoleHandler = "ringfallConsole";
// Under this key the GTK view carries a pointer back to its WebKitPage. Dispose sets it to null,
// so a late callback finds no page.
constexpr const char* kViewKey = "ringfall-web-view";
// A page gets at most this much of a frame for its events, so a busy page cannot stall the game.
constexpr auto kPumpBudget = std::chrono::milliseconds(8);
// Longer page messages are dropped: nothing the bridge understands comes near it.
constexpr std::size_t kMaxMessageBytes = 64 * 1024;
// Longer console text is cut to this length. The raw JSON around it may be twice as long before
// OnConsole drops it whole.
constexpr std::size_t kMaxConsoleBytes = 8 * 1024;

// Forwards console.* and uncaught errors to the program; runs before the page's own scripts.
constexpr const char* kConsoleScript = R"JS((function () {
  var handlers = window.webkit && window.webkit.messageHandlers;
  var channel = handlers && handlers.ringfallConsole;
  if (!channel) return;
  function post(level, message, source, line) {
    try { channel.postMessage(JSON.stringify({level: level, message: message, source: source, line: line})); }
    catch (e) {}
  }
  function text(value) {
    if (typeof value === 'string') return value;
    if (value instanceof Error) return String(value);
    try { var json = JSON.stringify(value); return json === undefined ? String(value) : json; }
    catch (e) { return String(value); }
  }
  ['log', 'info', 'warn', 'error', 'debug'].forEach(function (level) {
    var original = console[level];
    console[level] = function () {
      var parts = [];
      for (var i = 0; i < arguments.length; i++) parts.push(text(arguments[i]));
      var source = '', line = 0;
      var frames = (new Error().stack || '').split('\n');
      var match = frames.length > 1 ? /^(?:[^@]*@)?(.+):(\d+):\d+$/.exec(frames[1]) : null;
      if (match) { source = match[1]; line = parseInt(match[2], 10); }
      post(level, parts.join(' '), source, line);
      if (original) original.apply(console, arguments);
    };
  });
  window.addEventListener('error', function (event) {
    post('error', String(event.message), String(event.filename || ''), event.lineno || 0);
  });
})();)JS";

std::string SchemeOf(const std::string& uri) {
    const std::size_t colon = uri.find(':');
    if (colon == std::string::npos) return {};
    std::string scheme = uri.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

// The one rule for what may load, used by LoadUrl and by OnDecidePolicy. An address such as
// about:blank does not pass.
bool IsWebScheme(const std::string& scheme) {
    return scheme == "http" || scheme == "https";
}

// Levels without a case of their own, such as "log", "info" or an unknown word, become Log.
ConsoleMessageLevel LevelOf(const std::string& level) {
    if (level == "error") return ConsoleMessageLevel::Error;
    if (level == "warn") return ConsoleMessageLevel::Warning;
    if (level == "debug") return ConsoleMessageLevel::Debug;
    return ConsoleMessageLevel::Log;
}

class WebKitPage;

// State shared by all pages. The pointers in live own nothing: a page adds itself in its
// constructor and takes itself out in Dispose.
struct Registry {
    std::vector<WebKitPage*> live;
    WebKitWebContext* context = nullptr;
    bool gtkStarted = false;
    bool gtkFailed = false;
    bool installed = false;
    Engine::HookToken pumpHook = 0;

    // Compares addresses only, so it may be asked about a page that has already been deleted. Pump
    // relies on that.
    bool Contains(const WebKitPage* view) const {
        return std::find(live.begin(), live.end(), view) != live.end();
    }
};

Registry& Views() {
    static Registry registry;
    return registry;
}

// Starts GTK at most once and remembers failure as well as success, so later calls do not try
// again.
bool StartGtk() {
    Registry& r = Views();
    if (r.gtkStarted) return true;
    if (r.gtkFailed) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // The same output with far less memory in the web process.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    // An empty variable counts as unset: DISPLAY="" without WAYLAND_DISPLAY means there is no
    // display.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        r.gtkFailed = true;
        return false;
    }
    // GTK would take the user's locale for the whole program, and numbers would be written with
    // the locale's decimal mark from then on.
    gtk_disable_setlocale();
    // Unlike gtk_init, this returns false instead of ending the program when the display cannot be
    // opened.
    if (!gtk_init_check(nullptr, nullptr)) {
        r.gtkFailed = true;
        return false;
    }
    r.gtkStarted = true;
    return true;
}

// Declared ahead because SharedContext registers it, while its body needs the full WebKitPage
// class.
void OnMessageSchemeRequest(WebKitURISchemeRequest* request, gpointer);

// Made with the first page and then shared, so all pages use the same session data, and the
// message scheme is registered just once for the context.
WebKitWebContext* SharedContext() {
    Registry& r = Views();
    if (r.context) return r.context;
    // Nothing a page stores outlives the run.
    r.context = webkit_web_context_new_ephemeral();
    // The model with the least caching, which keeps memory use low.
    webkit_web_context_set_cache_model(r.context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(r.context);
    // A page with a bad certificate fails to load instead of being shown.
    webkit_website_data_manager_set_tls_errors_policy(data, WEBKIT_TLS_ERRORS_POLICY_FAIL);
    // Requests of the message scheme that are no navigation (images, frames, fetches) end here.
    webkit_web_context_register_uri_scheme(r.context, WebViews::kMessageScheme, OnMessageSchemeRequest,
                                           nullptr, nullptr);
    return r.context;
}

class WebKitPage final : public IWebView {
public:
    WebKitPage() { Views().live.push_back(this); }
    // Dispose returns at once if it has already run, so disposing a page by hand before deleting
    // it is fine.
    ~WebKitPage() override { Dispose(); }

    // Builds the texture, the script channel, the view and its window, in that order. The result
    // is not reported from inside this call: done waits in pendingInit_ until DeliverEvents runs
    // it.
    void Initialize(int width, int height, std::function<void(bool ok)> done) override {
        if (disposed_ || window_) {
            if (done) pendingInit_ = [done] { done(false); };
            return;
        }
        // At least 1x1, so neither the texture nor the image surface is ever empty.
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
        texture_ = std::make_shared<Texture2D>(width_, height_);
        texture_->SetName("WebView page");
        texture_->SetWrapMode(TextureWrapMode::Clamp);
        // CopyPixelsIfRepainted indexes this buffer by width_ and height_. The three are set
        // together here and do not change later.
        pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(255, 255, 255, 255));

        content_ = webkit_user_content_manager_new();
        // Connected before the handler is registered, so no message can arrive while nobody
        // listens.
        g_signal_connect(content_, (std::string("script-message-received::") + kConsoleHandler).c_str(),
                         G_CALLBACK(OnConsole), this);
        webkit_user_content_manager_register_script_message_handler(content_, kConsoleHandler);
        // Injected into all frames, and at document start so that console calls of the page's
        // first scripts are caught too.
        WebKitUserScript* script =
            webkit_user_script_new(kConsoleScript, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(content_, script);
        webkit_user_script_unref(script);

        WebKitSettings* settings = webkit_settings_new();
        g_object_set(settings, "enable-javascript", TRUE, "allow-file-access-from-file-urls", FALSE,
                     "allow-universal-access-from-file-urls", FALSE,
                     "javascript-can-open-windows-automatically", FALSE, "enable-developer-extras", FALSE,
                     "enable-write-console-messages-to-stdout", FALSE, "enable-webgl", FALSE, nullptr);
        // The context and the content manager can only be given at construction, hence
        // g_object_new. The new widget has a floating reference that the window takes over when
        // the view is added to it.
        view_ =
            WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", SharedContext(),
                                         "user-content-manager", content_, "settings", settings, nullptr));
        g_object_unref(settings);
        // OnScriptDone and OnMessageSchemeRequest receive only the GTK view and find the page
        // through this.
        g_object_set_data(G_OBJECT(view_), kViewKey, this);
        // Applies a scale that was set before the view existed.
        webkit_web_view_set_zoom_level(view_, initialScale_);
        g_signal_connect(view_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
        g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
        g_signal_connect(view_, "load-failed", G_CALLBACK(OnLoadFailed), this);
        g_signal_connect(view_, "notify::estimated-load-progress", G_CALLBACK(OnProgress), this);

        // An offscreen window draws without appearing on the screen. Its damage events tell when
        // there is something new to copy.
        window_ = gtk_offscreen_window_new();
        gtk_window_set_default_size(GTK_WINDOW(window_), width_, height_);
        gtk_widget_set_size_request(GTK_WIDGET(view_), width_, height_);
        gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
        g_signal_connect(window_, "damage-event", G_CALLBACK(OnDamage), this);
        gtk_widget_show_all(window_);
        initialized_ = true;
        if (done) pendingInit_ = [done] { done(true); };
    }
    bool initialized() const override { return initialized_; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    void LoadUrl(const std::string& url) override {
        if (disposed_) return;
        // Holds the requested address for now, even if it is refused below. Once a load commits,
        // OnLoadChanged replaces it with the address reached after redirects.
        url_ = url;
        if (!view_) {
            Debug::LogWarning("WebView: '", url, "' asked for before the view was set up");
            return;
        }
        if (!IsWebScheme(SchemeOf(url))) {
            Debug::LogWarning("WebView: only http and https pages load; refused '", url, "'");
            // The failure is queued like any other load event, so a listener is not called while
            // LoadUrl is still running.
            Queue([this, url] { loadProgressChanged.Invoke({WebViewLoadState::Failed, 0, url}); });
            return;
        }
        webkit_web_view_load_uri(view_, url.c_str());
    }
    const std::string& url() const override { return url_; }

    void ExecuteJavaScript(const std::string& script) override { EvaluateJavaScript(script, nullptr); }

    void EvaluateJavaScript(const std::string& script, ScriptResult done) override {
        if (disposed_ || !view_) {
            if (done) Queue([done] { done(false, ""); });
            return;
        }
        // The call outlives this function, and OnScriptDone deletes it. It shares alive_ rather
        // than relying on the page, because the page may be gone when the script ends.
        auto* call = new ScriptCall{alive_, std::move(done)};
        webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()),
                                            nullptr, nullptr, nullptr, OnScriptDone, call);
    }

    // Only recorded for callers to read; a hidden page goes on loading and painting.
    void SetVisible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }
    void SetInitialScale(float scale) override {
        // NaN, infinity, zero and negative scales are ignored and the earlier scale stays.
        if (!std::isfinite(scale) || scale <= 0) return;
        initialScale_ = scale;
        if (view_) webkit_web_view_set_zoom_level(view_, scale);
    }
    float initialScale() const override { return initialScale_; }

    // Only stores the event, so it may be called from another thread. DeliverTouches passes it to
    // GTK during the next pump.
    void DispatchTouch(const MotionEvent& event) override {
        std::lock_guard lock(touchMutex_);
        // A flood of moves must not grow without bound between two frames.
        if (touches_.size() < 256) touches_.push_back(event);
    }

    // Cuts all ties to GTK before the widgets go. The texture is kept, so whoever still shows it
    // can go on using it.
    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        *alive_ = false;
        Registry& r = Views();
        r.live.erase(std::remove(r.live.begin(), r.live.end(), this), r.live.end());
        if (view_) {
            // Comes before stop_loading, which can itself emit load signals; with the handlers
            // gone they no longer reach this page.
            g_signal_handlers_disconnect_by_data(view_, this);
            g_object_set_data(G_OBJECT(view_), kViewKey, nullptr);
            webkit_web_view_stop_loading(view_);
        }
        if (content_) {
            g_signal_handlers_disconnect_by_data(content_, this);
            webkit_user_content_manager_unregister_script_message_handler(content_, kConsoleHandler);
        }
        if (window_) {
            g_signal_handlers_disconnect_by_data(window_, this);
            gtk_widget_destroy(window_);  // takes the web view with it
        }
        // The page's own reference from the constructor call in Initialize; the view held another.
        if (content_) g_object_unref(content_);
        if (image_) cairo_surface_destroy(image_);
        image_ = nullptr;
        window_ = nullptr;
        view_ = nullptr;
        content_ = nullptr;
        // The queued functions capture this page, so they must not run any more.
        pending_.clear();
        pendingInit_ = nullptr;
    }
    bool IsDisposed() const override { return disposed_; }
    std::shared_ptr<Texture2D> texture() const override { return texture_; }

    // The pump's steps, on the main thread.
    void DeliverTouches() {
        std::vector<MotionEvent> touches;
        {
            // The lock covers only the swap. GTK handlers run while the touches are sent, and they
            // must not hold up a thread in DispatchTouch.
            std::lock_guard lock(touchMutex_);
            touches.swap(touches_);
        }
        for (const MotionEvent& touch : touches) SendPointer(touch);
    }

    // Runs what the GLib callbacks queued; false when the view was disposed meanwhile.
    bool DeliverEvents() {
        // The result of Initialize goes out before any page event, so a listener hears that the
        // page is ready before it hears of loads.
        if (pendingInit_) {
            auto done = std::move(pendingInit_);
            pendingInit_ = nullptr;
            done();
            if (disposed_) return false;
        }
        std::vector<std::function<void()>> events;
        // Events queued while these run go into the emptied pending_ and wait for the next pump,
        // so a listener that triggers new events cannot keep this loop going.
        events.swap(pending_);
        // A copy of the shared flag: an event may delete the page, and reading alive_ through it
        // would then be invalid. Once the flag is false the remaining events are dropped.
        auto alive = alive_;
        for (auto& event : events) {
            event();
            if (!*alive) return false;
        }
        return true;
    }

    // Several damage events between two pumps lead to one copy, and a page that did not repaint
    // costs nothing here.
    void CopyPixelsIfRepainted() {
        if (!damaged_ || !window_) return;
        damaged_ = false;
        cairo_surface_t* window = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window_));
        if (!window) return;
        // The window's surface lives on the display server: read it through an image of our own.
        if (!image_) image_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
        cairo_t* cr = cairo_create(image_);
        // SOURCE replaces the old pixels together with their alpha. The default operator would
        // blend transparent parts over the previous frame.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, window, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Finishes pending drawing, which cairo requires before the pixel memory is read directly.
        cairo_surface_flush(image_);
        const int w = width_, h = height_;
        // Rows may be padded, so they are found by stride and not by width * 4.
        const int stride = cairo_image_surface_get_stride(image_);
        const unsigned char* data = cairo_image_surface_get_data(image_);
        if (!data) return;
        for (int y = 0; y < h; ++y) {
            // Surface rows run top-down, texture rows bottom-up.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            // With a height of 4, surface row 0 goes to texture row 3.
            Color32* out = &pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_];
            for (int x = 0; x < w; ++x) {
                // ARGB32 is one 32-bit number in the machine's own byte order, with alpha in the
                // top eight bits, so shifts work whatever the byte order is.
                const std::uint32_t p = row[x];
                const std::uint8_t a = static_cast<std::uint8_t>(p >> 24);
                std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                // Cairo keeps colours premultiplied by alpha.
                if (a > 0 && a < 255) {
                    // At alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. The limit of 255
                    // catches a colour larger than its alpha. Alpha 0 is left out because it would
                    // divide by zero, and 255 because nothing would change.
                    r = std::min(255u, r * 255 / a);
                    g = std::min(255u, g * 255 / a);
                    b = std::min(255u, b * 255 / a);
                }
                out[x] = Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                 static_cast<std::uint8_t>(b), a);
            }
        }
        texture_->SetPixels32(pixels_);
        texture_->Apply();
    }

    // Both ways a page can send a message end here: navigations through OnDecidePolicy and other
    // requests through OnMessageSchemeRequest. A message of exactly 65536 bytes still passes.
    void EmitPageMessage(const std::string& uri) {
        if (uri.size() > kMaxMessageBytes) {
            Debug::LogWarning("WebView: a page message of ", uri.size(), " bytes was dropped");
            return;
        }
        Queue([this, uri] { messageEmitted.Invoke(uri); });
    }

private:
    // Travels through WebKit as the callback's data pointer and belongs to OnScriptDone.
    struct ScriptCall {
        std::shared_ptr<bool> alive;
        ScriptResult done;
    };

    // Has no lock, so it is for the main thread only. Listeners run later from DeliverEvents,
    // outside the GTK signal that caused the event, and can dispose the page without destroying a
    // widget in the middle of its own callback.
    void Queue(std::function<void()> event) { pending_.push_back(std::move(event)); }

    // Turns one touch into mouse events for the page. Each touch first moves the pointer to its
    // place; a press or release then follows at the same point.
    void SendPointer(const MotionEvent& touch) {
        if (!view_) return;
        GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(view_));
        // The widget has a GDK window only once it is realised; touches before that are dropped.
        if (!target) return;
        GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(target));
        GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
        // A cancelled gesture ends outside the page, so it clicks nothing.
        const bool cancel = touch.action == MotionEvent::kCancel;
        const double x = cancel ? -1.0 : touch.x, y = cancel ? -1.0 : touch.y;

        GdkEvent* motion = gdk_event_new(GDK_MOTION_NOTIFY);
        // gdk_event_free releases the event's window, so the event needs a reference of its own.
        motion->motion.window = GDK_WINDOW(g_object_ref(target));
        motion->motion.send_event = TRUE;
        motion->motion.time = GDK_CURRENT_TIME;
        motion->motion.x = motion->motion.x_root = x;
        motion->motion.y = motion->motion.y_root = y;
        // Tells the page whether the button is held, which makes the difference between a drag and
        // a hover.
        motion->motion.state = pressed_ ? GDK_BUTTON1_MASK : 0;
        if (pointer) gdk_event_set_device(motion, pointer);
        gtk_widget_event(GTK_WIDGET(view_), motion);
        gdk_event_free(motion);
        if (touch.action == MotionEvent::kMove) return;

        const bool down = touch.action == MotionEvent::kDown;
        // Drops a second press while pressed and a lift without a press, so presses and releases
        // always alternate. A cancel counts as a lift.
        if (down == pressed_) return;
        GdkEvent* button = gdk_event_new(down ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
        button->button.window = GDK_WINDOW(g_object_ref(target));
        button->button.send_event = TRUE;
        button->button.time = GDK_CURRENT_TIME;
        button->button.x = button->button.x_root = x;
        button->button.y = button->button.y_root = y;
        button->button.button = 1;
        // GDK states the buttons held before the event: none for a press, button 1 for a release.
        button->button.state = down ? 0 : GDK_BUTTON1_MASK;
        if (pointer) gdk_event_set_device(button, pointer);
        gtk_widget_event(GTK_WIDGET(view_), button);
        gdk_event_free(button);
        pressed_ = down;
    }

    // Decides what the page may open. TRUE means the decision was made here; FALSE leaves it to
    // WebKit, which goes ahead. The response case must return first, since the cast below fits
    // only navigations and new windows.
    static gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer data) {
        auto* self = static_cast<WebKitPage*>(data);
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            // Nothing is downloaded.
            if (!webkit_response_policy_decision_is_mime_type_supported(
                    WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
                webkit_policy_decision_ignore(decision);
                return TRUE;
            }
            return FALSE;
        }
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const std::string address = uri ? uri : "";
        const std::string scheme = SchemeOf(address);
        // A link to the message scheme is a call to the program: the navigation is stopped, the
        // page stays, and the address itself is the message.
        if (scheme == WebViews::kMessageScheme) {
            webkit_policy_decision_ignore(decision);
            self->EmitPageMessage(address);
            return TRUE;
        }
        if (!IsWebScheme(scheme)) {
            webkit_policy_decision_ignore(decision);
            // The address is cut to 200 characters, since one such as a data: URL can be very
            // long.
            Debug::LogWarning("WebView: refused a navigation to '", address.substr(0, 200), "'");
            return TRUE;
        }
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            // There are no other windows: the page opens in this view, as a phone's web view does.
            webkit_policy_decision_ignore(decision);
            webkit_web_view_load_uri(view, address.c_str());
            return TRUE;
        }
        return FALSE;
    }

    static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
        auto* self = static_cast<WebKitPage*>(data);
        // Read now and captured by value, because the view may show another address by the time
        // the queued event runs.
        const std::string url = self->view_ ? (webkit_web_view_get_uri(self->view_) ?: "") : "";
        switch (event) {
            case WEBKIT_LOAD_STARTED:
                self->loading_ = true;
                self->failed_ = false;
                self->Queue([self, url] {
                    self->loadProgressChanged.Invoke({WebViewLoadState::Started, 0, url});
                });
                break;
            case WEBKIT_LOAD_COMMITTED:
                // The address of the page now shown, after redirects: whom later messages come from.
                self->Queue([self, url] { self->url_ = url; });
                break;
            case WEBKIT_LOAD_FINISHED:
                self->loading_ = false;
                // WebKit reports a load as finished after a failure too. The flag keeps Failed
                // from being followed by Finished.
                if (!self->failed_) {
                    self->Queue([self, url] {
                        self->loadProgressChanged.Invoke({WebViewLoadState::Finished, 1, url});
                    });
                }
                break;
            default:
                break;
        }
    }

    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
        auto* self = static_cast<WebKitPage*>(data);
        // A load that a newer one replaced is no failure of the page.
        if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
            g_error_matches(error, WEBKIT_POLICY_ERROR,
                            WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
            return TRUE;
        self->failed_ = true;
        const std::string url = uri ? uri : "";
        Debug::LogWarning("WebView: '", url, "' failed to load: ", error ? error->message : "unknown error");
        self->Queue([self, url] { self->loadProgressChanged.Invoke({WebViewLoadState::Failed, 0, url}); });
        return TRUE;  // no error page of WebKit's own
    }

    static void OnProgress(WebKitWebView* view, GParamSpec*, gpointer data) {
        auto* self = static_cast<WebKitPage*>(data);
        // Progress can also change outside a load; only changes between the start and the finish
        // are passed on.
        if (!self->loading_) return;
        const float progress = static_cast<float>(webkit_web_view_get_estimated_load_progress(view));
        const std::string url = webkit_web_view_get_uri(view) ?: "";
        self->Queue([self, progress, url] {
            self->loadProgressChanged.Invoke({WebViewLoadState::Updated, progress, url});
        });
    }

    static gboolean OnDamage(GtkWidget*, GdkEvent*, gpointer data) {
        // Only marks the page; the copy waits for the end of the pump, after all repaints of this
        // round.
        static_cast<WebKitPage*>(data)->damaged_ = true;
        return FALSE;
    }

    static void OnConsole(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
        auto* self = static_cast<WebKitPage*>(data);
        JSCValue* value = webkit_javascript_result_get_js_value(result);
        // The page's own scripts can post to this channel as well, so anything but a string is
        // ignored.
        if (!value || !jsc_value_is_string(value)) return;
        char* text = jsc_value_to_string(value);
        const std::string json = text ? text : "";
        g_free(text);
        if (json.size() > kMaxConsoleBytes * 2) return;
        // Parsing without exceptions: bad JSON gives a discarded value, which is no object and is
        // dropped on the next line.
        const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
        if (!parsed.is_object()) return;
        ConsoleMessage message;
        message.message = parsed.value("message", std::string());
        if (message.message.size() > kMaxConsoleBytes) message.message.resize(kMaxConsoleBytes);
        message.source = parsed.value("source", std::string());
        const auto line = parsed.find("line");
        if (line != parsed.end() && line->is_number_integer()) {
            // Limited to 0 to 2^30 so that it fits an int; a line of -5 becomes 0.
            message.line = static_cast<int>(std::clamp<long long>(line->get<long long>(), 0, 1 << 30));
        }
        message.level = LevelOf(parsed.value("level", std::string()));
        self->Queue([self, message] { self->consoleMessageLogged.Invoke(message); });
    }

    // Ends an EvaluateJavaScript call. The result is the value as JSON, so the string a arrives
    // with its quotes. An undefined value counts as success with empty text, and a failed script
    // gives false with the error's message.
    static void OnScriptDone(GObject* source, GAsyncResult* async, gpointer data) {
        auto* call = static_cast<ScriptCall*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), async, &error);
        bool ok = value != nullptr;
        std::string result;
        if (value) {
            if (!jsc_value_is_undefined(value)) {
                char* json = jsc_value_to_json(value, 0);
                // Some values, such as functions, have no JSON form; their plain text is used
                // instead.
                if (!json) json = jsc_value_to_string(value);
                result = json ? json : "";
                g_free(json);
            }
            g_object_unref(value);
        } else if (error) {
            result = error->message;
        }
        if (error) g_error_free(error);
        // The flag is checked before the page is looked up. A script that ends after Dispose
        // reports nothing, but its call is still deleted below.
        if (call->done && *call->alive) {
            auto* self = static_cast<WebKitPage*>(g_object_get_data(source, kViewKey));
            if (self) self->Queue([done = std::move(call->done), ok, result] { done(ok, result); });
        }
        delete call;
    }

    int width_ = 0;
    int height_ = 0;
    bool initialized_ = false;
    bool visible_ = true;
    bool disposed_ = false;
    bool loading_ = false;
    bool failed_ = false;
    bool damaged_ = false;
    bool pressed_ = false;
    float initialScale_ = 1;
    std::string url_;
    std::shared_ptr<Texture2D> texture_;
    std::vector<Color32> pixels_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::function<void()> pendingInit_;
    std::vector<std::function<void()>> pending_;
    std::mutex touchMutex_;
    std::vector<MotionEvent> touches_;
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    WebKitUserContentManager* content_ = nullptr;
    cairo_surface_t* image_ = nullptr;
};

// Takes requests that reach the message scheme without being stopped as a navigation. If the page
// has been disposed, the key gives null and the message is dropped, but the request must still be
// finished.
void OnMessageSchemeRequest(WebKitURISchemeRequest* request, gpointer) {
    WebKitWebView* page = webkit_uri_scheme_request_get_web_view(request);
    auto* self = page ? static_cast<WebKitPage*>(g_object_get_data(G_OBJECT(page), kViewKey)) : nullptr;
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    if (self && uri) self->EmitPageMessage(uri);
    // Never loaded: the request ends without content.
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED, "page messages load nothing");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

}  // namespace

// A second call changes nothing and returns true. On false the factories stay as they were.
bool WebKitWebViews::Install() {
    Registry& r = Views();
    if (r.installed) return true;
    if (!StartGtk()) {
        Debug::Log("WebView: no display server for the browser engine; pages show as framed panels");
        return false;
    }
    WebViews::SetDefaultFactory([](const std::vector<std::string>&) { return Create(); });
    // Wraps the same kind of page for callers that want a page view; null is passed on when no
    // page can be made.
    PageViews::SetDefaultFactory([]() -> std::unique_ptr<IPageView> {
        auto view = Create();
        if (!view) return nullptr;
        return std::make_unique<WebViewPageView>(std::move(view));
    });
    r.pumpHook = Engine::AddHook(FramePhase::BeginFrame, [] { Pump(); });
    r.installed = true;
    return true;
}

// Takes back the factories and the frame hook. Pages still alive are not disposed, and GTK and the
// web context stay, so a later Install need not start them again.
void WebKitWebViews::Uninstall() {
    Registry& r = Views();
    if (!r.installed) return;
    WebViews::SetDefaultFactory(nullptr);
    PageViews::SetDefaultFactory(nullptr);
    Engine::RemoveHook(r.pumpHook);
    r.pumpHook = 0;
    r.installed = false;
}

bool WebKitWebViews::installed() {
    return Views().installed;
}

// Needs GTK but not Install. Without the frame hook, whoever creates the page has to call Pump for
// it to make progress.
std::unique_ptr<IWebView> WebKitWebViews::Create() {
    if (!StartGtk()) return nullptr;
    return std::make_unique<WebKitPage>();
}

// The order matters: touches go in first so that GLib can handle them in the same round, then
// their events are delivered, and the pixels are copied last so they show the result.
void WebKitWebViews::Pump() {
    Registry& r = Views();
    if (!r.gtkStarted) return;
    // Loops over a copy because handling a touch may add or remove pages; the check before each
    // use skips those removed meanwhile.
    for (WebKitPage* view : std::vector<WebKitPage*>(r.live)) {
        if (r.Contains(view)) view->DeliverTouches();
    }
    // Everything pending, not one iteration a frame: a first load is several round trips.
    GMainContext* context = g_main_context_default();
    const auto start = std::chrono::steady_clock::now();
    // Stops when nothing is waiting or when 8 ms have passed. The time is checked only between
    // iterations, so one long callback can still run past it. FALSE keeps an iteration from
    // blocking.
    while (g_main_context_pending(context) && std::chrono::steady_clock::now() - start < kPumpBudget)
        g_main_context_iteration(context, FALSE);
    // Handlers may dispose views (a page closing itself), so each is checked before use.
    for (WebKitPage* view : std::vector<WebKitPage*>(r.live)) {
        if (r.Contains(view) && view->DeliverEvents() && r.Contains(view)) view->CopyPixelsIfRepainted();
    }
}

}  // namespace engine
