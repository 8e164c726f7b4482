// The cameras' side of the frame loop: which cameras are enabled, and rendering them after
// LateUpdate. Headless rendering is the clear of the camera's rectangle of its target.
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTargets.h"

namespace Engine {
namespace {

void RenderAll();

std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> cameras;
  static bool hooked = [] {
    AddFrameHook(FrameHook::AfterLate, RenderAll, 1000);
    AddResetHook([] { Enabled().clear(); });
    return true;
  }();
  (void)hooked;
  return cameras;
}

void RenderAll() {
  std::vector<Camera*> order = Camera::allCameras();
  // Render textures first, as their pictures may be shown by the cameras that draw the screen.
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
    const bool aScreen = !a->targetTexture(), bScreen = !b->targetTexture();
    if (aScreen != bScreen) return bScreen;
    return a->depth() < b->depth();
  });
  for (Camera* c : order) c->Render();
}

}  // namespace

Camera* Camera::main() {
  for (const Ref<Camera>& c : Enabled())
    if (c && c->gameObject()->activeInHierarchy() && c->gameObject()->CompareTag("MainCamera")) return c.get();
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (const Ref<Camera>& c : Enabled())
    if (c && c->isActiveAndEnabled()) out.push_back(c.get());
  return out;
}

void Camera::OnEnable() { Enabled().emplace_back(this); }

void Camera::OnDisable() {
  auto& list = Enabled();
  std::erase_if(list, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

void Camera::Render() {
  if (clearFlags_ != CameraClearFlags::SolidColor && clearFlags_ != CameraClearFlags::Skybox) return;
  PixelBuffer& pixels = target_ ? target_->pixels() : ScreenPixels();
  const Rect pr = pixelRect();
  pixels.Fill(Mathf::RoundToInt(pr.xMin()), Mathf::RoundToInt(pr.yMin()), Mathf::RoundToInt(pr.xMax()),
              Mathf::RoundToInt(pr.yMax()), Color32(background_));
}

}  // namespace Engine
