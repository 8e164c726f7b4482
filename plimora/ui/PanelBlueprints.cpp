/*
 * Builds the object trees of the UI panels in code and registers them under blueprint paths.
 * Register hands the builders to the blueprint registry, and MakeUISystemData later looks the
 * panels up by the same paths and collects their panel components. Features add panels of their
 * own through RegisterPanel, whose names are remembered so that they reach that collection too.
 * Builders connect buttons to handlers through references that are checked on each click, so a
 * click whose handler is gone does nothing.
 */
#include "plimora/ui/PanelBlueprints.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/ui/RawImage.h"
#include "plimora/avatar/DecorateBlueprints.h"
#include "plimora/editing/DecoratedHomeBlueprints.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/education/MyClassMissionInfoUI.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/games/MCoinHistoryUI.h"
#include "plimora/games/MissionUI.h"
#include "plimora/media/WLWebViewUI.h"
#include "plimora/social/NoticeUI.h"
#include "plimora/social/PushNotificationUI.h"
#include "plimora/ui/AlertButtonHandler.h"
#include "plimora/ui/ItemButton.h"
#include "plimora/ui/MainMenu.h"
#include "plimora/ui/InviteButtonHandler.h"
#include "plimora/ui/MenuButtonHandler.h"
#include "plimora/ui/MissionButtonHandler.h"
#include "plimora/ui/MinimapUI.h"
#include "plimora/ui/ScreenUIBlueprints.h"
#include "plimora/ui/TemplateDetailView.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/MiboTogetherUI.h"
#include "plimora/world/StudioBlueprints.h"
#include "plimora/world/MiboTogetherBlueprints.h"

namespace Plimora::UI {
namespace {

constexpr const char* kPanelFolder = "Blueprints/UI/Panel/";

// A panel whose own content comes with its subsystem: a titled page with a close button.
template <class T>
void BuildTitledPanel(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  UIBuild::Fill(root, Engine::Color::white());
  UIBuild::MakeLabel("Title", root.transform(), root.name(), {800, 100}, 48);
  T* panel = root.AddComponent<T>();
  Engine::Button* close = UIBuild::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440});
  close->onClick.AddPersistentListener([self = Engine::Ref<T>(panel)] {
    if (self) self->CloseUI();
  });
}

// Ties a panel's name to its builder; the name also forms the path it is registered and looked up
// under.
struct OtherPanel {
  const char* name;  // the template's and so the panel's object name
  Engine::BlueprintBuilder builder;
};

// Read by both Register and MakeUISystemData, so one entry here is enough to register a panel and
// list it in the system data. The table is built on the first call. Two names may share a builder,
// as EventNoticeUI and NewsNoticeUI do.
const std::vector<OtherPanel>& OtherPanels() {
  static const std::vector<OtherPanel> panels = {
      {"MiboTogetherUI", &MiboTogetherBlueprints::BuildPanel},
      {"OLULobbyUI", &StudioBlueprints::BuildOLULobbyUI},
      {"StudioMiboMIRTTivraUI", &StudioBlueprints::BuildStudioMiboMIRTTivraUI},
      {"ScrollUI", &StudioBlueprints::BuildScrollUI},
      {"LeaderboardUI", &LeaderboardUI::BuildTemplate},
      {"MissionUI", &MissionUI::BuildTemplate},
      {"MCoinHistoryUI", &MCoinHistoryUI::BuildTemplate},
      {"RERoomListManagerUI", &RERoomListManagerUI::BuildTemplate},
      {"RERegistRoadEducationUI", &RERegistRoadEducationUI::BuildTemplate},
      {"RESelectTownUI", &RESelectTownUI::BuildTemplate},
      {"AvatarAndPetDecorateEditUIPanel", &DecorateBlueprints::BuildPanel},
      {"PushNotificationUI", &PushNotificationUI::BuildTemplate},
      {"MyClassMissionInfoUI", &MyClassMissionInfoUI::BuildTemplate},
      {"EventNoticeUI", &NoticeUI::BuildTemplate},
      {"NewsNoticeUI", &NoticeUI::BuildTemplate},
      {TemplateDetailView::kName, &TemplateDetailView::BuildBlueprint},
      {WLWebViewUI::kBlueprintName, &WLWebViewUI::BuildTemplate},
  };
  return panels;
}

// For example, "MissionUI" becomes "Blueprints/UI/Panel/MissionUI".
std::string PanelPath(const char* name) { return std::string(kPanelFolder) + name; }

// Names of the panels features registered; their blueprints go with an engine reset, the names stay.
std::vector<std::string>& FeaturePanelNames() {
  // Returned by reference, so RegisterPanel appends to the same list MakeUISystemData reads.
  static std::vector<std::string> names;
  return names;
}

// The overlay as it ships: the plain overlay with the menu, alert and invite buttons at the top right.
void BuildShippedScreenUIManager(Engine::GameObject& root) {
  ScreenUIBlueprints::BuildScreenUIManager(root);
  Engine::Button* menu = UIBuild::MakeButton("MenuButton", root.transform(), "메뉴", {120, 120});
  // The top row steps by 140: centres at -90, -230 and -370 with buttons 120 wide leave gaps of
  // 20.
  UIBuild::Place(*menu->gameObject(), {120, 120}, {-90, -90}, {1, 1}, {1, 1});
  menu->gameObject()->AddComponent<MenuButtonHandler>();
  Engine::Button* alert = UIBuild::MakeButton("AlertButton", root.transform(), "알림", {120, 120});
  UIBuild::Place(*alert->gameObject(), {120, 120}, {-230, -90}, {1, 1}, {1, 1});
  auto* handler = alert->gameObject()->AddComponent<AlertButtonHandler>();
  Engine::RectTransform* badge = UIBuild::Child("NewBadge", alert->transform(), {30, 30}, {45, 45});
  UIBuild::Fill(*badge->gameObject(), Engine::Color::red());
  // The badge starts hidden; the alert handler gets its object through alertImage.
  badge->gameObject()->SetActive(false);
  handler->alertImage = badge->gameObject();
  Engine::Button* invite = UIBuild::MakeButton("InviteButton", root.transform(), "친구", {120, 120});
  UIBuild::Place(*invite->gameObject(), {120, 120}, {-370, -90}, {1, 1}, {1, 1});
  auto* inviteHandler = invite->gameObject()->AddComponent<InviteButtonHandler>();
  invite->onClick.AddPersistentListener([inviteHandler = Engine::Ref<InviteButtonHandler>(inviteHandler)] {
    if (inviteHandler) inviteHandler->OnClick();
  });
  // Under the alert button; it shows itself in a class that has missions.
  Engine::RectTransform* missions = UIBuild::Child("MissionButtonHolder", root.transform(), {120, 120});
  // One step of 140 below the alert row, in the menu button's column.
  UIBuild::Place(*missions->gameObject(), {120, 120}, {-90, -230}, {1, 1}, {1, 1});
  UIBuild::MakeButton("MissionButton", missions, "미션", {120, 120});
  // Goes on the holder and not on the button: the handler hides the button's object and must
  // itself stay active to show it again.
  missions->gameObject()->AddComponent<MissionButtonHandler>();
}

// The slot screen with a close button of its own, which the delete mode (no cancel button) needs.
void BuildDecoratedHomeSelectUI(Engine::GameObject& root) {
  DecoratedHomeBlueprints::BuildDecoratedHomeSelectUI(root);
  // Relies on the call above having put the component on the root.
  auto* slots = root.GetComponent<DecoratedHomeSelectUI>();
  Engine::Button* close = UIBuild::MakeButton("CloseButton", root.transform(), "X", {90, 90}, {590, 290});
  close->onClick.AddPersistentListener([self = Engine::Ref<DecoratedHomeSelectUI>(slots)] {
    if (self) self->OnClickClose();
  });
  root.SetActive(false);
}

// One entry of the icon pickers: a touchable toggle with an icon, a selection mark and a name label.
void BuildItemButton(Engine::GameObject& root) {
  UIBuild::Place(root, {150, 150});
  UIBuild::Fill(root, Engine::Color::white());
  root.AddComponent<Engine::Toggle>();
  auto* button = root.AddComponent<ItemButton>();
  button->_iconImage =
      UIBuild::Child("Icon", root.transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
  auto* mark = UIBuild::Child("Mark", root.transform(), {150, 150})->gameObject()->AddComponent<Engine::Image>();
  // The mark is as large as the whole entry, so it must not catch the touches meant for the
  // toggle.
  mark->SetRaycastTarget(false);
  button->_selectMarks.emplace_back(mark);
  UIBuild::MakeLabel("Name", root.transform(), "", {150, 40});
}

}  // namespace

// Has to run before any of these paths is looked up. The other panels are registered by the loop,
// so only those with a path constant or a special builder need a line of their own.
void PanelBlueprints::Register() {
  ScreenUIBlueprints::Register();
  Engine::Blueprints::Register(kScreenUIManager, &BuildShippedScreenUIManager);
  Engine::Blueprints::Register(kMainMenu, &BuildMainMenu);
  Engine::Blueprints::Register(kMinimapUI, &BuildMinimapUI);
  Engine::Blueprints::Register(kDecoratedHomeSelectUI, &BuildDecoratedHomeSelectUI);
  Engine::Blueprints::Register("Blueprints/UI/ItemButton", &BuildItemButton);
  for (const OtherPanel& panel : OtherPanels()) Engine::Blueprints::Register(PanelPath(panel.name), panel.builder);
  DecorateBlueprints::Register();
  // Registers a builder and not a finished object, so the data takes in the feature panels whose
  // names are known when the builder runs.
  Engine::DataAssetBuilders::Register(PlimoraUISystemData::kDownloadedPath, [] { return MakeUISystemData(); });
}

void PanelBlueprints::RegisterPanel(std::string name, Engine::BlueprintBuilder builder) {
  // PanelPath copies the name into a new string, so the name is still whole for the list below and
  // can be moved there.
  Engine::Blueprints::Register(PanelPath(name.c_str()), std::move(builder));
  std::vector<std::string>& names = FeaturePanelNames();
  // Registering a panel again, as after an engine reset, must not list its name twice, or
  // MakeUISystemData would add the same panel twice.
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

// The MainMenu component sits on the root and the buttons on a child, so the buttons can be hidden
// while the menu's own object stays active.
void PanelBlueprints::BuildMainMenu(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  auto* menu = root.AddComponent<MainMenu>();
  Engine::RectTransform* buttons = UIBuild::StretchChild("Buttons", root.transform());
  UIBuild::Fill(*buttons->gameObject(), Engine::Color::white());
  menu->_menuButtons = buttons->gameObject();
  int row = 0;
  // Places each button by the running row number, so the order of the calls below is the order on
  // screen. It returns the button for those the menu keeps a reference to.
  auto add = [&](const char* name, const char* caption, void (MainMenu::*handler)(), Engine::Transform* parent) {
    // Rows 0 to 9 fill the left column and later ones the right. The avatar button is row 12, so
    // it lands at x 400, y 450 - 90 * 2 = 270. A row 20 would fall on the place of row 10, so this
    // layout holds 20 buttons.
    const float x = row < 10 ? -400.0f : 400.0f;
    const float y = 450 - 90.0f * static_cast<float>(row % 10);
    ++row;
    Engine::Button* button = UIBuild::MakeButton(name, parent, caption, {360, 80}, {x, y});
    button->onClick.AddPersistentListener([self = Engine::Ref<MainMenu>(menu), handler] {
      if (self) (self.get()->*handler)();
    });
    return button;
  };
  Engine::Transform* list = buttons;
  menu->_quitApplicationButton = add("QuitButton", "앱 종료", &MainMenu::OnClickQuitBtn, list);
  add("DecoratedHomeButton", "꾸민 집 관리", &MainMenu::OnClickDecoratedHomeManage, list);
  add("PointButton", "코인", &MainMenu::OnClickPointButton, list);
  menu->_calendarBtn = add("CalendarButton", "가족 달력", &MainMenu::OnClickCalendarBtn, list);
  add("BestTownButton", "오픈 타운", &MainMenu::OnClickBestTown, list);
  add("RecommendedTownButton", "추천 타운", &MainMenu::OnClickRecommendedTown, list);
  add("MiboTogetherButton", "함께하기", &MainMenu::OnClickMiboTogether, list);
  add("UseGuideButton", "이용 안내", &MainMenu::OnClickUseguideBtn, list);
  menu->_minimapBtn = add("MinimapButton", "미니맵", &MainMenu::OnClickMinimap, list);
  add("SettingButton", "설정", &MainMenu::OnClickSettingUI, list);
  add("LobbyButton", "로비", &MainMenu::OnClickLobby, list);
  add("RankingButton", "랭킹", &MainMenu::OnClickLeaderBoard, list);
  // Kept in a local because the list of buttons disabled during a download needs it further down.
  Engine::Button* avatar = add("DecorateAvatarButton", "아바타 꾸미기", &MainMenu::OnClickDecorateAvatar, list);
  add("MissionButton", "미션", &MainMenu::OnClickMission, list);
  add("ExitAppButton", "종료", &MainMenu::OnClickExitApp, list);
  menu->_educationTownButton = add("EducationTownButton", "교육 타운", &MainMenu::OnClickEducationTown, list);
  add("ClassButton", "수업", &MainMenu::OnClickClass, list);
  add("CloseButton", "닫기", &MainMenu::HideMenu, list);
  // Shown only to members of an organisation.
  Engine::RectTransform* campus = UIBuild::Child("CampusButtons", buttons, {360, 80}, {400, -450});
  menu->_zurIduzButtons = campus->gameObject();
  Engine::Button* meeting = UIBuild::MakeButton("MeetingReservationButton", campus, "회의실 예약", {360, 80});
  meeting->onClick.AddPersistentListener([self = Engine::Ref<MainMenu>(menu)] {
    if (self) self->OnClickMeetingReservationBtn();
  });
  // Hidden separately from the button list, so showing the list does not bring these buttons up
  // with it.
  campus->gameObject()->SetActive(false);
  // Must follow the add calls, since it copies the calendar button reference set there.
  menu->_disableInLobby = {menu->_calendarBtn};
  menu->_disableInDownload = {avatar};
  // The slot screen has to be registered by the time this builder runs; without it the menu's
  // reference stays unset.
  if (Engine::GameObject* slots = Engine::Blueprints::Get(kDecoratedHomeSelectUI))
    menu->_decoratedManagerUIBlueprint = slots->GetComponent<DecoratedHomeSelectUI>();
  buttons->gameObject()->SetActive(false);
}

void PanelBlueprints::BuildMinimapUI(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  auto* minimap = root.AddComponent<MinimapUI>();
  // Gives each view a stretched holder of its own, because MinimapUI shows and hides a view's
  // parent. With both views directly under the root, switching the unused one off would switch off
  // the whole panel.
  auto view = [&root](const std::string& name, Engine::Vector2 size, Engine::Vector2 position) {
    Engine::RectTransform* holder = UIBuild::StretchChild(name + "Holder", root.transform());
    Engine::RectTransform* screen = UIBuild::Child(name, holder, size, position);
    return screen->gameObject()->AddComponent<Engine::RawImage>();
  };
  minimap->smallScreen = view("SmallScreen", {400, 300}, {700, 300});
  minimap->fullScreen = view("FullScreen", {1920, 1080}, {});
  // Covers the small view, so a click anywhere on it goes to full screen. As a child of that view
  // it disappears with it in full-screen mode, and it can be made only after smallScreen is set.
  Engine::Button* full = UIBuild::MakeButton("FullScreenButton", minimap->smallScreen->transform(), "", {400, 300});
  full->onClick.AddPersistentListener([self = Engine::Ref<MinimapUI>(minimap)] {
    if (self) self->OnFullScreenButtonClicked();
  });
  // Sits on the root and not in a holder, so it is there in both modes.
  Engine::Button* close = UIBuild::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440});
  close->onClick.AddPersistentListener([self = Engine::Ref<MinimapUI>(minimap)] {
    if (self) self->OnCloseButtonClicked();
  });
}

std::shared_ptr<PlimoraUISystemData> PanelBlueprints::MakeUISystemData() {
  auto data = std::make_shared<PlimoraUISystemData>();
  // The slot screen is not in this list; the main menu holds it through its own reference instead.
  std::vector<std::string> paths = {kScreenUIManager, kMainMenu, kMinimapUI};
  for (const OtherPanel& panel : OtherPanels()) paths.push_back(PanelPath(panel.name));
  for (const std::string& name : FeaturePanelNames()) paths.push_back(PanelPath(name.c_str()));
  // Feature names outlive their blueprints across an engine reset, so a path may have nothing
  // behind it; such paths are skipped.
  for (const std::string& path : paths)
    if (Engine::GameObject* blueprint = Engine::Blueprints::Get(path))
      data->panelBlueprints.emplace_back(blueprint->GetComponent<PlimoraUIPanelBase>());
  return data;
}

}  // namespace Plimora::UI
