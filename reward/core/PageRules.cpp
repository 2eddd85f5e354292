/*
 * Builds page addresses, checks hosts and callback names, and converts numbers between a page's
 * text and the app's types, with no shared state. IsTrustedPage rests on HostOf, whose empty
 * result stands for an address it cannot accept and is always refused.
 */
#include "reward/core/PageRules.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace Reward {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

// The dot is part of the match: for the domain "site", "m.site" passes while "mysite" does not.
// The size check refuses ".site", which has nothing before the dot.
bool SameOrSubdomain(const std::string& host, const std::string& domain) {
    if (domain.empty()) return false;
    return host == domain || (host.size() > domain.size() + 1 && host.ends_with("." + domain));
}

}  // namespace

// `pageQuery` follows "t=" directly, so its beginning becomes the value of t.
std::string PageRules::PageAddress(const std::string& url, const std::string& pageQuery) {
    const char* separator = url.find('?') == std::string::npos ? "?" : "&";
    return url + separator + kFixedQuery + pageQuery;
}

std::string PageRules::HostOf(std::string_view url) {
    const std::string lower = Lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    std::size_t start = 0;
    if (lower.starts_with("http://"))
        start = 7;
    else if (lower.starts_with("https://"))
        start = 8;
    else
        return {};
    // A backslash ends the host too, because browsers read it as a slash in http addresses.
    std::size_t end = url.find_first_of("/?#\\", start);
    if (end == std::string_view::npos) end = url.size();
    std::string_view authority = url.substr(start, end - start);
    // The last '@' counts: "a@b@site" has the host "site".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // An IPv6 host contains colons, so it is taken from its brackets before the port is cut:
    // "[::1]:80" gives "::1". Without a closing bracket the host is empty.
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string() : Lower(authority.substr(1, close - 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

bool PageRules::IsTrustedPage(std::string_view pageUrl, std::string_view openedHost,
                              std::string_view serviceHost, std::string_view serviceUrl) {
    const std::string host = HostOf(pageUrl);
    if (host.empty()) return false;
    if (!openedHost.empty() && host == Lower(openedHost)) return true;
    if (SameOrSubdomain(host, Lower(serviceHost))) return true;
    const std::string serviceUrlHost = HostOf(serviceUrl);
    return !serviceUrlHost.empty() && host == serviceUrlHost;
}

bool PageRules::IsCallbackName(std::string_view name) {
    if (name.empty() || name.size() > kMaxCallbackLength) return false;
    // True at the start and after a dot, where a new identifier must begin. So "a.b" passes, while
    // ".a", "a..b" and "a." are refused.
    bool atStart = true;
    for (char c : name) {
        if (c == '.') {
            if (atStart) return false;
            atStart = true;
            continue;
        }
        if (atStart ? !IsIdentifierStart(c) : !IsIdentifierPart(c)) return false;
        atStart = false;
    }
    return !atStart;
}

std::optional<double> PageRules::ParseAmount(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // Only decimal digits, one point and an exponent: from_chars alone would take "inf" and "nan".
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'e' && c != 'E' && c != '-' &&
            c != '+')
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1e3" gives 1000, but "1-2" stops at the '-' and is refused.
    // So is "+5", since from_chars takes no leading plus.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value < 0 || value > std::numeric_limits<float>::max()) return std::nullopt;
    // "-0" is 0, not a negative amount.
    return value == 0 ? 0.0 : value;
}

int PageRules::SaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);
    if (truncated >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (truncated <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(truncated);
}

std::string PageRules::NumberText(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    // The float overload keeps 0.1f as "0.1"; widened to double it would show extra digits. The
    // buffer holds any float's shortest text, so the error code is not checked.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace Reward
