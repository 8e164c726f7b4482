/*
 * Computes digests and HMAC-SHA256 in one call each through OpenSSL. The three plain digests share
 * Digest and differ only in the algorithm passed in, and the hex forms encode the raw results. A
 * library failure ends the process, so callers have no error to handle.
 */
#include "engine/crypto/Hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/crypto/Hex.h"
#include "engine/crypto/OpenSslError.h"

namespace Engine {

namespace {

// OpenSSL wants a valid pointer even for zero bytes; an empty span may have none.
const unsigned char* DataOf(ByteSpan bytes) {
  static const unsigned char kNothing = 0;
  return bytes.empty() ? &kNothing : bytes.data();
}

// The reason is printed first because assert may stop the program. With NDEBUG the assert
// vanishes, and abort still keeps the noreturn promise.
[[noreturn]] void DigestFailed(const char* what) {
  std::fprintf(stderr, "%s\n", OpenSslError::Take(StatusCode::Internal, what).ToString().c_str());
  assert(false && "digest failed");
  std::abort();
}

Bytes Digest(const EVP_MD* md, ByteSpan data) {
  Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
  unsigned int length = 0;
  if (EVP_Digest(DataOf(data), data.size(), out.data(), &length, md, nullptr) != 1) DigestFailed("EVP_Digest");
  out.resize(length);
  return out;
}

}  // namespace

Bytes Hash::Sha256(ByteSpan data) { return Digest(EVP_sha256(), data); }
Bytes Hash::Sha1(ByteSpan data) { return Digest(EVP_sha1(), data); }
Bytes Hash::Md5(ByteSpan data) { return Digest(EVP_md5(), data); }

Bytes Hash::HmacSha256(ByteSpan key, ByteSpan data) {
  // The buffer has room for OpenSSL's largest digest and is trimmed to the reported length, 32
  // bytes here.
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  // HMAC takes the key length as an int; this test comes first so that an oversized key never
  // reaches the cast.
  if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      HMAC(EVP_sha256(), DataOf(key), static_cast<int>(key.size()), DataOf(data), data.size(), out.data(), &length) ==
          nullptr) {
    DigestFailed("HMAC");
  }
  out.resize(length);
  return out;
}

std::string Hash::Sha256Hex(ByteSpan data) { return Hex::Encode(Sha256(data)); }
std::string Hash::Sha1Hex(ByteSpan data) { return Hex::Encode(Sha1(data)); }
std::string Hash::Md5Hex(ByteSpan data) { return Hex::Encode(Md5(data)); }
std::string Hash::HmacSha256Hex(ByteSpan key, ByteSpan data) { return Hex::Encode(HmacSha256(key, data)); }

}  // namespace Engine
