// PasswordStore: a typed password held between the pages of a password-guarded flow, never in
// plain text: only its AES text under the protected-field key. The cipher's key and IV come from
// the key text alone, so equal passwords give equal texts and compare by them. A value; main thread.
//
//   PasswordStore current(input.Content());
//   if (PasswordStore(repeat.Content()) != current) { ... }
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Plimora {

class PasswordStore {
 public:
  explicit PasswordStore(std::string_view plainPassword);

  const std::string& EncryptedPassword() const { return password; }
  // Decrypted on each call; empty when the kept text does not decrypt (logged).
  std::string DecryptedPassword() const;

  bool Equals(const PasswordStore* other) const { return other && other->password == password; }
  bool Equals(const PasswordStore& other) const { return other.password == password; }
  std::size_t GetHashCode() const;

  friend bool operator==(const PasswordStore& a, const PasswordStore& b) { return a.Equals(b); }

 private:
  std::string password;
};

}  // namespace Plimora
