/*
 * Encrypts a typed password on construction and decrypts it on request, both with the same key; a
 * failure is logged, not thrown.
 */
#include "plimora/lobby/PasswordStore.h"

#include <functional>

#include "engine/core/Log.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora {

using Network::StringUtility;

PasswordStore::PasswordStore(std::string_view plainPassword) {
  Engine::Result<std::string> sealed = StringUtility::AesEncrypt(std::string(plainPassword), StringUtility::DEFAULT_AES_KEY());
  // If encryption fails, the kept text stays empty.
  if (sealed) password = std::move(*sealed);
  else Engine::Debug::LogError("[PasswordStore] " + sealed.status().ToString());
}

std::string PasswordStore::DecryptedPassword() const {
  Engine::Result<std::string> plain = StringUtility::AesDecrypt(password, StringUtility::DEFAULT_AES_KEY());
  if (plain) return std::move(*plain);
  Engine::Debug::LogError("[PasswordStore] " + plain.status().ToString());
  return {};
}

// Hashes the text that Equals compares, so equal stores have equal hashes.
std::size_t PasswordStore::GetHashCode() const { return std::hash<std::string>{}(password); }

}  // namespace Plimora
