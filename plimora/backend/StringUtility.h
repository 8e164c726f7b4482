// StringUtility: the ciphers of single protected values. AES-256-CBC with PKCS#7 under a key and IV
// derived from a key text (PBKDF2-HMAC-SHA1 over its UTF-8 bytes and the configured salt, 1000
// rounds, 48 bytes: key 0..31, IV 32..47), plain text in UTF-16LE, cipher text in Base64 — the same
// text always gives the same cipher text; and RSA PKCS#1 v1.5 under an <RSAKeyValue> XML key, plain
// text in UTF-8. The key texts and salt come from AppSettings, never from the code. Stateless; any
// thread once the settings are loaded.
//
//   Engine::Result<std::string> phone = StringUtility::AesEncrypt("01012345678", StringUtility::DEFAULT_AES_KEY());
//   Engine::Result<std::string> password = StringUtility::RsaEncrypt(clear, key->publicKeyText.value_or(""));
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Result.h"

namespace Plimora::Network {

class StringUtility {
 public:
  // The key text shared with the backend.
  static std::string DEFAULT_AES_KEY();
  // The key text of the sign-in credentials kept on the device.
  static std::string TOKEN_KEY();

  // An empty text for an empty clearText. InvalidArgument for an empty key text or no salt.
  static Engine::Result<std::string> AesEncrypt(std::string_view clearText, std::string_view encryptionKey);
  // An empty text for an empty cipherText. Malformed for a text that is not Base64; CryptoFailure
  // when it does not decrypt under the key (a wrong key may also pass the padding check and give an
  // unreadable text).
  static Engine::Result<std::string> AesDecrypt(std::string_view cipherText, std::string_view encryptionKey);
  // A new random padding every time. Fails for an unreadable key and a text longer than the key allows.
  static Engine::Result<std::string> RsaEncrypt(std::string_view clearText, std::string_view publicKey);
  // An empty text when anything fails.
  static std::string RsaDecrypt(std::string_view cipherText, std::string_view privateKey);
};

}  // namespace Plimora::Network
