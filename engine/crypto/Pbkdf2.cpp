/*
 * Derives key bytes from a password with OpenSSL's PBKDF2. The two public functions differ only in
 * the hash they pass to Derive, which checks the arguments, makes the call and reports failure as
 * a Status.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <limits>

#include "engine/crypto/OpenSslError.h"

namespace Engine {

namespace {

Result<Bytes> Derive(const EVP_MD* md, ByteSpan password, ByteSpan salt, int iterations, std::size_t length) {
  // OpenSSL takes these lengths as int, so larger sizes are refused before the casts below could
  // change them.
  constexpr auto kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
  if (iterations < 1) return Status(StatusCode::InvalidArgument, "PBKDF2 needs at least one iteration");
  if (length == 0 || length > kIntMax) return Status(StatusCode::InvalidArgument, "PBKDF2 output length");
  if (password.size() > kIntMax || salt.size() > kIntMax) {
    return Status(StatusCode::InvalidArgument, "PBKDF2 input too large");
  }
  // An empty span may have no pointer, so this byte stands in for it; the length passed is still
  // zero.
  static const unsigned char kNothing = 0;
  // Emptying the queue first keeps an older error out of this call's report.
  OpenSslError::Clear();
  Bytes out(length);
  int ok = PKCS5_PBKDF2_HMAC(
      password.empty() ? reinterpret_cast<const char*>(&kNothing) : reinterpret_cast<const char*>(password.data()),
      static_cast<int>(password.size()), salt.empty() ? &kNothing : salt.data(), static_cast<int>(salt.size()),
      iterations, md, static_cast<int>(length), out.data());
  if (ok != 1) return OpenSslError::Take(StatusCode::Internal, "PBKDF2 failed");
  return out;
}

}  // namespace

Result<Bytes> Pbkdf2::DeriveSha1(ByteSpan password, ByteSpan salt, int iterations, std::size_t length) {
  return Derive(EVP_sha1(), password, salt, iterations, length);
}

Result<Bytes> Pbkdf2::DeriveSha256(ByteSpan password, ByteSpan salt, int iterations, std::size_t length) {
  return Derive(EVP_sha256(), password, salt, iterations, length);
}

}  // namespace Engine
