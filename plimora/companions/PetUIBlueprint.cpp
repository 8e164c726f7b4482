// The pet HUD's parts on the pet overlay: the open button, the panel with its stat bars, stroll
// switch, tabs, trick toggles, hug and feed buttons and photo button, the condition panel, the
// minigame button, the photo countdown and its confirm popup.
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/companions/PetDataGroup.h"
#include "plimora/companions/PetUI.h"
#include "plimora/companions/PetUICategoryPanel.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// ReadyPhotoRoutine shows each image for one second, so this count also sets the length of the
// countdown.
constexpr int kPetCountdownImages = 3;

// The name serves as both object name and visible label. A null group leaves the toggle
// independent of the others.
Engine::Toggle* PetToggle(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                          Engine::Vector2 position, Engine::ToggleGroup* group) {
  Engine::RectTransform* rect = Build::Child(name, parent, size, position);
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(Build::Fill(*rect->gameObject(), Engine::Color(0.95f, 0.9f, 0.8f, 1)));
  Build::MakeLabel("Text", rect->transform(), name, size, 28);
  if (group) toggle->SetGroup(group);
  return toggle;
}

// The notice is built inactive, so code that shows it activates the object before OpenWindow, as
// ShowConditionPanel and ReadyPhotoRoutine do. Empty text gives a panel without a label.
UI::NotificationPanel* PetNotice(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                 Engine::Vector2 position, const std::string& text) {
  Engine::RectTransform* rect = Build::Child(name, parent, size, position);
  Build::Fill(*rect->gameObject(), Engine::Color(1, 1, 1, 0.9f));
  if (!text.empty()) Build::MakeLabel("Text", rect->transform(), text, size, 64);
  rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  auto* panel = rect->gameObject()->AddComponent<UI::NotificationPanel>();
  rect->gameObject()->SetActive(false);
  return panel;
}

// Three bars (intimacy, curiosity, health) under parent, each with its warning mark first.
void PetStatBars(PetUI& hud, Engine::Transform* parent, std::size_t first) {
  // The colour order must match the slot order in UpdateStats, or a bar would show another stat's
  // colour.
  const Engine::Color colors[] = {{1, 0.5f, 0.6f, 1}, {0.5f, 0.7f, 1, 1}, {0.5f, 0.9f, 0.5f, 1}};
  for (std::size_t i = 0; i < 3; ++i) {
    // Bars stand at x -60, 0 and 60 with height 0 until UpdateConditionGraph sizes them. With
    // first 3 and i 1 the name is StatBar4.
    Engine::RectTransform* bar =
        Build::Child("StatBar" + std::to_string(first + i), parent, {40, 0}, {-60.0f + 60.0f * i, -80}, {0.5f, 0},
                     {0.5f, 0});
    // A pivot at the bottom edge makes the bar grow upwards from a fixed base when its height
    // changes.
    bar->SetPivot({0.5f, 0});
    // UpdateConditionGraph switches child 0 on and off, so any further child of the bar has to be
    // added after this one.
    Engine::RectTransform* warning = Build::Child("Warning", bar->transform(), {30, 30}, {0, 200});
    Build::Fill(*warning->gameObject(), Engine::Color(1, 0.3f, 0.2f, 1));
    warning->gameObject()->SetActive(false);
    Build::Fill(*bar->gameObject(), colors[i]);
    hud._statBars[first + i] = bar;
  }
}

}  // namespace

// Builds the parts and stores them in the HUD's references but attaches no listeners; Awake, Start
// and Init do that later. The main panel, minigame button, notices and confirm popup all start
// hidden.
PetUI* PetUI::BuildTemplate(Engine::GameObject& hudObject) {
  auto* hud = hudObject.AddComponent<PetUI>();
  Engine::Transform* root = hudObject.transform();
  hud->_petButton = Build::MakeButton("OpenButton", root, "", {120, 120});
  // The open button is the HUD's pet icon.
  UI::SkinSprite::Name(*hud->_petButton->GetComponent<Engine::Image>(), UI::UISkin::IconPath("PetUI"));
  hud->_minigameButton = Build::MakeButton("MinigameButton", root, "숨바꼭질", {200, 100}, {0, 150});
  hud->_minigameButton->gameObject()->SetActive(false);

  Engine::RectTransform* panel = Build::Child("Root", root, {700, 620}, {-420, 200});
  Build::Fill(*panel->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  hud->_rootUI = panel->gameObject();
  hud->closeButton = Build::MakeButton("CloseButton", panel->transform(), "", {80, 80}, {310, 270});
  PetStatBars(*hud, panel->transform(), 0);
  hud->petActivateToggle = PetToggle("StrollToggle", panel->transform(), {200, 70}, {220, 150}, nullptr);

  Engine::RectTransform* category = Build::Child("CategoryPanel", panel->transform(), {660, 300}, {0, -130});
  auto* tabs = category->gameObject()->AddComponent<PetUICategoryPanel>();
  hud->categoryPanel = tabs;
  // The two tabs share no toggle group, because PetUICategoryPanel itself clears the other tab
  // when one is chosen.
  tabs->actionToggle = PetToggle("ActionTab", category->transform(), {200, 60}, {-220, 120}, nullptr);
  tabs->interactionToggle = PetToggle("InteractionTab", category->transform(), {200, 60}, {0, 120}, nullptr);
  tabs->photoButton = Build::MakeButton("PhotoButton", category->transform(), "사진", {160, 60}, {230, 120});
  Engine::RectTransform* actions = Build::Child("ActionPanel", category->transform(), {640, 200}, {0, -40});
  tabs->actionPanel = actions->gameObject();
  auto* trickGroup = actions->gameObject()->AddComponent<Engine::ToggleGroup>();
  // The group has to allow an empty selection, since SetAllActionTogglesOff leaves no trick
  // chosen.
  trickGroup->SetAllowSwitchOff(true);
  // Creation order matters: Init collects these toggles as children and pairs them by index with
  // the animations. The first three stand at x -240, -80 and 80.
  for (std::size_t i = 0; i < PetDataGroup::Tricks().size(); ++i)
    PetToggle(PetDataGroup::Tricks()[i], actions->transform(), {140, 140}, {-240.0f + 160.0f * i, 0}, trickGroup);
  Engine::RectTransform* care = Build::Child("InteractionPanel", category->transform(), {640, 200}, {0, -40});
  auto* interaction = care->gameObject()->AddComponent<PetInteractionPanel>();
  interaction->hugButton = Build::MakeButton("HugButton", care->transform(), "안아주기", {240, 120}, {-140, 0});
  interaction->feedButton = Build::MakeButton("FeedButton", care->transform(), "밥주기", {240, 120}, {140, 0});
  tabs->interactionPanel = interaction;
  // The action panel is left visible, which makes tricks the first tab until Init of the category
  // panel chooses one.
  care->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(false);

  // The position equals kConditionPanelAlone, the place used while the main panel is closed.
  hud->_healthConditionPanel = PetNotice("ConditionPanel", root, {260, 320}, {-476, 61}, "");
  // Fills bar slots 3 to 5, which receive the same stats as the main panel's slots 0 to 2.
  PetStatBars(*hud, hud->_healthConditionPanel->transform(), 3);

  // The countdown and the confirm popup stand in the screen's middle, on the overlay canvas.
  Engine::Transform* screen = root->parent() ? root->parent() : root;
  // Counting down puts the images into the list as 3, 2, 1, the order in which ReadyPhotoRoutine
  // plays them. They hang on the HUD's parent, or on the HUD itself when it has none.
  for (int i = kPetCountdownImages; i >= 1; --i)
    hud->_countDownImages.emplace_back(
        PetNotice("PetCountdown" + std::to_string(i), screen, {300, 300}, {}, std::to_string(i)));
  Engine::RectTransform* confirm = Build::Child("PetPhotoConfirmPopup", screen, {960, 640}, {});
  Build::Fill(*confirm->gameObject(), Engine::Color(1, 1, 1, 1));
  hud->_confirmPopup = confirm->gameObject();
  Engine::RectTransform* picture = Build::Child("Picture", confirm->transform(), {800, 450}, {0, 60});
  hud->_confirmPicture = picture->gameObject()->AddComponent<Engine::RawImage>();
  hud->_confirmButton = Build::MakeButton("ConfirmButton", confirm->transform(), "저장", {240, 90}, {-140, -250});
  hud->_cancelButton = Build::MakeButton("CancelButton", confirm->transform(), "취소", {240, 90}, {140, -250});
  confirm->gameObject()->SetActive(false);
  hud->missionInteraction = hudObject.AddComponent<MissionInteraction>();
  // Ties the mission component to the hug mission, whose state CareFor requests after a hug.
  hud->missionInteraction->missionIdx = static_cast<std::int32_t>(MissionSeqCode::HUG_MIBOPET);
  return hud;
}

}  // namespace Plimora
