/*
 * Keeps what has to outlast a scene change on the campus: the current area, the bot button, the
 * bot whose menu is open and the HUD objects hidden for it. Area moves report through
 * UpdateCurrentFloor, which decides whether the button shows. A click on a bot enters by
 * ShowParkBotSideMenu and leaves by OnCloseBtn, which undoes each of its steps. Start makes the
 * parts that live outside the canvas, and StartDestroy has to remove them.
 */
#include "plimora/campus/ZurIduz_tp.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzElevator.h"
#include "plimora/campus/ZurIduzFloorMap.h"
#include "plimora/campus/ZurIduz_bot.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/ui/DialogPopupUI.h"

namespace Plimora {

void ZurIduz_tp::Awake() {
  if (!_instance) _instance = this;
}

void ZurIduz_tp::OnDestroy() {
  // Awake lets the first hub keep the place, so a second one being destroyed must not clear it.
  if (_instance.get() == this) _instance = nullptr;
  StopWaitingForSeatMove();
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance()) scenes->OnFinishLoadScene.Remove(_firstEntryHandle);
}

template <class T>
T* ZurIduz_tp::Make(const char* path) {
  Engine::AssetPtr<Engine::GameObject> blueprint = ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
  Engine::GameObject* made = blueprint ? Engine::Instantiate(blueprint) : nullptr;
  T* part = made ? made->GetComponent<T>() : nullptr;
  // A missing blueprint, a failed copy and a copy without the component all end here; a copy
  // without it is destroyed, so that no stray object stays in the scene.
  if (!part) {
    Engine::Debug::LogError(std::string("[ZurIduz_tp] nothing made from ") + path);
    if (made) Engine::Destroy(made);
    return nullptr;
  }
  Engine::DontDestroyOnLoad(made);
  return part;
}

void ZurIduz_tp::Start() {
  Engine::Ref<ZurIduz_tp> self(this);
  _firstEntryHandle = SceneChangeManager::Instance()->OnFinishLoadScene.Add([self](const std::string& scene) {
    if (self) self->FirstEntryZurIduz(scene);
  });
  if (!tpPoint) tpPoint = Make<ZurIduz_tp_point>(ZurIduz_tp_point::kTemplate);
  if (parkBotBtn) return;
  parkBotBtn = Make<ZurIduzBotBtn>(ZurIduzBotBtn::kTemplate);
  // The area may have been announced before the button existed.
  HideParkBotBtn(false);
}

bool ZurIduz_tp::AreaShowsBotBtn(ParkArea area) {
  // A range test, so it rests on the enum's order: an area added between these two shows the
  // button without any change here.
  return area >= ParkArea::F1 && area <= ParkArea::BusinessCenter;
}

void ZurIduz_tp::UpdateCurrentFloor(ParkArea area) {
  // The floor is one less than the area's value, so value 3 gives floor 2. Both fields are set
  // before the button test because Start reads currentArea when it makes the button later.
  currentFloor = static_cast<int>(area) - 1;
  currentArea = area;
  if (!parkBotBtn) return;
  if (AreaShowsBotBtn(area))
    parkBotBtn->Show();
  else
    parkBotBtn->Hide();
}

void ZurIduz_tp::HideParkBotBtn(bool shouldHide) {
  if (!parkBotBtn) return;
  // False is a wish to show, not an order: the area still decides.
  if (shouldHide || !AreaShowsBotBtn(currentArea))
    parkBotBtn->Hide();
  else
    parkBotBtn->Show();
}

void ZurIduz_tp::CallParkBotBtn(bool isOn) {
  if (parkBotMenu) parkBotMenu->SetActive(isOn);
  if (isOn)
    Client::StopJoystick();
  else
    Client::ActivateJoystick();
}

ZurIduz_bot* ZurIduz_tp::SelectParkBot() const { return selectParkBot.get(); }

Engine::GameObject* ZurIduz_tp::SideMenu() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

void ZurIduz_tp::ShowParkBotSideMenu(ZurIduz_bot* bot) {
  selectParkBot = bot;
  CanvasOff();
  if (Engine::GameObject* menu = SideMenu()) menu->SetActive(true);
}

void ZurIduz_tp::HideParkBotSideMenu() {
  if (Engine::GameObject* menu = SideMenu()) menu->SetActive(false);
}

void ZurIduz_tp::OnCloseBtn() {
  HideParkBotSideMenu();
  // Goes through the area rule instead of calling Show, so closing a menu cannot bring up the
  // button where the area hides it.
  HideParkBotBtn(false);
  Appear();
  ResetSelectedBot();
}

void ZurIduz_tp::ResetSelectedBot() {
  // The field is emptied before the bot is restored, so a second close finds null and does
  // nothing; a bot destroyed meanwhile is skipped as well.
  if (ZurIduz_bot* bot = std::exchange(selectParkBot, nullptr).get()) bot->ParkBotInit();
}

void ZurIduz_tp::CanvasOff() {
  if (parkBotBtn) parkBotBtn->Hide();
  Disappear();
}

void ZurIduz_tp::Disappear() {
  Client* client = Client::GetInstance();
  if (!client) return;
  // Filled anew each time: the client's objects may have been made again since.
  disappearObject.Clear();
  disappearObject.AddObjects({client->PlayerControlUI() ? client->PlayerControlUI()->gameObject() : nullptr,
                              client->MainCanvas(), client->UserPointUI(), client->RecordButton()});
  disappearObject.Disappear();
}

void ZurIduz_tp::Appear() { disappearObject.Appear(); }

void ZurIduz_tp::ShowElevatorUI() {
  if (ZurIduzElevator* lift = elevator.get()) lift->OpenElevator();
}

void ZurIduz_tp::OnMyLocation() {
  if (floorMap) floorMap->OpenFloorUI(FloorType::MY_LOCATION, OrganizationManager::Instance()->MyInfo());
}

void ZurIduz_tp::OnEmployeeLocation(const Network::UserOrganizationInfo& employee) {
  if (floorMap) floorMap->OpenFloorUI(FloorType::EMPLOYEE_LOCATION, employee);
}

void ZurIduz_tp::OnFloorGuide() {
  if (floorMap) floorMap->OpenFloorUI(FloorType::FLOOR_GUIDE, std::nullopt);
}

void ZurIduz_tp::RefreshPartBotButtonPosition() {
  if (parkBotBtn) parkBotBtn->RefreshPosition();
}

void ZurIduz_tp::FirstEntryZurIduz(const std::string& /*sceneName*/) {
  // Runs after each finished load until the first floor is the current area. The scene name is not
  // used: the area was already set by the move.
  if (currentArea != ParkArea::F1) return;
  // Removed before the dialog is loaded, so a missing blueprint is logged once and not tried again
  // on later loads.
  SceneChangeManager::Instance()->OnFinishLoadScene.Remove(_firstEntryHandle);
  _firstEntryHandle = 0;
  auto* blueprint = Engine::Resources::Load<UI::DialogPopupUI>(UI::DialogPopupUI::kBlueprint);
  if (!blueprint) {
    Engine::Debug::LogError(std::string("[ZurIduz_tp] no welcome dialog from ") + UI::DialogPopupUI::kBlueprint);
    return;
  }
  UI::DialogPopupUI* dialog = Engine::Instantiate(blueprint, transform()->parent());
  const std::string nickname = Network::NetworkManager::Instance()->UserNickname();
  dialog->Init(1280, 126, kWelcomeSpeaker, TextFormat::Format(kWelcomeFormat, {nickname}), false, "", {});
  if (UI::NotificationPanel* panel = dialog->NotificationMng()) {
    panel->SetDestroyAfterPlaying(true);
    panel->SetTimer(kWelcomeSeconds);
    dialog->StartTimer();
  }
}

void ZurIduz_tp::StartDestroy() {
  if (parkBotBtn) Engine::Destroy(parkBotBtn->gameObject());
  if (tpPoint) Engine::Destroy(tpPoint->gameObject());
  // The other methods test these for null, so calls that come after this one do nothing to the
  // button.
  parkBotBtn = nullptr;
  tpPoint = nullptr;
}

}  // namespace Plimora
