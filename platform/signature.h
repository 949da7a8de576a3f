#pragma once

#include <string_view>

namespace brv {

/// Checks a detached Ed25519 signature. The public key is written in hexadecimal or Base64; the
/// signature likewise, or as its 64 bytes. Anything missing or malformed does not verify.
bool isSignedBy(std::string_view publicKey, std::string_view content, std::string_view signature);

} // namespace brv
