/*
 * Checks AES-CBC against published vectors, then its padding, its argument checks and its answer
 * to damaged cipher text. The first two tests go through both directions, so an error in either
 * shows up as a wrong length or a changed plaintext. The tests share one fixed IV, which keeps the
 * results repeatable.
 */
#include "engine/crypto/Aes.h"

#include <gtest/gtest.h>

#include "engine/crypto/Hex.h"

namespace Engine {
namespace {

// value() is taken unchecked because the arguments are literals in this file; a mistyped one has
// no bytes to return.
Bytes FromHex(std::string_view hex) { return Hex::Decode(hex).value(); }

const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

// NIST SP 800-38A F.2.1, F.2.3, F.2.5. The vectors are unpadded, so they must be the first four blocks
// of our padded output, followed by one whole padding block.
TEST(Aes, NistCbcVectorsAreTheLeadingBlocks) {
  struct Case {
    const char* key;
    const char* cipher;
  } cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
      {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
       "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The key length alone selects the cipher: 48, 48 + 16 and 64 hex digits give 24, 32 and 32
    // bytes, while 32 digits give 16.
    Bytes key = FromHex(c.key);
    Result<Bytes> cipher = Aes::EncryptCbc(key, kIv, kNistPlain);
    ASSERT_TRUE(cipher) << cipher.status().ToString();
    // The 64-byte plaintext is already aligned, so padding adds a full block and the cipher text
    // is 80 bytes.
    ASSERT_EQ(cipher->size(), kNistPlain.size() + Aes::kBlockSize);
    EXPECT_EQ(Hex::Encode(ByteSpan(*cipher).first(kNistPlain.size())), c.cipher);
    Result<Bytes> plain = Aes::DecryptCbc(key, kIv, *cipher);
    ASSERT_TRUE(plain) << plain.status().ToString();
    EXPECT_EQ(*plain, kNistPlain);
  }
}

TEST(Aes, PadsToTheNextWholeBlockAndRemovesIt) {
  Bytes key(32, 0x42);
  // The lengths sit on and around block edges: 0 and 15 give 16 bytes, 16 gives 32, and 100 gives
  // 112.
  for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
    SCOPED_TRACE(length);
    Bytes message(length, 0xA5);
    Result<Bytes> cipher = Aes::EncryptCbc(key, kIv, message);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
    Result<Bytes> plain = Aes::DecryptCbc(key, kIv, *cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, message);
  }
}

TEST(Aes, RefusesBadSizesWithoutTouchingTheData) {
  Bytes good(16, 1);
  struct Case {
    const char* what;
    Bytes key, iv, cipher;
    StatusCode code;
  } cases[] = {
      {"short key", Bytes(15, 1), good, good, StatusCode::InvalidArgument},
      {"long key", Bytes(33, 1), good, good, StatusCode::InvalidArgument},
      {"empty key", Bytes(), good, good, StatusCode::InvalidArgument},
      {"short iv", good, Bytes(8, 1), good, StatusCode::InvalidArgument},
      {"empty cipher", good, good, Bytes(), StatusCode::Malformed},
      {"partial block", good, good, Bytes(17, 1), StatusCode::Malformed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Aes::DecryptCbc(c.key, c.iv, c.cipher).status().code(), c.code);
    // The Malformed rows concern only the cipher text's length. Encryption accepts a plaintext of
    // any such length, so only the key and IV rows apply to it.
    if (c.code == StatusCode::InvalidArgument) {
      EXPECT_EQ(Aes::EncryptCbc(c.key, c.iv, good).status().code(), c.code);
    }
  }
}

TEST(Aes, DamagedPaddingIsACryptoFailure) {
  Bytes key(16, 7);
  // Sixteen bytes of text fill one block, so the cipher text is 32 bytes and index 15 is the last
  // byte of its first block.
  Result<Bytes> cipher = Aes::EncryptCbc(key, kIv, Bytes(16, 'x'));
  ASSERT_TRUE(cipher);
  // Flipping a bit of the next-to-last block flips the same bit of the last plain block, which is all
  // padding here: its final byte turns from 16 into 17, which no padding can be.
  (*cipher)[15] ^= 0x01;
  Result<Bytes> plain = Aes::DecryptCbc(key, kIv, *cipher);
  ASSERT_FALSE(plain);
  EXPECT_EQ(plain.status().code(), StatusCode::CryptoFailure);
}

}  // namespace
}  // namespace Engine
