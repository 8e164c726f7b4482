// RsaKey: an RSA public key, or a key pair, that encrypts and decrypts with PKCS#1 v1.5 padding. Read
// from and written to the <RSAKeyValue> XML form (RsaKeyXml). Move-only; owns its library key. Const
// methods may run on any thread at once.
//
//   Engine::Result<Engine::RsaKey> key = Engine::RsaKey::FromPublicXml(xmlFromServer);
//   Engine::Result<Engine::Bytes> cipher = key->Encrypt(Engine::AsBytes(password));
//   Engine::Result<Engine::RsaKey> pair = Engine::RsaKey::Generate(2048);   // tests, dev backend
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

struct evp_pkey_st;

namespace Engine {

class RsaKey {
 public:
  // The padding's overhead: a message may be at most SizeBytes() - kPaddingBytes long.
  static constexpr std::size_t kPaddingBytes = 11;

  // Modulus and Exponent; private elements, when present, are read but not used.
  static Result<RsaKey> FromPublicXml(std::string_view xml);
  // All eight elements; parts that do not belong to one key pair are refused.
  static Result<RsaKey> FromPrivateXml(std::string_view xml);
  // A new pair with exponent 65537; bits from 1024.
  static Result<RsaKey> Generate(int bits);

  bool HasPrivateKey() const { return hasPrivate_; }
  // The modulus size in bytes, which is also the size of every cipher text.
  std::size_t SizeBytes() const;

  std::string ToPublicXml() const;
  // Only for a key with its private part. D is padded to the modulus size, the other private parts to
  // half of it, as key readers of other platforms insist.
  std::string ToPrivateXml() const;

  // A fresh random padding each time. InvalidArgument when the message is longer than the key allows.
  Result<Bytes> Encrypt(ByteSpan plaintext) const;
  // InvalidArgument without the private part or for a cipher text that is not SizeBytes() long;
  // CryptoFailure when the padding does not check out.
  Result<Bytes> Decrypt(ByteSpan ciphertext) const;

 private:
  struct Free {
    void operator()(evp_pkey_st* key) const;
  };

  RsaKey(evp_pkey_st* key, bool hasPrivate) : key_(key), hasPrivate_(hasPrivate) {}

  std::unique_ptr<evp_pkey_st, Free> key_;
  bool hasPrivate_ = false;
};

}  // namespace Engine
