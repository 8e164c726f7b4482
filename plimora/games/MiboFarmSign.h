// MiboFarmSign: the farm's information sign in the world: while the player stands at it, its world
// button and the town row's main button (with the talk icon) open the sign's pages. Owned by its
// GameObject in the farm; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class MiboFarmSignUI;

class MiboFarmSign : public InteractionBase {
 public:
  static constexpr const char* kIconButtonName = "Talk";

  Engine::Ref<Engine::GameObject> button;
  Engine::Ref<MiboFarmSignUI> uiObject;
  Engine::Ref<Engine::Button> activeButton;

  MiboFarmSign() = default;
  MiboFarmSign(const MiboFarmSign& other)
      : InteractionBase(other), button(other.button), uiObject(other.uiObject), activeButton(other.activeButton) {}

  void ShowSignUI();

  void Start() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
};

}  // namespace Plimora
