/*
 * Queues the whole walk as small actions in the constructor, then plays them back in order,
 * calling the current one once a frame until it returns true. A visit is several actions in a row:
 * tap, wait for the screen and check it, close it, let the movement end. They share a frame
 * counter that restarts with each action and a settle tracker stepped before the action runs. A
 * failure is printed and counted, and the walk goes on. Look runs beside the queue through the
 * same check. Order matters, since a visit starts from whatever the earlier ones left showing.
 */
#include "apps/plimora/ScreenTour.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>

#include "apps/plimora/Screenshots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/ReservationCalendarUI.h"
#include "plimora/campus/ReservationRoomSelectUI.h"
#include "plimora/campus/ReservationUIManager.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/IntroScene.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/games/AdvertisementPanel.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/games/MCoinHistoryUI.h"
#include "plimora/games/MissionUI.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/lobby/MiboLobbyScene.h"
#include "plimora/social/FamilyCalendarUI.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/PushNotificationUI.h"
#include "plimora/ui/ActionUIButton.h"
#include "plimora/ui/MainMenu.h"
#include "plimora/ui/MinimapUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenCheck.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/AdvertisementInteraction.h"
#include "plimora/world/MiboTogetherUI.h"
#include "plimora/world/MiboTownScene.h"

namespace Plimora::Headless {
namespace {

// Open and close movements run within these; a scene change or a request is waited on instead.
constexpr int kSettleFrames = 20;
// Counted in calls of Step: 60 * 60 is 3600 frames, a minute at 60 frames a second. The limit
// holds for one action, as frames_ starts again with the next.
constexpr int kWaitFrames = 60 * 60;

UI::PlimoraUIManager& ui() { return UI::PlimoraUIManager::Instance(); }

// Turns a hidden object into null, so a finder built on it reads as "not there yet" until the
// object is active along with its parents.
Engine::GameObject* Shown(Engine::GameObject* go) { return go && go->activeInHierarchy() ? go : nullptr; }

// By name anywhere below root, inactive objects included.
Engine::GameObject* Descendant(Engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  // Depth first: a child's whole subtree is searched before its next sibling, so of several
  // objects with one name the first in hierarchy order wins, even when a later one lies less deep.
  // The root itself is not matched.
  for (int i = 0; i < root->transform()->childCount(); ++i) {
    Engine::GameObject* child = root->transform()->GetChild(i)->gameObject();
    if (child->name() == name) return child;
    if (Engine::GameObject* found = Descendant(child, name)) return found;
  }
  return nullptr;
}

template <class T>
Engine::GameObject* ShownPanel() {
  T* panel = ui().FindUI<T>();
  return panel ? Shown(panel->gameObject()) : nullptr;
}

// Looks only at the last entry of the list: if that one is closed the result is null, even with
// older popups still open. It does not check which popup it is, so the name given to a visit
// serves the printed lines only.
Engine::GameObject* NewestPopup() {
  const auto& popups = ui().ActivePopups();
  if (popups.empty() || !popups.back() || popups.back()->IsClosed()) return nullptr;
  return Shown(popups.back()->gameObject());
}

UI::MainMenu* Menu() { return ui().FindUI<UI::MainMenu>(); }

// Hidden buttons are returned too, so that Visit can tell a button that is not offered from one
// that does not exist.
Engine::GameObject* OverlayButton(const char* name) {
  UI::ScreenUIManager* overlay = ui().FindUI<UI::ScreenUIManager>();
  return overlay ? Descendant(overlay->gameObject(), name) : nullptr;
}

Engine::GameObject* TownCanvasButton(const char* name) {
  return Descendant(Engine::GameObject::Find(MiboTownScene::kCanvasName), name);
}

Engine::GameObject* SettingPanel() { return Engine::GameObject::Find("Setting"); }

// Puts the player before the town's ad board, facing it; false without a board or a player.
bool StandBeforeAdBoard() {
  auto* board = Engine::FindObjectOfType<AdvertisementInteraction>();
  Client* client = Client::GetInstance();
  if (!board || !client || !client->Player() || !client->Player()->playerController) return false;
  // The player goes 1.5 units back along the board's forward axis and looks along it. With the
  // board at (0, 0, 10) and forward (0, 0, 1), the player stands at (0, 0, 8.5) facing +z, towards
  // the board.
  const Engine::Transform* at = board->transform();
  client->Player()->playerController->MovePosition(at->position() - at->forward() * 1.5f,
                                                   Engine::Quaternion::LookRotation(at->forward()), false);
  return true;
}

// Cuts the seven characters of the suffix that instantiating adds: "QnAUI(Clone)" becomes "QnAUI".
std::string ScreenName(const Engine::GameObject* go) {
  std::string name = go->name();
  if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
  return name;
}

void Tap(Engine::GameObject* screen, const char* button) {
  if (Engine::GameObject* found = Descendant(screen, button)) Engine::UIDriver::Click(found);
}

// Keeps the pointer, not a copy of the text, so the name must outlive the tour; the callers here
// pass string literals.
auto TapToClose(const char* button) {
  return [button](Engine::GameObject* screen) { Tap(screen, button); };
}

// A way to close a screen without tapping a button on it.
void Remove(Engine::GameObject* screen) { Engine::Destroy(screen); }

// Asks what a tap at the target's centre would hit. A hit on something inside the target, such as
// its label, counts; a hit on anything else means the target is covered.
bool TakesTheTap(Engine::GameObject* target) {
  Engine::GameObject* hit = Engine::UIDriver::HitAt(Engine::UIDriver::ScreenCenter(target));
  return hit && (hit == target || hit->transform()->IsChildOf(target->transform()));
}

}  // namespace

// Nothing is tapped here; the lambdas run later from Step. They capture this, so the tour has to
// stay at the same address while the walk runs.
ScreenTour::ScreenTour(Screenshots* screenshots) : screenshots_(screenshots) {
  WaitFor("the lobby with its bundles", [] {
    return Engine::SceneManager::GetActiveScene().name() == IntroScene::kLobbySceneName &&
           ResourceManager::Instance()->HasAllBundles();
  });
  WaitFor("the lobby's start button", [] {
    // The start popups come up one after another over the panel: the start waits for the last.
    const MiboLobbyManager* manager = MiboLobbyManager::GetInstance();
    const LobbyUI* panel = manager ? manager->LobbyUI() : nullptr;
    if (!panel || !panel->StartPopups().IsCompleted()) return false;
    Engine::GameObject* play =
        Engine::UIDriver::Find(std::string(MiboLobbyScene::kPanelCanvas) + "/LobbyUI/PlayButton");
    auto* button = play ? play->GetComponent<Engine::Button>() : nullptr;
    // Being active and interactable is not enough: a popup lying over the button leaves both true,
    // and only the hit test notices it.
    return button && play->activeInHierarchy() && button->interactable() && TakesTheTap(play);
  });
  // No tap of the tour opens the lobby, so no visit would inspect it; this step does so before
  // PlayButton leaves it.
  Then([this] {
    if (Engine::GameObject* lobby = Engine::UIDriver::Find(std::string(MiboLobbyScene::kPanelCanvas) + "/LobbyUI"))
      Inspect(*lobby);
    return true;
  });
  // Finders are passed as functions because the objects may not exist while the list is being
  // built; they are looked up again on each call. The empty close leaves the town open for the
  // visits that follow.
  Visit(
      "PlayButton",
      [] { return Engine::UIDriver::Find(std::string(MiboLobbyScene::kPanelCanvas) + "/LobbyUI/PlayButton"); },
      "ScreenUIManager", [] { return ShownPanel<UI::ScreenUIManager>(); }, {});
  Visit("AlertButton", [] { return OverlayButton("AlertButton"); }, "PushNotificationUI",
        [] { return ShownPanel<PushNotificationUI>(); }, TapToClose("CloseButton"));
  Visit("InviteButton", [] { return OverlayButton("InviteButton"); }, "MemberManagerUI",
        [] { return MemberManagerUI::IsNull() ? nullptr : Shown(MemberManagerUI::Instance()->gameObject()); },
        TapToClose("CloseButton"));
  // The guide mascot comes up ahead of the avatar and takes the town's action button for its chat.
  Visit("AINimbiButton", [] { return TownCanvasButton(AIChatBlueprints::kSummonButtonName); }, "InteractionBtn",
        [] { return Shown(TownCanvasButton("InteractionBtn")); }, {});
  // Relies on the visit before it, which waits until this button is showing.
  Visit("InteractionBtn", [] { return TownCanvasButton("InteractionBtn"); }, "RoadEducationAINimbiChatUI",
        [] { return ShownPanel<RoadEducationAINimbiChatUI>(); }, TapToClose("CloseButton"));
  // The ad board's button comes on the town row once the player stands before it.
  Then([this] {
    if (!StandBeforeAdBoard()) Fail("there is no ad board to stand before");
    return true;
  });
  WaitFor("the ad board's button", [] {
    Engine::GameObject* button = Shown(TownCanvasButton("InteractionBtn"));
    auto* action = button ? button->GetComponent<UI::ActionUIButton>() : nullptr;
    auto* board = Engine::FindObjectOfType<AdvertisementInteraction>();
    // The guide's chat and the ad board use the same button object, so its presence proves
    // nothing. The icon tells whose action it carries now; without this comparison the tap could
    // open the chat again.
    return action && board && action->Sprite() && action->Sprite() == board->ButtonIcon();
  });
  Visit("AdBoard", [] { return TownCanvasButton("InteractionBtn"); }, "AdvertisementPanel",
        [] { return ShownPanel<AdvertisementPanel>(); }, TapToClose("CloseButton"));

  const auto popup = [] { return NewestPopup(); };
  // Closed through CancelButton, so the question is turned down and the walk can go on to the next
  // menu entry.
  VisitMenuEntry("QuitButton", "CommonPopup", popup, TapToClose("CancelButton"));
  VisitMenuEntry("DecoratedHomeButton", "DecoratedHomeSelectUI", [] {
    auto* slots = Engine::FindObjectOfType<DecoratedHomeSelectUI>();
    return slots ? Shown(slots->gameObject()) : nullptr;
  }, TapToClose("CloseButton"));
  VisitMenuEntry("PointButton", "MCoinHistoryUI", [] { return ShownPanel<MCoinHistoryUI>(); },
                 TapToClose("CloseButton"));
  // Its user has no family: the month comes without marks, once the refused load is answered.
  VisitMenuEntry("CalendarButton", "CalendarUI", [] {
    auto* calendar = Engine::FindObjectOfType<FamilyCalendarUI>();
    return calendar && !calendar->MonthElements().empty() ? Shown(calendar->gameObject()) : nullptr;
  }, TapToClose("CloseButton"));
  VisitMenuEntry("BestTownButton", "CommonPopup", popup, TapToClose("CancelButton"));
  VisitMenuEntry("RecommendedTownButton", "CommonPopup", popup, TapToClose("CancelButton"));
  VisitMenuEntry("MiboTogetherButton", "MiboTogetherUI", [] { return ShownPanel<MiboTogetherUI>(); },
                 TapToClose("CloseButton"));
  // The empty finder marks a tap with no screen to wait for, so the visit only prints that the
  // button was tapped.
  VisitMenuEntry("UseGuideButton", "the browser", {}, {});
  VisitMenuEntry("MinimapButton", "MinimapUI", [] { return ShownPanel<UI::MinimapUI>(); }, TapToClose("CloseButton"));
  VisitMenuEntry("LobbyButton", "CommonPopup", popup, TapToClose("CancelButton"));
  VisitMenuEntry("RankingButton", "LeaderboardUI", [] { return ShownPanel<LeaderboardUI>(); }, TapToClose("CloseButton"));
  VisitMenuEntry("DecorateAvatarButton", "AvatarAndPetDecorateEditUIPanel",
                 [] { return ShownPanel<AvatarAndPetDecorateEditUIPanel>(); }, TapToClose("CloseButton"));
  VisitMenuEntry("MissionButton", "MissionUI", [] { return ShownPanel<MissionUI>(); }, TapToClose("CloseButton"));
  VisitMenuEntry("ExitAppButton", "CommonPopup", popup, TapToClose("CancelButton"));
  // Shown while no signed-in user says whether they teach.
  VisitMenuEntry("EducationTownButton", "RESelectTownUI", [] { return ShownPanel<RESelectTownUI>(); },
                 TapToClose("CloseButton"));
  VisitMenuEntry("ClassButton", "RERoomListManagerUI", [] { return ShownPanel<RERoomListManagerUI>(); },
                 TapToClose("CloseButton"));
  // Offered to the dev user as an employee: the month of its reservations and the rooms come in.
  VisitMenuEntry("MeetingReservationButton", "RnDReservationMeetingRoomCanvas", [] {
    auto* manager = Engine::FindObjectOfType<ReservationUIManager>();
    const bool in = manager && manager->_calendarUI && !manager->_calendarUI->MonthElements().empty() &&
                    manager->_roomSelectUI && !manager->_roomSelectUI->ModuleCells().empty();
    return in ? Shown(manager->gameObject()) : nullptr;
  }, TapToClose("CloseButton"));

  // Left open on purpose by the empty close: the visits below look for their buttons inside this
  // panel, until its own CloseButton is tapped.
  VisitMenuEntry("SettingButton", "Setting", [] { return Shown(SettingPanel()); }, {});
  VisitSettingPage("QualityButton", "QualitySetting");
  VisitSettingPage("AccountManagerButton", "AccountManager");
  VisitSettingPage("PermissionButton", "Permission");
  Visit("ControllerButton", [] { return Descendant(SettingPanel(), "ControllerButton"); }, "ControllerUI",
        [] { return Shown(Engine::GameObject::Find("ControllerUI(Clone)")); }, TapToClose("BackButton"));
  Visit("QnAButton", [] { return Descendant(SettingPanel(), "QnAButton"); }, "QnAUI",
        [] { return Shown(Engine::GameObject::Find("QnAUI(Clone)")); }, &Remove);
  // The event notices are asked of the backend, which answers only a signed-in user.
  Visit("NoticeButton", [] { return Descendant(SettingPanel(), "NoticeButton"); }, "EventNoticeUI", {}, {});
  // Here the expected result is a screen going away: the finder returns null while the settings
  // can still be found, and the town's overlay once they are gone.
  Visit("Setting CloseButton", [] { return Descendant(SettingPanel(), "CloseButton"); }, "the town",
        [] { return SettingPanel() ? nullptr : ShownPanel<UI::ScreenUIManager>(); }, {});
  // Comes last, so the total includes the failures of the steps before it; Finished turns true
  // once this has run.
  Then([this] {
    std::printf("[tour] done, %d failed\n", failures_);
    return true;
  });
}

void ScreenTour::Look() {
  const std::string scene = Engine::SceneManager::GetActiveScene().name();
  // The key is the scene name followed by the ids of the active popups, such as "Town/12/15".
  // Closing a popup changes it just as opening one does, so the screen underneath is looked at
  // again.
  std::string seen = scene;
  const Engine::GameObject* newest = nullptr;
  for (const auto& popup : ui().ActivePopups())
    if (popup && popup->gameObject()->activeInHierarchy()) {
      seen += "/" + std::to_string(popup->GetInstanceID());
      newest = popup->gameObject();
    }
  if (seen == lookedAt_) return;
  lookedAt_ = std::move(seen);
  // Without a popup the null object makes Inspect check just the root canvases, under the scene's
  // name.
  Inspect(newest ? ScreenName(newest) : scene, newest);
}

void ScreenTour::Step() {
  if (Finished()) return;
  // Stepped on each frame, whatever the action, because it compares a frame with the one before; a
  // visit then reads a verdict that already includes this frame.
  settle_.Step();
  // Raised before the call, so an action sees 1 on its first frame.
  ++frames_;
  // The action runs from inside the vector, so it must not queue further ones: growing the vector
  // would move the function being executed.
  if (!actions_[next_]()) return;
  ++next_;
  frames_ = 0;
}

void ScreenTour::Then(Action action) { actions_.push_back(std::move(action)); }

void ScreenTour::Settle() {
  Then([this] { return frames_ >= kSettleFrames; });
}

void ScreenTour::Fail(const std::string& what) {
  ++failures_;
  std::printf("[tour] FAIL: %s\n", what.c_str());
}

void ScreenTour::Inspect(const Engine::GameObject& screen) { Inspect(ScreenName(&screen), &screen); }

void ScreenTour::Inspect(const std::string& name, const Engine::GameObject* screen) {
  std::vector<const Engine::GameObject*> shown;
  // With no screen given this starts true, which keeps the null pointer out of the list below.
  bool screenOnCanvas = !screen;
  for (const Engine::Canvas* canvas : Engine::FindObjectsOfType<Engine::Canvas>()) {
    // A nested canvas is part of its root's hierarchy, so only roots are listed.
    if (!canvas->isRootCanvas()) continue;
    shown.push_back(canvas->gameObject());
    screenOnCanvas |= screen && screen->transform()->IsChildOf(canvas->transform());
  }
  if (!screenOnCanvas) shown.push_back(screen);
  for (const Engine::GameObject* part : shown)
    for (const UI::ScreenMiss& miss : UI::ScreenCheck::Check(*part)) {
      const std::string what = miss.path + ": " + miss.what;
      // The key leaves out the screen's name: the same miss at the same path, met again under
      // another screen, is not counted twice.
      if (reported_.insert(what).second) Fail(name + ": " + what);
    }
}

void ScreenTour::WaitFor(std::string what, std::function<bool()> ready) {
  Then([this, what = std::move(what), ready = std::move(ready)] {
    // Tested before the limit, so a condition that comes true on the last frame still passes.
    if (ready()) return true;
    if (frames_ < kWaitFrames) return false;
    Fail("waited in vain for " + what);
    return true;
  });
}

// A screen the app cannot offer from here (a hidden or disabled button) is printed as not offered;
// one whose reach is not built (`opened` empty) as tapped.
void ScreenTour::Visit(std::string label, Finder button, std::string screen, Finder opened,
                       std::function<void(Engine::GameObject*)> close) {
  // The actions run long after Visit has returned and need a common flag, so it lives on the heap
  // and each lambda holds a share of it. It stays false when nothing was tapped, and the later
  // actions then end at once.
  auto tapped = std::make_shared<bool>(false);
  Then([this, label, button, tapped] {
    Engine::GameObject* target = button();
    auto* control = target ? target->GetComponent<Engine::Button>() : nullptr;
    // A missing button fails on the first frame without any wait, so whatever shows it must be
    // waited for before the visit.
    if (!target) {
      Fail("there is no " + label);
    } else if (!target->activeInHierarchy() || (control && !control->IsInteractable())) {
      std::printf("[tour] %s is not offered\n", label.c_str());
    } else if (!TakesTheTap(target) && frames_ < kWaitFrames) {
      return false;  // a loading screen or a closing popup still lies over it
    } else {
      // Reached when the button is free, or when the wait has run out; in that case the click is
      // tried anyway and its result decides.
      if (!Engine::UIDriver::Click(target)) Fail(label + " lies under something else");
      *tapped = true;
    }
    return true;
  });
  Then([this, label, screen, opened, close, tapped] {
    if (!*tapped) return true;
    if (!opened) {
      if (frames_ < kSettleFrames) return false;
      std::printf("[tour] %s tapped; it opens no built screen (%s)\n", label.c_str(), screen.c_str());
      return true;
    }
    // Finding the screen and waiting for it to settle share one limit, as both count from the
    // start of this action. A screen that keeps moving, say with an endless fade, is inspected
    // after 3600 frames all the same.
    Engine::GameObject* shown = opened();
    if (!shown) {
      if (frames_ < kWaitFrames) return false;
      Fail(label + " opened no " + screen);
      return true;
    }
    if (!settle_.settled() && frames_ < kWaitFrames) return false;
    std::printf("[tour] %s opens %s\n", label.c_str(), ScreenName(shown).c_str());
    Inspect(*shown);
    // Popups are pictured as they come up; a panel when asked.
    if (screenshots_ && !shown->GetComponent<UI::PlimoraUIPopupBase>()) screenshots_->Take("screen-" + ScreenName(shown));
    return true;
  });
  Then([this, opened, close, tapped] {
    if (!*tapped || !opened) return true;
    // The picture is written at a later end of frame, so closing now would lose the screen from
    // it. Waiting covers any picture still due, including those of popups.
    if (screenshots_ && screenshots_->Waiting() && frames_ < kWaitFrames) return false;
    // Looked up again instead of kept from the action before, since the object may have gone in
    // the meantime.
    if (Engine::GameObject* shown = opened(); shown && close) close(shown);
    return true;
  });
  // Gives the closing movement 20 frames before the next button is tried, and is queued even when
  // nothing was tapped.
  Settle();
}

void ScreenTour::VisitMenuEntry(const char* button, std::string screen, Finder opened,
                                std::function<void(Engine::GameObject*)> close) {
  // Opens the menu first unless it is already showing, so an entry does not depend on whether the
  // one before it left the menu open.
  Then([this] {
    UI::MainMenu* menu = Menu();
    Engine::GameObject* open = OverlayButton("MenuButton");
    if (!menu || menu->IsShowing() || !open) return true;  // the wait below reports it
    if (!TakesTheTap(open) && frames_ < kWaitFrames) return false;
    Engine::UIDriver::Click(open);
    return true;
  });
  WaitFor("the main menu", [] { return Menu() && Menu()->IsShowing(); });
  Visit(button, [button]() -> Engine::GameObject* {
    UI::MainMenu* menu = Menu();
    // Searches only below the menu's own button container, so a button of the same name on another
    // panel is not picked up.
    return menu && menu->_menuButtons ? Descendant(menu->_menuButtons.get(), button) : nullptr;
  }, std::move(screen), std::move(opened), std::move(close));
}

void ScreenTour::VisitSettingPage(const char* button, const char* page) {
  // The page's object is what gets handed to the close step, so BackButton is searched inside that
  // page and not in the whole settings panel.
  Visit(button, [button] { return Descendant(SettingPanel(), button); }, page,
        [page] { return Shown(Descendant(SettingPanel(), page)); }, TapToClose("BackButton"));
}

}  // namespace Plimora::Headless
