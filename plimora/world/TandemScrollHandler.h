// TandemScrollHandler: shows a character's intro scroll in the Tandem studio: the scroll object under
// its holder, seen by the scroll camera, with the "ScrollUI" panel over it; hiding takes all of it
// away. The panel is opened once and kept. Owned by its GameObject in the studio's scene; main thread
// only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class TandemScrollHandler : public Engine::Behaviour {
 public:
  static constexpr const char* kScrollUI = "ScrollUI";

  // Set in the scene.
  Engine::Ref<Engine::Camera> scrollCamera;
  Engine::Ref<Engine::Transform> scrollTransform;

  TandemScrollHandler() = default;
  TandemScrollHandler(const TandemScrollHandler& other)
      : Engine::Behaviour(other), scrollCamera(other.scrollCamera), scrollTransform(other.scrollTransform) {}

  void Show(const Engine::GameObject* scrollBlueprint);
  void Hide();
  bool IsShown() const;
  UI::PlimoraUIPanelBase* ScrollUI() const { return scrollUI.get(); }

 private:
  void SetShown(bool shown);

  Engine::Ref<UI::PlimoraUIPanelBase> scrollUI;
};

}  // namespace Plimora
