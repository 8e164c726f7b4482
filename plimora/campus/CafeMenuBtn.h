// CafeMenuBtn: the campus cafeteria's menu board, in least form: the HUD's cafe button opens its menu
// screen over the hidden HUD. The board's trigger and the menu's drinks come with the cafeteria
// menu's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ZurIduz_tp.h"

namespace Plimora {

class CafeMenuBtn : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::GameObject> cafeteriaCanvas;

  CafeMenuBtn() = default;
  CafeMenuBtn(const CafeMenuBtn& other) = default;

  void OnClickShowCafeteriaMenu() {
    if (cafeteriaCanvas) cafeteriaCanvas->SetActive(true);
    if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->Disappear();
  }
};

}  // namespace Plimora
