#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

// Hashes, key derivation, AES-CBC and Base64 over OpenSSL's libcrypto.
// Failures (bad key size, corrupt input) are logged and reported through the return value.
class Crypto final {
public:
    Crypto() = delete;

    static std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);
    // Lower-case hex digest of the bytes of the text.
    static std::string Md5Hex(std::string_view text);

    static std::string Sha256Hex(std::string_view data);
    static std::string HmacSha256Hex(std::string_view key, std::string_view data);

    // Empty result when iterations < 1 or keyLength is 0.
    static Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt, int iterations,
                                std::size_t keyLength);

    // Key of 16, 24 or 32 bytes selects AES-128/192/256; the IV is 16 bytes; PKCS#7 padding.
    // Empty result on a bad key or IV size (a valid encryption is never empty).
    static Bytes AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                               std::span<const uint8_t> plaintext);
    // Nullopt on a bad key/IV size, a wrong key or corrupt or truncated ciphertext.
    static std::optional<Bytes> AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                              std::span<const uint8_t> ciphertext);

    // Standard alphabet with '=' padding.
    static std::string Base64Encode(std::span<const uint8_t> data);
    // Strict: length a multiple of 4, no whitespace, padding only at the end, padding bits zero.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    // Lower-case hex of arbitrary bytes.
    static std::string HexEncode(std::span<const uint8_t> data);

    // Cryptographically strong bytes; empty if the generator fails.
    static Bytes RandomBytes(std::size_t count);
};

// Views the bytes of a text, for the byte-taking functions above.
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
