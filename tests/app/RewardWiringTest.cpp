#include <gtest/gtest.h>

#include <string>

#include "app/RewardWiring.h"
#include "reward/base/HttpCmd.h"

TEST(RewardWiring, HostOfAnAddress) {
    struct Case {
        const char* url;
        const char* host;
    };
    for (const Case& c : {Case{"http://127.0.0.1:8080", "127.0.0.1"},
                          Case{"https://api.example.com/v1?x=1", "api.example.com"},
                          Case{"https://user@host.example:443/", "host.example"},
                          Case{"http://[::1]:9000/", "::1"}, Case{"no scheme", ""}}) {
        EXPECT_EQ(Ringfall::HostOf(c.url), c.host) << c.url;
    }
}

TEST(RewardWiring, ConnectOperatorSetsTheAddressAndTheHostsCipherKey) {
    Ringfall::ConnectOperator("http://127.0.0.1:8080/");
    EXPECT_EQ(Reward::HttpCmd::BaseUrl, "http://127.0.0.1:8080") << "paths bring their own slash";
    EXPECT_EQ(Reward::HttpCmd::CipherKey(), Reward::HttpCmd::DeriveCipherKey("127.0.0.1"));
    Reward::HttpCmd::Reset();
}
