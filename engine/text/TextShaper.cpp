/*
 * Cuts styled text into runs, shapes each run with HarfBuzz and adds the results up into glyphs
 * and advances for the whole text. Shape() finds a run with RunEnd(), and CachedRun() returns
 * stored glyphs or calls ShapeRun(). Cached clusters count from the start of their run, so one
 * result serves the same run anywhere in a text. The cache also owns the single HarfBuzz buffer
 * that all shaping reuses.
 */
#include "engine/text/TextShaper.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/text/FontImpl.h"

namespace Engine {
namespace {

struct RunGlyph {
  std::uint32_t glyph;
  int cluster;  // code point index in the run
  float advance, xOffset, yOffset;
};

struct RunKey {
  std::uint64_t font;
  float size;
  bool bold;
  std::u32string text;
  bool operator==(const RunKey&) const = default;
};

struct RunKeyHash {
  std::size_t operator()(const RunKey& k) const {
    // The hash only picks the bucket; the defaulted operator== compares every field, so a
    // collision cannot return the wrong run.
    std::size_t h = std::hash<std::u32string>()(k.text);
    h ^= std::hash<float>()(k.size) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h ^ (k.font * 31 + (k.bold ? 1 : 0));
  }
};

// Enough for every label of a busy screen and the chat beside it; past it the cache starts over.
constexpr std::size_t kMaxRuns = 8192;

struct Cache {
  // Capturing this is valid because the one Cache is a function-local static and never moves.
  Cache() { AddResetHook([this] { runs.clear(); }); }
  std::unordered_map<RunKey, std::vector<RunGlyph>, RunKeyHash> runs;
  hb_buffer_t* buffer = hb_buffer_create();
  long shaped = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::vector<RunGlyph> ShapeRun(const Font& font, const RunKey& key) {
  Cache& cache = TheCache();
  hb_font_t* hb = font.impl().face(key.bold).hb;
  // HarfBuzz works in integers, so sizes are scaled by 64 and results divided by 64 again: size 20
  // gives scale 1280, and an advance of 640 reads back as 10. The scale is set on each call
  // because one hb font serves all sizes of a face.
  const int scale = static_cast<int>(std::lround(key.size * 64));
  hb_font_set_scale(hb, scale, scale);
  hb_buffer_t* buf = cache.buffer;
  hb_buffer_reset(buf);
  const int n = static_cast<int>(key.text.size());
  hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(key.text.data()), n, 0, n);
  // The reset put the buffer back to its defaults, so this has to be set again before shaping.
  // This level keeps a mark in its own cluster instead of merging it with its base from the
  // outset.
  hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_guess_segment_properties(buf);
  hb_shape(hb, buf, nullptr, 0);
  ++cache.shaped;
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
  std::vector<RunGlyph> out;
  out.reserve(count);
  for (unsigned i = 0; i < count; ++i)
    out.push_back({info[i].codepoint, static_cast<int>(info[i].cluster), pos[i].x_advance / 64.0f,
                   pos[i].x_offset / 64.0f, pos[i].y_offset / 64.0f});
  return out;
}

const std::vector<RunGlyph>& CachedRun(const Font& font, RunKey&& key) {
  Cache& cache = TheCache();
  if (auto it = cache.runs.find(key); it != cache.runs.end()) return it->second;
  // Emptying happens before the insertion, so the returned reference is valid until a later miss
  // finds the cache full or the cache is cleared. Shape() finishes with each run before asking for
  // the next.
  if (cache.runs.size() >= kMaxRuns) cache.runs.clear();
  std::vector<RunGlyph> glyphs = ShapeRun(font, key);
  return cache.runs.emplace(std::move(key), std::move(glyphs)).first->second;
}

bool Unshaped(char32_t c) { return c == '\n' || c == '\r'; }

// Common and inherited characters (spaces, digits, marks) join the run they stand in.
hb_script_t ScriptOf(char32_t c) {
  const hb_script_t s = hb_unicode_script(hb_unicode_funcs_get_default(), c);
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN ? HB_SCRIPT_INVALID : s;
}

// The end of the run that starts at `begin`.
std::size_t RunEnd(const std::vector<StyledChar>& chars, std::size_t begin) {
  // The script may still be open here; the first character that has one decides it. In "1가a" the
  // digit joins the Hangul run, and the Latin letter ends it.
  hb_script_t script = ScriptOf(chars[begin].codePoint);
  std::size_t i = begin + 1;
  for (; i < chars.size(); ++i) {
    const StyledChar& c = chars[i];
    if (Unshaped(c.codePoint) || c.size != chars[begin].size || c.bold != chars[begin].bold) break;
    const hb_script_t s = ScriptOf(c.codePoint);
    if (s == HB_SCRIPT_INVALID) continue;
    if (script == HB_SCRIPT_INVALID) script = s;
    else if (s != script) break;
  }
  return i;
}

}  // namespace

ShapedText TextShaper::Shape(const Font& font, const std::vector<StyledChar>& chars) {
  ShapedText out;
  out.advances.assign(chars.size(), 0.0f);
  std::size_t begin = 0;
  while (begin < chars.size()) {
    if (Unshaped(chars[begin].codePoint)) {
      // Line ends yield no glyph and keep their advance of 0, yet still occupy an index.
      ++begin;
      continue;
    }
    const std::size_t end = RunEnd(chars, begin);
    RunKey key{font.id(), chars[begin].size, chars[begin].bold, {}};
    for (std::size_t i = begin; i < end; ++i) key.text.push_back(chars[i].codePoint);
    for (const RunGlyph& g : CachedRun(font, std::move(key))) {
      const int index = static_cast<int>(begin) + g.cluster;
      // Several glyphs of one cluster add up on its first character; the other characters of a
      // ligature stay at 0.
      out.advances[index] += g.advance;
      out.glyphs.push_back({g.glyph, index, g.advance, g.xOffset, g.yOffset, chars[begin].size, chars[begin].bold});
    }
    begin = end;
  }
  return out;
}

void TextShaper::ClearCache() { TheCache().runs.clear(); }

long TextShaper::TEST_ShapedRuns() { return TheCache().shaped; }

}  // namespace Engine
