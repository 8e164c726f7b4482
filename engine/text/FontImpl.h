// The FreeType and HarfBuzz objects behind a Font. Internal to engine/text: the units that shape and
// rasterise include it, nothing public does.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/text/Font.h"

namespace Engine {

struct Font::Impl {
  struct Face {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    float unitsPerEm = 1000, ascender = 0, height = 0;
  };
  ~Impl();
  const Face& face(bool bold) const { return faces[bold ? 1 : 0]; }

  FT_Library library = nullptr;
  Face faces[2];
  Files files;
};

}  // namespace Engine
