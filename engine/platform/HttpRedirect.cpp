/*
 * Judges redirects by reducing both URLs to a scheme, host and port and comparing the results.
 * OriginOf does the parsing through curl's URL API and both public functions build on it, so a URL
 * it rejects is refused as a hop and gives an empty string from UrlOrigin.
 */
#include "engine/platform/HttpRedirect.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace engine {
namespace {

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
    bool operator==(const Origin&) const = default;
};

// Copies the part out before curl_free releases curl's buffer. A part that cannot be read comes
// back empty, which OriginOf relies on to detect a missing host.
std::string Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK || value == nullptr) return {};
    std::string out(value);
    curl_free(value);
    return out;
}

std::optional<Origin> OriginOf(std::string_view text) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    // curl lower-cases the scheme; the host is compared as curl normalises it.
    Origin origin{Part(url.get(), CURLUPART_SCHEME), Part(url.get(), CURLUPART_HOST),
                  Part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    for (char& c : origin.host) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if ((origin.scheme != "http" && origin.scheme != "https") || origin.host.empty()) return std::nullopt;
    return origin;
}

}  // namespace

RedirectCarry RedirectAllowed(std::string_view from, std::string_view to) {
    const auto source = OriginOf(from);
    const auto target = OriginOf(to);
    if (!source || !target) return RedirectCarry::Refused;
    if (source->scheme == "https" && target->scheme != "https") return RedirectCarry::Refused;
    if (*source == *target) return RedirectCarry::Everything;
    // The same host moving from http to https lands here, because the schemes differ, and so gets
    // Nothing.
    return target->scheme == "https" ? RedirectCarry::Nothing : RedirectCarry::Refused;
}

// The port is written out even when the URL omits it: an https URL without one ends in ":443".
std::string UrlOrigin(std::string_view url) {
    const auto origin = OriginOf(url);
    if (!origin) return {};
    return origin->scheme + "://" + origin->host + ":" + origin->port;
}

}  // namespace engine
