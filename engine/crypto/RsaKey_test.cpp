#include "engine/crypto/RsaKey.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/crypto/RsaKeyXml.h"

namespace Engine {
namespace {

// Key generation is slow under the sanitizers, so the suite shares two pairs.
class RsaKeyTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    first_.emplace(RsaKey::Generate(1024).value());
    second_.emplace(RsaKey::Generate(1024).value());
  }
  static void TearDownTestSuite() {
    first_.reset();
    second_.reset();
  }
  static const RsaKey& First() { return *first_; }
  static const RsaKey& Second() { return *second_; }

 private:
  static inline std::optional<RsaKey> first_;
  static inline std::optional<RsaKey> second_;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// The text of one element of a key XML, e.g. Element(xml, "D").
std::string Element(const std::string& xml, const std::string& name) {
  std::size_t start = xml.find("<" + name + ">") + name.size() + 2;
  return xml.substr(start, xml.find("</" + name + ">") - start);
}

TEST_F(RsaKeyTest, EncryptsByPublicXmlAndDecryptsByPrivateXml) {
  Result<RsaKey> sender = RsaKey::FromPublicXml(First().ToPublicXml());
  Result<RsaKey> owner = RsaKey::FromPrivateXml(First().ToPrivateXml());
  ASSERT_TRUE(sender) << sender.status().ToString();
  ASSERT_TRUE(owner) << owner.status().ToString();
  EXPECT_FALSE(sender->HasPrivateKey());
  EXPECT_TRUE(owner->HasPrivateKey());

  const std::string password = "p@ss 비밀번호";
  Result<Bytes> once = sender->Encrypt(AsBytes(password));
  Result<Bytes> twice = sender->Encrypt(AsBytes(password));
  ASSERT_TRUE(once && twice);
  EXPECT_EQ(once->size(), 128u);
  EXPECT_NE(*once, *twice) << "the padding is random";
  for (const Bytes* cipher : {&*once, &*twice}) {
    Result<Bytes> plain = owner->Decrypt(*cipher);
    ASSERT_TRUE(plain) << plain.status().ToString();
    EXPECT_EQ(AsText(*plain), password);
  }
  Result<Bytes> wrongKey = Second().Decrypt(*once);
  EXPECT_TRUE(!wrongKey || AsText(*wrongKey) != password);
}

TEST_F(RsaKeyTest, PrivateXmlPadsPartsToTheSizesOtherReadersExpect) {
  Result<RsaKeyParts> parts = RsaKeyXml::Parse(First().ToPrivateXml(), RsaKeyXml::Form::Private);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->modulus.size(), 128u);
  EXPECT_EQ(parts->exponent, (Bytes{0x01, 0x00, 0x01}));
  EXPECT_EQ(parts->d.size(), 128u);
  for (const Bytes* half : {&parts->p, &parts->q, &parts->dp, &parts->dq, &parts->inverseQ}) {
    EXPECT_EQ(half->size(), 64u);
  }
  EXPECT_EQ(First().ToPublicXml().find("<D>"), std::string::npos);
  EXPECT_NE(First().ToPublicXml().find("<Exponent>AQAB</Exponent>"), std::string::npos);
}

TEST_F(RsaKeyTest, MessageLengthIsBoundByTheKeySize) {
  std::size_t longest = First().SizeBytes() - RsaKey::kPaddingBytes;
  EXPECT_TRUE(First().Encrypt(Bytes(longest, 'a')));
  EXPECT_TRUE(First().Encrypt(Bytes()));
  Result<Bytes> tooLong = First().Encrypt(Bytes(longest + 1, 'a'));
  ASSERT_FALSE(tooLong);
  EXPECT_EQ(tooLong.status().code(), StatusCode::InvalidArgument);
}

TEST_F(RsaKeyTest, DecryptRefusesWhatItCannotOpen) {
  Result<RsaKey> publicOnly = RsaKey::FromPublicXml(First().ToPrivateXml());
  ASSERT_TRUE(publicOnly) << "a private XML carries the public key too";
  Bytes cipher = First().Encrypt(AsBytes("x")).value();
  EXPECT_EQ(publicOnly->Decrypt(cipher).status().code(), StatusCode::InvalidArgument);
  EXPECT_EQ(First().Decrypt(ByteSpan(cipher).first(127)).status().code(), StatusCode::InvalidArgument);
  // c = 1 decrypts to m = 1, which lacks the 00 02 block header.
  Bytes one(128, 0);
  one.back() = 1;
  EXPECT_EQ(First().Decrypt(one).status().code(), StatusCode::CryptoFailure);
}

TEST_F(RsaKeyTest, PrivatePartsOfTwoKeysAreRefused) {
  std::string mixed =
      Replace(First().ToPrivateXml(), Element(First().ToPrivateXml(), "D"), Element(Second().ToPrivateXml(), "D"));
  Result<RsaKey> key = RsaKey::FromPrivateXml(mixed);
  ASSERT_FALSE(key);
  EXPECT_EQ(key.status().code(), StatusCode::InvalidArgument);
}

TEST_F(RsaKeyTest, XmlMayBeLaidOutFreely) {
  std::string modulus = Element(First().ToPublicXml(), "Modulus");
  std::string wrapped = modulus.substr(0, 40) + "\n    " + modulus.substr(40);
  const std::string layouts[] = {
      "<RSAKeyValue><Exponent>AQAB</Exponent><Modulus>" + modulus + "</Modulus></RSAKeyValue>",
      "<?xml version=\"1.0\"?>\r\n<RSAKeyValue>\n  <Modulus>" + wrapped +
          "</Modulus>\n  <Exponent> AQAB </Exponent>\n</RSAKeyValue>\n",
      "  <RSAKeyValue xmlns=\"urn:x\">\t<Modulus>" + modulus + "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
  };
  Bytes plain = Bytes{'h', 'i'};
  for (const std::string& xml : layouts) {
    SCOPED_TRACE(xml);
    Result<RsaKey> key = RsaKey::FromPublicXml(xml);
    ASSERT_TRUE(key) << key.status().ToString();
    EXPECT_EQ(key->ToPublicXml(), First().ToPublicXml());
    EXPECT_EQ(First().Decrypt(key->Encrypt(plain).value()).value(), plain);
  }
}

TEST_F(RsaKeyTest, XmlThatIsNotAWholeKeyIsRefusedWithItsPlace) {
  const std::string good = First().ToPublicXml();
  const std::string modulus = Element(good, "Modulus");
  struct Case {
    const char* what;
    std::string xml;
    StatusCode code;
    int line, column;
  } cases[] = {
      {"missing exponent", Replace(good, "<Exponent>AQAB</Exponent>", ""), StatusCode::MissingField, 1, 0},
      {"empty exponent", Replace(good, "AQAB", "  "), StatusCode::Malformed, 1, 0},
      {"bad Base64", Replace(good, "AQAB", "AQ!B"), StatusCode::Malformed, 1, 0},
      {"unknown element", Replace(good, "<Exponent>", "<Foo>x</Foo><Exponent>"), StatusCode::Malformed, 1, 0},
      {"repeated element", Replace(good, "<Exponent>", "<Exponent>AQAB</Exponent><Exponent>"), StatusCode::Malformed, 1,
       0},
      {"unclosed element", Replace(good, "</Exponent>", "</Exp>"), StatusCode::Malformed, 1, 0},
      {"text after the root", good + "x", StatusCode::Malformed, 1, 0},
      {"other root", "\n<RSAKey></RSAKey>", StatusCode::Malformed, 2, 1},
      {"empty text", "", StatusCode::Malformed, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<RsaKey> key = RsaKey::FromPublicXml(c.xml);
    ASSERT_FALSE(key);
    EXPECT_EQ(key.status().code(), c.code);
    ASSERT_TRUE(key.status().position());
    EXPECT_EQ(key.status().position()->line, c.line);
    if (c.column > 0) {
      EXPECT_EQ(key.status().position()->column, c.column);
    }
  }
  // The private form needs every part.
  Result<RsaKey> half = RsaKey::FromPrivateXml(Replace(First().ToPrivateXml(), "<InverseQ>", "<Q2>"));
  EXPECT_FALSE(half);
  Result<RsaKey> noD = RsaKey::FromPrivateXml(good);
  ASSERT_FALSE(noD);
  EXPECT_EQ(noD.status().code(), StatusCode::MissingField);
  EXPECT_NE(noD.status().message().find("<P>"), std::string::npos);
}

TEST_F(RsaKeyTest, RefusesTinyModuliAndTinyGeneratedKeys) {
  EXPECT_EQ(RsaKey::FromPublicXml("<RSAKeyValue><Modulus>AQAB</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>")
                .status()
                .code(),
            StatusCode::InvalidArgument);
  EXPECT_EQ(RsaKey::Generate(512).status().code(), StatusCode::InvalidArgument);
}

}  // namespace
}  // namespace Engine
