#pragma once
// The full-screen page view the reward layer's bridge talks through: a page with a loading spinner,
// a frame, a toolbar, shown and hidden with a fade or a slide, scripts run in it with a result, and
// the page's own messages. A page speaks by asking for an address of the view's scheme,
// "<scheme>://<kind>?key=value&...", which the view turns into a PageMessage. Main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"

namespace engine {

struct PageMessage {
    std::string kind;
    // Percent-decoded UTF-8; of a key given twice, the last value.
    std::map<std::string, std::string> args;
    // The address of the page that sent it, so the receiver can tell whom it is talking to.
    std::string pageUrl;
};

struct PageScriptResult {
    // kScriptOk when the script ran; otherwise the platform's error code.
    std::string code;
    std::string data;
};

class IPageView {
public:
    static constexpr const char* kScheme = "ringfall";
    static constexpr const char* kScriptOk = "0";
    // A longer message address is dropped whole.
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    virtual ~IPageView() = default;

    // Whether a loading spinner shows while a page loads.
    virtual void SetSpinnerVisible(bool visible) = 0;
    virtual bool spinnerVisible() const = 0;
    // Pixels with the origin at the top left, as the device lays its views.
    virtual void SetFrame(const Rect& frame) = 0;
    virtual Rect frame() const = 0;
    virtual void SetToolbarVisible(bool visible) = 0;
    virtual bool toolbarVisible() const = 0;
    // Loads the address as given, without further encoding.
    virtual void Load(const std::string& url) = 0;
    // The address of the page now shown; empty before the first load.
    virtual const std::string& url() const = 0;
    virtual void Show(bool fade, bool slide, float seconds) = 0;
    virtual void Hide(bool fade, bool slide, float seconds) = 0;
    virtual bool visible() const = 0;
    // `done` (may be null) runs later, on the main thread, with the outcome.
    virtual void RunScript(const std::string& script, std::function<void(const PageScriptResult&)> done) = 0;

    // A message of the view's scheme from the page.
    Event<const PageMessage&> messageReceived;
    // A page that failed to load: the platform's code and message.
    Event<int, const std::string&> pageFailed;
    // Asked when the player closes the page (Escape, the back key); true lets the view hide itself.
    // Unset, the view hides.
    std::function<bool()> closeRequested;

protected:
    // For implementations: parses an address the page asked for and raises messageReceived, or
    // logs why it was dropped. False when it was not a message of the scheme.
    bool DeliverAddress(const std::string& address, const std::string& pageUrl);
    // For implementations: asks closeRequested; true when the view should hide.
    bool AskClose();
};

// "<scheme>://<kind>?k=v&k2=v2": the scheme is matched without regard to case, the kind is letters,
// digits, '_', '-' and '.', a trailing '/' and any '#...' are ignored, keys and values are
// percent-decoded ('+' stays '+') and must be UTF-8, an empty key is skipped, a key without '='
// has an empty value. Nullopt, with the reason in `error`, for anything else or past the cap.
std::optional<PageMessage> ParsePageMessage(std::string_view address,
                                            std::string_view scheme = IPageView::kScheme,
                                            std::string* error = nullptr);
bool IsValidUtf8(std::string_view text);

// Makes the program's page views; tests install a factory of doubles.
class PageViews {
public:
    using Factory = std::function<std::unique_ptr<IPageView>()>;
    static std::unique_ptr<IPageView> Create();
    // Null goes back to the desktop page view.
    static void SetFactory(Factory factory);
};

}  // namespace engine
