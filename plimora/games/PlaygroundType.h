// PlaygroundType: an entrance to a play place: when the player walks into its trigger it takes away
// its own guide UI when one is shown, otherwise it stops the joystick; the kinds of entrance say what
// opens next. Owned by its GameObject with the trigger; main thread only.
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

  // Set on the entrance; may be none.
  Engine::Ref<Engine::GameObject> _uiObject;

  PlaygroundType() = default;
  PlaygroundType(const PlaygroundType& other) = default;

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!IsPlayer(other)) return;
    if (_uiObject && _uiObject->activeInHierarchy()) {
      Engine::Destroy(_uiObject.get());
      return;
    }
    if (Client* client = Client::GetInstance())
      if (PlayerControlUI* joystick = client->PlayerControlUI()) joystick->OnStopDragging();
  }

 protected:
  static bool IsPlayer(const Engine::Collider& other) { return other.CompareTag(kPlayerColliderTag); }
};

}  // namespace Plimora
