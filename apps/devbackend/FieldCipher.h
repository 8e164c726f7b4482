// FieldCipher: the server's side of the protected request fields — AES-256-CBC under a key and
// IV derived from a key text and salt (PBKDF2-HMAC-SHA1, 1000 rounds, UTF-16LE plain text), and
// RSA PKCS#1 v1.5 decryption under the profile's private key. Owned by the profile; const
// methods may be called from any thread at once.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "apps/devbackend/Status.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace Plimora::Dev {

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

class FieldCipher {
public:
  FieldCipher(std::string_view keyText, std::string_view salt);
  ~FieldCipher();
  FieldCipher(const FieldCipher&) = delete;
  FieldCipher& operator=(const FieldCipher&) = delete;

  Status LoadPrivateKey(std::string_view pem);

  // Empty in, empty out, as the client does.
  std::string AesEncrypt(std::string_view utf8) const;
  // Nothing for a text that is not Base64 or does not decrypt under the key.
  std::optional<std::string> AesDecrypt(std::string_view base64) const;
  std::optional<std::string> RsaDecrypt(std::string_view base64) const;

private:
  struct KeyFree {
    void operator()(EVP_PKEY* key) const;
  };

  std::array<unsigned char, 32> key_{};
  std::array<unsigned char, 16> iv_{};
  std::unique_ptr<EVP_PKEY, KeyFree> privateKey_;
};

}  // namespace Plimora::Dev
