// Handling of push messages: the dispatch by push type code, the surprise mission's completion and
// reward, the simulated messages of the debug tools and the new-push refresh after every message.
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/FCMCode.h"
#include "plimora/games/MissionUI.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// A missing key reads as an empty string, so callers need no check of their own.
std::string PushField(const CloudServicesManager::MessageData& data, const char* key) {
  auto found = data.find(key);
  return found == data.end() ? std::string() : found->second;
}

// The types whose message also reaches the user who sent the memo.
bool IsMemoCode(std::string_view code) {
  return code == FCMCode::ReceiveSpaceMemo || code == FCMCode::ReceiveMessage || code == FCMCode::ReceiveWorkMemo;
}

// Replaces the first {0} and does not scan the inserted nickname, so a nickname that itself
// contains {0} stays as typed. A pattern without the placeholder comes back unchanged.
std::string FormatNickname(std::string_view pattern, const std::string& nickname) {
  std::string out(pattern);
  if (std::size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, nickname);
  return out;
}

}  // namespace

// Sorts one message by its type: the surprise mission and the feed comment are handled here, other
// types go to the action registered for them. The early returns for a signed-out user, a missing
// code and the user's own memo also skip the refresh at the end.
void CloudServicesManager::HandleMessage(const MessageData& source, Clock::time_point sentAt) {
  const MessageData data = source;
  // Lists the keys and leaves out the values, which hold nicknames and other user data.
  if (Engine::Debug::DetailedTraces()) {
    std::string keys;
    for (const auto& entry : data) keys += entry.first + " ";
    Engine::Debug::Trace("[HandleMessage] keys: " + keys);
  }
  if (!Network::MiboNetworkManager::Instance().GetUserData().IsSignIn()) return;
  auto codeEntry = data.find("pushTypeCode");
  if (codeEntry == data.end()) {
    Engine::Debug::LogWarning("[HandleMessage] a push message without pushTypeCode was dropped");
    return;
  }
  const std::string code = codeEntry->second;
  // A memo the user sent to someone comes back to the sender too: nothing new for them.
  if (IsMemoCode(code) && IsOwnUser(PushField(data, "fromUserSeqNo"))) return;

  // The mission is completed when the user confirms, not on arrival. The fields are copied into
  // strings because the button's action outlives this call and its data.
  if (code == FCMCode::SurpriseEvent) {
    const std::string missionSeqNo = PushField(data, "missionSeqNo");
    const std::string text = PushField(data, "missionRewardTextContent");
    const std::string image = PushField(data, "missionRewardImageFilePath");
    Engine::Ref<CloudServicesManager> self(this);
    UI::UIAction complete([self, missionSeqNo, text, image] {
      // The manager may be gone by the time the user taps, and then nothing is sent.
      if (CloudServicesManager* manager = self.get())
        manager->RegisterSurpriseEvent(missionSeqNo, text, image).Forget();
    });
    (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
     UI::setContent("새로운 미션이 도착했습니다.\n" + PushField(data, "missionName")) | UI::addConfirmButtonClicked(complete))
        ->Show();
  } else if (code == FCMCode::MiboFeed) {
    ShowCommonPopup(FormatNickname("{0}님이 내 웬들 피드에\n새로운 댓글을 작성했어요", PushField(data, "nickname")),
                    "내 웬들 피드에서 확인하세요");
  } else if (auto action = _pushActions.find(code); action != _pushActions.end()) {
    // Reached after the two built-in types, so an action registered for one of those codes is not
    // called from here.
    action->second(data, sentAt);
  } else if (code != FCMCode::SpaceInvite_Y && code != FCMCode::QR) {
    Engine::Debug::Log("[HandleMessage] no reaction to push type " + code);
  }
  // Also reached by types without a reaction, because the server's new-push flag may have changed
  // all the same.
  RefreshNewPush();
}

// Runs one message and then gives up the frame, which spreads a burst over several frames.
// Whatever a reaction throws stops here, so the messages behind it are still handled; the failed
// one gets no new-push refresh, since the exception leaves HandleMessage before that step.
Engine::Routine CloudServicesManager::HandleMessageRoutine(PushInbox::Received message) {
  try {
    HandleMessage(message.data, message.sentAt);
  } catch (const std::exception& failure) {
    Engine::Debug::Trace(std::string("[HandleMessageRoutine] ") + failure.what());
  } catch (...) {
    Engine::Debug::Trace("[HandleMessageRoutine] unknown failure");
  }
  // Stands outside the try block so that a failed message uses up its frame like any other.
  co_await Engine::NextFrame();
}

// The strings are taken by value because they are needed after the request, when the popup's
// action may no longer exist.
Engine::Task<> CloudServicesManager::RegisterSurpriseEvent(std::string missionSeqNo,
                                                           std::string missionRewardTextContent,
                                                           std::string missionRewardImageFilePath) {
  if (missionSeqNo.empty()) co_return;
  std::int32_t number = 0;
  try {
    // Throws for text without a leading number and for one too large for an int; both end in the
    // log line below.
    number = std::stoi(missionSeqNo);
  } catch (const std::exception&) {
    Engine::Debug::LogError("[RegisterSurpriseEvent] mission number is not a number");
    co_return;
  }
  std::exception_ptr failure;
  bool done = false;
  try {
    // The error handler rethrows, so a refused request arrives in the catch below instead of
    // looking like a plain false.
    done = co_await Network::MiboNetworkManager::Instance().SetUserMissionV3(
        number, MissionState::Done, [](std::exception_ptr e) { std::rethrow_exception(e); });
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // A failure that carries the server's envelope is shown to the user with the server's own
    // message; any other is passed on from this task.
    std::optional<Network::PlimoraDataBase<>> envelope;
    if (!Network::MiboNetworkManager::TryParseException(failure, envelope) || !envelope)
      std::rethrow_exception(failure);
    ShowCommonPopup(envelope->message);
    co_return;
  }
  if (!done) co_return;
  // Without a mission panel there is no reward window, but the mission is already completed on the
  // server.
  if (MissionUI* missions = UI::PlimoraUIManager::Instance().RequestGetUI<MissionUI>(true))
    missions->ShowRewardWindow(missionRewardTextContent, missionRewardImageFilePath);
}

// Puts the message through the same inbox as a real push, with the current time as its sending
// time, so a simulated town invite starts out fresh.
void CloudServicesManager::MessageSimulate(const std::string& messageId, const MessageData& messageData) {
  if (messageId.empty()) return;
  _inbox->Receive(messageId, messageData, Engine::WallClock::Now(), false);
}

// A later action replaces the earlier one for the same code, and an empty action removes it. The
// code is moved from in the first branch alone, so the erase still sees it intact.
void CloudServicesManager::SetPushAction(std::string pushTypeCode, PushAction action) {
  if (action) _pushActions[std::move(pushTypeCode)] = std::move(action);
  else _pushActions.erase(pushTypeCode);
}

void CloudServicesManager::RefreshNewPush() { Network::MiboNetworkManager::Instance().GetNewPushYn().Forget(); }

// The numbers are compared as text. The callback client is asked first and the session record
// answers while that client is not yet signed in.
bool CloudServicesManager::IsOwnUser(const std::string& userSeqNo) const {
  // The callback client's mirror is filled a little after the session record at sign-in.
  Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  if (client && client->IsSignIn()) return userSeqNo == client->UserSeqNo();
  return userSeqNo == std::to_string(Network::MiboNetworkManager::Instance().GetUserData().userSeqNo());
}

void CloudServicesManager::ShowCommonPopup(const std::string& content, const std::string& semicontent) {
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(content) | UI::setSemicontent(semicontent))
      ->Show();
}

}  // namespace Plimora
