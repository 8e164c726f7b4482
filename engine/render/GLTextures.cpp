/*
 * Gives each texture a device copy, refreshes it when it is out of date, and binds it to a texture
 * unit. Bind dispatches on the texture's type: a Texture2D goes through BindImage, which uploads
 * and then applies sampling state, while a RenderTexture supplies its own texture name.
 * BindCoverage keeps font images in a map by id. The helpers act on the active unit's current
 * binding, so selecting the unit and binding come before uploads and parameters. White stands in
 * where there is no usable image.
 */
#include "engine/render/GLTextures.h"

#include <unordered_map>
#include <vector>

#include "engine/render/GLApi.h"
#include "engine/render/GLDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UIDrawing.h"

namespace Engine {
namespace {

struct GpuTexture : GpuObject {
  GLuint name = 0;
  std::uint32_t update = 0;
  int width = 0, height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  // The sampling state last given to the device (-1: none yet).
  int wrap = -1, filter = -1;
  bool mipmaps = false;

  GpuTexture() { glGenTextures(1, &name); }
  ~GpuTexture() override {
    if (GLDevice::Live()) glDeleteTextures(1, &name);
  }
};

// Created on first use, which leaves it bound to the active unit; callers bind the returned name
// there anyway.
GLuint White() {
  static GLuint white = [] {
    GLuint name = 0;
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return name;
  }();
  return white;
}

GLint WrapOf(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat: return GL_REPEAT;
    case TextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrapMode::MirrorOnce:
      // Where the device lacks the mode, plain mirroring replaces it: the same inside the first
      // mirrored copy, but repeating beyond it.
      return GLDevice::caps().mirrorClampToEdge ? GL_MIRROR_CLAMP_TO_EDGE : GL_MIRRORED_REPEAT;
  }
  return GL_REPEAT;
}

// Expects g's texture to be bound. Unchanged wrap and filter modes cost no device calls.
void ApplySampling(GpuTexture& g, const Texture& t) {
  const int wrap = static_cast<int>(t.wrapMode()), filter = static_cast<int>(t.filterMode());
  if (wrap == g.wrap && filter == g.filter) return;
  g.wrap = wrap, g.filter = filter;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(t.wrapMode()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(t.wrapMode()));
  const bool point = t.filterMode() == FilterMode::Point;
  GLint minFilter = point ? GL_NEAREST : GL_LINEAR;
  // Mipmapped filters are used only when the levels exist, since a texture without them would be
  // incomplete and not sample properly. Filters other than point and trilinear pick the nearest
  // level and blend within it.
  if (g.mipmaps)
    minFilter = point                                         ? GL_NEAREST_MIPMAP_NEAREST
                : t.filterMode() == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                          : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
}

// The image in the device's layout; false for data the device cannot take.
bool Upload(const Texture2D& t) {
  const std::vector<std::uint8_t>& data = t.GetRawTextureData();
  const int w = t.width(), h = t.height();
  // Rows are tightly packed: an RGB24 row 3 pixels wide takes 9 bytes, where the default alignment
  // of 4 would step 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint swizzleRgba[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  // The bytes are uploaded as if they were RGBA and reordered when sampled: 255, 10, 20, 30 is
  // stored with red 255 and read back as (10, 20, 30, 255).
  const GLint swizzleArgb[4] = {GL_GREEN, GL_BLUE, GL_ALPHA, GL_RED};  // bytes a, r, g, b
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA,
                   t.format() == TextureFormat::ARGB32 ? swizzleArgb : swizzleRgba);
  switch (t.format()) {
    case TextureFormat::RGB24:
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, data.data());
      return true;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
      return true;
    case TextureFormat::DXT1:
    case TextureFormat::DXT5:
      if (!GLDevice::caps().s3tc) return false;
      glCompressedTexImage2D(GL_TEXTURE_2D, 0,
                             t.format() == TextureFormat::DXT1 ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
                                                               : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
                             w, h, 0, static_cast<GLsizei>(data.size()), data.data());
      return true;
  }
  return false;
}

void BindImage(const Texture2D& t) {
  auto* g = t.gpu().As<GpuTexture>();
  if (!g) {
    t.gpu().Reset(std::make_unique<GpuTexture>());
    g = t.gpu().As<GpuTexture>();
    // One off the current count, so the comparison below is bound to see a change and upload.
    g->update = t.updateCount() - 1;
  }
  glBindTexture(GL_TEXTURE_2D, g->name);
  if (g->update != t.updateCount() || g->width != t.width() || g->height != t.height() || g->format != t.format()) {
    g->update = t.updateCount(), g->width = t.width(), g->height = t.height(), g->format = t.format();
    if (!Upload(t)) {
      // This destroys g, hence the return. The slot is empty again, so the next bind tries the
      // upload once more.
      t.gpu().Reset();
      glBindTexture(GL_TEXTURE_2D, White());
      return;
    }
    // Levels are generated from the uploaded image; compressed formats stay with that single
    // level.
    g->mipmaps = t.mipmapCount() > 1 && !IsCompressed(t.format());
    if (g->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Forces ApplySampling to run in full, because the right minifying filter depends on mipmaps,
    // which may just have changed.
    g->wrap = g->filter = -1;
  }
  ApplySampling(*g, t);
}

struct GpuCoverage {
  GLuint name = 0;
  std::uint64_t version = 0;
  int width = 0, height = 0;
};

}  // namespace

void GLTextures::BindCoverage(int unit, const CoverageImage& image) {
  // Never freed: a handful of fonts, each living as long as the process.
  static auto& textures = *new std::unordered_map<std::uint64_t, GpuCoverage>;
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!image.pixels || image.width <= 0 || image.height <= 0) return void(glBindTexture(GL_TEXTURE_2D, White()));
  GpuCoverage& g = textures[image.id];
  // OpenGL never hands out texture name 0, so it marks an entry the map has just created.
  const bool fresh = g.name == 0;
  if (fresh) glGenTextures(1, &g.name);
  glBindTexture(GL_TEXTURE_2D, g.name);
  if (!fresh && g.version == image.version && g.width == image.width && g.height == image.height) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Same size: only the pixels are replaced. A fresh entry is 0 by 0 and the image is not, so it
  // takes the other branch and gets its storage and sampling state there.
  if (g.width == image.width && g.height == image.height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RED, GL_UNSIGNED_BYTE, image.pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED, GL_UNSIGNED_BYTE, image.pixels);
    // The single channel becomes alpha over white: a coverage of 128 samples as (1, 1, 1, 0.502).
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  g.version = image.version, g.width = image.width, g.height = image.height;
}

void GLTextures::Bind(int unit, Texture* texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  // A null texture fails both casts and ends at the white pixel.
  if (auto* image = dynamic_cast<Texture2D*>(texture)) return BindImage(*image);
  if (auto* target = dynamic_cast<RenderTexture*>(texture)) {
    // Bringing the picture up to date binds the texture's framebuffer and may clear it; drawing
    // goes on where it was, with the depth writes it had.
    GLint drawing = 0;
    GLboolean depthWrites = GL_TRUE;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    const GLuint name = target->target().SampledTexture();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glDepthMask(depthWrites);
    // Selected again, as fetching the picture may have left another unit active.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name ? name : White());
    return;
  }
  glBindTexture(GL_TEXTURE_2D, White());
}

}  // namespace Engine
