// AINimbiButtonHandler: the HUD button that summons the guide mascot a few steps ahead of the user's
// avatar: it finds a free spot on the floor, places the mascot there (the earlier one goes), empties
// the guide chat and hands the player's interaction to the mascot. Interactable while a town or an
// education town is loaded and a spot is found. Owned by the button's GameObject; main thread only.
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"

namespace Plimora {

class AINimbiButtonHandler : public Engine::Behaviour {
 public:
  static constexpr const char* kNimbiBlueprint = "Blueprints/NPC/Mibo_Nimbi_Education_NPC";
  static constexpr const char* kAppearTrigger = "Appear";
  static constexpr float kFloorProbe = 5.0f;
  static constexpr float kNearest = 1.0f;

  float maxAppearDistance = 4.0f;

  AINimbiButtonHandler() = default;
  AINimbiButtonHandler(const AINimbiButtonHandler& other) : Engine::Behaviour(other), maxAppearDistance(other.maxAppearDistance) {}

  void Awake() override;
  void Update() override;
  // The spot for the user's avatar, or none (no avatar, swimming, no floor ahead).
  bool IsCreateable(Engine::Vector3& createablePosition) const;
  // The spot search itself, from position A facing F.
  static std::optional<Engine::Vector3> FindSpot(Engine::Vector3 a, Engine::Vector3 f, float maxAppearDistance);
  void OnClickButton();

  Engine::GameObject* Nimbi() const { return nimbi.get(); }

 private:
  Engine::Task<> HoldButton();

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::GameObject> nimbi;
  bool holding_ = false;
};

}  // namespace Plimora
