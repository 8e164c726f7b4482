// The lobby panel's chain of start popups, each awaited before the next: terms, the sign-up mission
// talk, the first greeting, the notices, the attendance card, the invite link's befriend question
// once the member lists are in, the family and friend invitations, then the lobby's space usage report.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskErrors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/LobbyRecords.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/games/UserPoint.h"
#include "plimora/lobby/AttendanceCheckUI.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/NoticeUI.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

namespace {

using Network::MiboNetworkManager;
using Network::PopupPostTypeCodes;
using Board = Network::ResGetPopupPostListForAppStart::ResPostBoard;

constexpr const char* kMascot = "Nimbi";
// The bound holds for each wait on its own: with the guest and the member list both missing, the
// chain goes on after about 60 seconds in all.
constexpr double kMemberListWaitSeconds = 30;

NoticeUI* NoticePanel(const char* name) {
  // The cast turns a missing panel and one of another type into null alike, which ShowNotice
  // skips.
  return dynamic_cast<NoticeUI*>(UI::PlimoraUIManager::Instance().PeekUI(name));
}

// The board shows when it holds a post and its kind was not put away for today.
Engine::Task<> ShowNotice(Engine::Ref<NoticeUI> panel, PopupPostTypeCodes type, const NoticeUI::PostBoard& board) {
  if (!panel || board.totalPostCount < 1) co_return;
  // The kind is set before IsShow is asked, because one panel serves both news and guides and
  // would otherwise still hold the kind shown before.
  panel->SetPopupTypeCode(type);
  if (!panel->IsShow()) co_return;
  Engine::Task<> closed = panel->Show(board, false);
  co_await closed;
}

// The member service sets its flags when its lists arrive or fail; a list that never does is not
// waited for past the bound.
Engine::Task<> WaitForMembers(std::function<bool()> loaded, const char* what) {
  // Real time is used, so a changed or stopped time scale does not stretch the bound.
  const double until = Engine::Time::realtimeSinceStartupAsDouble() + kMemberListWaitSeconds;
  auto arrived = Engine::WaitUntil(
      [loaded, until] { return loaded() || Engine::Time::realtimeSinceStartupAsDouble() >= until; });
  co_await arrived;
  // The wait ends for either reason, so the flag is asked again to tell them apart. A timeout is
  // only logged, and the popups that follow still run.
  if (!loaded()) Engine::Debug::LogWarning(std::string("LobbyUI: the ") + what + " list did not arrive; going on");
}

int CountVisitedDays(const Network::ResGetDailyAccessMission& access) {
  const Network::OptionalText* days[] = {&access.day1AccessYn, &access.day2AccessYn, &access.day3AccessYn,
                                         &access.day4AccessYn, &access.day5AccessYn, &access.day6AccessYn,
                                         &access.day7AccessYn};
  // Only an exact "Y" counts; a missing value counts as not visited. The result is the number of
  // marked days, not the position of the last one.
  return static_cast<int>(std::count_if(std::begin(days), std::end(days),
                                        [](const Network::OptionalText* day) { return day->value_or("") == "Y"; }));
}

}  // namespace

Engine::Task<> LobbyUI::RunStartPopups(Engine::Ref<LobbyUI> self) {
  // One try spans all the steps, so an exception in any of them ends the chain and the later
  // popups do not appear. The panel itself is handed only to the mission greeting; the other steps
  // work through the managers.
  try {
    Engine::Task<> terms = ShowTermsIfNeeded();
    co_await terms;
    Engine::Task<> mission = GreetSignUpMission(self);
    co_await mission;
    Engine::Task<> hello = GreetFirstVisit();
    co_await hello;
    Engine::Task<> notices = ShowNotices();
    co_await notices;
    Engine::Task<> attendance = ShowAttendance();
    co_await attendance;
    Engine::Task<> guests =
        WaitForMembers([] { return MemberManager::Instance()->IsInitializedGuestList(); }, "guest");
    co_await guests;
    Engine::Task<> invite = ShowInviteLinkUser();
    co_await invite;
    Engine::Task<> members =
        WaitForMembers([] { return MemberManager::Instance()->IsInitializedMemberList(); }, "member");
    co_await members;
    Engine::Task<> family = MemberManager::Instance()->MaybeShowFamilyInvitePopUp();
    co_await family;
    Engine::Task<> friends = MemberManager::Instance()->MaybeShowFriendInvitePopUp();
    co_await friends;
    // Reported at the very end, so a cancelled or failed chain sends no usage report.
    if (Network::NetworkManager* client = Network::NetworkManager::GetInstance())
      client->CreateUserSpaceUsage(kLobbySpaceCode);
  } catch (const Engine::OperationCanceledException&) {
    // The lobby is going away.
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("LobbyUI: the start popups stopped: ") + error.what());
  }
}

Engine::Task<> LobbyUI::ShowTermsIfNeeded() {
  if (!MiboNetworkManager::Instance().GetUserData().IsNeedUpdateTerms()) co_return;
  Engine::Ref<UI::PlimoraUIPanelBase> panel =
      UI::PlimoraUIManager::Instance().RequestGetUI("RepermissionPanelUI", true);
  // The panel counts as answered when it is hidden, destroyed or was never made. Testing the Ref
  // first keeps the check from reaching into a panel that has gone.
  auto closed = Engine::WaitUntil([panel] { return !panel || !panel->gameObject()->activeSelf(); });
  co_await closed;
}

Engine::Task<> LobbyUI::GreetSignUpMission(Engine::Ref<LobbyUI> self) {
  Engine::Task<> loaded = MissionUIDataManager::Instance()->LoadMissionList();
  co_await loaded;
  // The mission list takes a request, and the lobby may be gone when it arrives.
  if (!self || !self->missionInteraction) co_return;
  // Held by a Ref of its own, so that after the talk only the component needs testing, not the
  // lobby.
  Engine::Ref<MissionInteraction> component = self->missionInteraction;
  std::optional<Network::UserMission> mission =
      MissionUIDataManager::Instance()->GetMission(component->FindMissionSeqNumber());
  // No talk for a mission number the list does not know, nor for a mission already done.
  if (!mission || mission->userMissionStatus() == MissionState::Done) co_return;
  Engine::Task<> talk = DialogNPCTalkPlayer::PlayEventTalk(kMascot, "00001");
  co_await talk;
  if (component) component->RequestMissionState();
}

Engine::Task<> LobbyUI::GreetFirstVisit() {
  // An unset key reads as "N", so the first visit plays the talk. The "Y" is written only after
  // the talk has ended, so one broken off by an exception plays again next time.
  if (Engine::PlayerPrefs::GetString(kHelloKey, "N") != "N") co_return;
  Engine::Task<> talk = DialogNPCTalkPlayer::PlayEventTalk(kMascot, "00016");
  co_await talk;
  Engine::PlayerPrefs::SetString(kHelloKey, "Y");
}

Engine::Task<> LobbyUI::ShowNotices() {
  // A single request brings all three boards, which are then shown in turn.
  auto request = MiboNetworkManager::Instance().GetPopupPostListForAppStart(PopupPostTypeCodes::All);
  std::optional<Board> board = co_await std::move(request);
  if (!board) co_return;
  Engine::Ref<NoticeUI> news = NoticePanel("NewsNoticeUI");
  Engine::Ref<NoticeUI> events = NoticePanel("EventNoticeUI");
  Engine::Task<> newsShown = ShowNotice(news, PopupPostTypeCodes::News, board->newsInfo);
  co_await newsShown;
  Engine::Task<> guidesShown = ShowNotice(news, PopupPostTypeCodes::Guids, board->guidInfo);
  // Each board is awaited until it closes. News and guides share a panel, so showing the second
  // earlier would replace the first while the user reads it.
  co_await guidesShown;
  Engine::Task<> eventsShown = ShowNotice(events, PopupPostTypeCodes::Events, board->eventInfo);
  co_await eventsShown;
}

Engine::Task<> LobbyUI::ShowAttendance() {
  auto request = MiboNetworkManager::Instance().GetDailyAccessMission();
  std::optional<Network::ResGetDailyAccessMission> access = co_await std::move(request);
  // The card appears only when the reply says "Y" for an update; a failed request or a missing
  // value skips it without a message.
  if (!access || access->updateYn.value_or("") != "Y") co_return;
  Engine::GameObject* blueprint = Engine::Blueprints::Get(AttendanceCheckUI::kBlueprint);
  if (!blueprint) {
    Engine::Debug::LogWarning(std::string("LobbyUI: no template ") + AttendanceCheckUI::kBlueprint);
    co_return;
  }
  AttendanceCheckUI* card = Engine::Instantiate(blueprint)->GetComponent<AttendanceCheckUI>();
  Engine::TaskCompletionSource<> closed;
  // Bound before Init, so a close that comes early still completes the task awaited below.
  card->OnClose.Add([closed]() mutable { closed.TrySetResult(); });
  // Init gets a zero-based day: with three days marked "Y" the count is 3 and the card gets 2.
  card->Init(CountVisitedDays(*access) - 1);
  // The points are reloaded while the card is open; the chain does not wait for them.
  if (UserPoint* coins = UserPoint::Instance()) coins->LoadUserPointData();
  Engine::Task<> done = closed.GetTask();
  co_await done;
}

Engine::Task<> LobbyUI::ShowInviteLinkUser() {
  const std::int32_t inviter = CloudServicesManager::Instance()->GetLastInviteUserID();
  // User numbers start at 1 here, so anything lower means there is no invitation to handle.
  if (inviter < 1) co_return;
  // A user who opens their own link is not asked to befriend themselves; the case is logged and
  // the chain goes on.
  if (inviter == MiboNetworkManager::Instance().GetUserData().userSeqNo()) {
    Engine::Debug::LogError("LobbyUI: the invite link carries the user's own number");
    co_return;
  }
  Engine::Task<> befriend = MemberManager::Instance()->ShowBeFriend(std::to_string(inviter));
  co_await befriend;
}

void LobbyUI::OnEventButtonClicked() {
  // The usage report depends on the client being there, the board does not: it opens either way.
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance())
    client->CreateUserMenuUsage(kEventMenuCode);
  ShowEventBoard().Forget();
}

Engine::Task<> LobbyUI::ShowEventBoard() {
  auto request = MiboNetworkManager::Instance().GetPopupPostListForAppStart(PopupPostTypeCodes::Events);
  std::optional<Board> board;
  try {
    // The click handler lets this task run unawaited, so a failed request is caught here and
    // treated like an empty reply: the click then shows nothing.
    board = co_await std::move(request);
  } catch (const std::exception&) {
    board.reset();
  }
  if (!board) co_return;
  // Here an empty board is answered with a popup, because the user asked for it; in the start
  // chain ShowNotice passes over it silently.
  if (board->eventInfo.totalPostCount < 1) {
    if (UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup())
      (popup | UI::setContent(kNoEventText))->Show();
    co_return;
  }
  if (NoticeUI* events = NoticePanel("EventNoticeUI")) {
    events->SetPopupTypeCode(PopupPostTypeCodes::Events);
    // IsShow is not asked, so events put away for today still open on request. Nothing follows the
    // board, so its closing is not awaited.
    events->Show(board->eventInfo, true).Forget();
  }
}

}  // namespace Plimora
