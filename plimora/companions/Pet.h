// Pet: the component on the root of every pet model. The owner's pet follows its player after the
// frame's movement, jumps with it and lands on "Floor" or "Water", wears its four decorations from
// the decoration table (the shoes on all four paws), plays the hug, feed and photo poses, prompts the
// owner to care for it and offers the hide-and-seek moves; the events it raises let a session copy
// follow. Session copies and previews are never bound with Init: they neither follow nor prompt.
// Owned by its GameObject; main thread only.
//
//   Pet* pet = PetManager::CreatePet(record.petType, nullptr);
//   pet->Init(player, record);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ICollisionHandler.h"
#include "plimora/companions/PetManager.h"

namespace Engine {
class Animator;
class GameObject;
class RuntimeAnimatorController;
class Rigidbody;
}  // namespace Engine

namespace Plimora {

namespace UI {
class DialogPopupUI;
}
class PetAnimationClipObject;
class PetDecorationData;
class PetUI;
class Player;

class Pet : public Engine::Behaviour, public Engine::ICollisionHandler, public Engine::AnimationEventReceiver {
 public:
  static constexpr float FOLLOWING_SPEED = 1.5f;
  static constexpr float ROTATION_SPEED = 5.0f;
  static constexpr float MIN_DISTANCE = 3.0f;
  static constexpr double INTERACTION_HUG = 300.0;
  static constexpr double INTERACTION_FEED = 600.0;
  static constexpr double INTERACTION_WALK = 900.0;
  static constexpr float JUMP_FORCE = 8.0f;
  static constexpr float GRAVITY_SCALE = 5.0f;
  static constexpr int petAppearAnimTime = 900;  // ms
  static constexpr double kChangeAnimationSeconds = petAppearAnimTime / 1000.0;
  static constexpr double kMoveToDestinationSeconds = 4.5;
  static constexpr const char* kPromptSpeaker = "PetNPC";
  static constexpr const char* kDialogPopupBlueprint = "Blueprints/UI/DialogPopupUI";

  // The seven attachment points, set on the model.
  Engine::Ref<Engine::Transform> _necklaceRoot;
  Engine::Ref<Engine::Transform> _capRoot;
  Engine::Ref<Engine::Transform> _clothRoot;
  Engine::Ref<Engine::Transform> _shoesFrontLRoot;
  Engine::Ref<Engine::Transform> _shoesFrontRRoot;
  Engine::Ref<Engine::Transform> _shoesRearLRoot;
  Engine::Ref<Engine::Transform> _shoesRearRRoot;

  // Raised with the state name after every OnSetAnimatorState(name); a hug starts; the minigame ends.
  Engine::Event<const std::string&> OnFinishSetAnimatorStateEvent;
  Engine::Event<> OnStartHugEvent;
  Engine::Event<> OnFinishHideEvent;

  bool petAppeared = true;

  Pet() = default;
  Pet(const Pet& other);

  // The model of every pet type: body, collider, physics body, animator and attachment points.
  static void BuildTemplate(Engine::GameObject& root);
  // The model's animator: its states, the bools and the triggers the pet sets.
  static std::shared_ptr<Engine::RuntimeAnimatorController> BuildAnimatorController();

  void Awake() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;
  bool OnAnimationEvent(const std::string& functionName, const Engine::AnimationEvent& event) override;

  // ---- set-up and movement ----
  // Belongs to the owner from now on: binds the HUD, dresses, starts the care prompts, stands beside
  // the owner and follows it.
  void Init(Player* owner, const PetData& record);
  // Beside the owner again, following.
  void InitPetTransform();
  bool ShouldFollowPlayer() const { return _shouldFollowPlayer; }
  void SetShouldFollowPlayer(bool follow) { _shouldFollowPlayer = follow; }
  bool IsPreviewPet() const { return _isPreviewPet; }
  void SetIsPreviewPet(bool preview) { _isPreviewPet = preview; }
  bool IsInteracting() const { return _isInteracting; }
  Player* Owner() const;
  // With the owner's jump: one upward kick of JUMP_FORCE until it lands.
  void Jump();
  bool IsJumping() const { return _isJumping; }
  void SetPosition(Engine::Vector3 position) { transform()->SetPosition(position); }
  void SetRotation(Engine::Quaternion rotation) { transform()->SetRotation(rotation); }
  void DestroyThisObject();
  // Only a preview the data service holds as its preview.
  void DestroyPreviewPet();

  // ---- animation ----
  void ResetAllTriggerParameters();
  // Resets the triggers, sets the named one and raises OnFinishSetAnimatorStateEvent.
  void OnSetAnimatorState(const std::string& name);
  // The chat answer's hints: the first found in the clip table plays one of its clips; each one not
  // found sets an idle trigger instead.
  void OnSetAnimatorState(const std::vector<std::string>& names);
  void SetListenAnimation();
  void SetTalkAnimation();
  void PlayIdleAni();
  void HugToClient();
  std::string GetCurrentAnimationName() const;

  // The animator state set last and the hug and idle animations played, as the pet's own record.
  const std::string& LastAnimatorState() const { return _lastAnimatorState; }
  int HugsPlayed() const { return _hugsPlayed; }
  int IdlesPlayed() const { return _idlesPlayed; }
  // The decorate disappear and appear animations run (a skipped one does not count).
  int DecorateChangesPlayed() const { return _decorateChanges; }

  // ---- decoration ----
  // The item seq nos put on last (an item without a model shows nothing but is still worn).
  const PetDecorationInfo& Decoration() const { return _decoration; }
  void ApplyChanges(const PetDecorationInfo& info);
  void SetNecklase(std::int32_t seqNo);
  void SetCap(std::int32_t seqNo);
  void SetCloth(std::int32_t seqNo);
  void SetShoes(std::int32_t seqNo);
  // The lobby's decorate views hide and show the pet with its change animation (900 ms), or at once
  // without it (one frame); each does nothing when the pet already is in that state.
  Engine::Task<> AppearAnimationForDecorate(bool animated);
  Engine::Task<> DisappearAnimationForDecorate(bool animated);

  // ---- care and poses ----
  void Hug();
  void Feed();
  void Photo();
  void OnFinishHug();
  void OnFinishFeeding();
  void OnFinishPhoto();
  void StartInteracting() { _isInteracting = true; }
  void FinishInteracting() { _isInteracting = false; }
  // Open screens hold the care prompts back; never below zero.
  void PauseInteraction() { ++_pauseInteractionRefCount; }
  void ResumeInteraction() {
    if (_pauseInteractionRefCount > 0) --_pauseInteractionRefCount;
  }
  int PauseCount() const { return _pauseInteractionRefCount; }
  // Speech popups over the HUD: one named line that closes after 3 s and runs onClick when tapped,
  // or the pet's line with one button that closes after 10 s.
  UI::DialogPopupUI* CreateDialogUI(float width, float height, const std::string& name, const std::string& content,
                                std::function<void()> onClick);
  UI::DialogPopupUI* CreateDialogUIWithButton(float width, float height, const std::string& content,
                                          const std::string& buttonText, std::function<void()> action);

  // ---- hide-and-seek ----
  // Runs to the target over 4.5 s, the HUD hidden.
  void MoveToDestination(Engine::Vector3 target);
  void Hide(Engine::Transform& place);
  void OnFound();
  void FinishMinigame();

 private:
  Engine::Routine PromptForCare();
  Engine::Routine RunToDestination(Engine::Vector3 start, Engine::Vector3 target);
  static Engine::Task<> ChangeForDecorate(Engine::Ref<Pet> self, bool appear, bool animated);
  void Follow();
  void DressSlot(Engine::Transform* point, std::int32_t seqNo);
  bool IsFree() const { return !_isInteracting && _pauseInteractionRefCount == 0; }
  void PlaceBesideOwner();
  Engine::Quaternion OwnerBodyRotation() const;
  void CloseDialogPopup();

  bool _isPreviewPet = false;
  Engine::Ref<Player> _ownerPlayer;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Rigidbody> _rigidbody;
  Engine::Ref<PetUI> _petUI;
  Engine::Ref<UI::DialogPopupUI> _dialogUI;
  std::shared_ptr<PetDecorationData> _petDecorationData;
  std::shared_ptr<PetAnimationClipObject> petAnimationClipDatas;
  bool _isInteracting = false;
  int _pauseInteractionRefCount = 0;
  Engine::Coroutine _interactionRoutine;
  bool _isInit = false;
  bool _isJumping = false;
  bool _kickPending = false;
  Engine::Vector3 _positionOffset{3, -0.5f, 3};
  Engine::Vector3 _prevPosition;
  bool _shouldFollowPlayer = false;
  PetDecorationInfo _decoration;
  std::string _lastAnimatorState;
  int _hugsPlayed = 0;
  int _idlesPlayed = 0;
  int _decorateChanges = 0;
};

}  // namespace Plimora
