#include "apps/devbackend/FieldCipher.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace Plimora::Dev {
namespace {

// A test vector, not the profile's configuration: key text and salt 01..0d.
const std::string kKeyText = "ABCDEFGHIJKLMNOPQR";
const std::string kSalt = "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d";

TEST(FieldCipher, AesMatchesAnIndependentEncoder) {
  // Made with the openssl command line: PBKDF2-SHA1 of the key text, 1000 rounds, then AES-256-CBC
  // over the UTF-16LE text.
  struct Case {
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"devuser01", "sO0yC2q8HgSFDEwi1OWFQa1iMwM+6dAxb5645niFv68="},
      {"가나다 🙂", "0POcVllxcXSNPLDvHOk4XQ=="},
      {"a", "MjoihuHesKaI10BNLfzLng=="},
      {"abcdefgh", "tKmA3a2ZmpSp6ZGpoTzWMe3sWUz3Wtp8vv6F9DFc5Eg="},
      {"", ""},
  };
  FieldCipher cipher(kKeyText, kSalt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(cipher.AesEncrypt(c.plain), c.cipher);
    EXPECT_EQ(cipher.AesDecrypt(c.cipher), c.plain);
  }
}

TEST(FieldCipher, AesDecryptRefusesWhatIsNotItsCipherText) {
  FieldCipher cipher(kKeyText, kSalt);
  FieldCipher other("ZYXWVUTSRQPONMLKJI", kSalt);
  std::string sealed = cipher.AesEncrypt("01012345678");
  EXPECT_NE(other.AesDecrypt(sealed), "01012345678");
  EXPECT_FALSE(cipher.AesDecrypt("not base64!"));
  EXPECT_FALSE(cipher.AesDecrypt("AAAA"));  // Base64, but no whole cipher block
}

TEST(FieldCipher, Base64KeepsEveryByte) {
  const std::string samples[] = {"", "a", "ab", "abc", std::string("\0\xff\x10", 3)};
  for (const std::string& s : samples) {
    SCOPED_TRACE(s.size());
    EXPECT_EQ(Base64Decode(Base64Encode(s)), s);
  }
  EXPECT_EQ(Base64Encode("ab"), "YWI=");
  EXPECT_FALSE(Base64Decode("YWI"));
  EXPECT_FALSE(Base64Decode("Y*I="));
}

std::string RsaEncrypt(EVP_PKEY* key, const std::string& plain) {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
  EVP_PKEY_encrypt_init(ctx);
  EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
  std::size_t size = 0;
  auto* in = reinterpret_cast<const unsigned char*>(plain.data());
  EVP_PKEY_encrypt(ctx, nullptr, &size, in, plain.size());
  std::string out(size, '\0');
  EVP_PKEY_encrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &size, in, plain.size());
  EVP_PKEY_CTX_free(ctx);
  out.resize(size);
  return Base64Encode(out);
}

std::string PrivatePem(EVP_PKEY* key) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  long n = BIO_get_mem_data(bio, &data);
  std::string pem(data, std::size_t(n));
  BIO_free(bio);
  return pem;
}

TEST(FieldCipher, RsaDecryptsPkcs1UnderItsPrivateKey) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  ASSERT_NE(key, nullptr);
  FieldCipher cipher(kKeyText, kSalt);
  EXPECT_FALSE(cipher.RsaDecrypt(RsaEncrypt(key, "before the key"))) << "no key loaded yet";
  EXPECT_FALSE(cipher.LoadPrivateKey("-----BEGIN PRIVATE KEY-----\nbroken\n-----END PRIVATE KEY-----\n"));
  ASSERT_TRUE(cipher.LoadPrivateKey(PrivatePem(key)));
  EXPECT_EQ(cipher.RsaDecrypt(RsaEncrypt(key, "devpass01!")), "devpass01!");
  EXPECT_EQ(cipher.RsaDecrypt(RsaEncrypt(key, "비밀번호")), "비밀번호");
  EXPECT_FALSE(cipher.RsaDecrypt(Base64Encode(std::string(256, 'x'))));
  EVP_PKEY_free(key);
}

}  // namespace
}  // namespace Plimora::Dev
