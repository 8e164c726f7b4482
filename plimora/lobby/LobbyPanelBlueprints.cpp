/*
 * Builds in code the object trees behind the signed-in lobby: its panel, the sliding background
 * with stage and pet anchors, and the attendance card. Each builder takes a bare root object, adds
 * the components, creates the children and stores pointers to them in the components' fields, so
 * later code reaches its parts without searching by name. Register ties the background and
 * attendance builders to resource paths and has to run before MakeLobbyBackground, which looks one
 * of those paths up and copies the result. LobbyUI::BuildInto is not registered here; its caller
 * hands it the object to fill.
 */
#include "plimora/lobby/LobbyPanelBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/avatar/DecorateBlueprints.h"
#include "plimora/education/REStartButtonPanel.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/lobby/AttendanceCheckUI.h"
#include "plimora/lobby/LobbyBackground.h"
#include "plimora/lobby/LobbyDecorateModes.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/lobby/MyInfoUI.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

// The mission the lobby's first talk completes: the sign-up mission of the mission lists.
constexpr std::int32_t kSignUpMissionSeqNo = 1;
// Negative, so the background sorts behind canvases at order 0, while the attendance card at 60
// sorts in front of them.
constexpr int kBackgroundSortingOrder = -10;
constexpr int kAttendanceSortingOrder = 60;

// The handler is a callable taking LobbyUI&, so the capture-free lambdas below need no pointer to
// the lobby; Bind joins the two. The button is returned for callers that keep it in a field.
template <class Handler>
Engine::Button* LobbyButton(LobbyUI* lobby, const char* name, Engine::Transform* parent, const char* caption,
                            Engine::Vector2 at, Handler handler, Engine::Vector2 size = {300, 90}) {
  Engine::Button* button = LobbyUIBuild::Button(name, parent, caption, at, size);
  LobbyUIBuild::Bind(button, lobby, handler);
  return button;
}

// One tab per start place, in the order of PlayPlaceMode; a tap reports the tab, then hides the row.
UI::BottomItemSelecter* BuildPlaceSelecter(Engine::Transform* parent) {
  Engine::RectTransform* row = B::Child("PlayPlaceSelecter", parent, {960, 120}, {560, -250});
  B::Fill(*row->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  auto* selecter = row->gameObject()->AddComponent<UI::BottomItemSelecter>();
  auto* group = row->gameObject()->AddComponent<Engine::ToggleGroup>();
  selecter->toggleGroup = group;
  const char* names[] = {"Tutorial", "MiboTown", "DownTown"};
  const char* captions[] = {"튜토리얼", "MY 타운", "W 타운"};
  for (int i = 0; i < 3; ++i) {
    // Gives x = -320, 0 and 320; tabs 300 wide leave gaps of 20. Another place needs an entry in
    // both arrays, a higher loop bound and a wider row, since three tabs already fill 940 of its
    // 960.
    Engine::RectTransform* tab = B::Child(names[i], row, {300, 100}, {-320.0f + 320.0f * static_cast<float>(i), 0});
    B::Fill(*tab->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
    auto* toggle = tab->gameObject()->AddComponent<Engine::Toggle>();
    toggle->SetGroup(group);
    // Appended in loop order, so a toggle's index in this list is its place's position in the
    // arrays above.
    selecter->toggles.emplace_back(toggle);
    Engine::Button* hit = B::MakeButton("Button", tab, captions[i], {300, 100});
    // The listener holds Refs rather than raw pointers and tests both, so a tap does nothing once
    // the row or the tab is destroyed.
    hit->onClick.AddPersistentListener([bar = Engine::Ref<UI::BottomItemSelecter>(selecter),
                                        tabToggle = Engine::Ref<Engine::Toggle>(toggle)] {
      if (bar && tabToggle) bar->OnToggleClicked(tabToggle.get());
    });
  }
  // Only the row is switched off; the tabs stay active inside it, so activating the row brings
  // them all back.
  row->gameObject()->SetActive(false);
  return selecter;
}

// Bottom right: the start button (loading until the download ends), the place button and lines.
void BuildStartArea(LobbyUI* lobby, Engine::Transform* root) {
  const auto start = [](LobbyUI& l) { l.OnContentStartButtonClicked(); };
  // The loading, tutorial and play buttons share one spot and are alternatives: two shown together
  // would cover each other. A tap on the loading button does nothing, and the other two run the
  // same handler, which isn't told which of them was tapped.
  lobby->_loadingButton = LobbyButton(lobby, "LoadingButton", root, "다운로드 중...", {600, -340}, [](LobbyUI&) {});
  lobby->_tutorialButton = LobbyButton(lobby, "TutorialButton", root, "튜토리얼", {600, -340}, start);
  lobby->_playButton = LobbyButton(lobby, "PlayButton", root, "시작하기", {600, -340}, start);
  lobby->_selectPlaceButton = LobbyButton(lobby, "SelectPlaceButton", root, "장소 선택", {860, -340},
                                          [](LobbyUI& l) { l.OnSelectPlaceButtonClicked(); }, {200, 90});
  lobby->_selectPlaceGuideText = LobbyUIBuild::Label("SelectPlaceGuideText", root, "", {600, -420}, {600, 60}, 30);
  lobby->_remainAssetDownTime = LobbyUIBuild::Label("RemainAssetDownTime", root, "", {600, -480}, {800, 60}, 26);
  lobby->_playPlaceSelecter = BuildPlaceSelecter(root);
  // Sits 120 above the place row and both are 120 high, so they meet edge to edge without
  // overlapping.
  lobby->startButtonPanelRoot = B::Child("StartButtonPanelRoot", root, {420, 120}, {600, -130});
}

}  // namespace

// Leaves the root inactive, whatever its state on entry, so the caller has to activate the panel
// to show it.
void LobbyUI::BuildInto(Engine::GameObject& root) {
  B::Stretch(root);
  auto* mission = root.AddComponent<MissionInteraction>();
  mission->challengeCode = kSignUpMissionSeqNo;
  auto* lobby = root.AddComponent<LobbyUI>();
  lobby->missionInteraction = mission;
  Engine::RectTransform* card = B::Child("MyInfoUI", root.transform(), {700, 220}, {-560, 380});
  B::Fill(*card->gameObject(), Engine::Color(1, 1, 1, 0.9f));
  lobby->myInfoUI = MyInfoUI::BuildInto(*card->gameObject());
  // Parented to the card, so this position and the next are relative to the card and move with it.
  LobbyButton(lobby, "ProfileEditButton", card, "사진", {-250, 0}, [](LobbyUI& l) { l.OnProfileEditButtonClicked(); },
              {160, 160});
  LobbyButton(lobby, "NicknameButton", card, "닉네임", {100, 50}, [](LobbyUI& l) { l.OnNicknameButtonClicked(); },
              {300, 80});
  LobbyButton(lobby, "InviteButton", root.transform(), "친구", {-820, -440},
              [](LobbyUI& l) { l.OnInviteButtonClicked(); }, {160, 90});
  LobbyButton(lobby, "EventButton", root.transform(), "이벤트", {-640, -440},
              [](LobbyUI& l) { l.OnEventButtonClicked(); }, {160, 90});
  LobbyButton(lobby, "DecorateButton", root.transform(), "꾸미기", {-460, -440},
              [](LobbyUI& l) { l.OnDecorateButtonClicked(); }, {160, 90});
  // The field keeps the button's GameObject, not the Button, so the whole entry can be shown or
  // hidden.
  lobby->_petRegistrationUI = LobbyButton(lobby, "PetRegistrationButton", root.transform(), "펫 등록", {-280, -440},
                                          [](LobbyUI& l) { l.OnClickPetRegistrationButton(); }, {160, 90})
                                  ->gameObject();
  BuildStartArea(lobby, root.transform());
  root.SetActive(false);
}

void LobbyPanelBlueprints::BuildLobbyBackground(Engine::GameObject& root) {
  B::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kBackgroundSortingOrder);
  // The whole screen takes the taps that the background turns into decorate modes.
  B::Fill(root, Engine::Color(0, 0, 0, 0));
  auto* rotator = root.AddComponent<AvatarOrPetDragRotator>();
  auto* background = root.AddComponent<LobbyBackground>();
  background->avatarOrPetDragRotator = rotator;
  const float width = LobbyBackground::backgroundWidth;
  Engine::RectTransform* avatarHalf = B::Child("AvatarBackground", root.transform(), {width, 1080});
  // Raycasts are off on both halves because they lie over the root's transparent fill, which has
  // to stay the target of the taps.
  B::Fill(*avatarHalf->gameObject(), Engine::Color(0.85f, 0.93f, 1, 1))->SetRaycastTarget(false);
  // Starts one full width to the right, flush with the avatar half, so a slide of one width to the
  // left centres it.
  Engine::RectTransform* petHalf = B::Child("PetBackground", root.transform(), {width, 1080}, {width, 0});
  B::Fill(*petHalf->gameObject(), Engine::Color(1, 0.93f, 0.85f, 1))->SetRaycastTarget(false);
  background->_avatarBackground = avatarHalf;
  background->_petBackground = petHalf;
  Engine::GameObject* stage = Engine::GameObject::Create("AvatarPreviewPlace", root.transform());
  DecorateBlueprints::BuildPreviewPlace(*stage);
  // The stage and the anchors below are children of the root, not of a half, so moving a half
  // doesn't carry them along.
  stage->transform()->SetLocalPosition({LobbyBackground::normalAvatarAnchorX, 0, 0});
  background->_avatarPreviewPlace = stage->GetComponent<UI::DecorateAvatarPreviewPlace>();
  auto anchor = [&root](const char* name, Engine::Vector3 at) {
    Engine::Transform* made = Engine::GameObject::Create(name, root.transform())->transform();
    made->SetLocalPosition(at);
    return made;
  };
  // Both anchors are empty transforms at the same height; the preview pet is parented to one or
  // the other at run time.
  Engine::Transform* lobbyPet = anchor("LobbyPetPreviewAnchor", {320, -200, 0});
  Engine::Transform* decoratePet = anchor("DecoratePetPreviewAnchor", {-200, -200, 0});
  background->_lobbyPetPreviewAnchor = lobbyPet;
  background->_decoratePetPreviewAnchor = decoratePet;
  // Sits on the template's root, so every copy of the background brings its own modes object.
  // GetInstance can return only one, hence a single background per scene.
  root.AddComponent<LobbyDecorateModes>()->_lobbyBackgroundCanvas = background;
}

void LobbyPanelBlueprints::BuildAttendanceCheck(Engine::GameObject& root) {
  B::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kAttendanceSortingOrder);
  auto* card = root.AddComponent<AttendanceCheckUI>();
  // The visible card is a child of the root, so it can be hidden while the root and its
  // AttendanceCheckUI stay active.
  Engine::RectTransform* panel = B::Child("AttendanceUI", root.transform(), {1400, 600});
  B::Fill(*panel->gameObject(), Engine::Color::white());
  panel->gameObject()->AddComponent<Engine::CanvasGroup>();
  card->_openAni = panel->gameObject()->AddComponent<UI::NotificationPanel>();
  card->attendanceUI = panel->gameObject();
  LobbyUIBuild::Label("Title", panel, "출석 체크", {0, 220}, {800, 90}, 48);
  Engine::RectTransform* days = B::Child("DailyCheck", panel, {1330, 180});
  for (int i = 0; i < AttendanceCheckUI::kDaysPerRun; ++i) {
    // Centred for seven days: i = 0 gives -570, i = 3 gives 0 and i = 6 gives 570. A different
    // kDaysPerRun needs a new start or step and a new row width (1330 = 7 * 190).
    const Engine::Vector2 at{-570.0f + 190.0f * static_cast<float>(i), 0};
    const std::string day = std::to_string(i + 1);
    // The day labels go on the panel and only the stamps go under the row, so child i of
    // dailyCheck is the stamp of day i + 1.
    LobbyUIBuild::Label("Day" + day, panel, day + "일", {at.x, -130}, {170, 60});
    Engine::RectTransform* mark = B::Child("Stamp" + day, days, {160, 160}, at);
    B::Fill(*mark->gameObject(), Engine::Color(1, 0.55f, 0.2f, 1));
    // Stamps start hidden, so a fresh card shows no day as attended.
    mark->gameObject()->SetActive(false);
  }
  card->dailyCheck = days;
  Engine::Button* close = B::MakeButton("CloseButton", panel, "닫기", {220, 90}, {560, 230});
  close->onClick.AddPersistentListener([self = Engine::Ref<AttendanceCheckUI>(card)] {
    if (self) self->OnCloseButtonClicked();
  });
  panel->gameObject()->SetActive(false);
}

void LobbyPanelBlueprints::Register() {
  DecorateBlueprints::Register();
  REStartButtonPanel::RegisterTemplate();
  Engine::Resources::RegisterBlueprint(AttendanceCheckUI::kBlueprint, &BuildAttendanceCheck);
  Engine::Resources::RegisterBlueprint(kLobbyBackground, &BuildLobbyBackground);
}

// Returns null when the lookup finds no template, so callers have to check. The pointer doesn't
// own the copy, which lives in the scene.
LobbyBackground* LobbyPanelBlueprints::MakeLobbyBackground(Engine::Transform* parent) {
  Engine::GameObject* blueprint = Engine::Blueprints::Get(kLobbyBackground);
  if (!blueprint) return nullptr;
  Engine::GameObject* made = parent ? Engine::Instantiate(blueprint, parent) : Engine::Instantiate(blueprint);
  made->SetName("LobbyBackground");
  return made->GetComponent<LobbyBackground>();
}

}  // namespace Plimora
