#include "plimora/avatar/DecorateBlueprints.h"

#include <iterator>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/avatar/AvatarOutfitsUI.h"
#include "plimora/companions/PetDecorateEditUI.h"
#include "plimora/companions/PetRegistration.h"
#include "plimora/games/ShopCategoryData.h"
#include "plimora/ui/DecorateAvatarPreviewPlace.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/PreviewObjectController.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

Engine::Toggle* MakeToggle(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                           Engine::Vector2 at, Engine::ToggleGroup* group) {
  Engine::RectTransform* rect = B::Child(name, parent, size, at);
  B::Fill(*rect->gameObject(), Engine::Color::white());
  B::MakeLabel("Text", rect, name, size, 28);
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  if (group) toggle->SetGroup(group);
  return toggle;
}

Engine::Button* CloseButtonOf(Engine::Transform* parent) {
  return B::MakeButton("CloseButton", parent, "X", {100, 100}, {-900, 460});
}

// The side panel with the tabs of the avatar's eleven categories.
void BuildSidePanel(AvatarDecorateEditUI* editor, Engine::Transform* parent) {
  Engine::RectTransform* side = B::Child("SidePanel", parent, {400, 1000}, {-88, 0}, {1, 0.5f}, {1, 0.5f});
  editor->_movablePanel = side;
  editor->_panelOpenButton = B::MakeButton("Open", side, "<", {80, 80}, {-160, 450});
  editor->_panelCloseButton = B::MakeButton("CloseSide", side, ">", {80, 80}, {-160, 450});
  Engine::RectTransform* bar = B::Child("Categories", side, {300, 900});
  auto* group = bar->gameObject()->AddComponent<Engine::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  editor->_categoryToggleGroup = group;
  // In the order of AvatarDecorateEditUI::categoryOrders: saved outfits first, then the item kinds.
  static constexpr const char* kCategoryIcons[] = {"Outfit",  "Hair", "Top",      "Bottom", "Shoes", "Glasses",
                                                   "Muffler", "Mask", "Backpack", "Belt",   "Cap"};
  static_assert(std::size(kCategoryIcons) == AvatarDecorateEditUI::categoryOrders.size());
  for (int i = 0; i < 11; ++i) {
    Engine::RectTransform* tab = B::Child("Category" + std::to_string(i), bar, {300, 70}, {0, 400.0f - 80 * i});
    Engine::Image* icon = B::Fill(*tab->gameObject(), Engine::Color::white());
    UI::SkinSprite::Name(*icon, UI::UISkin::IconPath(std::string("AvatarCategory") + kCategoryIcons[i]));
    icon->SetPreserveAspect(true);
    tab->gameObject()->AddComponent<Engine::Toggle>()->SetTargetGraphic(icon);
  }
}

void BuildPager(AvatarDecorateEditUI* editor, Engine::Transform* parent, int itemsPerPage) {
  Engine::RectTransform* pager = B::Child("Pages", parent, {600, 100}, {0, -480});
  auto* pages = pager->gameObject()->AddComponent<UI::PageController>();
  pages->_pageText = B::MakeLabel("Text", pager, "", {200, 100});
  pages->_prevButton = B::MakeButton("Prev", pager, "<", {100, 100}, {-250, 0});
  pages->_nextButton = B::MakeButton("Next", pager, ">", {100, 100}, {250, 0});
  editor->_pageControllerData._controller = pages;
  editor->_pageControllerData.SetItemCountPerPage(itemsPerPage);
}

PetDecorateEditUI* BuildPetTab(Engine::Transform* parent) {
  Engine::GameObject* petTab = Engine::GameObject::Create("PetDecorateEditUI", parent);
  B::Stretch(*petTab);
  petTab->SetActive(false);
  auto* pet = petTab->AddComponent<PetDecorateEditUI>();
  pet->_itemsRoot = B::Child("Items", petTab->transform(), {800, 800});
  pet->_closeButton = CloseButtonOf(petTab->transform());
  Engine::RectTransform* bar = B::Child("Categories", petTab->transform(), {300, 100}, {700, 300});
  pet->_categoryToggleGroup = bar->gameObject()->AddComponent<Engine::ToggleGroup>();
  pet->_categoryToggleGroup->SetAllowSwitchOff(true);
  MakeToggle("Category0", bar, {300, 80}, {}, nullptr);
  return pet;
}

PetRegistration* BuildPetRegistration(Engine::Transform* parent) {
  Engine::GameObject* go = B::StretchChild("PetRegistration", parent)->gameObject();
  B::Fill(*go, Engine::Color::white());
  B::MakeLabel("Title", go->transform(), "펫 등록", {600, 100}, 48);
  auto* registration = go->AddComponent<PetRegistration>();
  registration->_closeButton = CloseButtonOf(go->transform());
  go->SetActive(false);
  return registration;
}

}  // namespace

void DecorateBlueprints::BuildItemCell(Engine::GameObject& root) {
  B::Place(root, {160, 160});
  B::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<DecorateItemCellUI>();
  cell->icon = B::Child("Icon", root.transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
  cell->toggle = root.AddComponent<Engine::Toggle>();
}

AvatarOutfitsUI* DecorateBlueprints::BuildOutfitsList(Engine::Transform* parent) {
  Engine::GameObject* go = Engine::GameObject::Create("Outfits", parent);
  B::Stretch(*go);
  go->SetActive(false);
  auto* outfits = go->AddComponent<AvatarOutfitsUI>();
  outfits->_itemsRoot = B::Child("Items", go->transform(), {900, 200});
  outfits->_itemsRoot->gameObject()->AddComponent<Engine::GridLayoutGroup>()->SetCellSize({160, 160});
  outfits->_emptyTextObject = B::MakeLabel("Empty", go->transform(), "저장된 코디가 없어요", {300, 60})->gameObject();
  Engine::RectTransform::Of(outfits->_emptyTextObject->transform())->SetAnchoredPosition({0, 200});
  outfits->_outfitsCountText = B::MakeLabel("Count", go->transform(), "", {200, 60});
  Engine::RectTransform::Of(outfits->_outfitsCountText->transform())->SetAnchoredPosition({0, 300});
  outfits->_addOutfitButton = B::MakeButton("Add", go->transform(), "+", {100, 100}, {-300, 400});
  outfits->_deleteButton = B::MakeButton("Delete", go->transform(), "D", {100, 100}, {-180, 400});
  outfits->_exitButton = B::MakeButton("Exit", go->transform(), "E", {100, 100}, {-60, 400});
  outfits->_modeChangeButton = B::MakeButton("Edit", go->transform(), "M", {100, 100}, {60, 400});
  Engine::GameObject* holder = Engine::GameObject::Create("CellTemplates", go->transform());
  holder->SetActive(false);
  Engine::GameObject* root = Engine::GameObject::Create("Cell", holder->transform());
  B::Place(*root, {160, 160});
  B::Fill(*root, Engine::Color::white());
  auto* cell = root->AddComponent<AvatarOutfitCell>();
  cell->icon = B::Child("Icon", root->transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
  cell->button = root->AddComponent<Engine::Button>();
  cell->_checkMark =
      B::Child("Check", root->transform(), {40, 40}, {60, 60})->gameObject()->AddComponent<Engine::Image>();
  cell->_checkMark->SetRaycastTarget(false);
  outfits->avatarOutfitCellBlueprint = cell;
  return outfits;
}

AvatarDecorateEditUI* DecorateBlueprints::BuildAvatarDecorateEditUI(Engine::Transform* parent, int itemsPerPage) {
  Engine::GameObject* go = Engine::GameObject::Create("AvatarDecorateEditUI", parent);
  B::Stretch(*go);
  go->SetActive(false);
  auto* editor = go->AddComponent<AvatarDecorateEditUI>();
  Engine::RectTransform* items = B::Child("Items", go->transform(), {800, 800});
  items->gameObject()->AddComponent<Engine::GridLayoutGroup>()->SetCellSize({160, 160});
  items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  editor->_itemsRoot = items;
  editor->_closeButton = CloseButtonOf(go->transform());
  editor->_undoButton = B::MakeButton("Undo", go->transform(), "<", {100, 100}, {-780, 460});
  editor->_undoAllButton = B::MakeButton("UndoAll", go->transform(), "<<", {100, 100}, {-660, 460});
  editor->_saveButton = B::MakeButton("Save", go->transform(), "S", {100, 100}, {-540, 460});
  BuildSidePanel(editor, go->transform());
  BuildPager(editor, go->transform(), itemsPerPage);
  Engine::RectTransform* preview = B::Child("Preview", go->transform(), {200, 600}, {-800, -100});
  auto* image = preview->gameObject()->AddComponent<UI::PreviewObjectController>();
  image->_previewImage = preview->gameObject()->AddComponent<Engine::RawImage>();
  editor->_previewObjectController = image;
  editor->avatarOutfitsUI = BuildOutfitsList(go->transform());
  return editor;
}

void DecorateBlueprints::BuildPanel(Engine::GameObject& root) {
  B::Stretch(root);
  auto* panel = root.AddComponent<AvatarAndPetDecorateEditUIPanel>();
  panel->avatarDecorateEditUI = BuildAvatarDecorateEditUI(root.transform(), kItemsPerPage);
  panel->petDecorateEditUI = BuildPetTab(root.transform());
  Engine::RectTransform* switchBar = B::Child("Switch", root.transform(), {400, 100}, {0, 480});
  panel->switchToggleGroup = switchBar->gameObject()->AddComponent<Engine::ToggleGroup>();
  panel->switchAvatarToggle = MakeToggle("Avatar", switchBar, {180, 80}, {-100, 0}, panel->switchToggleGroup.get());
  panel->switchPetToggle = MakeToggle("Pet", switchBar, {180, 80}, {100, 0}, panel->switchToggleGroup.get());
  panel->petRegistration = BuildPetRegistration(root.transform());
}

void DecorateBlueprints::BuildPreviewPlace(Engine::GameObject& root) {
  auto* place = root.AddComponent<UI::DecorateAvatarPreviewPlace>();
  place->_productRoot = Engine::GameObject::Create("Product", root.transform())->transform();
  place->_placeCamera = Engine::GameObject::Create("StageCamera", root.transform())->AddComponent<Engine::Camera>();
  Engine::GameObject* capture = Engine::GameObject::Create("CaptureCamera", root.transform());
  place->_avatarCaptureCamera = capture->AddComponent<Engine::Camera>();
  capture->SetActive(false);
}

void DecorateBlueprints::Register() {
  Engine::Resources::RegisterBlueprint(std::string(AvatarDecorateEditUI::kCellPath), &BuildItemCell);
  Engine::Resources::RegisterAsset(std::string(AvatarDecorateEditUI::kShopCategoryPath), [] {
    auto category = std::make_shared<ShopCategoryData>();
    category->code = "2501";
    return category;
  });
  Engine::Resources::RegisterBlueprint(std::string(AvatarDecorateEditUI::kPreviewPlacePath), &BuildPreviewPlace);
}

}  // namespace Plimora
