#pragma once
// Where a redirect may take a request, and what the request may take along.
#include <string>
#include <string_view>

namespace engine {

enum class RedirectCarry {
    // Not followed: a downgrade from https, plain http to another origin, or not http(s) at all.
    Refused,
    // The same origin (scheme, host and port): method, body and headers as the status says.
    Everything,
    // Another origin over https: followed, but without the body or the request's own headers.
    Nothing,
};

// The rule for one hop from `from` to `to` (absolute URLs).
RedirectCarry RedirectAllowed(std::string_view from, std::string_view to);

// "scheme://host[:port]" of an absolute URL, all that may be logged of it; empty when it does not parse.
std::string UrlOrigin(std::string_view url);

}  // namespace engine
