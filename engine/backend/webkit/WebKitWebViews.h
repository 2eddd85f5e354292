#pragma once
// Web pages rendered by WebKitGTK: each view is a WebKit web view in a GTK offscreen window whose
// pixels become the view's texture when the page repaints. GTK and WebKit run on the main thread,
// through the GLib main context that the frame loop drains at the start of every frame, so page
// events reach the program between frames, never from another thread.
//
// Only http and https pages load; a navigation to the message scheme (WebViews::kMessageScheme)
// becomes a page message and is never loaded; every other scheme is refused. Pages get no file
// access and WebKit's own certificate checks stay on.
#include <memory>

#include "engine/platform/WebView.h"

namespace engine {

class WebKitWebViews {
public:
    // Starts GTK and makes WebKit the default web view; false, with one log line, when there is no
    // display server for it (the framed panel stays).
    static bool Install();
    // Back to the framed panel; views still alive keep working until they are disposed.
    static void Uninstall();
    static bool installed();
    // Delivers queued touches, runs what the GLib main context has pending (bounded in time), then
    // hands the views' events to the program and copies repainted pages into their textures.
    static void Pump();
    // A WebKit view, whether or not installed (GTK must be started); null when GTK cannot start.
    static std::unique_ptr<IWebView> Create();
};

}  // namespace engine
