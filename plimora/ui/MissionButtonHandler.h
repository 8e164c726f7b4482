// MissionButtonHandler: the overlay's class-mission button: shown exactly while the loaded education
// town's class-mission manager has loaded at least one mission; it opens or closes the user's
// class-mission panel. Sits above its button (the first button among its children, hidden when it
// wakes); main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora::UI {

class MissionButtonHandler : public Engine::Behaviour {
 public:
  MissionButtonHandler() = default;
  MissionButtonHandler(const MissionButtonHandler& other) = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnClick();
  // Closes the class-mission panel when it shows; never opens it.
  void CloseUI();

 private:
  static bool HasClassMissions();

  Engine::Ref<Engine::Button> button;
  Engine::EventHandle _handle = 0;
};

}  // namespace Plimora::UI
