/*
 * Checks that protected numbers and strings give back what was put in, that strings can still be
 * read from fixed samples, and that damaged data throws. The samples matter because a round trip
 * alone would also pass if writing and reading changed together.
 */
#include "framework/secure_values.h"

#include <climits>
#include <set>

#include "framework/encryption_tools.h"
#include "support/engine_test.h"

namespace QorLib {
namespace {

using SecureValues = EngineTest;

TEST_F(SecureValues, NumbersComeBack) {
    for (int round = 0; round < 200; ++round) {
        for (const int value : {0, -1, 99'999'999, INT_MAX, INT_MIN}) ASSERT_EQ(SecureInt(value).Value(), value);
        for (const float value : {0.1111f, 5.0f, -2.5f, 1240.0f}) ASSERT_NEAR(SecureFloat(value).Value(), value, 2e-4);
        // Other floats may be off by a little, but zero has to be exact.
        ASSERT_EQ(SecureFloat(0).Value(), 0) << "a tank without hit points must be dead";
    }
    // The tolerance of Equals lies between 0.0005 and 0.002.
    EXPECT_TRUE(SecureFloat(1).Equals(SecureFloat(1.0005f)));
    EXPECT_FALSE(SecureFloat(1).Equals(SecureFloat(1.002f)));
}

// The ciphers come from `openssl enc -aes-N-ecb -K <the salt twice, in hex> -base64`, and a separate script shuffled
// them.
TEST_F(SecureValues, StringsAgreeWithTheOpensslCommand) {
    const struct {
        std::string Text, Salt, Cipher, DataString;
    } cases[] = {
        {"", "aB3/x9Qz", "aUKlIuWYiFgm+WOatAyzbA==", "lI=OKu=HUWARaYbKzizLQFy=9gA8xmt//+aa3WOB"},
        {R"({"goldCoins":1200})", "Tank_0.9", "IfRfP2pmxk69UKWWRCHm2FcfUhw1EQtiwuhPPkUOj9o=",
         "KW=OUWoH9R9R6CjKkHOLxmU=m2k8pFP/2cPTPfhafUunRhwkfwi_I1t09EQ."},
        {"守住城牆", "twelve-chars", "9XNS0CetfXBrHJsTCukfXw==", "XN=H9S=Rs0wKrCXLaef=htk1cfu2-XC/eBTtvrswlHJe"},
        {"exactly 16 bytes", "SixteenCharsLong", "9v+E093lmhYd2mJrNtbUKEYMLGi3AbhHq6oxdcIhz+Q=",
         "hY=HmdQRl2+K3mzL9Jh=0rI1ENc6+td/vbxS9UoigK6xnEqtoYHeLMhesLbnrGACai3h"},
    };
    for (const auto& [text, salt, cipher, dataString] : cases) {
        // The doubled salt is the key, and its length picks the cipher: 8 characters give 16 bytes
        // and AES-128, 12 give AES-192, 16 give AES-256. Padding adds a whole block to a text of
        // exactly 16 bytes.
        EXPECT_EQ(EncryptionTools::Encrypt(text, salt + salt), cipher);
        EXPECT_EQ(SecureString::FromSecuredDataString(dataString).Value(), text);
    }
}

TEST_F(SecureValues, StringsOfAnyLengthComeBackAndNeverLookTheSame) {
    // The appended bytes are 0, 5, 10 and so on, so the texts contain a zero byte and, later,
    // bytes above 127.
    for (std::string text; text.size() < 50; text += static_cast<char>(text.size() * 5)) {
        EXPECT_EQ(SecureString(text).Value(), text);
        EXPECT_EQ(SecureString(text, false).Value(), text);
        EXPECT_NE(SecureString(text).DataString(), SecureString(text).DataString());
    }
    const std::string alphabet = SecureString::Chars();
    // Counted through a set, so that a repeated character cannot hide a missing one.
    EXPECT_EQ(std::set(alphabet.begin(), alphabet.end()).size(), 65u);
}

TEST_F(SecureValues, ADamagedStringIsAnError) {
    const std::string text = "the wall stands";
    const std::string sound = SecureString(text).DataString();
    const auto read = [](const std::string& data) { return SecureString::FromSecuredDataString(data).Value(); };

    for (size_t length = 0; length < sound.size(); ++length)
        EXPECT_THROW(read(sound.substr(0, length)), std::runtime_error) << length;
    for (size_t at = 0; at < sound.size(); ++at) {
        std::string damaged = sound;
        // This byte does not occur in base64, so it differs from what it replaces.
        damaged[at] = '\xFF';
        EXPECT_THROW(read(damaged), std::runtime_error) << at;
    }
}

}  // namespace
}  // namespace QorLib
