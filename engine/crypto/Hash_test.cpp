/*
 * Compares the digests and HMAC-SHA256 with published values. Each table runs through the hex
 * functions, and further checks tie the raw functions to the same results or to their expected
 * sizes. Empty input is included because its span may carry no pointer.
 */
#include "engine/crypto/Hash.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/crypto/Hex.h"

namespace Engine {
namespace {

TEST(Hash, DigestsMatchPublishedValues) {
  using HexDigest = std::function<std::string(ByteSpan)>;
  const std::string million(1000000, 'a');
  // Holding the function in the row lets one loop run three algorithms. The 56-byte message needs
  // two SHA-256 blocks, since its padding takes at least nine bytes more and a block holds 64.
  struct Case {
    const char* name;
    HexDigest digest;
    std::string input;
    const char* expected;
  } cases[] = {
      {"sha256 abc", Hash::Sha256Hex, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"sha256 empty", Hash::Sha256Hex, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"sha256 two blocks", Hash::Sha256Hex, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"sha256 million", Hash::Sha256Hex, million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {"sha1 abc", Hash::Sha1Hex, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"md5 abc", Hash::Md5Hex, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"md5 empty", Hash::Md5Hex, "", "d41d8cd98f00b204e9800998ecf8427e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.digest(AsBytes(c.input)), c.expected);
  }
  // This relies on the first row being SHA-256 of "abc"; keep it there when adding cases.
  EXPECT_EQ(Hex::Encode(Hash::Sha256(AsBytes("abc"))), cases[0].expected);
  EXPECT_EQ(Hash::Sha1(AsBytes("abc")).size(), 20u);
  EXPECT_EQ(Hash::Md5(AsBytes("abc")).size(), 16u);
}

// RFC 4231 test cases 1, 2, 3 and 6 (a key longer than the block is hashed first).
TEST(Hash, HmacSha256MatchesRfc4231) {
  // Round brackets build a key from a count and a value, so Bytes(20, 0x0b) is twenty equal bytes,
  // while braces list the bytes themselves. The data is a std::string so that it can be built by
  // repetition too.
  struct Case {
    Bytes key;
    std::string data;
    const char* expected;
  } cases[] = {
      {Bytes(20, 0x0b), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {Bytes{'J', 'e', 'f', 'e'}, "what do ya want for nothing?",
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {Bytes(20, 0xaa), std::string(50, '\xdd'), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {Bytes(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Hash::HmacSha256Hex(c.key, AsBytes(c.data)), c.expected);
    EXPECT_EQ(Hash::HmacSha256(c.key, AsBytes(c.data)).size(), 32u);
  }
  // Default spans make both the key and the data empty, which exercises the substitute pointer for
  // each argument.
  EXPECT_EQ(Hash::HmacSha256Hex(ByteSpan(), ByteSpan()),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

}  // namespace
}  // namespace Engine
