/*
 * Turns text into Base64 ciphertext and back through two shared helpers, which the two schemes
 * call with different keys and IVs. The key's length picks the cipher: 32 hash bytes give AES-256,
 * 16 raw key bytes AES-128.
 */
#include "plimora/space/UtilEncryption.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hash.h"

namespace ZARARezaz {
namespace {

// The IV is not written into the ciphertext, so encryption and decryption must both use this same
// constant.
constexpr std::array<std::uint8_t, 16> kZeroIv{};

std::string EncryptToText(Engine::ByteSpan key, Engine::ByteSpan iv, std::string_view text) {
  Engine::Result<Engine::Bytes> cipher = Engine::Aes::EncryptCbc(key, iv, Engine::AsBytes(text));
  // Only a key or IV of the wrong size fails, and both are made here.
  assert(cipher && "AES refused a key or IV of our own");
  // With asserts compiled out, a failure gives an empty string. Real ciphertext is never empty,
  // since padding makes even empty text one block.
  return cipher ? Engine::Base64::Encode(*cipher) : std::string();
}

Engine::Result<std::string> DecryptText(Engine::ByteSpan key, Engine::ByteSpan iv, std::string_view text) {
  // Base64 is undone first, so text that is not Base64 fails before the key is used.
  Engine::Result<Engine::Bytes> cipher = Engine::Base64::Decode(text);
  if (!cipher) return cipher.status();
  Engine::Result<Engine::Bytes> plain = Engine::Aes::DecryptCbc(key, iv, *cipher);
  if (!plain) return plain.status();
  return std::string(Engine::AsText(*plain));
}

// The key text's UTF-8 bytes, cut to or filled up to 16 with zero bytes.
std::array<std::uint8_t, 16> KeyBytes(std::string_view key) {
  std::array<std::uint8_t, 16> bytes{};
  Engine::ByteSpan text = Engine::AsBytes(key);
  // "abc" fills 3 bytes and leaves 13 zero; a 20-byte key loses its last 4. The cut counts bytes
  // and may split a UTF-8 character.
  std::copy_n(text.begin(), std::min(text.size(), bytes.size()), bytes.begin());
  return bytes;
}

}  // namespace

Engine::Bytes UtilEncryption::SHAPython256(std::string_view str) { return Engine::Hash::Sha256(Engine::AsBytes(str)); }

std::string UtilEncryption::EncryptPython(std::string_view toEncrypt, std::string_view key) {
  return EncryptToText(SHAPython256(key), kZeroIv, toEncrypt);
}

Engine::Result<std::string> UtilEncryption::DecryptPython(std::string_view decryptStr, std::string_view key) {
  return DecryptText(SHAPython256(key), kZeroIv, decryptStr);
}

std::string UtilEncryption::Encrypt(std::string_view textToEncrypt, std::string_view key) {
  const auto bytes = KeyBytes(key);
  return EncryptToText(bytes, bytes, textToEncrypt);
}

Engine::Result<std::string> UtilEncryption::Decrypt(std::string_view textToDecrypt, std::string_view key) {
  const auto bytes = KeyBytes(key);
  return DecryptText(bytes, bytes, textToDecrypt);
}

}  // namespace ZARARezaz
