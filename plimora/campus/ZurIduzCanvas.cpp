/*
 * Assembles the campus canvas template in code and runs the one live canvas made from it.
 * BuildTemplate puts together the hub with its menus, notice, elevator and floor map, then the
 * button row and the seat panel. Create instantiates the blueprint, and Init registers the copy,
 * keeps it across scene loads and starts the music. The static _instance is what the rest of the
 * campus code finds the canvas by, so the teardown clears it before the objects go.
 */
#include "plimora/campus/ZurIduzCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/campus/ChangeSeatCanvas.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzDeskBtns.h"
#include "plimora/campus/ZurIduzElevator.h"
#include "plimora/campus/ZurIduzFloorMap.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduzManager.h"
#include "plimora/campus/ZurIduzOutside.h"
#include "plimora/campus/ZurIduz_Member_Search.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"
#include "plimora/social/MemoUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Over the scene's own canvases, under the popups.
constexpr int kCampusSortingOrder = 10;
constexpr float kNotificationSeconds = 3;

// The short notice of where a teleport took the player; its first child holds the text.
void BuildNotification(ZurIduz_tp& hub) {
  Engine::RectTransform* panel = Build::Child("TpNotification", hub.transform(), {900, 110}, {0, 380});
  Build::Fill(*panel->gameObject(), Engine::Color(0.1f, 0.15f, 0.25f, 0.85f));
  Build::MakeLabel("Text", panel, "", {860, 100})->SetColor(Engine::Color::white());
  auto* notification = panel->gameObject()->AddComponent<UI::NotificationPanel>();
  notification->SetUseTimer(true);
  notification->SetTimer(kNotificationSeconds);
  panel->gameObject()->SetActive(false);
  hub.tpNotification = notification;
}

// The side menu's ways into the floor map, each closing the menu first.
void BuildFloorMapButtons(ZurIduz_tp& hub, Engine::Transform* menu) {
  // The click handlers hold a Ref and test it, so a click that comes after the hub is destroyed
  // does nothing.
  const Engine::Ref<ZurIduz_tp> self(&hub);
  Build::MakeButton("MyLocationButton", menu, "내 위치", {420, 110}, {0, -20})->onClick.AddPersistentListener([self] {
    if (!self) return;
    self->OnCloseBtn();
    self->OnMyLocation();
  });
  Build::MakeButton("FloorGuideButton", menu, "층 안내", {420, 110}, {0, -160})->onClick.AddPersistentListener([self] {
    if (!self) return;
    self->OnCloseBtn();
    self->OnFloorGuide();
  });
}

// The employee search, a page over the side menu opened by its button, with its results shown.
void BuildMemberSearchPage(Engine::Transform* menu) {
  Engine::Button* open = Build::MakeButton("MemberSearchButton", menu, "직원 찾기", {420, 110}, {0, -290});
  ZurIduz_Member_Search* search = ZurIduz_Member_Search::BuildTemplate(menu);
  const Engine::Ref<ZurIduz_Member_Search> page(search);
  open->onClick.AddPersistentListener([page] {
    if (!page) return;
    page->gameObject()->SetActive(true);
    // Activating the page leaves the result list's own active flag as it was, so the list is
    // switched on as well.
    if (page->resultUI) page->resultUI->gameObject()->SetActive(true);
  });
  Build::MakeButton("BackButton", search->transform(), "뒤로", {200, 80}, {-360, -460})->onClick.AddPersistentListener([page] {
    if (page) page->gameObject()->SetActive(false);
  });
}

// The bot's side menu on the right, beside the bot camera's view; the hub's first child.
void BuildParkBotSideMenu(ZurIduz_tp& hub) {
  Engine::RectTransform* menu = Build::Child("ParkBotSideMenu", hub.transform(), {1000, 1080});
  // Anchors and pivot all sit at the middle of the right edge, so the panel lies flush with that
  // side: 1000 wide on the 1920 wide hub, it covers x from 920 to 1920.
  menu->SetAnchorMin({1, 0.5f});
  menu->SetAnchorMax({1, 0.5f});
  menu->SetPivot({1, 0.5f});
  Build::Fill(*menu->gameObject(), Engine::Color(0.96f, 0.97f, 1, 0.97f));
  Build::MakeLabel("Title", menu, "파크봇", {800, 100})->rectTransform()->SetAnchoredPosition({0, 400});
  Build::MakeLabel("Greeting", menu, "무엇을 도와드릴까요?", {800, 80})->rectTransform()->SetAnchoredPosition({0, 300});
  const Engine::Ref<ZurIduz_tp> self(&hub);
  Build::MakeButton("ElevatorButton", menu, "엘리베이터", {420, 110}, {0, 120})->onClick.AddPersistentListener([self] {
    if (!self) return;
    self->OnCloseBtn();
    self->ShowElevatorUI();
  });
  Build::MakeButton("CloseButton", menu, "닫기", {300, 100}, {0, -400})->onClick.AddPersistentListener([self] {
    if (self) self->OnCloseBtn();
  });
  BuildFloorMapButtons(hub, menu);
  BuildMemberSearchPage(menu);
  menu->gameObject()->SetActive(false);
}

void BuildParkBotMenu(ZurIduz_tp& hub) {
  Engine::RectTransform* menu = Build::Child("ParkBotMenu", hub.transform(), {900, 700});
  Build::Fill(*menu->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  Build::MakeLabel("Title", menu, "파크봇", {800, 100})->rectTransform()->SetAnchoredPosition({0, 280});
  // The HUD's bot button calls the same hub method with true; this one passes false.
  Build::MakeButton("CloseButton", menu, "닫기", {300, 100}, {0, -260})
      ->onClick.AddPersistentListener([hub = Engine::Ref<ZurIduz_tp>(&hub)] {
        if (hub) hub->CallParkBotBtn(false);
      });
  menu->gameObject()->SetActive(false);
  hub.parkBotMenu = menu->gameObject();
}

// The row of context buttons and the exit button, both anchored at the bottom right as the layout
// table's positions count from there.
void BuildButtonRow(Engine::Transform* parent) {
  Engine::RectTransform* holder = Build::StretchChild("ZurIduzInteractionBtnGroup", parent);
  // The holder is switched off before the group component is added and on again at the end, so the
  // group wakes with its button fields already set.
  holder->gameObject()->SetActive(false);
  auto* group = holder->gameObject()->AddComponent<ZurIduzInteractionBtnGroup>();
  Engine::RectTransform* row = Build::Child("InteractionBtnRoot", holder, {900, 140});
  // With the pivot in the same corner as the anchors, the row's bottom right corner sits on the
  // holder's right edge, 40 units up. The right alignment below keeps the visible buttons against
  // that edge however many are shown.
  row->SetAnchorMin({1, 0});
  row->SetAnchorMax({1, 0});
  row->SetPivot({1, 0});
  row->SetAnchoredPosition({0, 40});
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->SetChildAlignment(Engine::TextAnchor::MiddleRight);
  group->_interactionBtnRoot = layout;
  group->_deskBtn = ZurIduzDeskBtns::BuildTemplate(row);
  const auto hidden = [row](const char* name, const char* caption) {
    Engine::Button* button = Build::MakeButton(name, row, caption, {180, 120});
    button->gameObject()->SetActive(false);
    return button;
  };
  group->_sitBtn = hidden("SitButton", "앉기");
  group->_cafeBtn = hidden("CafeButton", "메뉴");
  group->_feedbackBtn = hidden("FeedbackButton", "고객의 소리");
  group->_streamingFullScreenBtn = hidden("StreamingFullScreenButton", "전체화면");
  // These and the exit button go under the holder, not the row, so the row's layout group does not
  // arrange them.
  group->_screenControllBtns = ZurIduzScreenControllBtns::BuildTemplate(holder);
  Engine::Button* exit = Build::MakeButton("ExitButton", holder, "나가기", {180, 100});
  auto* exitRect = exit->gameObject()->GetComponent<Engine::RectTransform>();
  exitRect->SetAnchorMin({1, 0});
  exitRect->SetAnchorMax({1, 0});
  exit->onClick.AddPersistentListener([] { ZurIduzOutside::LeaveToTown(); });
  group->exitButton = exit->gameObject();
  holder->gameObject()->SetActive(true);
}

}  // namespace

ZurIduzCanvas* ZurIduzCanvas::Create() {
  Engine::AssetPtr<Engine::GameObject> blueprint = ResourceManager::Load<Engine::GameObject>(kTemplate, ".blueprint");
  Engine::GameObject* made = blueprint ? Engine::Instantiate(blueprint) : nullptr;
  auto* canvas = made ? made->GetComponent<ZurIduzCanvas>() : nullptr;
  // Reached with no blueprint, no copy, or a copy without the component. In the last case the copy
  // exists and must be destroyed, or it would stay in the scene with nobody holding it.
  if (!canvas) {
    Engine::Debug::LogError(std::string("[ZurIduzCanvas] no campus canvas from ") + kTemplate);
    if (made) Engine::Destroy(made);
    return nullptr;
  }
  canvas->Init();
  return canvas;
}

void ZurIduzCanvas::Init() {
  ZurIduzManager::Instance()->Empty();
  _instance = this;
  // Area moves load their scenes in Single mode, which would otherwise take the canvas down with
  // the old scene.
  Engine::DontDestroyOnLoad(gameObject());
  OnPlayBGM(0);
}

void ZurIduzCanvas::OnPlayBGM(float startDelay) {
  if (_zurIduzBGMObject) return;
  _zurIduzBGMObject = SoundManager::Instance()->PlayBGM(kBGM, SoundGroupKeys::BGM, kBGMVolume, true, kBGMFadeIn,
                                                        startDelay, true);
}

void ZurIduzCanvas::OnStopBGM() {
  if (!_zurIduzBGMObject) return;
  // OnDisable also leads here, possibly while the game shuts down, so the sound manager is tested
  // for null before use.
  if (SoundManager* sound = SoundManager::GetInstance()) sound->StopBGM(_zurIduzBGMObject.get(), kBGMFadeOut);
  // Cleared even though the fade-out may still be running: IsPlayingBGM turns false at once, a
  // second stop does nothing, and OnPlayBGM can start the music anew.
  _zurIduzBGMObject = nullptr;
}

void ZurIduzCanvas::DestroyZurIduzCanvas() {
  ZurIduzCanvas* canvas = _instance.get();
  // Cleared first because the object itself lives until the end of the frame. From here Instance()
  // gives null, so a move made in the same frame creates a new canvas instead of using the dying
  // one. The hub is told to clean up even when no canvas was registered.
  _instance = nullptr;
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->StartDestroy();
  if (canvas) Engine::Destroy(canvas->gameObject());
}

void ZurIduzCanvas::ShowSettingUI() {
  const std::optional<Network::UserOrganizationInfo>& mine = OrganizationManager::Instance()->MyInfo();
  if (!mine || !_myinfoSettingUI) return;
  _myinfoSettingUI->Show(*mine);
}

void ZurIduzCanvas::ShowCalendarUI(const std::string& teamCode) {
  if (_teamScheduleCalendarUI) _teamScheduleCalendarUI->Show(teamCode);
}

MemoUI* ZurIduzCanvas::OrgMemoUI() {
  // A panel that has been destroyed reads as null here, so the next call makes a new one.
  if (MemoUI* panel = _orgMemoUI.get()) return panel;
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(MemoUI::kTemplate, ".blueprint");
  Engine::GameObject* root = model ? Engine::Instantiate(model, Engine::Vector3::zero(), Engine::Quaternion::identity()) : nullptr;
  if (!root) return nullptr;
  root->transform()->SetLocalScale(Engine::Vector3::one());
  // The panel is expected on the second child of the root's second child. Each childCount test
  // guards the GetChild(1) after it: a root with a single child gives a null window, then a null
  // holder, and ends in the error branch.
  Engine::Transform* window = root->transform()->childCount() > 1 ? root->transform()->GetChild(1) : nullptr;
  Engine::Transform* holder = window && window->childCount() > 1 ? window->GetChild(1) : nullptr;
  _orgMemoUI = holder ? holder->GetComponent<MemoUI>() : nullptr;
  if (!_orgMemoUI) {
    Engine::Debug::LogError("[ZurIduzCanvas] the memo template holds no memo panel where it should");
    // Without this, each failed call would leave another copy in the scene, since nothing is
    // cached and the next call tries again.
    Engine::Destroy(root);
  }
  return _orgMemoUI.get();
}

void ZurIduzCanvas::Awake() {
  // Takes the slot only when it is free, so a second canvas waking up does not replace the first.
  // Init, which Create calls after instantiating, assigns it in every case.
  if (!_instance) _instance = this;
}

// DestroyZurIduzCanvas does not stop the music itself; it ends here, as destroying the object
// disables it first.
void ZurIduzCanvas::OnDisable() { OnStopBGM(); }

void ZurIduzCanvas::OnDestroy() {
  // Destruction comes later than the clearing in DestroyZurIduzCanvas, so a newer canvas may hold
  // the slot by now and must keep it.
  if (_instance.get() == this) _instance = nullptr;
}

void ZurIduzCanvas::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {1920, 1080});
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kCampusSortingOrder);
  auto* canvas = root.AddComponent<ZurIduzCanvas>();
  Engine::RectTransform* hubRect = Build::Child("ZurIduz_tp", root.transform(), {1920, 1080});
  canvas->_myinfoSettingUI = ZurIduzSettingUI::BuildTemplate(root.transform());
  canvas->_orgMemoListUI = OrgMemoListUI::BuildTemplate(root.transform());
  canvas->_teamScheduleCalendarUI = TeamScheduleCalendarUI::BuildTemplate(root.transform());
  auto* hub = hubRect->gameObject()->AddComponent<ZurIduz_tp>();
  // The call order sets the child order: the side menu has to be the hub's first child, and unlike
  // parkBotMenu it is not stored in a hub field here, so this call stays ahead of the others.
  BuildParkBotSideMenu(*hub);
  BuildParkBotMenu(*hub);
  BuildNotification(*hub);
  Engine::RectTransform* lift = Build::StretchChild("ZurIduzElevator", hub->transform());
  ZurIduzElevator::BuildTemplate(*lift->gameObject());
  // The elevator's own BuildTemplate puts the component on the object, so the lookup has to follow
  // it; the floor map below works the same way.
  hub->elevator = lift->gameObject()->GetComponent<ZurIduzElevator>();
  Engine::RectTransform* floorMap = Build::StretchChild("ZurIduzFloorMap", hub->transform());
  ZurIduzFloorMap::BuildTemplate(*floorMap->gameObject());
  hub->floorMap = floorMap->gameObject()->GetComponent<ZurIduzFloorMap>();
  BuildButtonRow(root.transform());
  ChangeSeatCanvas::BuildTemplate(root.transform());
}

}  // namespace Plimora
