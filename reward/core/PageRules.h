#pragma once
// The web bridge's rules for what a page sends and what goes back: pure functions, so each is
// tested by a table. Everything a page sends is untrusted.
#include <optional>
#include <string>
#include <string_view>

namespace Reward {

class PageRules {
public:
    PageRules() = delete;

    // Appended to every page address before the profile's page query.
    inline static const std::string kFixedQuery = "src=app&t=";
    static constexpr std::size_t kMaxCallbackLength = 128;

    // url, then "&" when it already has a query or "?" when not, then kFixedQuery and `pageQuery`.
    static std::string PageAddress(const std::string& url, const std::string& pageQuery);
    // The lower-case host of an http or https address (no port, no user part); empty otherwise.
    static std::string HostOf(std::string_view url);
    // A page may speak to the bridge when its address is http(s) and its host is the opened page's
    // host, the service host or one of its sub-domains, or the host of the service address.
    static bool IsTrustedPage(std::string_view pageUrl, std::string_view openedHost,
                              std::string_view serviceHost, std::string_view serviceUrl);
    // A name a script may call: identifiers of letters, digits, '_' and '$' (not starting with a
    // digit), joined by single dots, at most kMaxCallbackLength long.
    static bool IsCallbackName(std::string_view name);
    // An amount as a whole decimal text, spaces around it allowed: finite, at least 0, and within
    // what the wallet's float holds. Nullopt for anything else (NaN, infinity, hex, trailing text).
    static std::optional<double> ParseAmount(std::string_view text);
    // Truncated toward zero, clamped to the int range; NaN gives 0.
    static int SaturatedInt(double value);
    // The shortest text that reads back as the same float, for a script; not finite gives "0".
    static std::string NumberText(float value);
};

}  // namespace Reward
