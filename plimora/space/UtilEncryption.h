// UtilEncryption: the cipher of scene files and floor-plan vector files. The scheme in use (the
// "Python" pair) is AES-256-CBC with PKCS#7 padding, the key being the SHA-256 of the key text and
// the IV sixteen zero bytes, the ciphertext carried as Base64; files made elsewhere with it must
// decrypt, so it is fixed bit for bit. The key-bytes pair (AES-128, key and IV the key text's first
// 16 bytes, zero-filled) is kept beside it; nothing calls it now. The key is always
// the caller's: it is configuration, never a constant here. Stateless; any thread.
//
//   std::string cipher = ZARARezaz::UtilEncryption::EncryptPython(json, sceneFileKey);
//   Engine::Result<std::string> back = ZARARezaz::UtilEncryption::DecryptPython(cipher, sceneFileKey);
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace ZARARezaz {

// Names of the kinds of encrypted content; nothing chooses a scheme or key by them.
struct EncryptionType {
  static constexpr std::string_view SCENE = "scene";
  static constexpr std::string_view VECTOR = "vector";
  static constexpr std::string_view FLOORPLAN3D = "floorplan3d";
  static constexpr std::string_view USER = "user";
};

class UtilEncryption {
 public:
  static std::string EncryptPython(std::string_view toEncrypt, std::string_view key);
  // Malformed for text that is not Base64 or not whole blocks; CryptoFailure when the padding does
  // not check out (usually the wrong key).
  static Engine::Result<std::string> DecryptPython(std::string_view decryptStr, std::string_view key);
  // The 32-byte SHA-256 of the text's UTF-8 bytes.
  static Engine::Bytes SHAPython256(std::string_view str);

  static std::string Encrypt(std::string_view textToEncrypt, std::string_view key);
  static Engine::Result<std::string> Decrypt(std::string_view textToDecrypt, std::string_view key);
};

}  // namespace ZARARezaz
