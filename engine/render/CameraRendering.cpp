// The cameras' side of the frame loop: which cameras are enabled, and rendering them after
// LateUpdate: the camera's picture, the canvases seen through it, then the post-render listeners,
// whose immediate-mode drawing goes over it; last, the canvases over the screen.
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDrawing.h"
#include "engine/render/GLDevice.h"
#include "engine/render/GLRecorder.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/UIDrawing.h"

namespace Engine {
namespace {

void RenderAll();

Ref<Camera>& Current() {
  static Ref<Camera> camera;
  return camera;
}

std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> cameras;
  static bool hooked = [] {
    AddFrameHook(FrameHook::AfterLate, RenderAll, 1000);
    AddResetHook([] {
      Enabled().clear();
      Camera::onPostRender().Clear();
      Current() = nullptr;
    });
    return true;
  }();
  (void)hooked;
  return cameras;
}

void RenderAll() {
  // Kept between frames so that a steady frame allocates nothing here.
  static std::vector<Camera*> order;
  order.clear();
  for (const Ref<Camera>& c : Enabled())
    if (c && c->isActiveAndEnabled()) order.push_back(c.get());
  // Render textures first, as their pictures may be shown by the cameras that draw the screen.
  const auto before = [](const Camera* a, const Camera* b) {
    const bool aScreen = !a->targetTexture(), bScreen = !b->targetTexture();
    if (aScreen != bScreen) return bScreen;
    return a->depth() < b->depth();
  };
  // A stable insertion sort: a handful of cameras, and unlike std::stable_sort no scratch buffer.
  for (std::size_t i = 1; i < order.size(); ++i)
    for (std::size_t j = i; j > 0 && before(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
  bool screen = false;
  for (Camera* c : order) {
    screen = screen || !c->targetTexture();
    c->Render();
  }
  UIDrawing::PaintScreen(screen);
  if (!order.empty()) GLDevice::SubmitFrame();
}

}  // namespace

void HookCameraRendering() { (void)Enabled(); }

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

Camera* Camera::current() { return Current().get(); }

Event<Camera*>& Camera::onPostRender() {
  static Event<Camera*> event;
  (void)Enabled();  // installs the reset hook that drops the listeners
  return event;
}

void Camera::OnEnable() { Enabled().emplace_back(this); }

void Camera::OnDisable() {
  auto& list = Enabled();
  std::erase_if(list, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

void Camera::Render() {
  // Held for the whole render: a listener may drop the camera's own reference to its target.
  const std::shared_ptr<RenderTexture> texture = target_;
  RenderTarget& target = texture ? texture->target() : ScreenTarget();
  DrawCamera(*this, target);
  UIDrawing::PaintCamera(*this);
  // A camera may render another from its listeners; the outer one is current again after it.
  const Ref<Camera> outer = Current();
  Current() = this;
  const std::size_t firstBatch = GLRecorder::Instance().batches().size();
  onPostRender().Invoke(this);
  DrawImmediate(*this, texture ? texture->target() : ScreenTarget(), firstBatch);
  Current() = outer;
}

}  // namespace Engine
