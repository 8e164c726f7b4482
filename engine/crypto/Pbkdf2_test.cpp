/*
 * Checks PBKDF2 against known outputs for both hashes, then the relation between long and short
 * outputs and the refusal of unusable arguments. Expected values are kept as hex, so a mismatch
 * prints as readable text.
 */
#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Hex.h"

namespace Engine {
namespace {

using namespace std::string_literals;

// Password and salt are std::string because one row holds NUL bytes: "pass\0word"s keeps its nine
// bytes, where a plain C string would end after four.
struct Vector {
  std::string password, salt;
  int iterations;
  std::size_t length;
  const char* expected;
};

TEST(Pbkdf2, MatchesRfc6070ForSha1) {
  // SHA-1 yields 20 bytes per block, so the 25-byte row also needs part of a second block.
  const Vector vectors[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.expected);
    Result<Bytes> key = Pbkdf2::DeriveSha1(AsBytes(v.password), AsBytes(v.salt), v.iterations, v.length);
    ASSERT_TRUE(key) << key.status().ToString();
    EXPECT_EQ(Hex::Encode(*key), v.expected);
  }
}

TEST(Pbkdf2, MatchesKnownSha256Outputs) {
  const Vector vectors[] = {
      {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
      {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
  };
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.expected);
    Result<Bytes> key = Pbkdf2::DeriveSha256(AsBytes(v.password), AsBytes(v.salt), v.iterations, v.length);
    ASSERT_TRUE(key);
    EXPECT_EQ(Hex::Encode(*key), v.expected);
  }
}

// A long output is one derivation, so its head equals a shorter one: key and IV can be cut from one call.
TEST(Pbkdf2, LongerOutputExtendsTheShorterOne) {
  Bytes salt(13, 0x3c);
  // The 48 bytes span three SHA-1 blocks and the 32 bytes two, so the comparison crosses a block
  // edge and cuts the second block short.
  Result<Bytes> both = Pbkdf2::DeriveSha1(AsBytes("KEYTEXT"), salt, 1000, 48);
  Result<Bytes> keyOnly = Pbkdf2::DeriveSha1(AsBytes("KEYTEXT"), salt, 1000, 32);
  // Both results must hold before either is dereferenced below.
  ASSERT_TRUE(both && keyOnly);
  EXPECT_EQ(Bytes(both->begin(), both->begin() + 32), *keyOnly);
  EXPECT_TRUE(Pbkdf2::DeriveSha1(AsBytes(""), ByteSpan(), 1, 16)) << "empty password and salt are valid";
}

// Each public function takes one of the bad arguments; both checks sit in the shared Derive.
TEST(Pbkdf2, RefusesNoIterationsAndNoOutput) {
  EXPECT_EQ(Pbkdf2::DeriveSha1(AsBytes("p"), AsBytes("s"), 0, 16).status().code(), StatusCode::InvalidArgument);
  EXPECT_EQ(Pbkdf2::DeriveSha256(AsBytes("p"), AsBytes("s"), 1, 0).status().code(), StatusCode::InvalidArgument);
}

}  // namespace
}  // namespace Engine
