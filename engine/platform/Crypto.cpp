/*
 * Wraps OpenSSL's digest, HMAC, key derivation, cipher and random calls behind size checks, and
 * does Base64 and hex by hand. Callers pass views of bytes or text and get owned results. The
 * hex-returning hashes and the MAC all finish in HexEncode, and both AES directions pick their
 * cipher through the same key-size lookup. No state is kept between calls. A failure is logged and
 * then returned as an empty or zeroed value, or as nullopt from the two decoding directions, where
 * an empty result can be a valid answer.
 */
#include "engine/platform/Crypto.h"

#include "engine/core/Debug.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <climits>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

void LogError(std::string_view message) { Debug::LogError(message); }

// Lets the unique_ptr free the cipher context on every return path, including the early failure
// returns.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// In bytes. AES has this block size for all three key lengths, so it serves as the IV length, the
// ciphertext granularity and the spare room in output buffers.
constexpr std::size_t kAesBlock = 16;

// The size is in bytes, not bits: 32 selects AES-256. Null for other sizes doubles as the callers'
// key-length check.
const EVP_CIPHER* AesCbcFor(std::size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

// OpenSSL takes these lengths as int. Keeping one block below INT_MAX also leaves room for
// padding, so the sum of the written counts cannot overflow an int.
bool FitsInt(std::size_t size) {
    return size <= static_cast<std::size_t>(INT_MAX) - kAesBlock;
}

std::string Digest(const EVP_MD* kind, std::span<const uint8_t> data) {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, kind, nullptr) != 1) {
        LogError("Crypto: digest failed");
        return {};
    }
    // Only the bytes the digest filled are encoded, not the whole buffer: SHA-256 reports a length
    // of 32, which gives 64 hex characters.
    return Crypto::HexEncode({digest, length});
}

// Maps a Base64 character to its 6-bit value, or -1.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::array<uint8_t, 16> Crypto::Md5(std::span<const uint8_t> data) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    // The result type is fixed at 16 bytes, so a digest of another length counts as a failure too.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != 16) {
        LogError("Crypto: MD5 failed");
        return {};
    }
    return digest;
}

std::string Crypto::Md5Hex(std::string_view text) {
    return HexEncode(Md5(AsBytes(text)));
}

std::string Crypto::Sha256Hex(std::string_view data) {
    return Digest(EVP_sha256(), AsBytes(data));
}

std::string Crypto::HmacSha256Hex(std::string_view key, std::string_view data) {
    // Checked before the key size is narrowed to int for HMAC; the data length is passed as a
    // size_t and needs no such limit.
    if (key.size() > static_cast<std::size_t>(INT_MAX)) {
        LogError("Crypto: HMAC key too long");
        return {};
    }
    uint8_t mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A zero-length key still needs a valid pointer.
    static const uint8_t kEmpty = 0;
    const void* keyData = key.empty() ? &kEmpty : static_cast<const void*>(key.data());
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), AsBytes(data).data(), data.size(), mac,
             &length) == nullptr) {
        LogError("Crypto: HMAC-SHA256 failed");
        return {};
    }
    return HexEncode({mac, length});
}

Bytes Crypto::Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt, int iterations,
                             std::size_t keyLength) {
    // Every size is checked before it is cast to int below. A key length of 0 is refused here, so
    // an empty result from this method means failure.
    if (iterations < 1 || keyLength == 0 || !FitsInt(keyLength) || !FitsInt(password.size()) ||
        !FitsInt(salt.size())) {
        LogError("Crypto: PBKDF2 parameters out of range");
        return {};
    }
    Bytes key(keyLength);
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(keyLength),
                               key.data()) != 1) {
        LogError("Crypto: PBKDF2 failed");
        return {};
    }
    return key;
}

Bytes Crypto::AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                            std::span<const uint8_t> plaintext) {
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    if (cipher == nullptr || iv.size() != kAesBlock) {
        LogError("Crypto: AES key must be 16, 24 or 32 bytes and the IV 16 bytes");
        return {};
    }
    if (!FitsInt(plaintext.size())) {
        LogError("Crypto: AES plaintext too large");
        return {};
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so one spare block is enough. For 20 bytes of plaintext the
    // buffer is 36: the update writes 16, the final call writes 16, and the result is cut to 32.
    Bytes out(plaintext.size() + kAesBlock);
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failing step, so a null context is never used. The final call
    // must write behind what the update produced, hence the offset by written.
    if (!context || EVP_EncryptInit_ex(context.get(), cipher, nullptr, key.data(), iv.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data(), &written, plaintext.data(),
                          static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        LogError("Crypto: AES encryption failed");
        return {};
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

std::optional<Bytes> Crypto::AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                           std::span<const uint8_t> ciphertext) {
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    if (cipher == nullptr || iv.size() != kAesBlock) {
        LogError("Crypto: AES key must be 16, 24 or 32 bytes and the IV 16 bytes");
        return std::nullopt;
    }
    // Padded ciphertext is always a non-empty whole number of blocks.
    if (ciphertext.empty() || ciphertext.size() % kAesBlock != 0 || !FitsInt(ciphertext.size())) {
        LogError("Crypto: AES ciphertext is not a whole number of blocks");
        return std::nullopt;
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    // The update may need up to a block more than its input, so the buffer has that room although
    // the plaintext ends up shorter than the ciphertext.
    Bytes out(ciphertext.size() + kAesBlock);
    int written = 0;
    int finalWritten = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), cipher, nullptr, key.data(), iv.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), out.data(), &written, ciphertext.data(),
                          static_cast<int>(ciphertext.size())) != 1) {
        LogError("Crypto: AES decryption failed");
        return std::nullopt;
    }
    // The update holds back the last block, and its padding is checked and stripped here. For 32
    // bytes of ciphertext made from 20, the update gives 16 and this call 4. Bytes already in the
    // buffer are dropped on failure, so no partial plaintext gets out.
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        LogError("Crypto: AES decryption failed (wrong key or corrupt data)");
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

std::string Crypto::Base64Encode(std::span<const uint8_t> data) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Three bytes form one 24-bit number, read out as four 6-bit indexes from the top. "Man"
        // is 0x4D616E, which gives 19, 22, 5 and 46, so "TWFu".
        const uint32_t n = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = data.size() - i;
    // One or two bytes are left over, and the missing low bits stay zero. "M" gives 0x4D0000,
    // indexes 19 and 16, so "TQ=="; with two bytes the third character carries data as well.
    if (rest > 0) {
        uint32_t n = uint32_t{data[i]} << 16;
        if (rest == 2) n |= uint32_t{data[i + 1]} << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    // Our own decoder: OpenSSL's block decoder skips whitespace and keeps padding bytes in its output.
    if (text.size() % 4 != 0) {
        LogError("Crypto: Base64 length is not a multiple of 4");
        return std::nullopt;
    }
    // At most two trailing '=' count as padding. One found earlier lies inside the data
    // characters, where Base64Value answers -1 and the text is rejected, as with "A===".
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    const std::size_t dataChars = text.size() - padding;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t at = i + j;
            int value = 0;
            if (at < dataChars) {
                value = Base64Value(text[at]);
                if (value < 0) {
                    LogError("Crypto: Base64 text has an invalid character");
                    return std::nullopt;
                }
            }
            // Padding positions shift in zeros, so the last group still fills 24 bits and its data
            // stays at the top.
            n = (n << 6) | static_cast<uint32_t>(value);
        }
        // Reject bits set in the padding so every byte string has exactly one encoding.
        const bool last = i + 4 == text.size();
        // With two '=' only the top byte is data, with one the top two. "TQ==" gives 0x4D0000 and
        // passes, while "TR==" gives 0x4D1000 and is refused, though both would decode to "M".
        if (last && ((padding == 2 && (n & 0xFFFF) != 0) || (padding == 1 && (n & 0xFF) != 0))) {
            LogError("Crypto: Base64 text has non-zero padding bits");
            return std::nullopt;
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(n));
    }
    // Each group pushed three bytes, so the padded ones are cut off here. Empty text skips the
    // loop and comes back as an empty value, not nullopt.
    out.resize(out.size() - padding);
    return out;
}

std::string Crypto::HexEncode(std::span<const uint8_t> data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t byte : data) {
        // High half first, so 0x4D becomes "4d" and every byte takes exactly two characters.
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

Bytes Crypto::RandomBytes(std::size_t count) {
    // Asking for nothing is not an error and logs nothing, so an empty result means failure only
    // when count was above 0.
    if (count == 0) return {};
    if (count > static_cast<std::size_t>(INT_MAX)) {
        LogError("Crypto: too many random bytes requested");
        return {};
    }
    Bytes out(count);
    if (RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        LogError("Crypto: random generator failed");
        return {};
    }
    return out;
}

}  // namespace engine
