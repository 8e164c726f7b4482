/*
 * Moves a picture between memory and the device only when the side about to be used is behind.
 * synced_ records the pixel version the device last matched, and deviceNewer_ says the device has
 * been drawn to since. Reads go through Synced(), which fetches the device's picture; drawing and
 * sampling go through MakeDeviceCurrent(), which uploads memory's. MarkDrawn() has to follow
 * drawing, or the next read returns the older pixels.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/GLApi.h"
#include "engine/render/GLDevice.h"

namespace Engine {
namespace {

// The largest 64-bit value, used as a version no picture has, so the next comparison forces an
// upload.
constexpr std::uint64_t kNever = ~std::uint64_t{0};

// The device objects for one fixed size; another size needs a new GpuTarget.
struct GpuTarget : GpuObject {
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0;

  GpuTarget(int w, int h) : width(w), height(h) {
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter reads mipmaps, and only level 0 exists here, so without this
    // the texture would be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  ~GpuTarget() override {
    // Without a live device the object names no longer refer to anything, and no GL call may be
    // made.
    if (!GLDevice::Live()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &color);
  }
};

}  // namespace

// Device drawing is read back first. The copy shares no device objects and makes its own on first
// use.
RenderTarget::RenderTarget(const RenderTarget& other) : pixels_(other.Synced()) {}

RenderTarget& RenderTarget::operator=(const RenderTarget& other) {
  if (this != &other) {
    pixels_ = other.Synced();
    gpu_.Reset();
    synced_ = kNever;
    deviceNewer_ = false;
  }
  return *this;
}

void RenderTarget::ReadBack() const {
  if (!deviceNewer_) return;
  // Cleared before the early return below, so when the device is gone or the size has changed, its
  // picture is given up and the one in memory stands.
  deviceNewer_ = false;
  auto* target = gpu_.As<GpuTarget>();
  if (!target || !GLDevice::Live() || target->width != pixels_.width() || target->height != pixels_.height()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target->width, target->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.Overwrite());
  // Taken after Overwrite(), so the pixels just read count as matching and are not uploaded again.
  synced_ = pixels_.version();
}

const PixelBuffer& RenderTarget::Synced() const {
  ReadBack();
  return pixels_;
}

// The device's framebuffer at the target's size holding the picture in memory (when that is newer).
bool RenderTarget::MakeDeviceCurrent() {
  if (!GLDevice::Live() || width() <= 0 || height() <= 0) return false;
  auto* target = gpu_.As<GpuTarget>();
  if (!target || target->width != width() || target->height != height()) {
    ReadBack();
    gpu_.Reset(std::make_unique<GpuTarget>(width(), height()));
    target = gpu_.As<GpuTarget>();
    synced_ = kNever;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  if (synced_ == pixels_.version()) return true;
  // Scissoring and a closed depth mask would both limit glClear, so they are undone first.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearDepthf(1.0f);
  // A picture of one colour is reproduced by a clear, with no pixel upload.
  if (pixels_.uniform()) {
    const Color32 c = pixels_.uniformColor();
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // The upload replaces all the colour, but memory holds no depth, so that has to be cleared
    // here.
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, target->color);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  }
  synced_ = pixels_.version();
  deviceNewer_ = false;
  return true;
}

bool RenderTarget::BindForDrawing() {
  if (!MakeDeviceCurrent()) return false;
  glViewport(0, 0, width(), height());
  return true;
}

unsigned RenderTarget::SampledTexture() {
  if (!MakeDeviceCurrent()) return 0;
  return gpu_.As<GpuTarget>()->color;
}

void RenderTarget::Clear(int x0, int y0, int x1, int y1, Color32 color) {
  const bool whole = x0 <= 0 && y0 <= 0 && x1 >= width() && y1 >= height();
  // The device is used only for a partial clear over a newer device picture. On an 8x4 target,
  // (0,0,8,4) is whole and stays in memory, while (4,2,8,4) is partial.
  if (whole || !deviceNewer_ || !MakeDeviceCurrent()) {
    if (!whole) ReadBack();
    deviceNewer_ = false;  // after a whole clear nothing of the device's picture is left
    pixels_.Fill(x0, y0, x1, y1, color);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, x1 - x0, y1 - y0);
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  deviceNewer_ = true;
}

}  // namespace Engine
