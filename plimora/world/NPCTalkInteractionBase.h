// NPCTalkInteractionBase: an NPC the player talks to: while the player stands at it, it plays its
// greeting animation and returns to the state it was in afterwards; subclasses say what the talk
// shows. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class NPCTalkInteractionBase : public InteractionBase {
 public:
  static constexpr const char* AnimationClipName_Idle = "Idle";
  static constexpr const char* AnimationClipName_Shake_Hand = "Shake_Hand";

  // Set on the NPC; the talk object is made from a template when not set, the animator may be none.
  Engine::Ref<Engine::GameObject> _npcTalkSceneObject;
  Engine::Ref<Engine::Animator> _npcAvatarAnimator;
  std::string _npcAnimationsOnInteraction = AnimationClipName_Shake_Hand;

  NPCTalkInteractionBase() = default;
  NPCTalkInteractionBase(const NPCTalkInteractionBase& other) = default;

  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  virtual void Interaction(bool /*value*/) {}

 protected:
  bool PlaysAnimation() const { return !_npcAnimationsOnInteraction.empty() && _npcAvatarAnimator; }
  // The talk object from the template, 2.5 above the NPC.
  Engine::GameObject* InstantiateTalkObject(const char* blueprintPath);

  int _currentAnimationHash = 0;
};

}  // namespace Plimora
