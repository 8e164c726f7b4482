#include "plimora/floorplan/DwellprintBlueprints.h"

#include <memory>

#include "engine/assets/Blueprints.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/editing/DecoratedHomeBlueprints.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/floorplan/DwellprintZone.h"
#include "plimora/floorplan/FloorplanUIBuild.h"
#include "plimora/floorplan/HomeInteriorSelectUIPanel.h"
#include "plimora/floorplan/SelectionScreenBlueprints.h"
#include "plimora/floorplan/TemplateSelectUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;
constexpr int kSortingOrder = 30;

using FloorplanUIBuild::Bind;

Engine::Toggle* MakeToggle(Engine::GameObject& root) {
  auto* toggle = root.AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(Build::Fill(root, Engine::Color(1, 1, 1, 1)));
  return toggle;
}

void BuildTemplateCell(Engine::GameObject& root) {
  Build::Place(root, {300, 400});
  auto* cell = root.AddComponent<TemplateCell>();
  cell->_toggle = MakeToggle(root);
  Engine::GameObject* icon = Build::Child("Icon", root.transform(), {260, 260}, {0, 40})->gameObject();
  cell->_icon = icon->AddComponent<Engine::Image>();
  Engine::GameObject* border = Build::StretchChild("Border", root.transform())->gameObject();
  Build::Fill(*border, Engine::Color(0.43f, 0.4f, 1, 0.4f));
  border->SetActive(false);
  cell->_border = border;
}

TemplateSelectUI* AddTemplateScreen(Engine::Transform* canvas, DwellprintManager* flow) {
  Engine::GameObject* screen = Build::StretchChild("TemplateSelectUI", canvas)->gameObject();
  auto* ui = screen->AddComponent<TemplateSelectUI>();
  Engine::RectTransform* viewport = Build::Child("TemplateList", screen->transform(), {1600, 440}, {0, 60});
  auto* list = viewport->gameObject()->AddComponent<TemplateList>();
  Engine::RectTransform* content = Build::Child("Content", viewport, {0, 440}, {}, {0, 0.5f}, {0, 0.5f});
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize({300, 400});
  grid->SetSpacing({20, 0});
  grid->SetPadding({20, 0, 20, 0});
  list->_cellParent = content;
  list->_gLG = grid;
  list->_toggleGroup = content->gameObject()->AddComponent<Engine::ToggleGroup>();
  list->_toggleGroup->SetAllowSwitchOff(true);
  Engine::GameObject* cellTemplate = Engine::GameObject::Create("TemplateCell", screen->transform());
  BuildTemplateCell(*cellTemplate);
  cellTemplate->SetActive(false);
  list->_cellBlueprint = cellTemplate->GetComponent<TemplateCell>();
  ui->_templateList = list;
  ui->_selectBtn = Build::MakeButton("SelectButton", screen->transform(), "선택", {300, 100}, {0, -380});
  Bind(ui->_selectBtn.get(), flow, [](DwellprintManager& f) { f.OnClickTemplateConfirm(); });
  screen->SetActive(false);
  return ui;
}

HomeInteriorSelectUIPanel* AddInteriorPanel(Engine::Transform* canvas) {
  Engine::GameObject* object = Build::StretchChild("HomeInteriorSelectUIPanel", canvas)->gameObject();
  object->SetActive(false);
  auto* panel = object->AddComponent<HomeInteriorSelectUIPanel>();
  Engine::RectTransform* items = Build::Child("Items", object->transform(), {1600, 600});
  items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  panel->_itemsRoot = items;
  panel->_closeButton = Build::MakeButton("CloseButton", object->transform(), "X", {100, 100}, {850, 450});
  panel->confirmButton = Build::MakeButton("ConfirmButton", object->transform(), "확인", {300, 100}, {0, -400});
  return panel;
}

void BuildCanvas(Engine::GameObject& root) {
  Build::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* flow = root.AddComponent<DwellprintManager>();
  Engine::GameObject* first = Build::StretchChild("FirstScreen", root.transform())->gameObject();
  Bind(Build::MakeButton("TemplateButton", first->transform(), "템플릿", {400, 120}, {-450, 0}), flow,
       [](DwellprintManager& f) { f.OnClickShowTemplate(); });
  Bind(Build::MakeButton("DecoratedHomeButton", first->transform(), "꾸민 홈", {400, 120}, {0, 0}), flow,
       [](DwellprintManager& f) { f.OnClickShowDecoratedHome(); });
  Bind(Build::MakeButton("BuyedHomeButton", first->transform(), "구매한 인테리어", {400, 120}, {450, 0}), flow,
       [](DwellprintManager& f) { f.OnClickShowBuyedHome(); });
  Bind(Build::MakeButton("CloseButton", root.transform(), "X", {100, 100}, {850, 450}), flow,
       [](DwellprintManager& f) { f.CloseDwellprintUI(); });
  flow->_templateSelectUI = AddTemplateScreen(root.transform(), flow);
  Engine::GameObject* slots = Engine::GameObject::Create("DecoratedHomeSelectUI", root.transform());
  DecoratedHomeBlueprints::BuildDecoratedHomeSelectUI(*slots);
  flow->_decoatedHomeSelectUI = slots->GetComponent<DecoratedHomeSelectUI>();
  flow->_homeInteriorSelectUIPanel = AddInteriorPanel(root.transform());
}

void BuildLoading(Engine::GameObject& root) {
  Build::Stretch(root);
  Build::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  Build::MakeLabel("Text", root.transform(), "잠시만 기다려주세요", {800, 120});
}

void BuildInteriorCell(Engine::GameObject& root) {
  Build::Place(root, {300, 360});
  auto* cell = root.AddComponent<HomeInteriorSelectUICell>();
  cell->toggle = MakeToggle(root);
}

std::shared_ptr<Engine::DataAsset> MakeTemplateGroup() {
  auto group = std::make_shared<TemplateHomeGroup>();
  group->TemplateHomeData.push_back({"TemplateHome_01", DwellprintBlueprints::kTemplateHome, nullptr});
  return group;
}

}  // namespace

void DwellprintBlueprints::Register() {
  Engine::Blueprints::Register(DwellprintManager::kCanvas, &BuildCanvas);
  Engine::Blueprints::Register(DwellprintManager::kLoading, &BuildLoading);
  Engine::Blueprints::Register(HomeInteriorSelectUIPanel::kCellBlueprint, &BuildInteriorCell);
  Engine::DataAssetBuilders::Register(TemplateHomeGroup::kPath, &MakeTemplateGroup);
  SelectionScreenBlueprints::Register();
}

DwellprintZone* DwellprintBlueprints::BuildZone(Engine::Transform* parent) {
  Engine::GameObject* root = Engine::GameObject::Create("DwellprintZone", parent);
  root->SetActive(false);
  auto* trigger = root->AddComponent<Engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({6, 3, 6});
  Engine::GameObject* mole = Engine::GameObject::Create("Mole", root->transform());
  // The mole's art brings its states; the triggers are what the zone drives.
  auto moves = std::make_shared<Engine::RuntimeAnimatorController>("Mole");
  moves->AddParameter("Pop", Engine::AnimatorControllerParameterType::Trigger);
  moves->AddParameter("Done", Engine::AnimatorControllerParameterType::Trigger);
  mole->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(moves);
  mole->AddComponent<Mole>();
  auto* zone = root->AddComponent<DwellprintZone>();
  zone->_isDetectingWithTags = true;
  zone->_tagsToDetect = {TriggerArea::kPlayerColliderTag};
  zone->_triggerCol = trigger;
  return zone;
}

}  // namespace Plimora
