/*
 * Pins both encryption schemes to fixed ciphertexts, so that a change which still round-trips but
 * breaks existing files is caught. Further tests cover how long keys are cut and which status code
 * each kind of undecryptable text gives.
 */
#include "plimora/space/UtilEncryption.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"

namespace ZARARezaz {
namespace {

// Made with the openssl command line (enc -aes-256-cbc / -aes-128-cbc), not with this code.
constexpr std::string_view kKey = "Sp4ce!Key#2024ab";
constexpr std::string_view kHead = R"({"sdk":"ZARARezaz","version":"0.9.4"})";
// kHead encrypted under kKey: 37 bytes of text pad to 48, which is 64 Base64 characters.
constexpr std::string_view kHeadCipher = "mzD0waEAcsjGKYE0AcDV/ixm4E+iZZ6dQka7Vh8alJ3IAaf3Fi9QNMEbs81X4JS9";

TEST(UtilEncryptionTest, ShaKeySchemeMatchesCiphertextMadeElsewhere) {
  struct Case {
    std::string_view plain, key, cipher;
  };
  const Case cases[] = {{kHead, kKey, kHeadCipher},
                        {"", kKey, "qqG8FlzNp738prp2c0ZfuQ=="},
                        {"홈 home", "", "cm6DuYJ7Gf9/i9tXqJfgIw=="}};  // the empty key is a key too
  // Both directions are compared with the stored text. Encryption can be compared too, because the
  // fixed IV makes its output repeatable.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plain));
    EXPECT_EQ(UtilEncryption::EncryptPython(c.plain, c.key), c.cipher);
    Engine::Result<std::string> plain = UtilEncryption::DecryptPython(c.cipher, c.key);
    ASSERT_TRUE(plain) << plain.status().ToString();
    EXPECT_EQ(*plain, c.plain);
  }
  // 16 bytes of padding become 24 Base64 characters.
  EXPECT_EQ(UtilEncryption::EncryptPython("", kKey).size(), 24u);  // one padding block
  EXPECT_EQ(UtilEncryption::SHAPython256(kKey).size(), 32u);
}

TEST(UtilEncryptionTest, KeyBytesSchemeCutsOrZeroFillsTheKeyToSixteenBytes) {
  EXPECT_EQ(UtilEncryption::Encrypt("hello", "abc"), "3G8E8Mq/J9QzUbl/kZpw0A==");
  EXPECT_EQ(UtilEncryption::Encrypt("hello", "abcdefghijklmnop"), "zdu9B2GlxptcNj4OpuO8jg==");
  // Same ciphertext as the line above: the four letters past the sixteenth are ignored.
  EXPECT_EQ(UtilEncryption::Encrypt("hello", "abcdefghijklmnopqrst"), "zdu9B2GlxptcNj4OpuO8jg==");
  // Six three-byte characters pass sixteen bytes; the cut falls inside the sixth.
  const std::string wide = "가나다라마바";
  // The first five characters take 15 bytes, so byte 16 is the first byte of the sixth. Cutting at
  // 16 must match the full key and cutting at 15 must not, which rules out a cut at a character
  // boundary.
  EXPECT_EQ(UtilEncryption::Encrypt("hello", wide), UtilEncryption::Encrypt("hello", wide.substr(0, 16)));
  EXPECT_NE(UtilEncryption::Encrypt("hello", wide), UtilEncryption::Encrypt("hello", wide.substr(0, 15)));
  Engine::Result<std::string> back = UtilEncryption::Decrypt(UtilEncryption::Encrypt("평면도", ""), "");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, "평면도");
}

TEST(UtilEncryptionTest, UndecryptableTextFailsWithTheReason) {
  struct Case {
    std::string text;
    std::string_view key;
    Engine::StatusCode code;
  };
  // Without its last block the text ends in plain 'x's, which are no padding.
  Engine::Bytes blocks = *Engine::Base64::Decode(UtilEncryption::EncryptPython(std::string(200, 'x'), kKey));
  // 200 bytes pad to 208, or 13 blocks; dropping one leaves 192 bytes of 'x'. The last byte is
  // then 120, beyond the 16 that padding allows.
  blocks.resize(blocks.size() - 16);
  // The 20-byte case is valid Base64 but not a multiple of 16. A wrong key can produce valid
  // padding by chance, so that case uses a fixed ciphertext and key whose outcome does not vary.
  const Case cases[] = {{"not base64!", kKey, Engine::StatusCode::Malformed},
                        {Engine::Base64::Encode(std::vector<std::uint8_t>(20, 1)), kKey, Engine::StatusCode::Malformed},
                        {std::string(kHeadCipher), "another key", Engine::StatusCode::CryptoFailure},
                        {Engine::Base64::Encode(blocks), kKey, Engine::StatusCode::CryptoFailure}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Engine::Result<std::string> plain = UtilEncryption::DecryptPython(c.text, c.key);
    ASSERT_FALSE(plain);
    EXPECT_EQ(plain.status().code(), c.code);
  }
}

}  // namespace
}  // namespace ZARARezaz
