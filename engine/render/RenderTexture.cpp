/*
 * Allocates render textures on first use and recycles temporary ones. One process-wide state holds
 * the active target and the pool, and its first access registers the end-of-frame sweep and the
 * reset hook. GetTemporary() marks an entry as in use, ReleaseTemporary() stamps it with the
 * current frame, and DropStale() later erases entries left free. Once created, a texture refuses
 * size changes until Release().
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr int kPoolFramesKept = 15;

// Logs an error but still returns a usable side, so construction goes on: 0 becomes 1.
int CheckedSide(int side, const char* what) {
  if (side >= 1 && side <= Texture::kMaxSize) return side;
  Debug::LogError(std::string("RenderTexture: ") + what + " " + std::to_string(side) + " is out of range");
  return std::clamp(side, 1, Texture::kMaxSize);
}

// The pool shares ownership, so a target stays alive after its user lets go. releasedFrame counts
// only while inUse is false.
struct PoolEntry {
  std::shared_ptr<RenderTexture> target;
  bool inUse = true;
  std::int64_t releasedFrame = 0;
};

struct RenderTextureState {
  // Reads as null once the texture is destroyed, so active() does not return a dangling pointer.
  Ref<RenderTexture> active;
  std::vector<PoolEntry> pool;
};

void DropStale();

// Never freed: pooled targets must not outlive the object table they are registered in.
RenderTextureState& Textures() {
  static RenderTextureState& s = *new RenderTextureState;
  static bool hooked = [] {
    AddFrameHook(FrameHook::EndOfFrame, DropStale, 1000);
    AddResetHook([] { Textures() = RenderTextureState(); });
    return true;
  }();
  (void)hooked;
  return s;
}

void DropStale() {
  const std::int64_t now = Time::frameCount();
  // The comparison is strict: an entry released in frame 100 is kept in frame 115 and erased in
  // 116. Anyone still holding the target keeps it alive.
  std::erase_if(Textures().pool, [now](const PoolEntry& e) { return !e.inUse && now - e.releasedFrame > kPoolFramesKept; });
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture("", CheckedSide(width, "width"), CheckedSide(height, "height")), depth_(depth), format_(format) {
  SetWrapMode(TextureWrapMode::Clamp);
}

void RenderTexture::SetWidth(int width) {
  if (created_) {
    Debug::LogError("RenderTexture: setting the width of a created render texture '" + name() + "' is not supported");
    return;
  }
  SetSize(CheckedSide(width, "width"), height());
}

void RenderTexture::SetHeight(int height) {
  if (created_) {
    Debug::LogError("RenderTexture: setting the height of a created render texture '" + name() + "' is not supported");
    return;
  }
  SetSize(width(), CheckedSide(height, "height"));
}

bool RenderTexture::Create() {
  if (!created_) {
    target_.Resize(width(), height());
    created_ = true;
  }
  return true;
}

void RenderTexture::Release() {
  // A fresh target replaces both the pixels in memory and the device objects.
  target_ = RenderTarget();
  created_ = false;
}

RenderTarget& RenderTexture::target() {
  Create();
  return target_;
}

RenderTexture* RenderTexture::active() { return Textures().active.get(); }

void RenderTexture::SetActive(RenderTexture* target) { Textures().active = target; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
  for (PoolEntry& e : Textures().pool) {
    const RenderTexture& t = *e.target;
    // All four values must match. A reused target is not cleared, so it still has the picture and
    // name of its last use.
    if (!e.inUse && t.width() == width && t.height() == height && t.depth() == depth && t.format() == format) {
      e.inUse = true;
      return e.target;
    }
  }
  auto target = std::make_shared<RenderTexture>(width, height, depth, format);
  target->SetName("TempBuffer " + std::to_string(Textures().pool.size() + 1));
  Textures().pool.push_back({target, true, 0});
  return target;
}

void RenderTexture::ReleaseTemporary(RenderTexture* target) {
  if (!target) return;
  for (PoolEntry& e : Textures().pool) {
    // Matched by address; releasing a free entry again only renews its frame.
    if (e.target.get() == target) {
      e.inUse = false;
      e.releasedFrame = Time::frameCount();
      return;
    }
  }
  Debug::LogError("RenderTexture.ReleaseTemporary: '" + target->name() + "' was not taken from the pool");
}

}  // namespace Engine
