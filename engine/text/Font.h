// Font: a typeface in two faces, regular and bold, read from font files. Sizes are in UI units
// (a size-20 text has an em of 20). Default() is the installed Korean-capable font the client's
// texts use; each font keeps the atlas its glyphs are drawn from. Held by shared_ptr; main thread
// only. FreeType and HarfBuzz stay inside engine/text (FontImpl.h).
//
//   const auto& font = Engine::Font::Default();
//   if (!font) Engine::Debug::Log(Engine::Font::DefaultProblem());
//   float h = font->LineHeight(20, false);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Result.h"

namespace Engine {

class GlyphAtlas;

class Font {
 public:
  struct Files {
    std::string regular, bold;
    int regularIndex = 0, boldIndex = 0;  // the face inside a font collection
  };
  struct Impl;

  static Result<std::shared_ptr<Font>> Load(const Files& files);
  // Found once among the known install paths; null when none loads, with the reason in
  // DefaultProblem() (logged once).
  static const std::shared_ptr<Font>& Default();
  static const std::string& DefaultProblem();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const Files& files() const;
  // Unique in the process, so caches never mistake a later font for a gone one.
  std::uint64_t id() const { return id_; }
  // Baseline to baseline, and baseline to the top of the tallest glyph, at a size.
  float LineHeight(float size, bool bold) const;
  float Ascent(float size, bool bold) const;
  GlyphAtlas& atlas() const { return *atlas_; }
  Impl& impl() const { return *impl_; }

 private:
  explicit Font(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::uint64_t id_;
};

}  // namespace Engine
