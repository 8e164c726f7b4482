// The text checks and formats of Utility.
#include <algorithm>
#include <cstdlib>

#include "engine/input/TextUnits.h"
#include "plimora/core/Utility.h"

namespace Plimora {
namespace {

// UTF-16 units, since the rule's lengths and code comparisons are in those units.
std::u16string ToUtf16(std::string_view text) {
  // Code points from 0x10000 up become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
  // gives 0xD83D and 0xDE00. Such a character counts as two toward the password length.
  std::u16string out;
  for (char32_t code : Engine::TextUnits::Decode(text)) {
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return out;
}

enum class CharClass { Digit, Letter, Space, Symbol };

// 0xD7 and 0xF7 are the signs × and ÷ inside the Latin range; they are left out here and so end up
// as symbols.
bool IsCasedLetter(char16_t c) {
  // The scripts with upper and lower case that a phone keyboard offers: Latin, Greek, Cyrillic.
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x391 && c <= 0x3C9) || (c >= 0x400 && c <= 0x4FF);
}

bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Surrogate halves match none of the ranges, so an emoji counts as a symbol.
CharClass Classify(char16_t c) {
  if (c >= u'0' && c <= u'9') return CharClass::Digit;
  if (IsCasedLetter(c)) return CharClass::Letter;
  if (IsWhiteSpace(c)) return CharClass::Space;
  return CharClass::Symbol;  // Korean syllables included: they have no case
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool Utility::IsPasswordRuleMatched(std::string_view password) {
  const std::u16string text = ToUtf16(password);
  if (text.size() < 8) return false;
  bool digit = false, letter = false, symbol = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i >= 2) {
      const int c1 = text[i - 2], c2 = text[i - 1], c3 = text[i];
      // The first test asks for equal steps, the second for a step of at most one. "321" has 49 +
      // 51 = 2 * 50 and a step of -1, so it fails the rule; "ace" has equal steps of two and
      // passes.
      if (c3 + c1 == 2 * c2 && std::abs(c3 - c2) <= 1) return false;  // "aaa", "abc", "321"
    }
    switch (Classify(text[i])) {
      case CharClass::Digit:
        digit = true;
        break;
      case CharClass::Letter:
        letter = true;
        break;
      case CharClass::Symbol:
        symbol = true;
        break;
      case CharClass::Space:
        break;
    }
  }
  // Spaces add length but no class. Three classes are enough from 8 units, two need 10, and one
  // class fails at any length.
  const int classes = int(digit) + int(letter) + int(symbol);
  return classes == 3 || (classes == 2 && text.size() >= 10);
}

// Stars are allowed after the "010", so a number masked without dashes still matches.
bool Utility::IsPhoneNumber(std::string_view phoneNumber) {
  return phoneNumber.size() == 11 && phoneNumber.substr(0, 3) == "010" &&
         std::all_of(phoneNumber.begin(), phoneNumber.end(), [](char c) { return IsDigit(c) || c == '*'; });
}

std::string Utility::ConvertToPhoneNumHideFormat(std::string_view phoneNum) {
  if (!IsPhoneNumber(phoneNum)) return std::string(phoneNum);
  // "01012345678" becomes "01012***678". The first dash makes it "010-12***678", and the second,
  // placed by its position in the longer text, gives "010-12**-*678".
  std::string masked = std::string(phoneNum.substr(0, 5)) + "***" + std::string(phoneNum.substr(8));
  masked.insert(3, "-");
  masked.insert(8, "-");
  return masked;
}

std::string Utility::FilterNumbers(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
  return digits;
}

// Counts UTF-8 lead bytes and skips continuation bytes, so "가" is 2 wide although it takes three
// bytes. Text at or over the limit is returned uncut.
std::string Utility::PadRightExtension(std::string_view targetString, int limit) {
  int width = 0;
  for (char c : targetString) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ++width;
    } else if ((byte & 0xC0) == 0xC0) {
      width += 2;  // a lead byte starts a character of two or more bytes
    }
  }
  std::string padded(targetString);
  if (width < limit) padded.append(static_cast<std::size_t>(limit - width), ' ');
  return padded;
}

std::string Utility::GetMemoPos(std::string_view value) {
  const std::size_t dot = value.find('.');
  if (dot == std::string_view::npos) return "0";
  // The fraction ends at a second dot, or at the end of the text, where substr clips the oversized
  // count. "12.34567" has the fraction "34567" and gives "12.34".
  const std::string_view fraction = value.substr(dot + 1, value.find('.', dot + 1) - dot - 1);
  if (fraction.size() < 2) return "0";
  return std::string(value.substr(0, dot)) + "." + std::string(fraction.substr(0, 2));
}

std::string Utility::GetMemoEuler(std::string_view value) {
  const std::size_t dot = value.find('.');
  if (dot == std::string_view::npos) return "0";
  const std::string_view fraction = value.substr(dot + 1, value.find('.', dot + 1) - dot - 1);
  if (fraction.size() < 2) return "0";
  // Gives what GetMemoPos leaves over: "567" for "12.34567". Exactly two decimals give an empty
  // string, while fewer give "0".
  return std::string(fraction.substr(2));
}

std::size_t Utility::LongestDigitRun(std::string_view text) {
  std::size_t longest = 0, run = 0;
  for (char c : text) {
    run = IsDigit(c) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Zero padding makes plain string order follow the numbers: with digits = 2, "a9" becomes "a09"
// and sorts before "a10". This holds only if digits is at least the longest run among all keys
// compared, since longer runs are copied as they are.
std::string Utility::AlphaNumericKey(std::string_view key, std::size_t digits) {
  std::string out;
  out.reserve(key.size() + digits);
  std::size_t i = 0;
  while (i < key.size()) {
    if (!IsDigit(key[i])) {
      out.push_back(key[i++]);
      continue;
    }
    std::size_t end = i;
    while (end < key.size() && IsDigit(key[end])) ++end;
    // The check also keeps the unsigned subtraction from wrapping when the run is longer than
    // digits.
    if (end - i < digits) out.append(digits - (end - i), '0');
    out.append(key.substr(i, end - i));
    i = end;
  }
  return out;
}

}  // namespace Plimora
