#pragma once

#include <string>

#include "base/Bytes.h"

/// Ciphers, digests and encodings. Bad input throws.
namespace vyx::crypto {

constexpr std::size_t AES_BLOCK_SIZE = 16;

/// AES-128 in CBC mode with PKCS#5 padding.
Bytes aesEncrypt(ByteView key, ByteView iv, ByteView plain);
Bytes aesDecrypt(ByteView key, ByteView iv, ByteView cipher);

Bytes md5(ByteView bytes);
/// Fit for keys and session ids.
Bytes randomBytes(std::size_t count);

std::string toBase64(ByteView bytes);
Bytes fromBase64(std::string_view text);
/// Two lowercase digits for each byte.
std::string toHex(ByteView bytes);
/// Blanks between the bytes are allowed.
Bytes fromHex(std::string_view text);

}  // namespace vyx::crypto
