/*
 * Turns a pair of font files into FreeType and HarfBuzz objects and derives line metrics from
 * them. Load() starts a FreeType library of the font's own, then opens regular as face 0 and bold
 * as face 1; whatever fails, Impl's destructor releases what was opened so far. Default() tries
 * the installed pairs in order on first use and keeps the outcome, good or bad, for the rest of
 * the process.
 */
#include "engine/text/Font.h"

#include <atomic>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/text/FontImpl.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// Korean-capable fonts as Debian installs them, preferred first. The collection's second face is
// its Korean one.
const Font::Files kInstalled[] = {
    {"/usr/share/fonts/truetype/nanum/NanumSquareR.ttf", "/usr/share/fonts/truetype/nanum/NanumSquareB.ttf"},
    {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
     1, 1},
};

// Counting starts at 1, so 0 is not handed out as an id.
std::atomic<std::uint64_t> nextId{1};

// Fills `face` step by step and cleans up nothing on failure; a half-filled face is left to ~Impl,
// which skips null handles.
Status OpenFace(Font::Impl& impl, const std::string& path, int index, Font::Impl::Face& face) {
  if (FT_Error e = FT_New_Face(impl.library, path.c_str(), index, &face.ft))
    return Status(std::filesystem::exists(path) ? StatusCode::Malformed : StatusCode::NotFound,
                  path + ": FreeType error " + std::to_string(e));
  // A bitmap-only font has no usable units per em, and the metrics below divide by that value.
  if (!FT_IS_SCALABLE(face.ft)) return Status(StatusCode::WrongKind, path + ": not a scalable font");
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) return Status(StatusCode::IoError, path + ": cannot be read");
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
  face.hb = hb_font_create(hbFace);
  // The HarfBuzz font keeps its own reference to the face, and the face one to the blob, so both
  // local references can go.
  hb_face_destroy(hbFace);
  hb_blob_destroy(blob);
  face.unitsPerEm = face.ft->units_per_EM;
  face.ascender = face.ft->ascender;
  face.height = face.ft->height;
  return {};
}

}  // namespace

// Faces go before the library: FT_Done_FreeType frees any that are left, and closing them
// afterwards would touch freed memory.
Font::Impl::~Impl() {
  for (Face& f : faces) {
    if (f.hb) hb_font_destroy(f.hb);
    if (f.ft) FT_Done_Face(f.ft);
  }
  if (library) FT_Done_FreeType(library);
}

// The atlas is built from *impl_, so impl_ must stay declared before atlas_: members are made in
// that order and destroyed in reverse.
Font::Font(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)), atlas_(std::make_unique<GlyphAtlas>(*impl_)), id_(nextId++) {}

// Defined here because the header only declares GlyphAtlas and Impl, and unique_ptr needs the full
// types to delete them.
Font::~Font() = default;

Result<std::shared_ptr<Font>> Font::Load(const Files& files) {
  auto impl = std::make_unique<Impl>();
  impl->files = files;
  if (FT_Init_FreeType(&impl->library)) return Status(StatusCode::Internal, "FreeType did not start");
  if (Status s = OpenFace(*impl, files.regular, files.regularIndex, impl->faces[0]); !s.ok()) return s;
  if (Status s = OpenFace(*impl, files.bold, files.boldIndex, impl->faces[1]); !s.ok()) return s;
  // make_shared cannot reach the private constructor.
  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

namespace {

struct DefaultFont {
  std::shared_ptr<Font> font;
  std::string problem;
};

// Both faces of a pair must load for it to count. Reasons for skipped pairs are reported only when
// no pair loads at all.
DefaultFont FindDefault() {
  DefaultFont found;
  std::string tried;
  for (const Font::Files& files : kInstalled) {
    auto font = Font::Load(files);
    if (font) {
      found.font = *font;
      return found;
    }
    tried += (tried.empty() ? "" : "; ") + font.status().ToString();
  }
  found.problem = "no Korean-capable font loaded (install fonts-nanum): " + tried;
  Debug::LogWarning("text: " + found.problem + "; texts are measured with the fixed-advance model");
  return found;
}

const DefaultFont& TheDefault() {
  static const DefaultFont found = FindDefault();
  return found;
}

}  // namespace

const std::shared_ptr<Font>& Font::Default() { return TheDefault().font; }
const std::string& Font::DefaultProblem() { return TheDefault().problem; }

const Font::Files& Font::files() const { return impl_->files; }

// Font units are scaled to the size: a height of 1150 in an em of 1000 gives 23 at size 20. The
// fields are floats, so nothing is cut off by integer division.
float Font::LineHeight(float size, bool bold) const {
  const Impl::Face& f = impl_->face(bold);
  return f.height / f.unitsPerEm * size;
}

float Font::Ascent(float size, bool bold) const {
  const Impl::Face& f = impl_->face(bold);
  return f.ascender / f.unitsPerEm * size;
}

}  // namespace Engine
