// The values of single OBJ statements (vectors, colours, face corners) and the corner list of the
// reading from face statements alone.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "plimora/space/ObjParser.h"

namespace ZARARezaz {
namespace {

// Index texts are 1-based; stored minus one with the 32-bit wrap of the platform the files come from.
int ZeroBased(int v) { return static_cast<int>(static_cast<std::uint32_t>(v) - 1u); }

Engine::Status NotIndex(const ObjStatement& s, std::string_view text) {
  return s.Fail(text, Quoted(text, "is not an index"));
}

Engine::Status NotNumber(const ObjStatement& s, std::size_t index) {
  return s.Fail(s.cmps[index], Quoted(s.cmps[index], "is not a number"));
}

// Components are counted with the keyword at 0, so values start at `first` = 1 and the count given
// to TooFew includes the keyword. On a bad number the values before it are already in `out`.
Engine::Status Floats(const ObjStatement& s, std::size_t first, std::size_t count, float* out) {
  if (s.cmps.size() < first + count) return s.TooFew(first + count);
  for (std::size_t i = 0; i < count; ++i)
    if (!ParseObjFloat(s.cmps[first + i], out[i])) return NotNumber(s, first + i);
  return {};
}

struct CornerKey {
  int p, n, t;
  bool operator==(const CornerKey&) const = default;
};
struct CornerKeyHash {
  std::size_t operator()(const CornerKey& k) const {
    // Going through uint32 first keeps a negative index, such as -1, from being sign-extended over
    // the upper half of the 64-bit hash.
    std::uint64_t h = static_cast<std::uint32_t>(k.p);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.n);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.t);
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

}  // namespace

// The first index is the position; a second one is the uv, or the normal when the text holds "//".
// So "7" gives position 6, "7/2" adds uv 1, and "7//5" adds normal 4 instead. Members the text
// does not give are left as the caller set them. A failure quotes the whole corner, not just the
// bad part.
Engine::Status ObjParser::ParseCorner(const ObjStatement& s, std::string_view text, ObjRawCorner& out) {
  const std::size_t s1 = text.find('/');
  std::string_view parts[3] = {text, {}, {}};
  std::size_t count = 1;
  if (s1 != std::string_view::npos) {
    parts[0] = text.substr(0, s1);
    const std::size_t s2 = text.find('/', s1 + 1);
    parts[1] = text.substr(s1 + 1, s2 == std::string_view::npos ? std::string_view::npos : s2 - s1 - 1);
    count = 2;
    if (s2 != std::string_view::npos) {
      const std::size_t s3 = text.find('/', s2 + 1);
      parts[2] = text.substr(s2 + 1, s3 == std::string_view::npos ? std::string_view::npos : s3 - s2 - 1);
      count = 3;
    }
  }
  int value = 0;
  if (!ParseObjInt(parts[0], value)) return NotIndex(s, text);
  out.position = ZeroBased(value);
  if (count == 1) return {};
  const bool normalForm = text.find("//") != std::string_view::npos;
  if (normalForm && count < 3) return NotIndex(s, text);
  const std::string_view second = normalForm ? parts[2] : parts[1];
  if (!ParseObjInt(second, value)) return NotIndex(s, text);
  (normalForm ? out.normal : out.uv) = ZeroBased(value);
  return {};
}

// Exactly three values make a point with x mirrored: "1 2 3" becomes (-1, 2, 3). With any other
// count the first two are read, x keeps its sign and z is 0: "0.5 0.25" becomes (0.5, 0.25, 0).
Engine::Result<Engine::Vector3> ObjParser::ParseVector(const ObjStatement& s) {
  float v[3] = {0, 0, 0};
  const bool three = s.cmps.size() == 4;
  if (Engine::Status status = Floats(s, 1, three ? 3 : 2, v); !status.ok()) return status;
  return three ? Engine::Vector3(-v[0], v[1], v[2]) : Engine::Vector3(v[0], v[1], 0);
}

// Counts values as ParseVector does, but x keeps its sign in both cases.
Engine::Result<Engine::Vector3> ObjParser::ParseNorm(const ObjStatement& s) {
  float v[3] = {0, 0, 0};
  const bool three = s.cmps.size() == 4;
  if (Engine::Status status = Floats(s, 1, three ? 3 : 2, v); !status.ok()) return status;
  return Engine::Vector3(v[0], v[1], v[2]);
}

// The scalar scales red, green and blue only; alpha is fixed at 1. Values after the third are
// ignored.
Engine::Result<Engine::Color> ObjParser::ParseColor(const ObjStatement& s, float scalar) {
  float v[3];
  if (Engine::Status status = Floats(s, 1, 3, v); !status.ok()) return status;
  return Engine::Color(v[0] * scalar, v[1] * scalar, v[2] * scalar, 1);
}

// Gives one position index per distinct corner, in order of first use. "f 1/1 2/1 3/1" followed by
// "f 1/1 3/1 4/2" gives 0, 1, 2, 3. Corners differ as soon as one of their three indexes does, so
// "1/1" and "1/2" both add position 0.
Engine::Result<std::vector<int>> ObjParser::CornerPositions(std::string_view text) {
  std::unordered_map<CornerKey, int, CornerKeyHash> seen;
  std::vector<int> positions;
  ObjLineReader lines(text, true);
  for (ObjStatement s; lines.Next(s);) {
    if (s.keyword() != "f") continue;
    for (std::size_t i = 1; i < s.cmps.size(); ++i) {
      // Made anew for each corner, because ParseCorner does not reset a normal or uv that the text
      // leaves out.
      ObjRawCorner raw;
      if (Engine::Status status = ParseCorner(s, s.cmps[i], raw); !status.ok()) return status;
      if (seen.try_emplace(CornerKey{raw.position, raw.normal, raw.uv}, static_cast<int>(seen.size())).second)
        positions.push_back(raw.position);
    }
  }
  return positions;
}

}  // namespace ZARARezaz
