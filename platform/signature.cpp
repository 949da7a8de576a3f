/*
 * Decodes a written key and signature to their exact binary lengths and lets libsodium verify them
 * against the content; whatever does not decode becomes an empty buffer and is refused before
 * verification.
 */
#include "platform/signature.h"

#include <sodium.h>

#include <vector>

namespace brv {
namespace {

using Bytes = std::vector<unsigned char>;

// Empty unless the text spells exactly that many bytes.
Bytes decoded(std::string_view text, std::size_t size)
{
    constexpr const char* blanks = " \t\r\n";
    Bytes bytes(size);
    std::size_t found = 0;
    // Without an end pointer each decoder fails unless it can consume the whole text, so trailing
    // characters are not silently dropped.
    if (sodium_hex2bin(bytes.data(), size, text.data(), text.size(), blanks, &found, nullptr) != 0 &&
        sodium_base642bin(bytes.data(), size, text.data(), text.size(), blanks, &found, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return {};
    return found == size ? bytes : Bytes();
}

} // namespace

bool isSignedBy(std::string_view publicKey, std::string_view content, std::string_view signature)
{
    const Bytes key = decoded(publicKey, crypto_sign_PUBLICKEYBYTES);
    // Exactly 64 characters must be the raw bytes, since hexadecimal would need 128 and Base64 88.
    const Bytes seal = signature.size() == crypto_sign_BYTES ? Bytes(signature.begin(), signature.end())
                                                             : decoded(signature, crypto_sign_BYTES);
    // A repeated sodium_init() returns 1, so only a negative result is a failure.
    return !key.empty() && !seal.empty() && sodium_init() >= 0 &&
           crypto_sign_verify_detached(seal.data(), reinterpret_cast<const unsigned char*>(content.data()),
                                       content.size(), key.data()) == 0;
}

} // namespace brv
