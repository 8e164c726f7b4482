// ProtectedFields: the encrypted form fields of the account operations — AES under the key text
// shared with the backend, RSA under the public key the operation fetched. A cipher that refuses
// throws ProtectedFieldException naming the operation (never the value), so nothing is sent.
// Stateless; main thread (the settings are read on first use).
//
//   fields.emplace_back("phoneNo", ProtectedFields::Aes(request.phoneNo, "SetPhoneNo"), true);
#pragma once

#include <string>
#include <string_view>

#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

class ProtectedFields {
 public:
  // An empty text for a null or empty value.
  static std::string Aes(const OptionalText& clear, std::string_view operation);
  // A null value (an absent password) is refused like an unreadable key.
  static std::string Rsa(const OptionalText& clear, std::string_view publicKey, std::string_view operation);
};

}  // namespace Plimora::Network
