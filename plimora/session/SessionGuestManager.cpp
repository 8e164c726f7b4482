/*
 * Carries the calls that concern a whole session: door taps, kick-outs, join announcements and the
 * teacher's gathering. Each call ending in Rpc has an On handler that decides on the receiving
 * client whether to act. The handlers take the sender's identity from RpcInfo through
 * SenderUserSeqNo, not from the text in the call. Spawned registers this copy with the
 * SessionManager, and SendDoor finds it there again, so the registration has to last as long as
 * the object.
 */
#include "plimora/session/SessionGuestManager.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/math/Ray.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/Client.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionLocalUser.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {
namespace {

// The whole text must be a number: "12" gives 12, while "12a", an empty text and a value too large
// for 32 bits give -1. A negative number still parses, so callers that need a valid user check the
// sign themselves.
std::int32_t ParseUserSeqNo(const std::string& text) {
  std::int32_t value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// Replaces the first {0}; a format without one comes back unchanged.
std::string Fill(std::string format, const std::string& value) {
  if (auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
  return format;
}

}  // namespace

void SessionGuestManager::Spawned() {
  Engine::DontDestroyOnLoad(gameObject());
  // Other runners of this process (a test's other phones) keep their copies to themselves.
  if (IsAppSessionRunner(Runner())) {
    SessionManager* sessions = SessionManager::Instance();
    sessions->SetGuestManager(this);
    // SessionCallback::Update ignores the connection while the manager counts as shut down, so
    // clearing this lets it watch the new session.
    if (sessions->IsShutdown()) sessions->SetIsShutDown(false);
    InteractionModule::SetDoorRpcSender(&SendDoor);
  }
  // Tells the session which user this client is. A client already there under the same number
  // finds the match in OnJoinedUser and is signed out.
  OnJoinedUserRpc(std::to_string(OwnUserSeqNo()));
}

void SessionGuestManager::Despawned(Engine::NetworkRunner* /*runner*/, bool /*hasState*/) {
  // A newer copy may have registered before this one goes. The comparison keeps the old object
  // from clearing the new one's registration and door sender.
  if (SessionManager* sessions = SessionManager::GetInstance(); sessions && sessions->GuestManager() == this) {
    sessions->SetGuestManager(nullptr);
    InteractionModule::SetDoorRpcSender({});
  }
}

// Static, with the lookup made on each tap, so the InteractionModule holds no pointer to an object
// that may be gone. Without a registered manager the tap is not sent.
void SessionGuestManager::SendDoor(const std::string& userSeqNo, Engine::Vector3 origin, Engine::Vector3 direction) {
  SessionManager* sessions = SessionManager::GetInstance();
  if (SessionGuestManager* guests = sessions ? sessions->GuestManager() : nullptr)
    guests->InteractDoorRpc(userSeqNo, origin, direction);
}

std::int32_t SessionGuestManager::OwnUserSeqNo() const { return SessionLocalUserSeqNo(Runner()); }

// A call run locally has this client's own number. For others the number is looked up by the
// source player, and -1 means that none is known.
std::int32_t SessionGuestManager::SenderUserSeqNo(const Engine::RpcInfo& info) const {
  if (info.IsInvokeLocal) return OwnUserSeqNo();
  return SessionVerifiedUserSeqNo(Runner(), info.Source).value_or(-1);
}

bool SessionGuestManager::IsFromHost(const Engine::RpcInfo& info) const {
  SessionManager* sessions = SessionManager::GetInstance();
  const std::int32_t sender = SenderUserSeqNo(info);
  // The sign check comes first so that an unknown sender's -1 cannot equal a host number of -1.
  return sessions && sender >= 0 && sender == sessions->HostUserSeqNo();
}

// The limit counts bytes, not characters, and a text of exactly that size passes. The log gets the
// size, not the text itself.
bool SessionGuestManager::TooLong(const std::string& text, std::size_t limit, const char* call) {
  if (text.size() <= limit) return false;
  Engine::Debug::LogWarning(std::string("[SessionGuestManager] ") + call + " dropped: a text of " +
                            std::to_string(text.size()) + " bytes");
  return true;
}

void SessionGuestManager::OnInteractDoor(std::string userSeqNo, Engine::Vector3 origin, Engine::Vector3 direction,
                                         Engine::RpcInfo info) {
  // The sender worked the door itself; the number in the call decides nothing.
  if (info.IsInvokeLocal || info.Source == Runner()->LocalPlayer()) return;
  if (TooLong(userSeqNo, kMaxUserSeqNoBytes, "InteractDoorRpc") || !IsAppSessionRunner(Runner())) return;
  const std::int32_t sender = SenderUserSeqNo(info);
  // A sender without a known number is dropped. For the rest the number passed on is the one
  // looked up, not the one in the call.
  if (sender >= 0) InteractionModule::ReplayDoorTap(std::to_string(sender), Engine::Ray(origin, direction));
}

void SessionGuestManager::OnKickOut(std::string userSeqNo, Engine::RpcInfo info) {
  if (TooLong(userSeqNo, kMaxUserSeqNoBytes, "KickOutRpc")) return;
  // The call names its target, and each receiver compares: for "42" from the host, client 42 goes
  // on and client 43 stops here. The same call from a player who is not the host has no effect.
  if (ParseUserSeqNo(userSeqNo) != OwnUserSeqNo() || !IsFromHost(info)) return;
  if (IsAppSessionRunner(Runner())) KickedOut();
}

void SessionGuestManager::KickedOut() {
  SessionManager* sessions = SessionManager::GetInstance();
  // The host's name is copied before ShutDown, because the message that needs it is built after
  // the session has ended.
  const std::string host = sessions ? sessions->HostUserNickName() : std::string();
  if (sessions) {
    sessions->SRunner()->DontCheckDestroy();
    sessions->ShutDown(nullptr, false);
  }
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  if (PlayerController* controller = player ? player->playerController.get() : nullptr) controller->SetEnabled(false);
  const char* message = RoadEducationTown::IsNull() ? kKickedOutMessage : kKickedOutOfClassMessage;
  auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(Fill(message, host)) |
                UI::addConfirmButtonClicked([] {
                  // The manager is looked up again on the click, since it may be gone by the time
                  // the user confirms.
                  if (SessionManager* s = SessionManager::GetInstance()) s->LeaveUserSession();
                });
  if (popup) popup->Show();
}

void SessionGuestManager::OnJoinedUser(std::string userSeqNo, Engine::RpcInfo info) {
  if (TooLong(userSeqNo, kMaxUserSeqNoBytes, "OnJoinedUserRpc")) return;
  const std::int32_t announced = ParseUserSeqNo(userSeqNo);
  // A client announces only itself.
  if (announced < 0 || announced != SenderUserSeqNo(info) || announced != OwnUserSeqNo()) return;
  if (IsAppSessionRunner(Runner())) SignedInElsewhere();
}

// The session is cleaned up at once, but the log-out waits until the user confirms the popup.
void SessionGuestManager::SignedInElsewhere() {
  ChangeSceneHelper::CleanupSessionAndChangeScene("");
  auto logOut = [] { Network::NetworkManager::Instance()->StartAscyLogOut(nullptr); };
  auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
                UI::setContent(std::string(kSignedInElsewhereMessage)) | UI::addConfirmButtonClicked(logOut);
  if (popup) popup->Show();
}

void SessionGuestManager::OnMoveToTeacher(Engine::RpcInfo info) {
  if (!IsFromHost(info)) return;
  // Outside the education town there is no instance, and the host's call passes without effect.
  if (RoadEducationTown* town = RoadEducationTown::Instance()) town->MoveToTeacher();
}

}  // namespace Plimora
