#include "plimora/space/ObjFastPath.h"

#include <bit>
#include <cstdint>

namespace ZARARezaz::ObjFastPath {
namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The doubles nearest 10^-k, each within half a step of the true value.
constexpr double kInversePow10[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                                    1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
constexpr std::uint64_t kExactInDouble = std::uint64_t(1) << 53;
// Double steps kept clear of a float half way point; the product is off by at most two.
constexpr std::uint64_t kSlack = 8;

inline bool Digit(const char* p) { return static_cast<unsigned>(*p - '0') < 10; }

// Appends the digits at p to value; returns how many there were (value is meaningless past 19).
inline int Digits(const char*& p, std::uint64_t& value) {
  const char* start = p;
  for (unsigned d; (d = static_cast<unsigned>(*p - '0')) < 10; ++p) value = value * 10 + d;
  return static_cast<int>(p - start);
}

// Where the next line starts when p is at the end of this one, else null. A "\r" is never the text's
// last byte here, since a line feed follows.
inline const char* LineEnd(const char* p) {
  if (*p == '\n') return p + 1;
  if (*p == '\r') return p[1] == '\n' ? p + 2 : p + 1;
  return nullptr;
}

// A 1-based index of at most nine digits, stored 0-based.
inline const char* Index(const char* p, int& out) {
  std::uint64_t value = 0;
  const int count = Digits(p, value);
  if (count == 0 || count > 9) return nullptr;
  out = static_cast<int>(value) - 1;
  return p;
}

}  // namespace

const char* Float(const char* p, float& out) {
  const bool negative = *p == '-';
  if (negative) ++p;
  // Up to 19 digits in all fit the mantissa; longer numbers are left to from_chars.
  std::uint64_t mantissa = 0;
  int count = Digits(p, mantissa);
  int exponent = 0;
  if (*p == '.') {
    ++p;
    exponent = -Digits(p, mantissa);
    count -= exponent;
  }
  if (count == 0 || count > 19) return nullptr;
  if ((*p == 'e' || *p == 'E')) {
    ++p;
    const bool down = *p == '-';
    if ((*p == '-' || *p == '+')) ++p;
    if (!Digit(p)) return nullptr;
    int e = 0;
    for (int n = 0; Digit(p); ++p, ++n) {
      if (n == 4) return nullptr;
      e = e * 10 + (*p - '0');
    }
    exponent += down ? -e : e;
  }
  if (mantissa == 0) {
    out = negative ? -0.0f : 0.0f;
    return p;
  }
  if (mantissa > kExactInDouble || exponent < -22 || exponent > 22) return nullptr;
  constexpr std::uint64_t kDroppedBits = (std::uint64_t(1) << 29) - 1, kHalf = std::uint64_t(1) << 28;
  if (exponent < 0) {
    // A product with the double nearest 10^-k lies within a few double steps of the decimal; unless
    // that is near the half way point between two floats, it rounds to the same float, and it costs
    // far less than the division.
    const double near = static_cast<double>(mantissa) * kInversePow10[-exponent];
    const std::uint64_t dropped = std::bit_cast<std::uint64_t>(near) & kDroppedBits;
    if (dropped - (kHalf - kSlack) > 2 * kSlack) {
      const float f = static_cast<float>(near);
      out = negative ? -f : f;
      return p;
    }
  }
  // One operation on exact values gives the correctly rounded double. Rounding that to float is the
  // float nearest the decimal unless the double sits exactly half way between two floats.
  const double value = exponent < 0 ? static_cast<double>(mantissa) / kPow10[-exponent]
                                     : static_cast<double>(mantissa) * kPow10[exponent];
  if ((std::bit_cast<std::uint64_t>(value) & kDroppedBits) == kHalf) return nullptr;
  const float f = static_cast<float>(value);
  out = negative ? -f : f;
  return p;
}

const char* Numbers(const char* p, float (&out)[3], int& count) {
  for (count = 0; count < 3; ++count) {
    p = Float(p, out[count]);
    if (p == nullptr) return nullptr;
    if (const char* next = LineEnd(p)) {
      ++count;
      return count >= 2 ? next : nullptr;
    }
    if (*p != ' ') return nullptr;
    ++p;
  }
  return nullptr;  // more than three numbers: the general reader decides
}

const char* Corners(const char* p, std::vector<ObjRawCorner>& out) {
  out.clear();
  while (true) {
    ObjRawCorner c;
    if ((p = Index(p, c.position)) == nullptr) return nullptr;
    if (*p == '/') {
      ++p;
      if (*p == '/') {
        if ((p = Index(p + 1, c.normal)) == nullptr) return nullptr;
      } else {
        if ((p = Index(p, c.uv)) == nullptr) return nullptr;
        // position/uv/normal: the normal is not read, but a plain one is all this path takes.
        if (*p == '/') {
          for (++p; Digit(p); ++p) {
          }
        }
      }
    }
    out.push_back(c);
    if (const char* next = LineEnd(p)) return next;
    if (*p != ' ' || !Digit(p + 1)) return nullptr;
    ++p;
  }
}

}  // namespace ZARARezaz::ObjFastPath
