/*
 * Encrypts and decrypts whole buffers with AES-CBC through OpenSSL's EVP interface. Both public
 * calls first pass their sizes through CheckArguments, then share Run, where one flag picks the
 * direction. Run relies on that order: it hands CipherFor's answer and the narrowed input length
 * to OpenSSL without testing them again.
 */
#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "engine/crypto/OpenSslError.h"

namespace Engine {

namespace {

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

const EVP_CIPHER* CipherFor(std::size_t keySize) {
  switch (keySize) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

Status CheckArguments(ByteSpan key, ByteSpan iv, ByteSpan input) {
  if (CipherFor(key.size()) == nullptr) {
    return Status(StatusCode::InvalidArgument, "AES key of " + std::to_string(key.size()) + " bytes");
  }
  if (iv.size() != Aes::kBlockSize) {
    return Status(StatusCode::InvalidArgument, "AES IV of " + std::to_string(iv.size()) + " bytes");
  }
  // EVP_CipherUpdate takes its length as an int, so the cap keeps the cast in Run exact and leaves
  // two blocks of room below INT_MAX for the output count.
  if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - 2 * Aes::kBlockSize)) {
    return Status(StatusCode::InvalidArgument, "AES input too large");
  }
  return Status();
}

Result<Bytes> Run(bool encrypt, ByteSpan key, ByteSpan iv, ByteSpan input) {
  OpenSslError::Clear();
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx ||
      EVP_CipherInit_ex(ctx.get(), CipherFor(key.size()), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return OpenSslError::Take(StatusCode::Internal, "AES set-up failed");
  }
  // One spare block covers the padding: 16 bytes in become 32 out, and 17 also become 32, within
  // the 33 reserved.
  Bytes out(input.size() + Aes::kBlockSize);
  int written = 0;
  int tail = 0;
  if (!input.empty() &&
      EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return OpenSslError::Take(StatusCode::Internal, "AES update failed");
  }
  // Final writes behind what Update produced. When decrypting it also checks and strips the
  // padding, so the true length is known only afterwards.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    return OpenSslError::Take(StatusCode::CryptoFailure, "AES padding does not check out (wrong key or damaged text)");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

}  // namespace

Result<Bytes> Aes::EncryptCbc(ByteSpan key, ByteSpan iv, ByteSpan plaintext) {
  if (Status s = CheckArguments(key, iv, plaintext); !s.ok()) return s;
  return Run(true, key, iv, plaintext);
}

Result<Bytes> Aes::DecryptCbc(ByteSpan key, ByteSpan iv, ByteSpan ciphertext) {
  if (Status s = CheckArguments(key, iv, ciphertext); !s.ok()) return s;
  // Even an empty plaintext encrypts to one padding block, so zero bytes cannot be a cipher text.
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
    return Status(StatusCode::Malformed,
                  "AES cipher text of " + std::to_string(ciphertext.size()) + " bytes is not whole blocks",
                  SourcePosition{ciphertext.size()});
  }
  return Run(false, key, iv, ciphertext);
}

}  // namespace Engine
