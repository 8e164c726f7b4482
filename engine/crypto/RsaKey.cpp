#include "engine/crypto/RsaKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/crypto/OpenSslError.h"
#include "engine/crypto/RsaKeyXml.h"

namespace Engine {

namespace {

// Smaller moduli are not keys anyone should still hand out.
constexpr int kMinModulusBits = 512;

struct BnFree {
  void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
struct ContextFree {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BuilderFree {
  void operator()(OSSL_PARAM_BLD* bld) const { OSSL_PARAM_BLD_free(bld); }
};
struct ParamsFree {
  void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;
using ContextPtr = std::unique_ptr<EVP_PKEY_CTX, ContextFree>;
using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

const unsigned char* KeyDataOf(ByteSpan bytes) {
  static const unsigned char kNothing = 0;
  return bytes.empty() ? &kNothing : bytes.data();
}

// The parameters of OpenSSL's RSA key data, in the order of RsaKeyParts.
struct Param {
  const char* name;
  Bytes RsaKeyParts::*part;
};
constexpr Param kPublicParams[] = {{OSSL_PKEY_PARAM_RSA_N, &RsaKeyParts::modulus},
                                   {OSSL_PKEY_PARAM_RSA_E, &RsaKeyParts::exponent}};
constexpr Param kPrivateParams[] = {{OSSL_PKEY_PARAM_RSA_FACTOR1, &RsaKeyParts::p},
                                    {OSSL_PKEY_PARAM_RSA_FACTOR2, &RsaKeyParts::q},
                                    {OSSL_PKEY_PARAM_RSA_EXPONENT1, &RsaKeyParts::dp},
                                    {OSSL_PKEY_PARAM_RSA_EXPONENT2, &RsaKeyParts::dq},
                                    {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &RsaKeyParts::inverseQ},
                                    {OSSL_PKEY_PARAM_RSA_D, &RsaKeyParts::d}};

Result<KeyPtr> BuildKey(const RsaKeyParts& parts, bool withPrivate) {
  OpenSslError::Clear();
  std::unique_ptr<OSSL_PARAM_BLD, BuilderFree> builder(OSSL_PARAM_BLD_new());
  std::vector<BnPtr> numbers;  // the builder refers to them until the parameters are made
  auto push = [&](const Param& p) {
    const Bytes& bytes = parts.*p.part;
    numbers.emplace_back(BN_bin2bn(KeyDataOf(bytes), static_cast<int>(bytes.size()), nullptr));
    return numbers.back() && OSSL_PARAM_BLD_push_BN(builder.get(), p.name, numbers.back().get()) == 1;
  };
  bool pushed = builder != nullptr;
  for (const Param& p : kPublicParams) pushed = pushed && push(p);
  if (withPrivate) {
    for (const Param& p : kPrivateParams) pushed = pushed && push(p);
  }
  if (!pushed) return OpenSslError::Take(StatusCode::Internal, "RSA key parameters");
  if (BN_num_bits(numbers[0].get()) < kMinModulusBits) {
    return Status(StatusCode::InvalidArgument,
                  "RSA modulus of " + std::to_string(BN_num_bits(numbers[0].get())) + " bits");
  }
  std::unique_ptr<OSSL_PARAM, ParamsFree> params(OSSL_PARAM_BLD_to_param(builder.get()));
  ContextPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* raw = nullptr;
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
      EVP_PKEY_fromdata(ctx.get(), &raw, withPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
    return OpenSslError::Take(StatusCode::InvalidArgument, "RSA key refused");
  }
  KeyPtr key(raw, &EVP_PKEY_free);
  if (withPrivate) {
    ContextPtr check(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!check || EVP_PKEY_pairwise_check(check.get()) != 1) {
      return OpenSslError::Take(StatusCode::InvalidArgument, "RSA private parts do not form one key pair");
    }
  }
  return key;
}

Bytes Component(EVP_PKEY* key, const char* name, std::size_t minSize) {
  BIGNUM* raw = nullptr;
  [[maybe_unused]] int got = EVP_PKEY_get_bn_param(key, name, &raw);
  assert(got == 1 && "RSA key without a component it was made with");
  BnPtr bn(raw);
  Bytes bytes(std::max(minSize, static_cast<std::size_t>(BN_num_bytes(bn.get()))));
  BN_bn2binpad(bn.get(), bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

}  // namespace

void RsaKey::Free::operator()(evp_pkey_st* key) const { EVP_PKEY_free(key); }

Result<RsaKey> RsaKey::FromPublicXml(std::string_view xml) {
  Result<RsaKeyParts> parts = RsaKeyXml::Parse(xml, RsaKeyXml::Form::Public);
  if (!parts) return parts.status();
  Result<KeyPtr> key = BuildKey(*parts, false);
  if (!key) return key.status();
  return RsaKey(key->release(), false);
}

Result<RsaKey> RsaKey::FromPrivateXml(std::string_view xml) {
  Result<RsaKeyParts> parts = RsaKeyXml::Parse(xml, RsaKeyXml::Form::Private);
  if (!parts) return parts.status();
  Result<KeyPtr> key = BuildKey(*parts, true);
  if (!key) return key.status();
  return RsaKey(key->release(), true);
}

Result<RsaKey> RsaKey::Generate(int bits) {
  if (bits < 1024) return Status(StatusCode::InvalidArgument, "RSA keys start at 1024 bits");
  OpenSslError::Clear();
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits));
  if (key == nullptr) return OpenSslError::Take(StatusCode::Internal, "RSA key generation failed");
  return RsaKey(key, true);
}

std::size_t RsaKey::SizeBytes() const { return static_cast<std::size_t>(EVP_PKEY_get_size(key_.get())); }

std::string RsaKey::ToPublicXml() const {
  RsaKeyParts parts;
  for (const Param& p : kPublicParams) parts.*p.part = Component(key_.get(), p.name, 0);
  return RsaKeyXml::Write(parts, RsaKeyXml::Form::Public);
}

std::string RsaKey::ToPrivateXml() const {
  assert(hasPrivate_ && "private XML of a public key");
  RsaKeyParts parts;
  for (const Param& p : kPublicParams) parts.*p.part = Component(key_.get(), p.name, 0);
  std::size_t half = (SizeBytes() + 1) / 2;
  for (const Param& p : kPrivateParams) {
    parts.*p.part = Component(key_.get(), p.name, p.part == &RsaKeyParts::d ? SizeBytes() : half);
  }
  return RsaKeyXml::Write(parts, RsaKeyXml::Form::Private);
}

Result<Bytes> RsaKey::Encrypt(ByteSpan plaintext) const {
  if (plaintext.size() + kPaddingBytes > SizeBytes()) {
    return Status(StatusCode::InvalidArgument, std::to_string(plaintext.size()) + " bytes are too long for a " +
                                                   std::to_string(SizeBytes() * 8) + "-bit RSA key");
  }
  OpenSslError::Clear();
  ContextPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  Bytes out(SizeBytes());
  std::size_t length = out.size();
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_encrypt(ctx.get(), out.data(), &length, KeyDataOf(plaintext), plaintext.size()) != 1) {
    return OpenSslError::Take(StatusCode::CryptoFailure, "RSA encryption failed");
  }
  out.resize(length);
  return out;
}

Result<Bytes> RsaKey::Decrypt(ByteSpan ciphertext) const {
  if (!hasPrivate_) return Status(StatusCode::InvalidArgument, "RSA decryption needs the private key");
  if (ciphertext.size() != SizeBytes()) {
    return Status(StatusCode::InvalidArgument, "RSA cipher text of " + std::to_string(ciphertext.size()) +
                                                   " bytes for a " + std::to_string(SizeBytes()) + "-byte key");
  }
  OpenSslError::Clear();
  ContextPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  Bytes out(SizeBytes());
  std::size_t length = out.size();
  if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_decrypt(ctx.get(), out.data(), &length, ciphertext.data(), ciphertext.size()) != 1) {
    return OpenSslError::Take(StatusCode::CryptoFailure, "RSA padding does not check out");
  }
  out.resize(length);
  return out;
}

}  // namespace Engine
