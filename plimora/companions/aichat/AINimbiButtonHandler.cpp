/*
 * Summons the mascot on a click and keeps the button's state in step with whether a spot exists.
 * Update throws its spot away, so OnClickButton searches again, then removes the earlier mascot,
 * empties the chat, places the new one facing the avatar, and starts the hold and the interaction.
 * During the hold, holding_ keeps Update off the button.
 */
#include "plimora/companions/aichat/AINimbiButtonHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/companions/aichat/AINimbiChatInteraction.h"
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/MiboTown.h"

namespace Plimora {

namespace {

Player* SummoningPlayer() {
  Client* client = Client::GetInstance();
  return client ? client->Player() : nullptr;
}

Engine::Transform* AvatarOf(const Player* player) {
  if (!player || !player->playerController) return nullptr;
  return player->playerController->transform();
}

}  // namespace

void AINimbiButtonHandler::Awake() { _button = GetComponent<Engine::Button>(); }

void AINimbiButtonHandler::Update() {
  if (!_button || holding_) return;
  Engine::Vector3 spot;
  _button->SetInteractable((!MiboTown::IsNull() || !RoadEducationTown::IsNull()) && IsCreateable(spot));
}

// Starts at the full distance, or one step short of whatever the forward ray hits, and walks back
// by f until floor lies within kFloorProbe below. With a unit f and a distance of 4 it tries 4, 3,
// 2 and 1; 0 is under kNearest and gives none. A wall at 3 starts the walk at 2.
std::optional<Engine::Vector3> AINimbiButtonHandler::FindSpot(Engine::Vector3 a, Engine::Vector3 f,
                                                              float maxAppearDistance) {
  Engine::Vector3 p = a + f * maxAppearDistance;
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(a, f, hit, maxAppearDistance)) p = hit.point - f;
  const int floor = Engine::LayerMask::GetMask("Floor");
  const Engine::Vector3 down{0, -1, 0};
  while (true) {
    if (Engine::Vector3::Distance(a, p) < kNearest) return std::nullopt;
    if (Engine::Physics::Raycast(p, down, hit, kFloorProbe, floor)) break;
    p = p - f;
  }
  // The floor point stands if the second probe hits nothing. That probe has no floor mask, so it
  // can land on other colliders.
  p = hit.point;
  // Whatever stands on the floor there carries the mascot on its top.
  if (Engine::Physics::Raycast(p + Engine::Vector3{0, kFloorProbe, 0}, down, hit, kFloorProbe)) p = hit.point;
  return p;
}

// createablePosition is written only when this returns true.
bool AINimbiButtonHandler::IsCreateable(Engine::Vector3& createablePosition) const {
  const Player* player = SummoningPlayer();
  const Engine::Transform* avatar = AvatarOf(player);
  if (!avatar || player->playerController->IsSwimming()) return false;
  std::optional<Engine::Vector3> spot = FindSpot(avatar->position(), avatar->forward(), maxAppearDistance);
  if (!spot) return false;
  createablePosition = *spot;
  return true;
}

void AINimbiButtonHandler::OnClickButton() {
  Engine::Vector3 spot;
  if (!IsCreateable(spot)) return;
  if (Engine::GameObject* old = nimbi.get()) {
    old->SetActive(false);
    Engine::Destroy(old);
  }
  if (auto* chat = UI::PlimoraUIManager::Instance().PeekUI<RoadEducationAINimbiChatUI>()) chat->ClearItems();
  Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kNimbiBlueprint, ".blueprint");
  if (!blueprint) return;
  Player* player = SummoningPlayer();
  // IsCreateable has just succeeded, so the player and its controller are there.
  const Engine::Vector3 avatar = AvatarOf(player)->position();
  Engine::GameObject* summoned = Engine::Instantiate(blueprint, spot, Engine::Quaternion::identity());
  summoned->transform()->LookAt(avatar);
  if (auto* animator = summoned->GetComponentInChildren<Engine::Animator>()) animator->SetTrigger(kAppearTrigger);
  nimbi = summoned;
  // Not awaited, so the interaction is handed over without waiting for the hold to end.
  HoldButton().Forget();
  if (auto* interaction = summoned->GetComponent<AINimbiChatInteraction>(); interaction && player->interactionModule)
    player->interactionModule->ForceInteraction(interaction);
}

Engine::Task<> AINimbiButtonHandler::HoldButton() {
  // The handler may be destroyed during the delay; the Ref tells this before a member is touched
  // again.
  const Engine::Ref<AINimbiButtonHandler> self(this);
  holding_ = true;
  if (_button) _button->SetInteractable(false);
  co_await Engine::Delay(1.0);
  if (!self) co_return;
  holding_ = false;
  // The next Update looks for a spot again and may switch the button back off.
  if (_button) _button->SetInteractable(true);
}

}  // namespace Plimora
