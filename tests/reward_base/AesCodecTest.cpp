#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Crypto.h"
#include "reward/base/AesCodec.h"
#include "reward/base/HttpCmd.h"

using Reward::AesCodec;

TEST(AesCodec, EnciphersToBase64AndBack) {
    const std::string key = Reward::HttpCmd::DeriveCipherKey("127.0.0.1");
    for (const std::string text : {"", "{}", "a text of exactly 32 bytes here", R"({"k":"väl"})"}) {
        const auto sealed = AesCodec::Encipher(text, key, key);
        ASSERT_TRUE(sealed.has_value()) << text;
        EXPECT_EQ(sealed->size() % 4, 0u) << "Base64 text";
        EXPECT_NE(*sealed, text);
        EXPECT_EQ(AesCodec::Decipher(*sealed, key, key), text);
    }
}

TEST(AesCodec, RefusesWhatDoesNotDecipher) {
    const std::string key = Reward::HttpCmd::DeriveCipherKey("127.0.0.1");
    const std::string other = Reward::HttpCmd::DeriveCipherKey("example.com");
    const std::string sealed = *AesCodec::Encipher("{\"a\":1}", key, key);
    struct Case {
        const char* name;
        std::string text;
        std::string key;
    };
    const Case cases[] = {
        {"not Base64", "%%%%", key},       {"plain JSON", "{\"a\":1}", key}, {"empty", "", key},
        {"not whole blocks", "AAAA", key}, {"another key", sealed, other},   {"a short key", sealed, "short"},
    };
    for (const Case& c : cases) EXPECT_FALSE(AesCodec::Decipher(c.text, c.key, c.key).has_value()) << c.name;
    EXPECT_FALSE(AesCodec::Encipher("x", "short", "short").has_value());
}

TEST(AesCodec, CipherKeyIsTheStartOfTheHostsMd5) {
    const std::string key = Reward::HttpCmd::DeriveCipherKey("api.example.com");
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key, engine::Crypto::Md5Hex("api.example.com").substr(0, 16));
    Reward::HttpCmd::SetCipherKey("api.example.com");
    EXPECT_EQ(Reward::HttpCmd::CipherKey(), key);
    Reward::HttpCmd::Reset();
}
