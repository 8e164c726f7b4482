/*
 * Forwards each call to an entry of the native image library, looked up by name when the call is
 * made. The void entries go through one template that turns a failed lookup into a status; the one
 * entry that returns a pointer does the same steps itself. Success means that the entry was found
 * and called, as a void function has no way to report how its work went.
 */
#include "plimora/space/TextureMaker.h"

#include "plimora/space/NativeLibrary.h"

namespace ZARARezaz {
namespace {

// Built on the first call and shared by every entry point from then on, so the library is not
// touched until something is asked of it.
NativeLibrary& Library() {
  static NativeLibrary library{std::string(TextureMaker::NAME_DLL)};
  return library;
}

// Fn is spelled out by the caller and must match the native function's signature exactly: the
// lookup goes by name, and a wrong type would compile and then misbehave at the call.
template <class Fn, class... Args>
Engine::Status CallVoid(std::string_view entry, Args... args) {
  Engine::Result<Fn*> fn = Library().Function<Fn>(entry);
  if (!fn) return fn.status();
  (*fn)(args...);
  return {};
}

using I = std::int32_t;

}  // namespace

Engine::Status TextureMaker::TextureMakerInit() { return CallVoid<void()>("TextureMakerInit"); }

// The quad is passed by value but its name is a bare pointer, so the caller's text must stay alive
// through the call.
Engine::Status TextureMaker::SpaceTextureAdd(QuadTexture quad) {
  return CallVoid<void(QuadTexture)>("SpaceTextureAdd", quad);
}

Engine::Status TextureMaker::SpaceTextureFeed(const std::string& name, void* img, TexturePatch patch) {
  return CallVoid<void(const char*, void*, TexturePatch)>("SpaceTextureFeed", name.c_str(), img, patch);
}

// Returns the native pointer as it comes, with no check for null.
Engine::Result<void*> TextureMaker::SpaceTextureComplate(const std::string& name, I _width, I _height) {
  auto fn = Library().Function<void*(const char*, I, I)>("SpaceTextureComplate");
  if (!fn) return fn.status();
  return (*fn)(name.c_str(), _width, _height);
}

Engine::Status TextureMaker::SpaceTextureDestroy() { return CallVoid<void()>("SpaceTextureDestroy"); }

Engine::Status TextureMaker::ConvertToFlipImage(I _nWidth, I _nHeight, void* _pYPixels, void* _pUVPixels, void* _pDst,
                                                I _nFlipCode) {
  return CallVoid<void(I, I, void*, void*, void*, I)>("ConvertToFlipImage", _nWidth, _nHeight, _pYPixels, _pUVPixels,
                                                       _pDst, _nFlipCode);
}

// Buffers and arrays are passed on as bare pointers without lengths, so the caller answers for
// their sizes.
Engine::Status TextureMaker::WarpImageAndCrop(void* srcImage, void* outImage, I* srcSize, I* outSize, I* src, I* dst) {
  return CallVoid<void(void*, void*, I*, I*, I*, I*)>("WarpImageAndCrop", srcImage, outImage, srcSize, outSize, src,
                                                       dst);
}

Engine::Status TextureMaker::ConvertWarpImageAndCrop(void* srcYImage, void* srcUVImage, void* outImage, I* srcSize,
                                                     I* outSize, I* src, I* dst) {
  return CallVoid<void(void*, void*, void*, I*, I*, I*, I*)>("ConvertWarpImageAndCrop", srcYImage, srcUVImage,
                                                              outImage, srcSize, outSize, src, dst);
}

Engine::Status TextureMaker::ConvertNV21ToBGR(void* srcImage, void* outImage, I width, I height) {
  return CallVoid<void(void*, void*, I, I)>("ConvertNV21ToBGR", srcImage, outImage, width, height);
}

}  // namespace ZARARezaz
