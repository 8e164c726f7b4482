// PatternDetector: the declared entry points of the native image library "vazavaviduvi-ruz" that
// find a pattern in an image. Nothing in the system calls them; a call fails with an error when the
// library or the entry is missing. Static; main thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Result.h"

namespace ZARARezaz {

class PatternDetector {
 public:
  static constexpr std::string_view NAME_DLL = "vazavaviduvi-ruz";

  static Engine::Status PatternDetectorInit();
  static Engine::Result<bool> BuildPatternInfo(std::int32_t _nScreenOrientation, std::int32_t _nWidth,
                                               std::int32_t _nHeight, float _fCropScale, std::int32_t _nPixelSize,
                                               std::uint8_t* _pPixels);
  static Engine::Result<bool> SetIntrinsicParam(float _fFx, float _fFy, float _fCx, float _fCy);
  static Engine::Result<bool> FindPattern(std::int32_t _nScreenOrientation, std::int32_t _nWidth, std::int32_t _nHeight,
                                          void* _pPixels, std::int32_t* _anSrc, float _fFx, float _fFy, float _fCx,
                                          float _fCy, float _fCropScale, float* _pPatternPts, float* _pPatternRot,
                                          std::uint8_t* _abPatchData);
};

}  // namespace ZARARezaz
