/*
 * Checks the ciphers from three sides: the form of the AES cipher text, the way failures are
 * reported, and agreement with a second implementation. The AES tests use the configured key
 * texts, so they also depend on settings that hold a key text and a salt. The RSA test makes its
 * own key pair and needs neither.
 */
#include "plimora/backend/StringUtility.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "apps/devbackend/DevBackend.h"
#include "apps/devbackend/FieldCipher.h"
#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaKey.h"
#include "engine/json/Json.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/AppSettings.h"

namespace Plimora::Network {
namespace {

class StringUtilityTest : public ::testing::Test {
 protected:
  // Points the persistent data path at this test's temporary folder before the test body runs.
  void SetUp() override { Engine::Application::SetPersistentDataPath(folder.path()); }

  // Serves as a second, different key text; the tests that use it rely on it not being equal to
  // the default one.
  static std::string OtherKey() { return StringUtility::TOKEN_KEY(); }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
};

TEST_F(StringUtilityTest, AesIsDeterministicPerKeyTextAndEmptyStaysEmpty) {
  const std::string key = StringUtility::DEFAULT_AES_KEY();
  // Without this check an empty key text would show up further down as the dereference of a failed
  // result.
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(*StringUtility::AesEncrypt("", key), "");
  EXPECT_EQ(*StringUtility::AesDecrypt("", key), "");
  Engine::Result<std::string> once = StringUtility::AesEncrypt("01012345678", key);
  ASSERT_TRUE(once);
  // Equal cipher texts follow from an IV that is derived from the key text and not drawn at
  // random.
  EXPECT_EQ(*once, *StringUtility::AesEncrypt("01012345678", key));
  EXPECT_NE(*once, *StringUtility::AesEncrypt("01012345678", OtherKey()));
}

TEST_F(StringUtilityTest, AesCipherSizesFollowTheUtf16PlainText) {
  struct Case {
    const char* clear;
    std::size_t cipherBytes;
  };
  // UTF-16 takes 2 bytes a unit and the padding adds 1 to 16 bytes. Seven letters are 14 bytes and
  // fill up to 16; eight are 16 already and gain a whole block, giving 32. The Hangul syllable is
  // one unit and the emoji a surrogate pair of 4 bytes, so both fit one block.
  const Case cases[] = {{"a", 16}, {"abcdefg", 16}, {"abcdefgh", 32}, {"한", 16}, {"😀", 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clear);
    Engine::Result<std::string> cipher = StringUtility::AesEncrypt(c.clear, StringUtility::DEFAULT_AES_KEY());
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Engine::Base64::Decode(*cipher)->size(), c.cipherBytes);
  }
  // Base64 writes 4 characters for each started group of 3 bytes: 16 bytes make 6 groups, hence 24
  // characters.
  EXPECT_EQ(StringUtility::AesEncrypt("a", StringUtility::DEFAULT_AES_KEY())->size(), 24u);
}

TEST_F(StringUtilityTest, AesRoundTripsEveryPlane) {
  const std::string key = StringUtility::DEFAULT_AES_KEY();
  // The clef and the note lie outside the basic plane, so they cover surrogate pairs in both
  // directions; the Hangul covers single units beyond ASCII.
  for (const char* clear : {"devuser01", "홍길동 010-1234-5678", "𝄞 음악 🎵", "a"}) {
    SCOPED_TRACE(clear);
    EXPECT_EQ(*StringUtility::AesDecrypt(*StringUtility::AesEncrypt(clear, key), key), clear);
  }
}

TEST_F(StringUtilityTest, AesFailuresAreResultsNotCrashes) {
  const std::string key = StringUtility::DEFAULT_AES_KEY();
  EXPECT_EQ(StringUtility::AesDecrypt("not base64!", key).status().code(), Engine::StatusCode::Malformed);
  // Valid Base64, but it decodes to 3 bytes, which is not a whole number of 16-byte blocks. That
  // is reported as Malformed and not as a failure of the key.
  EXPECT_EQ(StringUtility::AesDecrypt("AAAA", key).status().code(), Engine::StatusCode::Malformed);
  // The clear text must not be empty here, because an empty one returns before the key text is
  // looked at.
  EXPECT_EQ(StringUtility::AesEncrypt("x", "").status().code(), Engine::StatusCode::InvalidArgument);
  // Under the wrong key the padding almost always fails; when it happens to pass, the text is garbage.
  Engine::Result<std::string> wrong = StringUtility::AesDecrypt(*StringUtility::AesEncrypt("01012345678", key), OtherKey());
  if (wrong) {
    EXPECT_NE(*wrong, "01012345678");
  } else {
    EXPECT_EQ(wrong.status().code(), Engine::StatusCode::CryptoFailure);
  }
}

TEST_F(StringUtilityTest, RsaPadsAtRandomAndTheKeysOwnerReadsBoth) {
  Engine::Result<Engine::RsaKey> pair = Engine::RsaKey::Generate(2048);
  ASSERT_TRUE(pair);
  Engine::Result<std::string> first = StringUtility::RsaEncrypt("devpass01!", pair->ToPublicXml());
  Engine::Result<std::string> second = StringUtility::RsaEncrypt("devpass01!", pair->ToPublicXml());
  ASSERT_TRUE(first && second);
  // The random padding makes the two differ although text and key are the same, so RSA cipher
  // texts cannot be compared to find equal clear texts.
  EXPECT_NE(*first, *second);
  EXPECT_EQ(StringUtility::RsaDecrypt(*first, pair->ToPrivateXml()), "devpass01!");
  EXPECT_EQ(StringUtility::RsaDecrypt(*second, pair->ToPrivateXml()), "devpass01!");
  EXPECT_EQ(StringUtility::RsaDecrypt("garbage", pair->ToPrivateXml()), "");
  EXPECT_FALSE(StringUtility::RsaEncrypt("x", "<RSAKeyValue>broken"));
  // 256 bytes are as long as the 2048-bit modulus itself and leave no room for the 11 bytes of
  // padding.
  EXPECT_FALSE(StringUtility::RsaEncrypt(std::string(256, 'x'), pair->ToPublicXml()));
}

// The backend's own cipher (the dev backend's, written apart from ours) must read what we write and
// the other way round, under the profile's key text and salt — which our settings must equal.
TEST_F(StringUtilityTest, SpeaksTheBackendsCipherUnderTheSharedSettings) {
  std::ifstream in(Plimora::Dev::DevBackend::DefaultProfileFolder() / "settings.json");
  // The empty braces stand for the end-of-stream iterator, so the whole file is read.
  Engine::Result<Engine::JsonValue> profile = Engine::Json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(profile);
  const std::string keyText = (*profile)["aesKeyText"].get<std::string>();
  // The profile keeps the salt as Base64, while the settings are compared as raw bytes.
  Engine::Bytes salt = *Engine::Base64::Decode((*profile)["keyDerivationSalt"].get<std::string>());
  // Key text and salt are compared first, so that differing settings show up as such and not only
  // as failed decryption below.
  EXPECT_EQ(StringUtility::DEFAULT_AES_KEY(), keyText);
  EXPECT_EQ(AppSettings::Current().keyDerivationSalt, salt);

  Plimora::Dev::FieldCipher server(keyText, Engine::AsText(salt));
  const std::string clear = "01099998888 홍길동";
  // One direction alone would not show that both sides read each other's texts. The sample mixes
  // digits, a space and Hangul, so a different text encoding would show too.
  EXPECT_EQ(server.AesDecrypt(*StringUtility::AesEncrypt(clear, StringUtility::DEFAULT_AES_KEY())), clear);
  EXPECT_EQ(*StringUtility::AesDecrypt(server.AesEncrypt(clear), StringUtility::DEFAULT_AES_KEY()), clear);
}

}  // namespace
}  // namespace Plimora::Network
