// TextureMaker: the declared entry points of the native image library "vazavaviduvi-ruz" that
// assemble named textures from image patches and convert, flip, warp and crop images. Nothing in
// the system calls them; a call fails with an error when the library or the entry is missing.
// Static; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Result.h"

namespace ZARARezaz {

class TextureMaker {
 public:
  static constexpr std::string_view NAME_DLL = "vazavaviduvi-ruz";

  struct QuadTexture {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    QuadTexture(const char* name, std::int32_t width, std::int32_t height) : name(name), width(width), height(height) {}
  };
  struct TexturePatch {
    std::int32_t x, y, width, height;
    TexturePatch(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
        : x(x), y(y), width(width), height(height) {}
  };

  static Engine::Status TextureMakerInit();
  static Engine::Status SpaceTextureAdd(QuadTexture quad);
  static Engine::Status SpaceTextureFeed(const std::string& name, void* img, TexturePatch patch);
  static Engine::Result<void*> SpaceTextureComplate(const std::string& name, std::int32_t _width, std::int32_t _height);
  static Engine::Status SpaceTextureDestroy();
  static Engine::Status ConvertToFlipImage(std::int32_t _nWidth, std::int32_t _nHeight, void* _pYPixels,
                                           void* _pUVPixels, void* _pDst, std::int32_t _nFlipCode);
  static Engine::Status WarpImageAndCrop(void* srcImage, void* outImage, std::int32_t* srcSize, std::int32_t* outSize,
                                         std::int32_t* src, std::int32_t* dst);
  static Engine::Status ConvertWarpImageAndCrop(void* srcYImage, void* srcUVImage, void* outImage, std::int32_t* srcSize,
                                                std::int32_t* outSize, std::int32_t* src, std::int32_t* dst);
  static Engine::Status ConvertNV21ToBGR(void* srcImage, void* outImage, std::int32_t width, std::int32_t height);
};

}  // namespace ZARARezaz
