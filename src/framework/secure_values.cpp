/*
 * Splits numbers into random parts and wraps texts in a salted, enciphered and shuffled data
 * string. A text is enciphered under its salt written twice, and the salt travels in the data
 * string, so `Value` can rebuild the key from the string alone. Writing and reading share one
 * index mapping, so the two directions cannot drift apart. Salts come from `StringUtils::Random`,
 * which in turn asks `SecureString` for its alphabet.
 */
#include "framework/secure_values.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "framework/encryption_tools.h"
#include "framework/qor_log.h"
#include "framework/random_utils.h"
#include "platform/host.h"
#include "platform/platform.h"

namespace QorLib {
namespace {

constexpr std::string_view LibraryKey = RAMVEL_LIBRARY_KEY;
constexpr std::string_view SaltAlphabet = RAMVEL_SALT_ALPHABET;
static_assert(LibraryKey.size() == 16 && SaltAlphabet.size() == 65);

// Before shuffling, a data string reads [Filler] Framing saltLength '/' salt cipher. The filler makes its length even.
constexpr char Filler = 'O';
constexpr std::string_view Framing = "HRKL=";

/// Where the character at `index` of a shuffled text comes from. The shuffle interleaves the halves, swaps them, and
/// then reads outward from the middle: abcdef, daebfc, bfcdae, cdfabe.
size_t UnshuffledIndex(size_t index, size_t length) {
    const size_t half = length / 2;
    // For length 6 and index 2, `swapped` is 1, `interleaved` is 4 and the result is 5, the 'f' of
    // abcdef.
    const size_t swapped = index % 2 == 0 ? half - 1 - index / 2 : half + index / 2;
    const size_t interleaved = (swapped + half) % length;
    return interleaved / 2 + (interleaved % 2 == 0 ? half : 0);
}

std::string Shuffle(std::string plain) {
    // The mapping works on two equal halves, so an odd length must be padded first.
    if (plain.size() % 2 != 0) plain.insert(plain.begin(), Filler);
    std::string shuffled = plain;
    for (size_t i = 0; i < plain.size(); ++i) shuffled[i] = plain[UnshuffledIndex(i, plain.size())];
    return shuffled;
}

/// Empty for a text of odd length, which no shuffle makes.
std::string Unshuffle(const std::string& shuffled) {
    // The empty result lacks the framing, so `Value` reports it as invalid.
    if (shuffled.size() % 2 != 0) return {};
    std::string plain = shuffled;
    for (size_t i = 0; i < plain.size(); ++i) plain[UnshuffledIndex(i, plain.size())] = shuffled[i];
    // The framing does not begin with the filler, so dropping a leading one cannot eat into it.
    if (plain.starts_with(Filler)) plain.erase(0, 1);
    return plain;
}

}  // namespace

SecureInt::SecureInt(int value) {
    const auto part = static_cast<unsigned>(RandomUtils::Next(100, 10000));
    // Value 7 with part 100 and `_scale` 3 stores -93, wrapped, and 500; reading gives -93 + 500 /
    // 5 = 7.
    _rcode = static_cast<unsigned>(value) - part;
    _scale = static_cast<unsigned>(RandomUtils::Next(10));
    // An exact multiple of the divisor, so the integer division in `Value` loses nothing. Adding 2
    // keeps the divisor from being 0 or 1.
    _code = part * (_scale + 2);
}

SecureFloat::SecureFloat(float value) {
    // A draw of 0.5 gives part 50. Value 3 is then kept as 25 and -47, and read as -47 + 25 * 2.
    const float part = std::floor(RandomUtils::Next(0.01f, 0.99f) * 100000) / 1000;
    _af = part * 0.5f;
    _bf = value - part;
}

bool SecureFloat::Equals(const SecureFloat& other) const { return std::abs(Value() - other.Value()) <= 0.001; }

SecureString::SecureString(std::string_view text, bool fixKeyLength16) {
    // Half the key length, because the salt is doubled to make the key: 8 gives 16 bytes.
    const int saltLength = fixKeyLength16 ? 8 : 4 * RandomUtils::Next(2, 5);
    const std::string salt = StringUtils::Random(saltLength);
    _dataString =
        Shuffle(fmt::format("{}{}/{}{}", Framing, saltLength, salt, EncryptionTools::Encrypt(text, salt + salt)));
}

std::string SecureString::Value() const {
    const auto invalid = [&] {
        return QorLog::Error("SecureString", "DataString is invalid!!\nDataString:[" + _dataString + "]");
    };
    const std::string plain = Unshuffle(_dataString);
    if (!plain.starts_with(Framing)) throw invalid();

    const char* const end = plain.data() + plain.size();
    size_t saltLength = 0;
    // Parsing stops at the first character that is no digit, which has to be the slash. `end` is
    // ruled out before the slash is read.
    const auto [slash, error] = std::from_chars(plain.data() + Framing.size(), end, saltLength);
    if (error != std::errc{} || slash == end || *slash != '/') throw invalid();

    const std::string_view body(slash + 1, end);
    // Otherwise `body.substr(saltLength)` would throw `std::out_of_range` in place of this error.
    if (body.size() < saltLength) throw invalid();
    const std::string salt(body.substr(0, saltLength));
    return EncryptionTools::Decrypt(body.substr(saltLength), salt + salt);
}

std::string SecureString::Chars() {
    // Enciphered once, on the first call; each call deciphers it anew.
    static const std::string enciphered = EncryptionTools::Encrypt(SaltAlphabet, LibraryKey);
    return EncryptionTools::Decrypt(enciphered, LibraryKey);
}

std::string StringUtils::Random(int length, std::string_view characters) {
    const std::string alphabet = characters.empty() ? SecureString::Chars() : std::string(characters);
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[RandomUtils::Next(static_cast<int>(alphabet.size()))];
    return text;
}

std::string StringUtils::DeviceSaveId() { return Platform::Instance().Host().DeviceId(); }

}  // namespace QorLib
