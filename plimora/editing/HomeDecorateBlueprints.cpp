/*
 * Assembles the decorate panels from code: each builder creates child objects, adds their
 * components and stores them in the fields of the panel, cell or props controller that will use
 * them. BuildHomeDecorateEditUI puts the panel and the props controller under one root, whose
 * component links to both. Register ties the cell and root builders, and a builder for the shop
 * category, to the paths they are loaded by. Tabs are built in the order of categoryOrders, and
 * the panel later reads a tab's category from its position alone.
 */
#include "plimora/editing/HomeDecorateBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/editing/DecorateEditPanelParts.h"
#include "plimora/editing/DecorateEditPanelUI.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/games/ShopCategoryData.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/PressBtn.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;

// Badges start hidden and let pointer hits through, so one lying over a cell's corner does not
// take the tap meant for the cell.
Engine::Image* Badge(const char* name, Engine::Transform* parent, Engine::Vector2 at) {
  auto* badge = B::Child(name, parent, {40, 40}, at)->gameObject()->AddComponent<Engine::Image>();
  badge->SetRaycastTarget(false);
  badge->gameObject()->SetActive(false);
  return badge;
}

// The 480 by 100 label leaves a margin of 10 on each side of the 500 by 120 background. The
// background ignores raycasts, so it does not block what lies behind a shown guide.
Engine::GameObject* Guide(const char* name, Engine::Transform* parent, const char* text, Engine::Vector2 at) {
  Engine::GameObject* guide = B::Child(name, parent, {500, 120}, at)->gameObject();
  B::Fill(*guide, Engine::Color(1, 1, 0.8f, 1))->SetRaycastTarget(false);
  B::MakeLabel("Text", guide->transform(), text, {480, 100}, 28);
  guide->SetActive(false);
  return guide;
}

// The side panel: the category tabs in a vertical scroll view, whose bottom holds the theme tabs.
void BuildTabs(HomeDecorateEditUI& panel, Engine::Transform* parent) {
  Engine::RectTransform* side = DecorateEditPanelParts::BuildSidePanel(panel, parent);
  Engine::RectTransform* view = B::Child("TypeGroupView", side, {300, 480}, {0, 200});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetViewport(view);
  // Each category gets 80 units: ten categories make 800 in a view 480 high, so 320 units are left
  // to scroll.
  const float height = 80.0f * HomeDecorateEditUI::categoryOrders.size();
  Engine::RectTransform* tabs = B::Child("TypeGroup", view, {300, height}, {0, 0}, {0.5f, 1}, {0.5f, 1});
  // Anchor and pivot both lie on the top edge, so offset 0 lines the first tab up with the top of
  // the view and the extra height hangs below it.
  tabs->SetPivot({0.5f, 1});
  scroll->SetContent(tabs);
  auto* group = tabs->gameObject()->AddComponent<Engine::ToggleGroup>();
  // Lets the group stand with no tab on; otherwise switching off the last one would be refused.
  group->SetAllowSwitchOff(true);
  panel._categoryToggleGroup = group;
  panel._typeGroupScrollRect = scroll;
  for (std::size_t i = 0; i < HomeDecorateEditUI::categoryOrders.size(); ++i) {
    // The category's number serves as both the object name and the label, so the chair tab is
    // "Tab2701".
    const std::string code = std::to_string(static_cast<int>(HomeDecorateEditUI::categoryOrders[i]));
    // Tab centres lie at -40, -120 and so on down to -760. At 70 high the tabs leave gaps of 10,
    // and the last one ends at -795, inside the 800 of the content.
    Engine::RectTransform* tab = B::Child("Tab" + code, tabs, {300, 70}, {0, -40.0f - 80 * i}, {0.5f, 1}, {0.5f, 1});
    B::Fill(*tab->gameObject(), Engine::Color::white());
    B::MakeLabel("Text", tab, code, {280, 60}, 28);
    tab->gameObject()->AddComponent<Engine::Toggle>();
  }
}

void BuildJoystick(HomeDecorateEditUI& panel, Engine::Transform* parent) {
  Engine::RectTransform* pad = B::Child("EditJoystick", parent, {240, 240}, {180, 180}, {0, 0}, {0, 0});
  B::Fill(*pad->gameObject(), Engine::Color(0, 0, 0, 0.3f));
  Engine::RectTransform* handle = B::Child("Handle", pad, {80, 80});
  // The handle gives up raycasts so that a press on it lands on the pad, which carries the
  // joystick component.
  B::Fill(*handle->gameObject(), Engine::Color::white())->SetRaycastTarget(false);
  auto* joystick = pad->gameObject()->AddComponent<JoystickController>();
  panel._cameraMover._joystickController = joystick;
  panel._cameraMover._moveSpeed = 5;
}

HomeDecorateEditUI* BuildHomePanel(Engine::Transform* parent) {
  Engine::GameObject* go = B::StretchChild("HomeDecorateEditUI", parent)->gameObject();
  auto* panel = go->AddComponent<HomeDecorateEditUI>();
  DecorateEditPanelParts::BuildEditButtons(*panel, go->transform());
  panel->_saveMyHomeButton = B::MakeButton("SaveMyHome", go->transform(), "슬롯 저장", {160, 100}, {-250, 460});
  BuildTabs(*panel, go->transform());
  // This count is also the page size sent to the item store, so the cells on a page and the items
  // in a reply agree.
  DecorateEditPanelParts::BuildItemPages(*panel, go->transform(), HomeDecorateBlueprints::kItemsPerPage);
  BuildJoystick(*panel, go->transform());
  // The three guides sit 160 apart and are 120 high, so they do not overlap if several are shown
  // together.
  panel->_mirrorGuide = Guide("MirrorGuide", go->transform(), "거울을 놓아 보세요", {0, 300});
  panel->_memoGuide = Guide("MemoGuide", go->transform(), "메모판을 놓아 보세요", {0, 160});
  panel->_floorGuide = Guide("FloorGuide", go->transform(), "바닥을 눌러 바닥재를 바꿔 보세요", {0, 20});
  return panel;
}

HomeEditPropsController* BuildHomeControls(Engine::Transform* parent) {
  Engine::GameObject* go = B::Child("HomeEditPropsController", parent, {360, 240})->gameObject();
  auto* controls = go->AddComponent<HomeEditPropsController>();
  controls->_normalBG = B::Child("NormalBG", go->transform(), {360, 240})->gameObject()->AddComponent<Engine::Image>();
  controls->_calendarBG =
      B::Child("CalendarBG", go->transform(), {200, 240})->gameObject()->AddComponent<Engine::Image>();
  controls->_normalBG->SetRaycastTarget(false);
  controls->_calendarBG->SetRaycastTarget(false);
  controls->_confirmButton = B::MakeButton("Confirm", go->transform(), "확인", {100, 100}, {-120, 60});
  controls->_rotateButton = B::MakeButton("Rotate", go->transform(), "회전", {100, 100}, {0, 60});
  controls->_deleteButton = B::MakeButton("Delete", go->transform(), "삭제", {100, 100}, {120, 60});
  // This button spans 10 to 110 across, over parts of both Rotate (-50 to 50) and Delete (70 to
  // 170), so it must not be shown together with them.
  controls->_calendarRotationBtn = B::MakeButton("CalendarRotate", go->transform(), "회전", {100, 100}, {60, 60});
  Engine::RectTransform* move = B::Child("Move", go->transform(), {100, 100}, {0, -60});
  // The fill gives the move button a graphic that pointer hits can land on.
  B::Fill(*move->gameObject(), Engine::Color::white());
  controls->_moveButton = move->gameObject()->AddComponent<UI::PressBtn>();
  return controls;
}

}  // namespace

void HomeDecorateBlueprints::BuildDecorateItemCell(Engine::GameObject& root) {
  B::Place(root, {160, 160});
  B::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<DecorateItemCellUI>();
  cell->icon = B::Child("Icon", root.transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
  cell->icon->SetRaycastTarget(false);
  cell->label = B::MakeLabel("Label", root.transform(), "", {160, 40}, 24);
  cell->newBagdeImage = Badge("NewBadge", root.transform(), {-55, 55});
  cell->categoryImage = Badge("TagBadge", root.transform(), {55, 55});
  // The toggle sits on the root beside the white fill, so the whole 160 by 160 cell can be tapped,
  // not just the icon.
  cell->toggle = root.AddComponent<Engine::Toggle>();
}

// The two children do not know each other: HomeDecorateEditUI::ControllerUI reaches the props
// controller through this root component.
void HomeDecorateBlueprints::BuildHomeDecorateEditUI(Engine::GameObject& root) {
  B::Stretch(root);
  auto* decorate = root.AddComponent<PlimoraDecorateEditUI>();
  decorate->_decorateUI = BuildHomePanel(root.transform());
  decorate->_propsControllerUI = BuildHomeControls(root.transform());
}

void HomeDecorateBlueprints::Register() {
  Engine::Blueprints::Register(DecorateEditPanelUI::kCellPath, &BuildDecorateItemCell);
  Engine::Blueprints::Register(kHomeDecorateEditUI, &BuildHomeDecorateEditUI);
  // The panel's Init loads this same path, so registration has to come first. The code set here
  // becomes the group code of the panel's item page requests.
  Engine::DataAssetBuilders::Register(HomeDecorateEditUI::kShopCategoryPath, [] {
    auto category = std::make_shared<ShopCategoryData>();
    category->name = "Trend";
    category->code = kTrendCategoryCode;
    return category;
  });
}

}  // namespace Plimora
