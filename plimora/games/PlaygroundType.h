// PlaygroundType: an entrance to a play place: when the player walks in it takes away the screen it
// opened when one is shown, otherwise it stops the joystick; walking out takes that screen away. The
// kinds of entrance say what opens next. It hears the player through a trigger on its own object or
// through a PlaygroundEntrance volume that serves it. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/core/Client.h"

namespace Plimora {

class PlaygroundType : public Engine::Behaviour, public Engine::ITriggerHandler {
 public:
  static constexpr const char* kPlayerColliderTag = "PlayerCollider";

  // The screen this entrance opened, or none.
  Engine::Ref<Engine::GameObject> _uiObject;

  PlaygroundType() = default;
  PlaygroundType(const PlaygroundType& other) = default;

  void OnTriggerEnter(Engine::Collider& other) override {
    if (IsPlayer(other)) OnTriggerEnterEvent();
  }
  void OnTriggerExit(Engine::Collider& other) override {
    if (IsPlayer(other)) OnTriggerExitEvent();
  }

  virtual void OnTriggerEnterEvent() {
    if (_uiObject) {
      OnDestroyUI();
      return;
    }
    if (Client* client = Client::GetInstance())
      if (PlayerControlUI* joystick = client->PlayerControlUI()) joystick->OnStopDragging();
  }
  virtual void OnTriggerExitEvent() { OnDestroyUI(); }

  void OnDestroyUI() {
    if (_uiObject) Engine::Destroy(_uiObject.get());
    _uiObject = nullptr;
  }

 protected:
  static bool IsPlayer(const Engine::Collider& other) { return other.CompareTag(kPlayerColliderTag); }
};

}  // namespace Plimora
