// ZurIduz_tp: the office campus's hub, the one campus controller that lives across area changes.
// It knows the current area and floor, owns the park-bot button and its menu, and greets the user
// on the first arrival at the first floor. It is part of the
// campus canvas's template; while one lives, the campus overlay exists. Owned by its GameObject;
// main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ParkArea.h"
#include "plimora/campus/ZurIduzBotBtn.h"

namespace Plimora {

class ZurIduz_tp : public Engine::Behaviour {
 public:
  static constexpr const char* kWelcomeSpeaker = "파크리";
  static constexpr const char* kWelcomeFormat = "{0}님! R&D Park에 오신 것을 환영합니다";
  static constexpr float kWelcomeSeconds = 5;

  // ---- set in the template; the bot button is made at start when missing ----
  Engine::Ref<ZurIduzBotBtn> parkBotBtn;
  Engine::Ref<Engine::GameObject> parkBotMenu;

  ZurIduz_tp() = default;
  ZurIduz_tp(const ZurIduz_tp& other) = default;

  // The live hub, or null.
  static ZurIduz_tp* Instance() { return _instance.get(); }

  ZurIduzBotBtn* ParkBotBtn() const { return parkBotBtn.get(); }
  int CurrentFloor() const { return currentFloor; }
  ParkArea CurrentArea() const { return currentArea; }

  void UpdateCurrentFloor(ParkArea area);
  // The outdoor grounds and the secret lobby hide the button whatever the caller asks.
  void HideParkBotBtn(bool shouldHide);
  void CallParkBotBtn(bool isOn);
  void RefreshPartBotButtonPosition();
  // Removes the hub's objects that live outside the canvas.
  void StartDestroy();
  // Once per hub, after the first scene load on the first floor: the park bot's welcome.
  void FirstEntryZurIduz(const std::string& sceneName);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static bool AreaShowsBotBtn(ParkArea area);

  Engine::EventHandle _firstEntryHandle = 0;
  int currentFloor = -1;
  ParkArea currentArea = ParkArea::Outside;
  static inline Engine::Ref<ZurIduz_tp> _instance;
};

}  // namespace Plimora
