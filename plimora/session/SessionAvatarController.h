// SessionAvatarController: the networked part of a user's avatar in a shared session. On the owner
// it feeds the player's outfit, emotes, tube, skateboard, car, nickname, costume set and anonymous
// look into its properties; every other client applies them to its copy of the avatar. The pose
// travels through SessionController. Owned by its GameObject (the avatar template, beside Avatar);
// main thread only.
//
//   if (SessionAvatarController* host = SessionAvatarController::GetHostController()) walkTo(host);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/realtime/NetworkDictionary.h"
#include "engine/realtime/NetworkString.h"
#include "engine/realtime/NetworkedProperty.h"
#include "engine/realtime/RpcMethod.h"
#include "plimora/session/SessionController.h"

namespace Plimora {

class Avatar;
class AvatarNameTag;
class Player;

class SessionAvatarController : public SessionController {
 public:
  using AccessoryMap = Engine::NetworkDictionary<Engine::NetworkString<Engine::_8>, std::int32_t, 10>;
  static constexpr const char* kNameTagBlueprint = "Blueprints/UI/nameTag";
  // The neutral value of the tube pulse.
  static constexpr std::int32_t kNoTube = -100;

  // The block: after the base's pose, in this order (the wire layout every client agrees on).
  Engine::Networked<std::int32_t> EmotionHash{this, "EmotionHash", 0, &SessionAvatarController::OnEmotionHashChanged};
  Engine::Networked<std::int32_t> TubeIndex{this, "TubeIndex", 0, &SessionAvatarController::OnTubeIndexChanged};
  Engine::Networked<Engine::NetworkString<Engine::_16>> Nickname{this, "Nickname", {},
                                                                 &SessionAvatarController::OnNickNameChanged};
  Engine::Networked<bool> IsBoard{this, "IsBoard", false, &SessionAvatarController::OnBoarded};
  // -1 in the template: garage index 0 is a real car, so it must read as a change.
  Engine::Networked<std::int32_t> CarIndex{this, "CarIndex", -1, &SessionAvatarController::OnCarIndexChanged};
  // The user's number as decimal text; the minimap reads it. The handler only hands it to the name
  // tag: the owner writes it after the spawn, so a copy may have spawned without it.
  Engine::Networked<Engine::NetworkString<Engine::_16>> UserSeqNo{this, "UserSeqNo", {},
                                                                  &SessionAvatarController::OnUserSeqNoChanged};
  Engine::Networked<std::int32_t> HairIdx{this, "HairIdx"};
  Engine::Networked<std::int32_t> BottomIdx{this, "BottomIdx"};
  Engine::Networked<std::int32_t> TopIdx{this, "TopIdx"};
  Engine::Networked<AccessoryMap> Accessories{this, "Accessories"};
  Engine::Networked<std::int32_t> ShoesIdx{this, "ShoesIdx"};
  Engine::Networked<std::int32_t> AvatarIdx{this, "AvatarIdx"};
  Engine::Networked<std::int32_t> MaskIdx{this, "MaskIdx"};
  Engine::Networked<bool> IsSecret{this, "IsSecret", false, &SessionAvatarController::OnSecretChanged};
  Engine::Networked<Engine::NetworkString<Engine::_64>> AvatarCostumeSetPath{
      this, "AvatarCostumeSetPath", {}, &SessionAvatarController::OnAvatarCostumeSetChanged};

  // The jump emotes, replayed on the proxies by the remote avatar's own state.
  Engine::RpcMethod<SessionAvatarController> OnJumpRpc{this, Engine::RpcSources::StateAuthority,
                                                       Engine::RpcTargets::Proxies, &SessionAvatarController::OnJump};

  SessionAvatarController() = default;
  SessionAvatarController(const SessionAvatarController& other) = default;

  // The first networked avatar of the visited host (by its verified UserSeqNo); null when there is none.
  static SessionAvatarController* GetHostController();

  // The number read as an integer; -1 when the text is not one, or is not the number the server
  // verified for the avatar's owner: a client cannot pass its avatar off as another user's.
  std::int32_t UserSeqNoValue() const;
  Plimora::Avatar* Avatar() const;
  // Made on first use under the avatar's body; null when its template cannot be loaded.
  AvatarNameTag* NameTag();
  // Puts the networked outfit on the avatar.
  void EquipItem();

  void Spawned() override;
  void Despawned(Engine::NetworkRunner* runner, bool hasState) override;
  void FixedUpdateNetwork() override;
  void OnDestroy() override;

  // Owner feeds.
  void FetchEmotionHash(int hash);
  void FetchTubeIndex(int index);
  void FetchBoardIsOn(bool isOn);
  void FetchCarIndex(int index);

 private:
  struct AppliedOutfit {
    std::int32_t hair = 1, top = 1, bottom = 1, shoes = 1;
    std::array<std::int32_t, AccessoryMap::WordCount> accessories{};
  };

  void SpawnedOnOwner();
  void UpdateItem();
  bool ComputeIsSecret() const;
  void UpdateIsOnBoard();
  void UpdateIsOnCar();
  void UpdateNickName();
  void SyncAvatarCostumeSet();
  void FetchItem(const class AvatarInfo& record);
  void FetchAccessories(const std::map<std::string, std::int32_t>& record);
  void StopListening();
  void ShowNickname();

  Engine::Routine SetEmotionHash(int hash);
  Engine::Routine SetTubeIndex(int index);
  Engine::Routine SetBoardIsOn(bool isOn);

  void OnEmotionHashChanged();
  void OnTubeIndexChanged();
  void OnNickNameChanged();
  void OnUserSeqNoChanged();
  void OnBoarded();
  void OnCarIndexChanged();
  void OnSecretChanged();
  void OnAvatarCostumeSetChanged();
  void OnJump();

  Engine::Ref<Plimora::Avatar> _avatar;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Animator> _skateAnimator;
  Engine::Ref<Player> _player;
  Engine::Ref<Engine::NetworkRunner> _runner;
  Engine::Ref<AvatarNameTag> _nameTag;
  bool _nameTagMissing = false;
  bool _hasApplied = false;
  AppliedOutfit _applied;
  bool _lastBoard = false;
  bool _lastDrive = false;
  bool _ownerSpawned = false;
  // What the owner last wrote and the handlers last saw, so a tick compares without decoding texts.
  std::string _nicknameSource;
  std::string _sharedNickname;
  std::string _sharedCostumeSetPath;
  std::map<std::string, std::int32_t> _sharedAccessories;
  Engine::EventHandle _emotionListener = 0, _tubeListener = 0, _boardListener = 0, _carListener = 0;
};

}  // namespace Plimora
