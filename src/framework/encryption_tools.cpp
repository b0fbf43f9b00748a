/*
 * Encrypts text with AES and wraps the result in Base64; decrypting takes the same two steps in
 * reverse. Aes serves both directions, and the length of the key selects the cipher. Each failing
 * step raises an error instead of returning partial output.
 */
#include "framework/encryption_tools.h"

#include <memory>

#include <openssl/evp.h>

#include "framework/qor_log.h"

namespace QorLib::EncryptionTools {
namespace {

constexpr size_t BlockSize = 16;

// The order matters: the values 0 and 1 are passed to OpenSSL as its decrypt and encrypt flag.
enum Direction { Decipher, Encipher };

std::runtime_error Error(std::string_view text) { return QorLog::Error("EncryptionTools", text); }

const unsigned char* In(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
    if (key.size() == 16) return EVP_aes_128_ecb();
    if (key.size() == 24) return EVP_aes_192_ecb();
    if (key.size() == 32) return EVP_aes_256_ecb();
    throw Error("a key has 16, 24 or 32 bytes");
}

std::string Aes(Direction direction, std::string_view input, std::string_view key) {
    // Held by a smart pointer so that the context is freed when an error is thrown as well.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32. The surplus is cut off once both
    // sizes are known.
    std::string output(input.size() + BlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The calls must run in this order, and the first failure skips the rest. The final call
    // writes the last block behind the body and, when deciphering, checks the padding.
    if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), nullptr, direction) ||
        !EVP_CipherUpdate(context.get(), Out(output), &bodySize, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + bodySize, &tailSize))
        throw Error("wrong key or damaged text");
    output.resize(bodySize + tailSize);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Every three bytes, rounded up, become four characters, and the encoder also writes a
    // terminating zero. For 5 bytes that is 8 + 1, and the resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    // The decoder counts the padding as zero bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // A failed decoding answers -1, which stays negative after the subtraction. "QQ==" decodes to
    // 3 bytes, less 2 for padding, leaving 1.
    const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) - padding;
    if (size < 0) throw Error("not Base64");
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::string Encrypt(std::string_view text, std::string_view key) { return ToBase64(Aes(Encipher, text, key)); }

std::string Decrypt(std::string_view encrypted, std::string_view key) {
    return Aes(Decipher, FromBase64(encrypted), key);
}

}  // namespace QorLib::EncryptionTools
