/*
 * Encrypts and decrypts single texts as chains of steps that stop at the first failure. The AES
 * methods and RsaEncrypt hand the failed step's status to the caller, while RsaDecrypt turns it
 * into an empty text. Both AES directions take key and IV from Derive, so a text is readable only
 * under the same key text and salt it was written with.
 */
#include "plimora/backend/StringUtility.h"

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/RsaKey.h"
#include "engine/crypto/Utf16Le.h"
#include "plimora/core/AppSettings.h"

namespace Plimora::Network {
namespace {

// These sizes and the round count are part of the cipher format: changing one changes what Derive
// yields, and existing texts no longer decrypt.
constexpr int kIterations = 1000;
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;

struct KeyAndIv {
  Engine::Bytes key;
  Engine::Bytes iv;
};

Engine::Result<KeyAndIv> Derive(std::string_view keyText) {
  const Engine::Bytes& salt = AppSettings::Current().keyDerivationSalt;
  if (keyText.empty()) return Engine::Status(Engine::StatusCode::InvalidArgument, "no key text");
  if (salt.empty()) return Engine::Status(Engine::StatusCode::InvalidArgument, "no key-derivation salt configured");
  // Runs again for each non-empty AES text that reaches it. SHA-1 gives 20 bytes a block, so 48
  // bytes take three blocks, or 3000 rounds in all.
  Engine::Result<Engine::Bytes> derived = Engine::Pbkdf2::DeriveSha1(Engine::AsBytes(keyText), salt, kIterations,
                                                                     kKeyBytes + kIvBytes);
  if (!derived) return derived.status();
  KeyAndIv out;
  out.key.assign(derived->begin(), derived->begin() + kKeyBytes);
  out.iv.assign(derived->begin() + kKeyBytes, derived->end());
  return out;
}

}  // namespace

std::string StringUtility::DEFAULT_AES_KEY() { return AppSettings::Current().aesKeyText; }

std::string StringUtility::TOKEN_KEY() { return AppSettings::Current().tokenKeyText; }

Engine::Result<std::string> StringUtility::AesEncrypt(std::string_view clearText, std::string_view encryptionKey) {
  // Answered before the key is derived, so an empty text succeeds even without a key text or salt
  // and does not become a block of padding.
  if (clearText.empty()) return std::string();
  Engine::Result<KeyAndIv> keys = Derive(encryptionKey);
  if (!keys) return keys.status();
  Engine::Result<Engine::Bytes> wide = Engine::Utf16Le::FromUtf8(clearText);
  if (!wide) return wide.status();
  Engine::Result<Engine::Bytes> cipher = Engine::Aes::EncryptCbc(keys->key, keys->iv, *wide);
  if (!cipher) return cipher.status();
  return Engine::Base64::Encode(*cipher);
}

Engine::Result<std::string> StringUtility::AesDecrypt(std::string_view cipherText, std::string_view encryptionKey) {
  if (cipherText.empty()) return std::string();
  // Decoding comes before the derivation, so a text that is not Base64 fails without the cost of
  // the rounds.
  Engine::Result<Engine::Bytes> cipher = Engine::Base64::Decode(cipherText);
  if (!cipher) return cipher.status();
  Engine::Result<KeyAndIv> keys = Derive(encryptionKey);
  if (!keys) return keys.status();
  Engine::Result<Engine::Bytes> plain = Engine::Aes::DecryptCbc(keys->key, keys->iv, *cipher);
  if (!plain) return plain.status();
  // A success does not prove that the key was right, since bytes that happen to pass the padding
  // check are converted too.
  return Engine::Utf16Le::ToUtf8Lossy(*plain);
}

Engine::Result<std::string> StringUtility::RsaEncrypt(std::string_view clearText, std::string_view publicKey) {
  Engine::Result<Engine::RsaKey> key = Engine::RsaKey::FromPublicXml(publicKey);
  if (!key) return key.status();
  // RSA takes the UTF-8 bytes as they are, without the UTF-16 step of AES. A 2048-bit key holds at
  // most 256 - 11 = 245 of them.
  Engine::Result<Engine::Bytes> cipher = key->Encrypt(Engine::AsBytes(clearText));
  if (!cipher) return cipher.status();
  return Engine::Base64::Encode(*cipher);
}

std::string StringUtility::RsaDecrypt(std::string_view cipherText, std::string_view privateKey) {
  Engine::Result<Engine::RsaKey> key = Engine::RsaKey::FromPrivateXml(privateKey);
  // The caller cannot tell a bad key, bad Base64 or a failed decryption from an encrypted empty
  // text.
  if (!key) return {};
  Engine::Result<Engine::Bytes> cipher = Engine::Base64::Decode(cipherText);
  if (!cipher) return {};
  Engine::Result<Engine::Bytes> plain = key->Decrypt(*cipher);
  if (!plain) return {};
  return std::string(Engine::AsText(*plain));
}

}  // namespace Plimora::Network
