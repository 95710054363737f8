#pragma once
// Cryptographic digests of byte strings (OpenSSL's libcrypto).
#include <string>
#include <string_view>

namespace digest {

// The SHA-256 digest of bytes as 64 lower-case hexadecimal digits; empty only when the digest cannot be computed.
std::string sha256Hex(std::string_view bytes);

} // namespace digest
