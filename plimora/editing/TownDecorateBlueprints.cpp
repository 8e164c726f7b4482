/*
 * Builds the town editing panels in code and registers the builders under their keys.
 * BuildTownDecorateEditUI puts two siblings beneath the root, the decorate panel with its tabs,
 * item pages and joystick, and the road controls with their arrows, and hands both to
 * PlimoraDecorateEditUI. BuildRoadEditTooltipPanel makes the guide separately. The builders create
 * objects and fill the fields that the classes expect from their layout; they attach no click
 * listeners themselves.
 */
#include "plimora/editing/TownDecorateBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/editing/DecorateEditPanelParts.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/editing/RoadEditController.h"
#include "plimora/editing/RoadEditTooltipPanel.h"
#include "plimora/editing/TownDecorateEditUI.h"
#include "plimora/games/ShopCategoryData.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/PressBtn.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;
using Panel = TownDecorateEditUI;

void BuildTabs(Panel& panel, Engine::Transform* parent) {
  Engine::RectTransform* side = DecorateEditPanelParts::BuildSidePanel(panel, parent);
  // The group is 80 units high per category, the same step that spaces the tabs below.
  Engine::RectTransform* tabs = B::Child("TypeGroup", side, {300, 80.0f * Panel::categoryOrders.size()}, {0, 200});
  auto* group = tabs->gameObject()->AddComponent<Engine::ToggleGroup>();
  // Lets the group stand with no tab switched on.
  group->SetAllowSwitchOff(true);
  panel._categoryToggleGroup = group;
  for (std::size_t i = 0; i < Panel::categoryOrders.size(); ++i) {
    const std::string code = std::to_string(static_cast<int>(Panel::categoryOrders[i]));
    // Tabs run downward from y = 240 in steps of 80, so the third lies at y = 80, and the 70-high
    // boxes leave gaps of 10.
    Engine::RectTransform* tab = B::Child("Tab" + code, tabs, {300, 70}, {0, 240.0f - 80 * i});
    B::Fill(*tab->gameObject(), Engine::Color::white());
    B::MakeLabel("Text", tab, code, {280, 60}, 28);
    tab->gameObject()->AddComponent<Engine::Toggle>();
  }
}

void BuildOpenToggle(Panel& panel, Engine::Transform* parent) {
  Engine::RectTransform* box = B::Child("TownOpenToggle", parent, {200, 80}, {700, 460});
  B::Fill(*box->gameObject(), Engine::Color::white());
  B::MakeLabel("Text", box, "타운 공개", {180, 60}, 26);
  panel.townOpenToggle = box->gameObject()->AddComponent<Engine::Toggle>();
  Engine::GameObject* guide = B::Child("TownOpenGuide", parent, {420, 80}, {620, 380})->gameObject();
  // Not a raycast target, so the guide's box doesn't catch clicks meant for what lies under it.
  B::Fill(*guide, Engine::Color(1, 1, 0.8f, 1))->SetRaycastTarget(false);
  B::MakeLabel("Text", guide->transform(), "타운을 공개하면 친구가 방문할 수 있어요", {400, 60}, 24);
  guide->SetActive(false);
  panel.townOpenGuideUI = guide;
}

// Returns a borrowed pointer: the component belongs to its GameObject, which hangs under the
// parent.
Panel* BuildTownPanel(Engine::Transform* parent) {
  Engine::GameObject* go = B::StretchChild("TownDecorateEditUI", parent)->gameObject();
  auto* panel = go->AddComponent<Panel>();
  DecorateEditPanelParts::BuildEditButtons(*panel, go->transform());
  BuildTabs(*panel, go->transform());
  DecorateEditPanelParts::BuildItemPages(*panel, go->transform(), TownDecorateBlueprints::kItemsPerPage);
  BuildOpenToggle(*panel, go->transform());
  Engine::RectTransform* pad = B::Child("EditJoystick", go->transform(), {240, 240}, {180, 180}, {0, 0}, {0, 0});
  B::Fill(*pad->gameObject(), Engine::Color(0, 0, 0, 0.3f));
  panel->_cameraMover._joystickController = pad->gameObject()->AddComponent<JoystickController>();
  panel->_cameraMover._moveSpeed = 5;
  return panel;
}

// The arrows sit around the controls in the order of RoadEditController::categoryOrders.
RoadEditController* BuildRoadControls(Engine::Transform* parent) {
  Engine::GameObject* go = B::Child("RoadEditController", parent, {480, 480})->gameObject();
  auto* controls = go->AddComponent<RoadEditController>();
  controls->_confirmButton = B::MakeButton("Confirm", go->transform(), "확인", {100, 100}, {-120, 60});
  controls->_rotateButton = B::MakeButton("Rotate", go->transform(), "회전", {100, 100}, {0, 60});
  controls->_deleteButton = B::MakeButton("Delete", go->transform(), "삭제", {100, 100}, {120, 60});
  Engine::RectTransform* move = B::Child("Move", go->transform(), {100, 100}, {0, -60});
  B::Fill(*move->gameObject(), Engine::Color::white());
  controls->_moveButton = move->gameObject()->AddComponent<UI::PressBtn>();
  // An arrow's direction follows from its index in pressBtnList, so this order is binding: entry 2
  // must be the right arrow because categoryOrders[2] is Direction::Right.
  const std::pair<const char*, Engine::Vector2> arrows[] = {
      {"ArrowUp", {0, 200}}, {"ArrowDown", {0, -200}}, {"ArrowRight", {200, 0}}, {"ArrowLeft", {-200, 0}}};
  for (const auto& [name, at] : arrows) {
    // Each arrow has two components on one object: the Button carries the interactable state, the
    // PressBtn takes the press and the release.
    Engine::Button* arrow = B::MakeButton(name, go->transform(), "▲", {90, 90}, at);
    controls->pressBtnList.emplace_back(arrow->gameObject()->AddComponent<UI::PressBtn>());
  }
  return controls;
}

}  // namespace

void TownDecorateBlueprints::BuildTownDecorateEditUI(Engine::GameObject& root) {
  B::Stretch(root);
  auto* decorate = root.AddComponent<PlimoraDecorateEditUI>();
  decorate->_townDecorateEditUI = BuildTownPanel(root.transform());
  // Both fields refer to the one panel built above; no second panel is made.
  decorate->_decorateUI = decorate->_townDecorateEditUI.get();
  decorate->_propsControllerUI = BuildRoadControls(root.transform());
}

void TownDecorateBlueprints::BuildRoadEditTooltipPanel(Engine::GameObject& root) {
  B::Stretch(root);
  auto* panel = root.AddComponent<RoadEditTooltipPanel>();
  // No page is switched off here; RoadEditTooltipPanel::ShowPage leaves only the current one on
  // when the guide opens.
  for (int i = 0; i < kTooltipPages; ++i) {
    Engine::GameObject* page = B::Child("Page" + std::to_string(i + 1), root.transform(), {800, 500})->gameObject();
    B::Fill(*page, Engine::Color::white())->SetRaycastTarget(false);
    panel->tooltipPanel.emplace_back(page);
  }
  // The buttons hang on the root and not on a page, so they stay when the page changes.
  panel->_nextButton = B::MakeButton("Next", root.transform(), "다음", {160, 90}, {300, -300});
  panel->_confirmButton = B::MakeButton("Confirm", root.transform(), "확인", {160, 90}, {120, -300});
  panel->_closeButton = B::MakeButton("Close", root.transform(), "X", {90, 90}, {420, 280});
}

// Must run before anything asks for these keys. It only passes on functions: no panel or asset is
// built yet.
void TownDecorateBlueprints::Register() {
  Engine::Blueprints::Register(kTownDecorateEditUI, &BuildTownDecorateEditUI);
  Engine::Blueprints::Register(kRoadEditTooltipPanel, &BuildRoadEditTooltipPanel);
  // The builder makes a fresh ShopCategoryData at each call and keeps no copy.
  Engine::DataAssetBuilders::Register(TownDecorateEditUI::kShopCategoryPath, [] {
    auto category = std::make_shared<ShopCategoryData>();
    category->name = "Town";
    category->code = kTownCategoryCode;
    return category;
  });
}

}  // namespace Plimora
