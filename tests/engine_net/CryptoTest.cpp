/*
 * Checks engine::Crypto against published test vectors, then by round trips and by input it must
 * reject. Expected bytes are written as hex text and go through FromHex, so a wrong digit there
 * shows up as a failed comparison. Bad parameters make encryption and key derivation return empty
 * Bytes, whereas decryption and Base64 decoding return std::nullopt, because for those two an
 * empty result is a valid answer. The tests share no state and can run in any order.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <string>

using engine::AsBytes;
using engine::Bytes;
using engine::Crypto;

namespace {

// Reads two digits per byte, so "0cc1" gives 0x0c, 0xc1. The i + 1 bound keeps substr on whole
// pairs: empty text gives no bytes, and an odd last digit is dropped without an error.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Copies by the length of the view, not up to a terminator, so a zero byte inside the text would
// be kept.
Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace

TEST(Crypto, Md5MatchesRfc1321Vectors) {
    struct Case {
        std::string_view input;
        std::string_view digest;
    };
    // MD5 works on 64-byte blocks and appends at least 9 bytes. The 62-byte input therefore spills
    // its padding into a second block (62 + 9 = 71), and the 80-byte input fills more than one
    // block with data.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crypto::Md5Hex(c.input), c.digest) << "input \"" << c.input << "\"";
        // The raw digest is checked against the same hex constant, so the two forms cannot drift
        // apart. It is copied into Bytes to give both sides of the comparison one type.
        const auto raw = Crypto::Md5(AsBytes(c.input));
        EXPECT_EQ(Bytes(raw.begin(), raw.end()), FromHex(c.digest)) << "raw digest of \"" << c.input << "\"";
    }
}

TEST(Crypto, Pbkdf2HmacSha1MatchesRfc6070Vectors) {
    struct Case {
        std::string_view password;
        std::string_view salt;
        int iterations;
        std::string_view key;
    };
    using namespace std::string_view_literals;
    // SHA-1 yields 20 bytes per block, so the 25-byte key needs a second block cut to 5 bytes, and
    // the 16-byte key cuts the first one short. The sv suffix takes the length from the literal:
    // "pass\0word" stays 9 bytes, where a conversion from a plain literal would stop at "pass".
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"sv, "sa\0lt"sv, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        // The requested key length comes from the vector itself, so a new row needs no separate
        // length field.
        const Bytes expected = FromHex(c.key);
        EXPECT_EQ(Crypto::Pbkdf2HmacSha1(c.password, AsBytes(c.salt), c.iterations, expected.size()),
                  expected)
            << "password of " << c.password.size() << " bytes, " << c.iterations << " iterations";
    }
}

TEST(Crypto, Pbkdf2RejectsParametersOutOfRange) {
    // One parameter is out of range per call while the others stay valid, so each check is
    // exercised by itself.
    EXPECT_TRUE(Crypto::Pbkdf2HmacSha1("password", AsBytes("salt"), 0, 16).empty());
    EXPECT_TRUE(Crypto::Pbkdf2HmacSha1("password", AsBytes("salt"), 1, 0).empty());
}

TEST(Crypto, AesCbcMatchesNistVectors) {
    // NIST SP 800-38A F.2.1, F.2.3 and F.2.5: the first block of each; F.2.1 in full.
    struct Case {
        std::string_view key;
        std::string_view plaintext;
        std::string_view ciphertext;
    };
    // Keys of 16, 24 and 32 bytes select AES-128, AES-192 and AES-256. The first row has 64 bytes
    // of plaintext, four blocks, and so also checks that each block is chained to the one before.
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
         "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "6bc1bee22e409f96e93d7e117393172a",
         "4f021db243bc633d7178183a9fa071e8"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "6bc1bee22e409f96e93d7e117393172a", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
    };
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    for (const Case& c : cases) {
        const Bytes key = FromHex(c.key);
        const Bytes plaintext = FromHex(c.plaintext);
        const Bytes expected = FromHex(c.ciphertext);
        const Bytes encrypted = Crypto::AesCbcEncrypt(key, iv, plaintext);
        // PKCS#7 adds one whole block of padding to block-aligned input.
        ASSERT_EQ(encrypted.size(), plaintext.size() + 16) << "key of " << key.size() << " bytes";
        // The vectors contain no padding, so just the leading part is compared: 64 of 80 bytes in
        // the first row. The size assertion above has to come first, since an empty result would
        // put this end iterator out of range.
        EXPECT_EQ(Bytes(encrypted.begin(), encrypted.begin() + static_cast<long>(expected.size())), expected)
            << "key of " << key.size() << " bytes";
        EXPECT_EQ(Crypto::AesCbcDecrypt(key, iv, encrypted), plaintext)
            << "key of " << key.size() << " bytes";
    }
}

TEST(Crypto, AesCbcRoundTripsEveryKeySizeAndLength) {
    const Bytes iv = FromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f");
    for (size_t keySize : {16u, 24u, 32u}) {
        Bytes key(keySize);
        // The largest value is 31 * 7 + 1 = 218, so nothing wraps and the bytes of a key all
        // differ.
        for (size_t i = 0; i < keySize; ++i) key[i] = static_cast<uint8_t>(i * 7 + 1);
        for (size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
            Bytes plaintext(length);
            for (size_t i = 0; i < length; ++i) plaintext[i] = static_cast<uint8_t>(i);
            const Bytes encrypted = Crypto::AesCbcEncrypt(key, iv, plaintext);
            // Padding adds 1 to 16 bytes and never none: length 0 gives 16, 15 gives 16, 16 gives
            // 32 and 100 gives 112.
            EXPECT_EQ(encrypted.size(), (length / 16 + 1) * 16) << "key " << keySize << ", length " << length;
            EXPECT_EQ(Crypto::AesCbcDecrypt(key, iv, encrypted), plaintext)
                << "key " << keySize << ", length " << length;
        }
    }
}

TEST(Crypto, AesCbcDecryptRejectsWrongKeyAndDamagedData) {
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes otherKey = FromHex("0f0e0d0c0b0a09080706050403020100");
    // Key, IV and text are fixed on purpose. A wrong key is noticed through the padding, and with
    // random values a wrong key could now and then produce valid padding by chance.
    const Bytes iv(16, 0x42);
    const Bytes encrypted =
        Crypto::AesCbcEncrypt(key, iv, FromText("a save file of some length, over two blocks"));
    // The text has 43 bytes, and 5 bytes of padding make 48. The assertion also protects the
    // iterator arithmetic below, which steps back by up to 16 bytes.
    ASSERT_EQ(encrypted.size(), 48u);

    Bytes truncatedByte(encrypted.begin(), encrypted.end() - 1);
    // 32 bytes is still a whole number of blocks, so the length alone does not give it away. The
    // last block now decrypts to text ending in 'r' (0x72), which is no valid padding length.
    Bytes truncatedBlock(encrypted.begin(), encrypted.end() - 16);
    Bytes flippedLast = encrypted;
    // Changing one bit of a ciphertext block scrambles that whole block on decryption, and here it
    // is the block with the padding.
    flippedLast.back() ^= 0x01;
    struct Case {
        const char* what;
        Bytes key;
        Bytes ciphertext;
    };
    const Case cases[] = {
        {"wrong key", otherKey, encrypted},
        {"truncated by a byte", key, truncatedByte},
        {"truncated by a block", key, truncatedBlock},
        {"last byte flipped", key, flippedLast},
        {"empty", key, {}},
        {"key of 15 bytes", Bytes(15, 1), encrypted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Crypto::AesCbcDecrypt(c.key, iv, c.ciphertext), std::nullopt) << c.what;
    EXPECT_EQ(Crypto::AesCbcDecrypt(key, Bytes(8, 0), encrypted), std::nullopt) << "short IV";
}

TEST(Crypto, AesCbcEncryptRejectsBadKeyOrIvSize) {
    // A 20-byte key with a good IV, then a good key with a 12-byte IV: each size must be checked
    // separately.
    EXPECT_TRUE(Crypto::AesCbcEncrypt(Bytes(20, 1), Bytes(16, 0), FromText("data")).empty());
    EXPECT_TRUE(Crypto::AesCbcEncrypt(Bytes(16, 1), Bytes(12, 0), FromText("data")).empty());
}

TEST(Crypto, Base64MatchesRfc4648Vectors) {
    struct Case {
        std::string_view text;
        std::string_view encoded;
    };
    // The lengths cover all remainders modulo 3: one byte left over ends in "==", two end in "=".
    // For "f" (0x66) the bits split into 011001 and 10 filled up with zeros, 25 and 32, hence
    // "Zg==".
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crypto::Base64Encode(AsBytes(c.text)), c.encoded) << "encoding \"" << c.text << "\"";
        // The optional equals the bytes only if it holds a value, so "" must decode to empty Bytes
        // and not to std::nullopt.
        EXPECT_EQ(Crypto::Base64Decode(c.encoded), FromText(c.text)) << "decoding \"" << c.encoded << "\"";
    }
}

TEST(Crypto, Base64RoundTripsAllByteValues) {
    Bytes all(256);
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    const std::string encoded = Crypto::Base64Encode(all);
    // '+' and '/' stand for 62 and 63, the two values on which Base64 alphabets differ.
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(Crypto::Base64Decode(encoded), all);
}

TEST(Crypto, Base64DecodeRejectsInvalidInput) {
    // In "Zh==" the 'h' is 33 (100001), whose low four bits belong to no byte and must be zero, as
    // in "Zg==". Likewise '9' in "Zm9=" is 61 and leaves the bits 01 over.
    const std::string_view cases[] = {
        "Zg",        // Missing padding
        "Zg=",       // Length not a multiple of 4
        "Z===",      // Too much padding
        "====",      // Padding only
        "Zg==Zg==",  // Padding in the middle
        "Zm=v",      // Padding before data
        "Zm9v!A==",  // Character outside the alphabet
        "Zm9-",      // URL-safe alphabet
        "Zm 9v",     // Whitespace
        "Zm9v\n",    // Trailing newline
        "Zh==",      // Non-zero padding bits
        "Zm9=",      // Non-zero padding bits
    };
    for (std::string_view text : cases)
        EXPECT_EQ(Crypto::Base64Decode(text), std::nullopt) << "\"" << text << "\"";
}

TEST(Crypto, Sha256AndHmacMatchKnownVectors) {
    EXPECT_EQ(Crypto::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231 test cases 1 and 2.
    const Bytes key1(20, 0x0b);
    // The key is binary and has no terminator, so its size is passed along with the pointer.
    EXPECT_EQ(Crypto::HmacSha256Hex(std::string_view(reinterpret_cast<const char*>(key1.data()), key1.size()),
                                    "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Crypto::HmacSha256Hex("", "").size(), 64u) << "an empty key is valid";
}

TEST(Crypto, RandomBytesHaveTheRequestedLengthAndVary) {
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());
    const Bytes first = Crypto::RandomBytes(32);
    const Bytes second = Crypto::RandomBytes(32);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(second.size(), 32u);
    // Two equal draws of 32 random bytes have a chance of 1 in 2^256, so this does not fail at
    // random.
    EXPECT_NE(first, second);
}
