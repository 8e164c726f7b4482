// SessionGuestManager: the one networked object of a session that carries session-wide messages:
// doors replayed on the others, the host removing a guest, media screens and the media room's text
// box, the farm's trees, town gates, the same account signed in twice and the teacher's call. No
// state of its own, only its twelve calls, numbered on the wire in this order. Every check of who sent
// a call uses the number the server verified for the sender. Spawned by the session's master client;
// owned by its GameObject; main thread only.
//
//   if (auto* guests = SessionManager::Instance()->GuestManager()) guests->KickOutRpc(std::to_string(guest));
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/RpcMethod.h"
#include "plimora/games/MiboFarmTreeType.h"

namespace Plimora {

class SessionGuestManager : public Engine::NetworkBehaviour {
  using Self = SessionGuestManager;
  static constexpr Engine::RpcSources kAll = Engine::RpcSources::All;
  static constexpr Engine::RpcTargets kEveryone = Engine::RpcTargets::All;

 public:
  // Received texts longer than these are dropped (logged): far above what a call carries.
  static constexpr std::size_t kMaxUserSeqNoBytes = 32;
  static constexpr std::size_t kMaxContentBytes = 8192;
  static constexpr const char* kKickedOutMessage = "{0}님의 타운에서 추방당하였습니다.";
  static constexpr const char* kKickedOutOfClassMessage = "{0}님의\n수업에 참여할 수 없습니다.";
  static constexpr const char* kSignedInElsewhereMessage = "다른 기기에서 계정이 로그인되었습니다.";

  // 1: user number, ray origin and direction.
  Engine::RpcMethod<Self, std::string, Engine::Vector3, Engine::Vector3> InteractDoorRpc{this, kAll, kEveryone,
                                                                                       &Self::OnInteractDoor};
  // 2: the guest's user number.
  Engine::RpcMethod<Self, std::string> KickOutRpc{this, kAll, kEveryone, &Self::OnKickOut};
  // 3: media number, space state, public screen.
  Engine::RpcMethod<Self, std::int32_t, std::int32_t, bool> UpdateScreenRpc{this, kAll, kEveryone,
                                                                            &Self::OnUpdateScreen};
  // 4: asset number, play, asset version.
  Engine::RpcMethod<Self, std::int32_t, bool, std::int32_t> VideoTogglePlayRpc{this, kAll, kEveryone,
                                                                               &Self::OnVideoTogglePlay};
  // 5: asset number, page, asset version.
  Engine::RpcMethod<Self, std::int32_t, std::int32_t, std::int32_t> PDFPageUpdateRpc{this, kAll, kEveryone,
                                                                                     &Self::OnPDFPageUpdate};
  // 6: the text box content (" " for an emptied box).
  Engine::RpcMethod<Self, std::string> OnUpdateGuestMediaRoomTextBoxRpc{this, kAll, kEveryone,
                                                                        &Self::OnUpdateMediaRoomTextBox};
  // 7: tree id, current level.
  Engine::RpcMethod<Self, std::int32_t, std::int32_t> OnPlayDefaultTreeAnimationGuestFarmRpc{
      this, kAll, kEveryone, &Self::OnPlayDefaultTreeAnimation};
  // 8: tree id, animation parameter.
  Engine::RpcMethod<Self, std::int32_t, std::int32_t> OnUpdateGuestFarmAnimationRpc{this, kAll, kEveryone,
                                                                                    &Self::OnUpdateFarmAnimation};
  // 9: soil index, tree type.
  Engine::RpcMethod<Self, std::int32_t, MiboFarmTreeType> OnPlantTreeguestFarmRpc{this, kAll, kEveryone,
                                                                                  &Self::OnPlantTree};
  // 10: gate index; obeyed only from the town's owner.
  Engine::RpcMethod<Self, std::int32_t> OnMiboTownBarrierGateUnlockRpc{this, kAll, kEveryone, &Self::OnGateUnlock};
  // 11: the announcing user's number; not run on the sender.
  Engine::RpcMethod<Self, std::string> OnJoinedUserRpc{this, kAll, kEveryone, &Self::OnJoinedUser,
                                                       {.InvokeLocal = false}};
  // 12: the teacher calls the class; every other client runs it, obeyed only from the host.
  Engine::RpcMethod<Self> MoveToTeacherRpc{this, kAll, kEveryone, &Self::OnMoveToTeacher, {.InvokeLocal = false}};

  SessionGuestManager() = default;
  SessionGuestManager(const SessionGuestManager& other) = default;

  void Spawned() override;
  void Despawned(Engine::NetworkRunner* runner, bool hasState) override;

 private:
  // The number the server verified for the call's sender (this client's own for a local run); -1
  // when none is known.
  std::int32_t SenderUserSeqNo(const Engine::RpcInfo& info) const;
  bool IsFromHost(const Engine::RpcInfo& info) const;
  std::int32_t OwnUserSeqNo() const;
  static bool TooLong(const std::string& text, std::size_t limit, const char* call);
  // Where the interaction module's door taps go while this client holds the session's object.
  static void SendDoor(const std::string& userSeqNo, Engine::Vector3 origin, Engine::Vector3 direction);

  void OnInteractDoor(std::string userSeqNo, Engine::Vector3 origin, Engine::Vector3 direction, Engine::RpcInfo info);
  void OnKickOut(std::string userSeqNo, Engine::RpcInfo info);
  void OnUpdateScreen(std::int32_t mediaSeqNo, std::int32_t spaceState, bool publicScreen, Engine::RpcInfo info);
  void OnVideoTogglePlay(std::int32_t assetSeqNo, bool play, std::int32_t assetVersion);
  void OnPDFPageUpdate(std::int32_t assetSeqNo, std::int32_t page, std::int32_t assetVersion);
  void OnUpdateMediaRoomTextBox(std::string content, Engine::RpcInfo info);
  void OnPlayDefaultTreeAnimation(std::int32_t treeId, std::int32_t level, Engine::RpcInfo info);
  void OnUpdateFarmAnimation(std::int32_t treeId, std::int32_t parameter, Engine::RpcInfo info);
  void OnPlantTree(std::int32_t soilIndex, MiboFarmTreeType type, Engine::RpcInfo info);
  void OnGateUnlock(std::int32_t gateIndex, Engine::RpcInfo info);
  void OnJoinedUser(std::string userSeqNo, Engine::RpcInfo info);
  void OnMoveToTeacher(Engine::RpcInfo info);
  void KickedOut();
  void SignedInElsewhere();
};

}  // namespace Plimora
