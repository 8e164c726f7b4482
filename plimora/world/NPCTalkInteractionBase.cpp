/*
 * Pairs the talk with the NPC's animation: arriving starts the talk and then the greeting, leaving
 * ends the talk and plays the state saved on arrival.
 */
#include "plimora/world/NPCTalkInteractionBase.h"

#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {

void NPCTalkInteractionBase::OnStartInteraction() {
  Interaction(true);
  if (!PlaysAnimation()) return;
  // Must be read before Play, or the greeting itself could be saved as the state to return to.
  _currentAnimationHash = _npcAvatarAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash;
  _npcAvatarAnimator->Play(_npcAnimationsOnInteraction);
}

void NPCTalkInteractionBase::OnFinshInteraction() {
  Interaction(false);
  if (PlaysAnimation()) _npcAvatarAnimator->Play(_currentAnimationHash);
}

Engine::GameObject* NPCTalkInteractionBase::InstantiateTalkObject(const char* blueprintPath) {
  auto* model = ResourceManager::Load<Engine::GameObject>(blueprintPath, ".blueprint");
  if (!model) return nullptr;  // the load logged what is missing
  Engine::GameObject* talk = Engine::Instantiate(model, transform());
  // The talk object is a child of the NPC, so this offset is relative to it and the bubble follows
  // when the NPC moves.
  talk->transform()->SetLocalPosition({0, 2.5f, 0});
  return talk;
}

}  // namespace Plimora
