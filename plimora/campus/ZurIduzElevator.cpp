/*
 * Runs the campus elevator panel: a button's code is looked up in a fixed table, the panel closes,
 * and the player is moved to the matching point or module. Within the current area
 * MoveToModuleArea acts at once; another area needs a scene change first and continues in
 * FinishSceneMove. The module number, notification text and target point wait in members, because
 * the move or its announcement may run frames later from an event or the lobby fade. StopListening
 * drops both pending handles before a new teleport and on destruction.
 */
#include "plimora/campus/ZurIduzElevator.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/ZurIduz.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/social/ChattingUIManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

using Area = ParkArea;

Plimora::Player* LocalPlayer() {
  Client* client = Client::GetInstance();
  return client ? client->Player() : nullptr;
}

}  // namespace

// Rows are matched by code, and BuildTemplate lays out the buttons in this order. The point goes
// to the hub's GetTpPoint; the module number becomes a module key, so "3" on F2 leads to
// M3WorkSpace, while "-1" selects the lobby branch of MoveToModuleArea.
const std::array<ZurIduzElevator::Destination, 16>& ZurIduzElevator::Destinations() {
  static constexpr std::array<Destination, 16> kDestinations = {{
      {TP_1F_NEXTWING, Area::F1, 0, "Nextwing", "1층 넥스트윙으로 이동했습니다."},
      {TP_1F_6MODULE, Area::F1, 1, "6", "1층 6모듈로 이동했습니다."},
      {TP_2F_1MODULE, Area::F2, 2, "1", "2층 1모듈로 이동했습니다."},
      {TP_2F_3MODULE, Area::F2, 3, "3", "2층 3모듈로 이동했습니다."},
      {TP_3F_1MODULE, Area::F3, 4, "1", "3층 1모듈로 이동했습니다."},
      {TP_1F_RESTAURANT, Area::F1, 5, "5", "1층 식당으로 이동했습니다."},
      {TP_4F_TOWNHALL, Area::F4, 6, "TownHall", "4층 타운홀로 이동했습니다."},
      {TP_4F_4MODULE, Area::F4, 7, "4", "4층 4모듈로 이동했습니다."},
      {TP_4F_6MODULE, Area::F4, 8, "6", "4층 6모듈로 이동했습니다."},
      {TP_5F_1MODULE, Area::F5, 9, "1", "5층 1모듈로 이동했습니다."},
      {TP_5F_3MODULE, Area::F5, 10, "3", "5층 3모듈로 이동했습니다."},
      {TP_5F_4MODULE, Area::F5, 11, "4", "5층 4모듈로 이동했습니다."},
      {TP_5F_6MODULE, Area::F5, 12, "6", "5층 6모듈로 이동했습니다."},
      {TP_SECRET_ROOM, Area::SecretRoom, 13, "0", "비밀의 방 로비로 이동했습니다."},
      {TP_BUSINESS_ROOM, Area::BusinessCenter, 14, "1", "비즈니스 센터로 이동했습니다."},
      {TP_1F_LOBY, Area::F1, 15, "-1", "1층 로비로 이동했습니다."},
  }};
  return kDestinations;
}

int ZurIduzElevator::CurrentFloor() const { return ZurIduz_tp::Instance() ? ZurIduz_tp::Instance()->CurrentFloor() : -1; }

ParkArea ZurIduzElevator::CurrentArea() const {
  return ZurIduz_tp::Instance() ? ZurIduz_tp::Instance()->CurrentArea() : ParkArea::Outside;
}

// During a fade this returns before the joystick is stopped, so input is not left blocked without
// a panel to close. What it switches on is undone by CloseElevatorPlace, so the two must be kept
// in step.
void ZurIduzElevator::OpenElevator() {
  if (LoadingUI* loading = LoadingUI::Instance(); loading && (loading->IsFadeStarted() || loading->IsFaded())) return;
  Client::StopJoystick();
  if (ChattingUIManager* chat = ChattingUIManager::GetInstance()) chat->HideLogUI();
  if (elevatorSecretButton) elevatorSecretButton->SetActive(CurrentArea() != ParkArea::SecretRoom);
  if (elevatorBusinessButton) elevatorBusinessButton->SetActive(CurrentArea() != ParkArea::BusinessCenter);
  if (elevatorScreen) elevatorScreen->SetActive(true);
  // The floor number doubles as the marker's child index. BuildTemplate makes eight markers, so 0
  // to 7 pass and the -1 of a missing hub is skipped.
  if (elevatorScreenIsFloor && CurrentFloor() >= 0 && CurrentFloor() < elevatorScreenIsFloor->transform()->childCount())
    elevatorScreenIsFloor->transform()->GetChild(CurrentFloor())->gameObject()->SetActive(true);
  if (!previewObject) {
    auto* blueprint = Engine::Resources::Load<Engine::GameObject>(kPreviewTemplate);
    if (!blueprint) {
      Engine::Debug::LogError(std::string("[ZurIduzElevator] no avatar preview from ") + kPreviewTemplate);
    } else {
      previewObject = Engine::Instantiate(blueprint);
      // Kept across scene loads so that one preview serves later openings too; OnDestroy therefore
      // has to destroy it explicitly.
      Engine::DontDestroyOnLoad(previewObject.get());
    }
  } else {
    previewObject->SetActive(true);
    if (previewPlayer) previewPlayer->SetAvatar(-1);
  }
  if (previewObject && !previewPlayer) previewPlayer = previewObject->GetComponentInChildren<Plimora::Player>(true);
  // The outfit is copied at every opening, because the player may have changed clothes since the
  // last one.
  if (Plimora::Player* mine = LocalPlayer(); mine && previewPlayer) previewPlayer->ApplyChanges(mine->CurrentAvatarInfo());
}

void ZurIduzElevator::CloseElevatorPlace() {
  Client::ActivateJoystick();
  if (previewObject) previewObject->SetActive(false);
  if (elevatorScreen) elevatorScreen->SetActive(false);
  // CurrentFloor is asked again here, so the panel must close before the area changes; otherwise
  // another marker would be switched off and the old one would stay lit.
  if (elevatorScreenIsFloor && CurrentFloor() >= 0 && CurrentFloor() < elevatorScreenIsFloor->transform()->childCount())
    elevatorScreenIsFloor->transform()->GetChild(CurrentFloor())->gameObject()->SetActive(false);
}

// Closes the panel while CurrentFloor still names the departure floor, and only then starts the
// move. For "2F3M" it stores module "3" and point 3 and asks for area F2.
void ZurIduzElevator::StartTeleportPoint(const std::string& posStr) {
  const Destination* found = nullptr;
  for (const Destination& d : Destinations())
    if (posStr == d.code) found = &d;
  if (!found) {
    CloseElevatorPlace();
    return;
  }
  moduleStr = found->moduleNo;
  notificationMessage = found->notification;
  CloseElevatorPlace();
  ZurIduz_tp* hub = ZurIduz_tp::Instance();
  teleportPosition = hub ? hub->GetTpPoint(found->point) : nullptr;
  StartTeleport(found->area);
}

void ZurIduzElevator::StopListening() {
  if (Client* client = Client::GetInstance(); client && _sameSceneHandle) client->OnSessionSceneLoaded().Remove(_sameSceneHandle);
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance(); scenes && _sceneHandle)
    scenes->OnFinishLoadScene.Remove(_sceneHandle);
  _sameSceneHandle = 0;
  _sceneHandle = 0;
}

void ZurIduzElevator::StartTeleport(ParkArea selectArea) {
  // An unfinished earlier teleport may still be listening, and its callback would announce the new
  // message at the wrong load.
  StopListening();
  // The callbacks can outlive this component, so they hold a Ref and test it before use.
  Engine::Ref<ZurIduzElevator> self(this);
  if (selectArea == CurrentArea()) {
    // Only a connect raises the session's scene load; any other move is finished at once.
    if (MoveToModuleArea(true)) {
      if (Client* client = Client::GetInstance())
        _sameSceneHandle = client->OnSessionSceneLoaded().Add([self] {
          if (self) self->FinishSameSceneMove();
        });
    }
  } else if (ZurIduz* park = ZurIduz::Current()) {
    // Registered before the move is requested, so that the end of the load cannot be missed.
    _sceneHandle = SceneChangeManager::Instance()->OnFinishLoadScene.Add([self](const std::string& scene) {
      if (self) self->FinishSceneMove(scene);
    });
    park->MoveToParkArea(selectArea);
  }
  // The area is read again after the move request, so this also covers a player who is only now
  // being sent to the room.
  if (CurrentArea() == ParkArea::SecretRoom)
    if (Plimora::Player* mine = LocalPlayer(); mine && mine->playerController) mine->playerController->OnSkateBoard(false, false);
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) {
    hub->CloseNotification();
    hub->Appear();
  }
}

void ZurIduzElevator::MovePlayerToPoint() {
  Plimora::Player* mine = LocalPlayer();
  if (teleportPosition && mine && mine->playerController) mine->playerController->MovePosition(*teleportPosition, true);
}

// Loading is asked for by a move within the area only: there a move that raises no session scene load
// is announced at once, rather than by a listener that would wait for some later load.
bool ZurIduzElevator::MoveToModuleArea(bool loading) {
  ZurIduz* park = ZurIduz::Current();
  // Null when the floor has no such module; the move then falls through to the lobby or plain
  // point below. On F5, module "4" ends at point 11 this way.
  ZurIduzModule* module = park ? park->MaybeGetModule(ZurIduz_tp::ChangeModuleNoToModuleKey(moduleStr)) : nullptr;
  if (module && module->FloorNo() != "900") {
    module->OnTriggerEntranceArea(loading);
    if (module->_shouldConnectSession) return true;
    if (loading) FinishSameSceneMove();
    return false;
  }
  if (moduleStr == "-1") {
    // After a scene change the player is placed directly. Within the area the move is hidden
    // behind a fade.
    if (!loading) {
      MovePlayerToPoint();
      FinishSameSceneMove();
    } else if (LoadingUI* screen = LoadingUI::Instance(); screen && !screen->IsFaded()) {
      StartCoroutine(FadeAroundLobbyMove());
    }
    return false;
  }
  MovePlayerToPoint();
  if (loading) FinishSameSceneMove();
  return false;
}

// Moves the player only once the screen is covered. The instance is fetched anew at each step
// because the loading screen may go away during the wait, which then ends and lets the move go on.
Engine::Routine ZurIduzElevator::FadeAroundLobbyMove() {
  LoadingUI::Instance()->FadeIn(-1, {});
  co_await Engine::WaitUntil([] { return !LoadingUI::Instance() || LoadingUI::Instance()->IsFaded(); });
  MovePlayerToPoint();
  FinishSameSceneMove();
  if (LoadingUI* screen = LoadingUI::Instance()) screen->FadeOut({});
}

// Runs either as the session callback or as a direct call with handle 0. Removing the handle
// limits the listener to one load.
void ZurIduzElevator::FinishSameSceneMove() {
  if (Client* client = Client::GetInstance(); client && _sameSceneHandle) client->OnSessionSceneLoaded().Remove(_sameSceneHandle);
  _sameSceneHandle = 0;
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->OpenNotification(notificationMessage, std::nullopt);
}

// Second half of a move to another area, whose modules can be looked up only now. The message
// follows at once, even if the module is still connecting its session.
void ZurIduzElevator::FinishSceneMove(const std::string& /*sceneName*/) {
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance(); scenes && _sceneHandle)
    scenes->OnFinishLoadScene.Remove(_sceneHandle);
  _sceneHandle = 0;
  MoveToModuleArea(false);
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->OpenNotification(notificationMessage, std::nullopt);
}

void ZurIduzElevator::OnDestroy() {
  StopListening();
  if (previewObject) Engine::Destroy(previewObject.get());
}

void ZurIduzElevator::BuildTemplate(Engine::GameObject& panelRoot) {
  namespace Build = UI::UIBuild;
  auto* elevator = panelRoot.AddComponent<ZurIduzElevator>();
  Engine::RectTransform* screen = Build::Child("ElevatorScreen", panelRoot.transform(), {1400, 900});
  Build::Fill(*screen->gameObject(), Engine::Color(0.93f, 0.94f, 0.97f, 0.97f));
  Build::MakeLabel("Title", screen, "엘리베이터", {600, 80})->rectTransform()->SetAnchoredPosition({0, 390});
  Engine::RectTransform* markers = Build::Child("ElevatorScreenIsFloor", screen, {120, 600}, {-600, 0});
  // Marker 0 sits at y -240 and marker 7 at 250. They must be created in floor order, since they
  // are later picked by child index.
  for (int floor = 0; floor < 8; ++floor) {
    Engine::RectTransform* marker =
        Build::Child("Floor" + std::to_string(floor), markers, {100, 60}, {0, -240.0f + 70.0f * static_cast<float>(floor)});
    Build::Fill(*marker->gameObject(), Engine::Color(0.2f, 0.55f, 0.95f));
    marker->gameObject()->SetActive(false);
  }
  Engine::Ref<ZurIduzElevator> self(elevator);
  int i = 0;
  for (const Destination& d : Destinations()) {
    // Four buttons to a row: entry 13 has column 1 and row 3, which puts it at x -120 and y -110.
    const float x = -380.0f + 260.0f * static_cast<float>(i % 4);
    const float y = 250.0f - 120.0f * static_cast<float>(i / 4);
    Engine::Button* button = Build::MakeButton(std::string("Button_") + d.code, screen, d.code, {240, 100}, {x, y});
    button->onClick.AddPersistentListener([self, code = std::string(d.code)] {
      if (self) self->StartTeleportPoint(code);
    });
    // The string_view makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    if (std::string_view(d.code) == TP_SECRET_ROOM) elevator->elevatorSecretButton = button->gameObject();
    if (std::string_view(d.code) == TP_BUSINESS_ROOM) elevator->elevatorBusinessButton = button->gameObject();
    ++i;
  }
  Build::MakeButton("CloseButton", screen, "닫기", {200, 90}, {560, 390})->onClick.AddPersistentListener([self] {
    if (self) self->CloseElevatorPlace();
  });
  screen->gameObject()->SetActive(false);
  elevator->elevatorScreen = screen->gameObject();
  elevator->elevatorScreenIsFloor = markers->gameObject();
}

Plimora::Player* ZurIduzElevator::PreviewPlayer() const { return previewPlayer.get(); }

}  // namespace Plimora
