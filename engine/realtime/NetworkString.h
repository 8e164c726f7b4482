// NetworkString<Size>: a text of fixed capacity as it sits in a networked block: word 0 the number of
// characters, then (capacity 16 only) a hash of the text, then one Unicode code point a word. A longer
// text is cut to its capacity when made. A value type; any thread.
//
//   NetworkString<_16> nick("이름이 아주 긴 사용자의 닉네임");   // kept: the first 16 characters
//   nick.ToWords(block + 12);                                   // 18 words
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Capacity tags, as the block layouts name them.
struct _8 {
  static constexpr int kCapacity = 8;
  static constexpr bool kHashed = false;
};
struct _16 {
  static constexpr int kCapacity = 16;
  static constexpr bool kHashed = true;
};
struct _64 {
  static constexpr int kCapacity = 64;
  static constexpr bool kHashed = false;
};

namespace Realtime {
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
// FNV-1a over the code points; 0 only for the empty text.
int32_t HashCodePoints(std::u32string_view codePoints);
}  // namespace Realtime

template <class Size>
class NetworkString {
 public:
  static constexpr int Capacity = Size::kCapacity;
  static constexpr int WordCount = Capacity + (Size::kHashed ? 2 : 1);

  NetworkString() = default;
  NetworkString(std::string_view utf8) : chars_(Realtime::DecodeUtf8(utf8)) {  // NOLINT: texts convert freely
    if (chars_.size() > Capacity) chars_.resize(Capacity);
  }
  NetworkString(const char* utf8) : NetworkString(std::string_view(utf8)) {}
  NetworkString(const std::string& utf8) : NetworkString(std::string_view(utf8)) {}

  std::string Value() const { return Realtime::EncodeUtf8(chars_); }
  int Length() const { return static_cast<int>(chars_.size()); }
  bool IsEmpty() const { return chars_.empty(); }
  const std::u32string& CodePoints() const { return chars_; }

  void ToWords(int32_t* words) const {
    int at = 0;
    words[at++] = Length();
    if constexpr (Size::kHashed) words[at++] = Realtime::HashCodePoints(chars_);
    for (int i = 0; i < Capacity; ++i) words[at + i] = i < Length() ? static_cast<int32_t>(chars_[i]) : 0;
  }
  // Words from the network: the length is clamped to the capacity and bad code points become U+FFFD.
  static NetworkString FromWords(const int32_t* words) {
    NetworkString s;
    int length = words[0] < 0 ? 0 : words[0] > Capacity ? Capacity : words[0];
    const int32_t* chars = words + (Size::kHashed ? 2 : 1);
    for (int i = 0; i < length; ++i) {
      auto c = static_cast<uint32_t>(chars[i]);
      s.chars_.push_back(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return s;
  }

  friend bool operator==(const NetworkString& a, const NetworkString& b) { return a.chars_ == b.chars_; }

 private:
  std::u32string chars_;
};

}  // namespace Engine
