// RenderTexture: a texture that cameras render into, with a depth buffer of some bits and a
// format. Its pixels are what the cameras drew there (on the graphics device; only their clears
// where there is none), read back when ReadPixels or a capture asks. Also the process-wide active target that ReadPixels
// reads (null: the screen) and the pool of temporary targets. An asset held by std::shared_ptr.
// Main thread only.
//
//   auto rt = Engine::RenderTexture::GetTemporary(256, 256, 24);
//   camera->SetTargetTexture(rt);
//   camera->Render();
//   Engine::RenderTexture* previous = Engine::RenderTexture::active();
//   Engine::RenderTexture::SetActive(rt.get());
//   shot->ReadPixels(Engine::Rect(0, 0, 256, 256), 0, 0);
//   Engine::RenderTexture::SetActive(previous);
//   Engine::RenderTexture::ReleaseTemporary(rt.get());
#pragma once

#include <memory>

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, DefaultHDR = 9, R8 = 16 };

class RenderTexture : public Texture {
 public:
  // Sizes outside 1..kMaxSize are clamped into it (with an error).
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
  RenderTexture(const RenderTexture&) = default;

  int depth() const { return depth_; }
  void SetDepth(int bits) { depth_ = bits; }
  RenderTextureFormat format() const { return format_; }
  // Refused (with an error) while the target is created.
  void SetWidth(int width);
  void SetHeight(int height);

  // Allocates the target (done by the first render too); Release frees it until the next use.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // The render target ReadPixels and captures read: a render texture, or null for the screen.
  static RenderTexture* active();
  static void SetActive(RenderTexture* target);

  // A pooled target of this description: a free one is reused, else one is made. Hand it back with
  // ReleaseTemporary; targets left free for a few frames are dropped from the pool.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                     RenderTextureFormat format = RenderTextureFormat::Default);
  static void ReleaseTemporary(RenderTexture* target);

  // Engine internals: the pixels of the target (created on first use), in memory and on the device.
  PixelBuffer& pixels() { return target().pixels(); }
  RenderTarget& target();

 private:
  int depth_;
  RenderTextureFormat format_;
  bool created_ = false;
  RenderTarget target_;
};

}  // namespace Engine
