// Player: the user's presence in the world, on the persistent client root beside its controller and
// interaction module: the avatar body shown now, the record applied last, the pet and whether the
// player is inside a building. Outside a session it builds the body from the record; in a session
// it adopts the networked body the session spawns. A Player whose template does not mark it as the
// user's own is a preview figure: it never starts the user's loading and keeps its body under
// itself. Owned by its GameObject; main thread only.
//
//   player->ApplyChanges(AvatarInfo::AvatarInfoWithTop(player->CurrentAvatarInfo(), 3));
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plimora/avatar/AvatarInfo.h"
#include "plimora/avatar/CameraController.h"
#include "engine/audio/AudioListener.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetManager.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Plimora {

class Avatar;
class InteractionModule;
class PlayerController;

class Player : public Engine::Behaviour {
 public:
  static constexpr float kUserBodyScale = 2;

  // The body shown now and the user's pet, or null; the controller and the interaction module are
  // set on the template (or found on the object at start).
  Engine::Ref<Avatar> avatar;
  Engine::Ref<Pet> pet;
  Engine::Ref<PlayerController> playerController;
  Engine::Ref<InteractionModule> interactionModule;
  // Raised after every applied record, with the record that was passed in.
  Engine::Event<const AvatarInfo&> OnApplyAvatarChanges;

  Player() = default;
  Player(const Player& other);

  // The client root's template marks its player as the user's own.
  void SetIsPreviewPlayer(bool isPreview) { _isPreviewPlayer = isPreview; }
  bool IsPreviewPlayer() const { return _isPreviewPlayer; }
  Avatar* CurrentAvatar() const;
  const AvatarInfo& CurrentAvatarInfo() const { return _avatarInfo; }
  int CurrentAvatarIndex() const { return _currentAvatarIndex; }
  Engine::AudioListener* PlayerAudioListener() const { return _audioListener.get(); }
  bool IsInStore() const { return _isInStore; }
  bool IsPetActivate() const;
  bool HasPendingPetCreation() const { return _petCreationPending; }

  void Awake() override;
  void LateUpdate() override;

  // ---- start-up and avatar ----
  void Init();
  Engine::Task<> LoadUserAvatarAsync();
  // Builds a body for the avatar id, unless the current one was built for it.
  void SetAvatar(std::int32_t avatarId);
  // Adopts a body made elsewhere (the networked avatar of a session).
  void SetAvatar(Avatar* adopted);
  void DestroyOldAvatar();
  void ApplyChanges(const AvatarInfo& info);
  // Rebuilds the body from the stored record; nothing without a body.
  void RefreshAvatar();
  // A local body from the stored record at once, kept across scene loads.
  void ImmediatelyRefreshAvatar();
  void SetHair(std::int32_t seqNo);
  void SetTop(std::int32_t seqNo);
  void SetBottoms(std::int32_t seqNo);
  void SetShoes(std::int32_t seqNo);
  void SetAccessories(const std::map<std::string, std::int32_t>& accessories);
  // An empty path takes the costume off and puts the stored outfit back.
  void ChangeAvatarCostumeSet(const std::string& avatarCostumeSetPath);
  // The emote picker's choice, played by the controller.
  void SetEmotion(const std::string& clipName);

  // ---- pet ----
  Engine::Task<> LoadPet();
  void SetPet(const std::optional<PetData>& petData);
  void DestroyOldPet();
  Engine::Routine WaitForSessionConnectionAndCreatePet(PetData petData);

  // ---- buildings ----
  // A null point leaves the player where it is.
  void OnEnterStore(const Engine::Transform* pointToMove = nullptr,
                    CameraController::CameraState cameraState = CameraController::CameraState::Quarter);
  void OnExitStore(const Engine::Transform* pointToMove = nullptr);

  // ---- persistence ----
  void ForceDontDestroy();

 private:
  void PlaceBody(Avatar* body);
  void ApplyAnonymousLook(Avatar& body) const;
  void DressFromRecord(Avatar& body, const AvatarInfo& info);

  bool _isPreviewPlayer = true;
  AvatarInfo _avatarInfo;
  int _currentAvatarIndex = -1;
  Engine::Ref<Engine::AudioListener> _audioListener;
  bool _petCreationPending = false;
  bool _isInStore = false;
};

// Plays the named animator state on the player's body; false (logged) without a name or a body.
bool PlayAvatarAnimation(Player* player, const std::string& animationClipName);

}  // namespace Plimora
