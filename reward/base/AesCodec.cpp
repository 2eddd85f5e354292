/*
 * Converts text to Base64 of its AES-CBC ciphertext and back, giving nullopt when a step fails.
 * Decipher undoes Encipher's steps in reverse order, so both need the same key and IV.
 */
#include "reward/base/AesCodec.h"

#include "engine/platform/Crypto.h"

namespace Reward {
namespace {
// The IV must be one AES block long, and a key of the same 16 bytes selects AES-128, so one
// constant checks both.
constexpr std::size_t kBlockBytes = 16;
}  // namespace

std::optional<std::string> AesCodec::Encipher(const std::string& text, const std::string& key,
                                              const std::string& iv) {
    if (key.size() != kBlockBytes || iv.size() != kBlockBytes) return std::nullopt;
    const engine::Bytes cipher =
        engine::Crypto::AesCbcEncrypt(engine::AsBytes(key), engine::AsBytes(iv), engine::AsBytes(text));
    // Padding turns even an empty text into one full block, so an empty result can only mean
    // failure.
    if (cipher.empty()) return std::nullopt;
    return engine::Crypto::Base64Encode(cipher);
}

std::optional<std::string> AesCodec::Decipher(const std::string& base64, const std::string& key,
                                              const std::string& iv) {
    if (key.size() != kBlockBytes || iv.size() != kBlockBytes) return std::nullopt;
    const std::optional<engine::Bytes> cipher = engine::Crypto::Base64Decode(base64);
    if (!cipher || cipher->empty()) return std::nullopt;
    const std::optional<engine::Bytes> plain =
        engine::Crypto::AesCbcDecrypt(engine::AsBytes(key), engine::AsBytes(iv), *cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace Reward
