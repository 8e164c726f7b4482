// Texture: what every texture has (size, wrap and filter modes, a change count the graphics
// device watches to upload it again). The base of Texture2D and RenderTexture; textures are assets held by
// std::shared_ptr. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/GpuSlot.h"

namespace Engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Object {
 public:
  // The largest side a texture may have; bigger requests and images are refused.
  static constexpr int kMaxSize = 16384;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  int anisoLevel() const { return anisoLevel_; }
  void SetAnisoLevel(int level) { anisoLevel_ = level; }
  // Grows whenever the contents change (Apply, a load): the graphics device uploads then.
  std::uint32_t updateCount() const { return updateCount_; }
  // Engine internals: the device's copy of the image.
  GpuSlot& gpu() const { return gpu_; }

 protected:
  Texture(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}
  Texture(const Texture&) = default;
  void SetSize(int width, int height) { width_ = width, height_ = height; }
  void Touch() { ++updateCount_; }

 private:
  int width_;
  int height_;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  FilterMode filterMode_ = FilterMode::Bilinear;
  int anisoLevel_ = 1;
  std::uint32_t updateCount_ = 0;
  mutable GpuSlot gpu_;
};

}  // namespace Engine
