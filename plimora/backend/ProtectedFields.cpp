#include "plimora/backend/ProtectedFields.h"

#include "plimora/backend/ProtectedFieldException.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {
namespace {

std::string TakeOrThrow(Engine::Result<std::string> cipher, std::string_view operation) {
  if (!cipher) throw ProtectedFieldException(std::string(operation) + ": " + cipher.status().ToString());
  return std::move(*cipher);
}

}  // namespace

std::string ProtectedFields::Aes(const OptionalText& clear, std::string_view operation) {
  if (!clear || clear->empty()) return std::string();
  return TakeOrThrow(StringUtility::AesEncrypt(*clear, StringUtility::DEFAULT_AES_KEY()), operation);
}

std::string ProtectedFields::Rsa(const OptionalText& clear, std::string_view publicKey, std::string_view operation) {
  if (!clear) throw ProtectedFieldException(std::string(operation) + ": no value to encrypt");
  return TakeOrThrow(StringUtility::RsaEncrypt(*clear, publicKey), operation);
}

}  // namespace Plimora::Network
