/*
 * Forwards calls to a native library whose entries are looked up by name at run time. Every method
 * goes through the one Library object, asks it for a function of the given type and calls that. A
 * failed lookup comes back as an error status, apart from a native result of false.
 */
#include "plimora/space/PatternDetector.h"

#include <string>

#include "plimora/space/NativeLibrary.h"

namespace ZARARezaz {
namespace {

// Constructed on the first call and shared by all entry points from then on.
NativeLibrary& Library() {
  static NativeLibrary library{std::string(PatternDetector::NAME_DLL)};
  return library;
}

using I = std::int32_t;
using B = std::uint8_t;

// A native boolean is an int, non-zero meaning true.
template <class Fn, class... Args>
Engine::Result<bool> CallBool(std::string_view entry, Args... args) {
  // `Fn` is written out by each caller and is the type the native function is called through, so
  // it must agree with the library's own declaration; the compiler cannot check this.
  Engine::Result<Fn*> fn = Library().Function<Fn>(entry);
  if (!fn) return fn.status();
  return (*fn)(args...) != 0;
}

}  // namespace

Engine::Status PatternDetector::PatternDetectorInit() {
  // The entry returns nothing, so an ok status says only that it was found and called.
  auto fn = Library().Function<void()>("PatternDetectorInit");
  if (!fn) return fn.status();
  (*fn)();
  return {};
}

Engine::Result<bool> PatternDetector::BuildPatternInfo(I _nScreenOrientation, I _nWidth, I _nHeight, float _fCropScale,
                                                       I _nPixelSize, B* _pPixels) {
  return CallBool<int(I, I, I, float, I, B*)>("BuildPatternInfo", _nScreenOrientation, _nWidth, _nHeight, _fCropScale,
                                             _nPixelSize, _pPixels);
}

Engine::Result<bool> PatternDetector::SetIntrinsicParam(float _fFx, float _fFy, float _fCx, float _fCy) {
  return CallBool<int(float, float, float, float)>("SetIntrinsicParam", _fFx, _fFy, _fCx, _fCy);
}

Engine::Result<bool> PatternDetector::FindPattern(I _nScreenOrientation, I _nWidth, I _nHeight, void* _pPixels,
                                                  I* _anSrc, float _fFx, float _fFy, float _fCx, float _fCy,
                                                  float _fCropScale, float* _pPatternPts, float* _pPatternRot,
                                                  B* _abPatchData) {
  // The pointers are passed on unchanged, and no sizes go with them beyond the width and height.
  return CallBool<int(I, I, I, void*, I*, float, float, float, float, float, float*, float*, B*)>(
      "FindPattern", _nScreenOrientation, _nWidth, _nHeight, _pPixels, _anSrc, _fFx, _fFy, _fCx, _fCy, _fCropScale,
      _pPatternPts, _pPatternRot, _abPatchData);
}

}  // namespace ZARARezaz
