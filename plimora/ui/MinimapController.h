// MinimapController: the minimap of a scene: a top-down camera drawing into a screen-sized target
// while shown, the panel that shows it with its markers, and the element controllers beside it.
// One per scene (the first to wake stays); owned by its GameObject; main thread only.
//
//   if (MinimapController::IsShowable()) MinimapController::Instance()->Show();
//   auto* marker = MinimapController::Instance()->AddElement(teleportTemplate);
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "plimora/ui/MinimapElement.h"
#include "plimora/ui/MinimapElementControllerBase.h"

namespace Plimora::UI {

class MinimapUI;

class MinimapController : public Engine::Behaviour {
 public:
  static constexpr const char* kMenuCode = "2210";

  // Set in the scene.
  Engine::Ref<Engine::Camera> minimapCamera;

  MinimapController() = default;
  MinimapController(const MinimapController& other) = default;

  static MinimapController* Instance() { return _instance.get(); }
  // A controller and the client root exist and the player is not inside a store.
  static bool IsShowable();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // False, doing nothing, when already in that state.
  virtual bool Show();
  virtual bool Hide();

  // A marker made from the template, placed on the panel.
  MinimapElement* AddElement(const MinimapElement* blueprint);
  void RemoveElement(MinimapElement* element);

  Engine::Camera* MinimapCamera() const { return minimapCamera.get(); }
  bool IsShow() const { return isShow; }
  // The panel, without opening it.
  UI::MinimapUI* MinimapUI() const;

 private:
  static inline Engine::Ref<MinimapController> _instance;

  std::shared_ptr<Engine::RenderTexture> cameraRenderTexture;
  bool isShow = false;
  std::vector<Engine::Ref<MinimapElementControllerBase>> minimapElementControllers;
};

}  // namespace Plimora::UI
