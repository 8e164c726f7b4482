// CafeMenuBtn: the campus cafeteria's menu board. Walking into its trigger shows the marker over the
// board and the HUD's cafe button, which opens the board's menu screen over the hidden HUD; walking
// out closes the menu and takes both away. The board makes its menu screen from the shipped template
// unless the scene gives one, and removes the one it made. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class CafeMenuBtn : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/CafeMenuBoard";

  // Set in the scene.
  Engine::Ref<Engine::GameObject> cafeteriaCanvas;  // the menu screen
  Engine::Ref<Engine::GameObject> worldCanvas;      // the marker at the board

  CafeMenuBtn() = default;
  CafeMenuBtn(const CafeMenuBtn& other) = default;

  void Awake() override;
  void OnDestroy() override;

  void OnTriggerEnterArea() { OnCanvasUI(); }
  void OnTriggerExitArea();
  void OnCanvasUI();
  void OffCanvasUI();
  void OnClickShowCafeteriaMenu();

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Ref<Engine::GameObject> _madeCanvas;
};

}  // namespace Plimora
