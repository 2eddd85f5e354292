/*
 * Turns an address coming from a page into a checked message, and chooses which page view gets
 * created. DeliverAddress hands the address to ParsePageMessage, which splits it into a kind and
 * query pairs and decodes each pair through PercentDecode and IsValidUtf8. The first failure drops
 * the whole message, and its reason travels back through the error string into the log.
 */
#include "engine/platform/PageView.h"

#include <cctype>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/platform/DesktopPageView.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a factory can be installed even during static
// initialisation elsewhere.
PageViews::Factory& CurrentFactory() {
    static PageViews::Factory factory;
    return factory;
}

// Returns false so callers can report and leave in one statement; a null error discards the
// reason.
bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only percent escapes are decoded, so a plus sign stays a plus. After a failure out may hold
// partial text.
bool PercentDecode(std::string_view text, std::string& out, std::string* error) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be present before either is read, so text ending in "%4" is refused.
        // For "%2F" the digits are 2 and 15, giving 2 * 16 + 15 = 47, a slash.
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) return Fail(error, "a broken percent escape");
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Checked after decoding because escapes can spell bytes that are not visible in the raw text.
    if (!IsValidUtf8(out)) return Fail(error, "text that is not UTF-8");
    return true;
}

// The cast is needed because isalnum is undefined for negative values other than EOF, and a char
// of 0x80 or above is negative where char is signed.
bool IsKindChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        // Refuses a sequence cut short by the end of the text, which also keeps the loop below
        // within bounds.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then
            // 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
        if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF)) ||
            (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::optional<PageMessage> ParsePageMessage(std::string_view address, std::string_view scheme,
                                            std::string* error) {
    if (address.size() > IPageView::kMaxMessageBytes) {
        Fail(error, "a message past the size cap");
        return std::nullopt;
    }
    const std::size_t separator = address.find("://");
    if (separator == std::string_view::npos || !EqualsIgnoringCase(address.substr(0, separator), scheme)) {
        Fail(error, "an address of another scheme");
        return std::nullopt;
    }
    std::string_view rest = address.substr(separator + 3);
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const std::size_t question = rest.find('?');
    std::string_view kind = rest.substr(0, question);
    const std::string_view query =
        question == std::string_view::npos ? std::string_view() : rest.substr(question + 1);
    while (!kind.empty() && kind.back() == '/') kind.remove_suffix(1);
    if (kind.empty()) {
        Fail(error, "a message without a kind");
        return std::nullopt;
    }
    for (char c : kind) {
        if (!IsKindChar(c)) {
            Fail(error, "a kind with characters a kind does not have");
            return std::nullopt;
        }
    }
    PageMessage message;
    message.kind = std::string(kind);
    std::size_t start = 0;
    // A trailing '&' leaves start equal to the size, giving one last empty pair that is skipped;
    // the next step moves past the size and ends the loop.
    while (start <= query.size() && !query.empty()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        std::string key;
        std::string value;
        // Splitting comes before decoding, so an escaped "%26" or "%3D" stays part of its key or
        // value. A pair without '=' is a key with an empty value.
        if (!PercentDecode(pair.substr(0, equals), key, error) ||
            (equals != std::string_view::npos && !PercentDecode(pair.substr(equals + 1), value, error)))
            return std::nullopt;
        // A repeated key keeps its last value: "a=1&a=2" leaves a as 2.
        if (!key.empty()) message.args[key] = std::move(value);
        start = end + 1;
    }
    return message;
}

bool IPageView::DeliverAddress(const std::string& address, const std::string& pageUrl) {
    std::string error;
    std::optional<PageMessage> message = ParsePageMessage(address, kScheme, &error);
    if (!message) {
        Debug::LogWarning("PageView: dropped a page message: ", error);
        return false;
    }
    message->pageUrl = pageUrl;
    messageReceived.Invoke(*message);
    return true;
}

// With no handler set, closing is allowed; otherwise the handler's answer decides.
bool IPageView::AskClose() {
    return !closeRequested || closeRequested();
}

// A factory that returns null is logged and treated like no factory, so the caller still gets a
// view.
std::unique_ptr<IPageView> PageViews::Create() {
    if (auto& factory = CurrentFactory()) {
        if (auto view = factory()) return view;
        Debug::LogWarning("PageViews: the installed factory made no page view, using the desktop one");
    }
    return std::make_unique<DesktopPageView>();
}

void PageViews::SetFactory(Factory factory) {
    CurrentFactory() = std::move(factory);
}

}  // namespace engine
