// Pet: the user's pet in the world. So far its owner and record, its start place beside the owner,
// where the client root puts it after a spawn, whether it follows, the item numbers of its four
// decorations, its animator states and the hug and hide moments a session shares; moving, care,
// the decoration items themselves and chat come with the pets' own work. Owned by its GameObject;
// main thread only.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ICollisionHandler.h"
#include "plimora/companions/PetManager.h"

namespace Plimora {

class Pet : public Engine::Behaviour, public Engine::ICollisionHandler {
 public:
  // The player it follows, and where beside the owner it starts (in the owner's frame).
  Engine::Ref<Engine::Transform> _owner;
  Engine::Vector3 _startOffset{-1, 0, -1};

  Pet() = default;
  Pet(const Pet& other) = default;

  // Belongs to the owner from now on: takes the record, stands beside the owner and follows it.
  void Init(Engine::Transform* playerToFollow, const PetData& info);
  // Back at the start place with the owner's rotation, following again.
  void InitPetTransform();
  bool IsFollowing() const { return _isFollowing; }
  void StopFollowing() { _isFollowing = false; }
  bool ShouldFollowPlayer() const { return _isFollowing; }
  void SetShouldFollowPlayer(bool follow) { _isFollowing = follow; }
  const PetData& Info() const { return _info; }

  // Each replaces one decoration by the item of that number.
  void SetNecklase(std::int32_t seqNo) { _decoration.necklase = seqNo; }
  void SetCap(std::int32_t seqNo) { _decoration.cap = seqNo; }
  void SetCloth(std::int32_t seqNo) { _decoration.cloth = seqNo; }
  void SetShoes(std::int32_t seqNo) { _decoration.shoes = seqNo; }
  const PetDecorationInfo& Decoration() const { return _decoration; }

  // Clears the animator's triggers, sets the named one and raises OnFinishSetAnimatorStateEvent.
  void OnSetAnimatorState(const std::string& name);
  void HugToClient();
  void PlayIdleAni();
  // Beside the owner's jump: an upward kick of its rigid body, never a second one before it lands.
  void Jump();
  bool IsJumping() const { return _isJumping; }
  void OnCollisionEnter(const Engine::Collision& collision) override;

  // The lobby's decorate views hide and show the pet with its change animation (900 ms), or at once
  // without it (one frame); each does nothing when the pet already is in that state.
  static constexpr double kChangeAnimationSeconds = 0.9;
  bool petAppeared = true;
  Engine::Task<> AppearAnimationForDecorate(bool animated);
  Engine::Task<> DisappearAnimationForDecorate(bool animated);
  // The animator state set last and the animations played, as the pet's own record of them.
  const std::string& LastAnimatorState() const { return _lastAnimatorState; }
  int HugsPlayed() const { return _hugsPlayed; }
  int IdlesPlayed() const { return _idlesPlayed; }

  Engine::Event<const std::string&> OnFinishSetAnimatorStateEvent;
  Engine::Event<> OnStartHugEvent;
  Engine::Event<> OnFinishHideEvent;

 private:
  static Engine::Task<> ChangeForDecorate(Engine::Ref<Pet> self, bool appear, bool animated);

  bool _isFollowing = true;
  bool _isJumping = false;
  PetData _info;
  PetDecorationInfo _decoration;
  std::string _lastAnimatorState;
  int _hugsPlayed = 0;
  int _idlesPlayed = 0;
};

}  // namespace Plimora
