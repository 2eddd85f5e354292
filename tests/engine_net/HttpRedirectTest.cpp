/*
 * Checks which redirects may be followed and what may go along with them, plus the origin text
 * that such a decision can be reported with. Both are tested as plain functions on URLs, without a
 * network.
 */
#include "engine/platform/HttpRedirect.h"

#include <gtest/gtest.h>

using engine::RedirectAllowed;
using engine::RedirectCarry;

TEST(HttpRedirect, FollowsOnlyToHttpsOrTheSameOriginAndNeverDowngrades) {
    struct Case {
        const char* from;
        const char* to;
        RedirectCarry carry;
    };
    // The host compares without regard to case and 443 is the default port of https, so the second
    // row is the same origin. A new scheme, host or port is another origin and gets Nothing if the
    // target is https. A plain http target is accepted only from the same origin.
    const Case cases[] = {
        {"https://api.example.com/a", "https://api.example.com/b?x=1", RedirectCarry::Everything},
        {"https://api.example.com/a", "https://API.example.com:443/b", RedirectCarry::Everything},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b", RedirectCarry::Everything},
        {"http://127.0.0.1:8080/a", "https://127.0.0.1:8080/b", RedirectCarry::Nothing},
        {"https://api.example.com/a", "https://cdn.example.net/b", RedirectCarry::Nothing},
        {"http://api.example.com/a", "https://cdn.example.net/b", RedirectCarry::Nothing},
        {"https://api.example.com/a", "https://api.example.com:8443/b", RedirectCarry::Nothing},
        {"https://api.example.com/a", "http://api.example.com/b", RedirectCarry::Refused},
        {"https://api.example.com/a", "http://evil.example.org/b", RedirectCarry::Refused},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:9090/b", RedirectCarry::Refused},
        {"http://api.example.com/a", "http://evil.example.org/b", RedirectCarry::Refused},
        {"https://api.example.com/a", "ftp://api.example.com/b", RedirectCarry::Refused},
        {"https://api.example.com/a", "file:///etc/passwd", RedirectCarry::Refused},
        {"https://api.example.com/a", "not a url", RedirectCarry::Refused},
    };
    for (const Case& c : cases) EXPECT_EQ(RedirectAllowed(c.from, c.to), c.carry) << c.from << " -> " << c.to;
}

TEST(HttpRedirect, OriginHoldsNoPathOrQuery) {
    // The default port is written out and the host is in lower case, so equal origins give equal
    // strings.
    EXPECT_EQ(engine::UrlOrigin("https://API.example.com/pay?token=secret"), "https://api.example.com:443");
    EXPECT_EQ(engine::UrlOrigin("http://127.0.0.1:8080/x"), "http://127.0.0.1:8080");
    EXPECT_EQ(engine::UrlOrigin("file:///etc/passwd"), "");
}
