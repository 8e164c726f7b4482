// UserSignInTypes: the kinds of sign-in the lobby's chooser offers, passed by its buttons as the
// member names. Another numbering than UserAccountTypeCodes, which names the account model's kinds:
// the two are never converted by number. A plain enumeration with its names.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Plimora {

enum class UserSignInTypes { Phone = 0, ID = 1, Kakao = 2, Naver = 3, Apple = 4, Google = 5 };

struct UserSignInTypeNames {
  static constexpr std::array<std::string_view, 6> kNames = {"Phone", "ID", "Kakao", "Naver", "Apple", "Google"};

  static std::string_view Name(UserSignInTypes type) { return kNames[static_cast<std::size_t>(type)]; }
  // The member of that name, ignoring case; none for another text.
  static std::optional<UserSignInTypes> Parse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
      if (EqualsIgnoreCase(kNames[i], name)) return static_cast<UserSignInTypes>(i);
    return std::nullopt;
  }

 private:
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
  }
  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

}  // namespace Plimora
