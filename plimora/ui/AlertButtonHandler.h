// AlertButtonHandler: the overlay's alert button: it opens the push-notification list, and its
// badge shows while the session record says a new push has arrived. Lives on the button's
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora::UI {

class AlertButtonHandler : public Engine::Behaviour {
 public:
  // Set on the template: the new-push badge.
  Engine::Ref<Engine::GameObject> alertImage;

  AlertButtonHandler() = default;
  AlertButtonHandler(const AlertButtonHandler& other) = default;

  void Awake() override { button = GetComponent<Engine::Button>(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnClick();

 private:
  Engine::Ref<Engine::Button> button;
  Engine::EventHandle _handle = 0;
};

}  // namespace Plimora::UI
