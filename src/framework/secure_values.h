#pragma once

#include <string>
#include <string_view>
#include <utility>

// Values that a memory scanner or a text editor cannot find. They deter casual cheating; they keep no secrets.

namespace QorLib {

/// An int, split into random parts.
class SecureInt {
public:
    static const SecureInt Zero;

    constexpr SecureInt() = default;
    explicit SecureInt(int value);

    int Value() const { return static_cast<int>(_rcode + _code / (_scale + 2)); }

    friend bool operator==(const SecureInt& a, const SecureInt& b) { return a.Value() == b.Value(); }

private:
    // Unsigned, because the parts of an extreme value wrap around.
    unsigned _code = 0;
    unsigned _rcode = 0;
    unsigned _scale = 0;
};

inline constexpr SecureInt SecureInt::Zero;

/// A float, split into random parts. It may come back off by a rounding error.
class SecureFloat {
public:
    static const SecureFloat Zero;

    constexpr SecureFloat() = default;
    explicit SecureFloat(float value);

    float Value() const { return _bf + _af * 2; }
    /// To within a thousandth.
    bool Equals(const SecureFloat& other) const;

private:
    float _af = 0;
    float _bf = 0;
};

inline constexpr SecureFloat SecureFloat::Zero;

/// A text enciphered under a random salt and shuffled. Its data string is the format of everything that is saved.
class SecureString {
public:
    /// The key has 16 bytes, or else 16, 24 or 32 at random.
    explicit SecureString(std::string_view text, bool fixKeyLength16 = true);

    /// Takes the text as it is: only `Value` finds out whether it is sound.
    static SecureString FromSecuredDataString(std::string dataString) { return {Stored{}, std::move(dataString)}; }

    /// Deciphers on every call. Raises an error for a damaged data string.
    std::string Value() const;
    const std::string& DataString() const { return _dataString; }

    /// The characters that salts are drawn from.
    static std::string Chars();

private:
    struct Stored {};

    SecureString(Stored, std::string dataString) : _dataString(std::move(dataString)) {}

    std::string _dataString;
};

namespace StringUtils {

/// Draws from the salt alphabet when no characters are given.
std::string Random(int length, std::string_view characters = {});
/// What a guest's progress is saved under.
std::string DeviceSaveId();

}  // namespace StringUtils

}  // namespace QorLib
