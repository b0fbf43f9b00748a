#pragma once

#include <string>
#include <string_view>

/// AES in ECB mode with PKCS#7 padding, written as Base64. A key has 16, 24 or 32 bytes.
namespace QorLib::EncryptionTools {

std::string Encrypt(std::string_view text, std::string_view key);
/// Raises an error for a damaged text or a wrong key.
std::string Decrypt(std::string_view encrypted, std::string_view key);

}  // namespace QorLib::EncryptionTools
