/*
 * Builds the decorating screens as trees of engine objects and wires the parts into the fields of
 * the components that run them. BuildPanel puts the avatar tab, the pet tab, the switch between
 * them and the pet registration under one root; both tabs get their side panel and pager from the
 * same templates, which work on an editor type with matching field names. Register places the item
 * cell, two shop categories and two preview stages under the paths that the editors declare, so it
 * has to run before those paths are loaded.
 */
#include "plimora/avatar/DecorateBlueprints.h"

#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/avatar/AvatarOutfitsUI.h"
#include "plimora/companions/PetDecorateEditUI.h"
#include "plimora/companions/PetRegistration.h"
#include "plimora/companions/PetTypes.h"
#include "plimora/companions/SnapPetSelector.h"
#include "plimora/games/ShopCategoryData.h"
#include "plimora/ui/DecorateAvatarPreviewPlace.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/PreviewObjectController.h"
#include "plimora/ui/PreviewPlace.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

// The name serves as both object name and visible label, so renaming the object changes the text
// on screen. Without a group the toggle stands alone.
Engine::Toggle* MakeToggle(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                           Engine::Vector2 at, Engine::ToggleGroup* group) {
  Engine::RectTransform* rect = B::Child(name, parent, size, at);
  B::Fill(*rect->gameObject(), Engine::Color::white());
  B::MakeLabel("Text", rect, name, size, 28);
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  if (group) toggle->SetGroup(group);
  return toggle;
}

// Both tabs and the registration take their close button from here, so it keeps its place when one
// replaces another. The tabs' undo, undo-all and save buttons continue the row at -780, -660 and
// -540: steps of 120 for buttons 100 wide, which leaves gaps of 20.
Engine::Button* CloseButtonOf(Engine::Transform* parent) {
  return B::MakeButton("CloseButton", parent, "X", {100, 100}, {-900, 460});
}

// The side panel with the tabs of an editor's categories (the avatar's eleven, the pet's four), each
// tab showing the icon of its category, in the order of the editor's categoryOrders.
template <class Editor>
void BuildSidePanel(Editor* editor, Engine::Transform* parent, std::span<const char* const> icons) {
  // Anchored to the middle of the parent's right edge, so the panel stays at that edge when the
  // parent's width changes.
  Engine::RectTransform* side = B::Child("SidePanel", parent, {400, 1000}, {-88, 0}, {1, 0.5f}, {1, 0.5f});
  editor->_movablePanel = side;
  editor->_panelOpenButton = B::MakeButton("Open", side, "<", {80, 80}, {-160, 450});
  // Shares its spot with the open button; with both active, this one lies on top as the later
  // sibling.
  editor->_panelCloseButton = B::MakeButton("CloseSide", side, ">", {80, 80}, {-160, 450});
  Engine::RectTransform* bar = B::Child("Categories", side, {300, 900});
  auto* group = bar->gameObject()->AddComponent<Engine::ToggleGroup>();
  // Allows a state in which no category is ticked.
  group->SetAllowSwitchOff(true);
  editor->_categoryToggleGroup = group;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    // Tabs are 70 high at a step of 80. The avatar's eleven run from 400 down to 400 - 80 * 10 =
    // -400, so they reach from 435 to -435 and just fit the bar's 900; a twelfth would stick out
    // at the bottom.
    Engine::RectTransform* tab = B::Child("Category" + std::to_string(i), bar, {300, 70}, {0, 400.0f - 80 * i});
    Engine::Image* icon = B::Fill(*tab->gameObject(), Engine::Color::white());
    // The pet's icon names all occur among the avatar's too, so both editors draw on the same
    // pictures: "Cap" resolves through "AvatarCategory" + "Cap" for either.
    UI::SkinSprite::Name(*icon, UI::UISkin::IconPath(std::string("AvatarCategory") + icons[i]));
    icon->SetPreserveAspect(true);
    tab->gameObject()->AddComponent<Engine::Toggle>()->SetTargetGraphic(icon);
  }
}

// The page text starts empty and the controller gets its text and buttons before the editor
// receives it. The page size is set through the editor's own page data, so the two tabs can page
// differently.
template <class Editor>
void BuildPager(Editor* editor, Engine::Transform* parent, int itemsPerPage) {
  Engine::RectTransform* pager = B::Child("Pages", parent, {600, 100}, {0, -480});
  auto* pages = pager->gameObject()->AddComponent<UI::PageController>();
  pages->_pageText = B::MakeLabel("Text", pager, "", {200, 100});
  pages->_prevButton = B::MakeButton("Prev", pager, "<", {100, 100}, {-250, 0});
  pages->_nextButton = B::MakeButton("Next", pager, ">", {100, 100}, {250, 0});
  editor->_pageControllerData._controller = pages;
  editor->_pageControllerData.SetItemCountPerPage(itemsPerPage);
}

PetDecorateEditUI* BuildPetTab(Engine::Transform* parent, int itemsPerPage) {
  Engine::GameObject* petTab = Engine::GameObject::Create("PetDecorateEditUI", parent);
  B::Stretch(*petTab);
  // Switched off before the component is added, so its activation code can't run while the fields
  // below are still unset. The tab is returned in this state.
  petTab->SetActive(false);
  auto* pet = petTab->AddComponent<PetDecorateEditUI>();
  Engine::RectTransform* items = B::Child("Items", petTab->transform(), {800, 800});
  // Without spacing, 800 / 160 gives five cells a row, so a page of twelve takes three rows.
  items->gameObject()->AddComponent<Engine::GridLayoutGroup>()->SetCellSize({160, 160});
  // Switch-off is allowed because having no item chosen is a valid state.
  items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  pet->_itemsRoot = items;
  pet->_closeButton = CloseButtonOf(petTab->transform());
  pet->_undoButton = B::MakeButton("Undo", petTab->transform(), "<", {100, 100}, {-780, 460});
  pet->_undoAllButton = B::MakeButton("UndoAll", petTab->transform(), "<<", {100, 100}, {-660, 460});
  pet->_saveButton = B::MakeButton("Save", petTab->transform(), "S", {100, 100}, {-540, 460});
  // Necklace, cap, cloth, shoes.
  static constexpr const char* kPetIcons[] = {"Muffler", "Cap", "Top", "Shoes"};
  // Stops the build when a category is added without an icon. It compares counts only: two swapped
  // entries still compile and put the wrong icons on the tabs.
  static_assert(std::size(kPetIcons) == PetDecorateEditUI::categoryOrders.size());
  BuildSidePanel(pet, petTab->transform(), kPetIcons);
  BuildPager(pet, petTab->transform(), itemsPerPage);
  Engine::RectTransform* preview = B::Child("Preview", petTab->transform(), {400, 600}, {-700, -100});
  auto* image = preview->gameObject()->AddComponent<UI::PreviewObjectController>();
  // The controller and the image it uses sit on the same object.
  image->_previewImage = preview->gameObject()->AddComponent<Engine::RawImage>();
  pet->_previewObjectController = image;
  Engine::RectTransform* header = B::Child("Header", petTab->transform(), {700, 160}, {-500, 330});
  // The registration prompt and the greeting fill the same rectangle as alternatives. The greeting
  // is switched off below, so the template starts in the state of a pet not yet registered.
  pet->petNewRegistrationUI = B::Child("NewRegistration", header, {700, 160})->gameObject();
  pet->petRegistrationButton =
      B::MakeButton("RegistrationButton", pet->petNewRegistrationUI->transform(), "펫 등록하기", {400, 100});
  pet->petEditRegistrationUI = B::Child("Greeting", header, {700, 160})->gameObject();
  pet->petGreetingText = B::MakeLabel("Text", pet->petEditRegistrationUI->transform(), "", {700, 160}, 36);
  pet->petEditRegistrationUI->SetActive(false);
  return pet;
}

// One picture per pet type on the carousel, in type order, 400 apart.
SnapPetSelector* BuildPetCarousel(Engine::Transform* parent) {
  Engine::RectTransform* view = B::Child("SnapPetSelector", parent, {400, 400}, {0, 80});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  // The selector settles the content: no spring or glide of the scroll view's own.
  scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
  scroll->SetInertia(false);
  // The content keeps the view's width of 400 however many pictures it holds. The pictures reach
  // beyond it, which works because unrestricted movement doesn't pull the content back to its own
  // bounds.
  Engine::RectTransform* content = B::Child("Content", view, {400, 400}, {0, 0}, {0, 0.5f}, {0, 0.5f});
  // With the pivot on the left edge, position 0 shows the first picture centred at 200, the middle
  // of the view. Picture i is centred at content position -400 * i: the third lies at 200 + 800 =
  // 1000 and needs -800.
  content->SetPivot({0, 0.5f});
  scroll->SetContent(content);
  // The first number without a name ends the loop, so the types have to be numbered without gaps
  // from First; a gap would drop every type after it.
  for (std::int32_t type = PetTypes::First; !PetTypes::Name(type).empty(); ++type) {
    const int index = type - PetTypes::First;
    Engine::RectTransform* picture =
        B::Child(std::string(PetTypes::Name(type)), content, {360, 360}, {200.0f + 400.0f * index, 0}, {0, 0.5f},
                 {0, 0.5f});
    // The hue runs from 0 to 1, so fourteen pictures get distinct colours; index 14 would reach
    // 1.0, the same red as index 0.
    B::Fill(*picture->gameObject(), Engine::Color::HSVToRGB(index / 14.0f, 0.4f, 0.95f));
  }
  auto* selector = view->gameObject()->AddComponent<SnapPetSelector>();
  selector->scrollRect = scroll;
  return selector;
}

Engine::InputField* PetNameField(const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
  Engine::RectTransform* rect = B::Child(name, parent, {600, 100}, at);
  B::Fill(*rect->gameObject(), Engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
  // The label shows what is typed; at 560 by 90 it leaves a margin of 20 at the sides and 5 above
  // and below.
  field->SetTextComponent(B::MakeLabel("Text", rect, "", {560, 90}));
  return field;
}

// Both steps fill the page on top of each other, and the second is switched off, so the page opens
// on type and name. Each step has a child called "ConfirmButton", so a lookup by path has to
// include the step's name.
PetRegistration* BuildPetRegistration(Engine::Transform* parent) {
  Engine::GameObject* go = B::StretchChild("PetRegistration", parent)->gameObject();
  B::Fill(*go, Engine::Color::white());
  B::MakeLabel("Title", go->transform(), "펫 등록", {600, 100}, 48);
  auto* registration = go->AddComponent<PetRegistration>();
  registration->_closeButton = CloseButtonOf(go->transform());
  Engine::RectTransform* step1 = B::StretchChild("PetTypeAndName", go->transform());
  registration->petTypeAndName = step1->gameObject();
  registration->snapPetSelector = BuildPetCarousel(step1);
  registration->petTypeAndNameInputField = PetNameField("PetNameInputField", step1, {0, -220});
  registration->petTypeAndNameConfirmButton = B::MakeButton("ConfirmButton", step1, "다음", {300, 100}, {0, -380});
  Engine::RectTransform* step2 = B::StretchChild("PetCallMeName", go->transform());
  registration->petCallMeName = step2->gameObject();
  registration->petImageRectTransformFromCallMeName = B::Child("PetImage", step2, {360, 360}, {0, 200});
  registration->petCallMeNameDescText = B::MakeLabel("Question", step2, "", {800, 200}, 36);
  // Labels are made without a position, so they are moved afterwards.
  Engine::RectTransform::Of(registration->petCallMeNameDescText->transform())->SetAnchoredPosition({0, -60});
  registration->petCallMeNameInputField = PetNameField("CallNameInputField", step2, {0, -220});
  registration->petCallMeNameConfirmButton = B::MakeButton("ConfirmButton", step2, "완료", {300, 100}, {0, -380});
  step2->gameObject()->SetActive(false);
  go->SetActive(false);
  return registration;
}

}  // namespace

void DecorateBlueprints::BuildItemCell(Engine::GameObject& root) {
  // The same size as the cells of the item grids; the icon of 120 leaves a border of 20.
  B::Place(root, {160, 160});
  B::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<DecorateItemCellUI>();
  cell->icon = B::Child("Icon", root.transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
  // Sits on the root, so the whole cell takes the click and not just the icon.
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
  // Only the holder is inactive. The template itself stays switched on, so it is hidden here while
  // a copy placed under an active parent shows without being activated first.
  holder->SetActive(false);
  Engine::GameObject* root = Engine::GameObject::Create("Cell", holder->transform());
  B::Place(*root, {160, 160});
  B::Fill(*root, Engine::Color::white());
  auto* cell = root->AddComponent<AvatarOutfitCell>();
  cell->icon = B::Child("Icon", root->transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
  cell->button = root->AddComponent<Engine::Button>();
  // At 60 with a size of 40 the mark spans 40 to 80, flush with the upper right corner of the
  // cell, whose half size is 80.
  cell->_checkMark =
      B::Child("Check", root->transform(), {40, 40}, {60, 60})->gameObject()->AddComponent<Engine::Image>();
  // Keeps the mark from catching clicks meant for the cell's button beneath it.
  cell->_checkMark->SetRaycastTarget(false);
  outfits->avatarOutfitCellBlueprint = cell;
  return outfits;
}

AvatarDecorateEditUI* DecorateBlueprints::BuildAvatarDecorateEditUI(Engine::Transform* parent, int itemsPerPage) {
  Engine::GameObject* go = Engine::GameObject::Create("AvatarDecorateEditUI", parent);
  B::Stretch(*go);
  // As with the pet tab, inactive before the component is added, so activation waits until the
  // fields are set.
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
  // Saved outfits first, then the item kinds.
  static constexpr const char* kAvatarIcons[] = {"Outfit",  "Hair", "Top",      "Bottom", "Shoes", "Glasses",
                                                 "Muffler", "Mask", "Backpack", "Belt",   "Cap"};
  // Ties the icons to the category count; their order has to be kept in step by hand.
  static_assert(std::size(kAvatarIcons) == AvatarDecorateEditUI::categoryOrders.size());
  BuildSidePanel(editor, go->transform(), kAvatarIcons);
  BuildPager(editor, go->transform(), itemsPerPage);
  Engine::RectTransform* preview = B::Child("Preview", go->transform(), {200, 600}, {-800, -100});
  auto* image = preview->gameObject()->AddComponent<UI::PreviewObjectController>();
  image->_previewImage = preview->gameObject()->AddComponent<Engine::RawImage>();
  editor->_previewObjectController = image;
  // A child of the tab with a switch of its own, so the list is visible only when both are active.
  // Built last, it lies above the tab's other parts.
  editor->avatarOutfitsUI = BuildOutfitsList(go->transform());
  return editor;
}

void DecorateBlueprints::BuildPanel(Engine::GameObject& root) {
  B::Stretch(root);
  auto* panel = root.AddComponent<AvatarAndPetDecorateEditUIPanel>();
  panel->avatarDecorateEditUI = BuildAvatarDecorateEditUI(root.transform(), kItemsPerPage);
  panel->petDecorateEditUI = BuildPetTab(root.transform(), kItemsPerPage);
  Engine::RectTransform* switchBar = B::Child("Switch", root.transform(), {400, 100}, {0, 480});
  // Switch-off isn't allowed here, unlike in the item and category groups: clicking the tab that
  // is already on doesn't leave both off.
  panel->switchToggleGroup = switchBar->gameObject()->AddComponent<Engine::ToggleGroup>();
  panel->switchAvatarToggle = MakeToggle("Avatar", switchBar, {180, 80}, {-100, 0}, panel->switchToggleGroup.get());
  panel->switchPetToggle = MakeToggle("Pet", switchBar, {180, 80}, {100, 0}, panel->switchToggleGroup.get());
  // Created last, so its white page covers both tabs and the switch when it opens. It comes back
  // inactive like the tabs, which leaves just the switch showing until something is opened.
  panel->petRegistration = BuildPetRegistration(root.transform());
}

void DecorateBlueprints::BuildPreviewPlace(Engine::GameObject& root) {
  auto* place = root.AddComponent<UI::DecorateAvatarPreviewPlace>();
  place->_productRoot = Engine::GameObject::Create("Product", root.transform())->transform();
  place->_placeCamera = Engine::GameObject::Create("StageCamera", root.transform())->AddComponent<Engine::Camera>();
  Engine::GameObject* capture = Engine::GameObject::Create("CaptureCamera", root.transform());
  place->_avatarCaptureCamera = capture->AddComponent<Engine::Camera>();
  // A camera that is switched on renders every frame, so this one stays off; the reference taken
  // above remains usable while its object is inactive.
  capture->SetActive(false);
}

// The paths come from the editors' own constants, so registration and lookup can't drift apart.
// The two shop categories are built alike and differ only in path and code.
void DecorateBlueprints::Register() {
  Engine::Resources::RegisterBlueprint(std::string(AvatarDecorateEditUI::kCellPath), &BuildItemCell);
  Engine::Resources::RegisterAsset(std::string(AvatarDecorateEditUI::kShopCategoryPath), [] {
    auto category = std::make_shared<ShopCategoryData>();
    category->code = "2501";
    return category;
  });
  Engine::Resources::RegisterBlueprint(std::string(AvatarDecorateEditUI::kPreviewPlacePath), &BuildPreviewPlace);
  Engine::Resources::RegisterAsset(PetDecorateEditUI::kShopCategoryPath, [] {
    auto category = std::make_shared<ShopCategoryData>();
    category->code = "2502";
    return category;
  });
  // The pet's stage: a product root the preview pet stands on and the camera that films it.
  Engine::Resources::RegisterBlueprint(PetDecorateEditUI::kPreviewPlacePath, [](Engine::GameObject& root) {
    auto* place = root.AddComponent<UI::PreviewPlace>();
    place->_productRoot = Engine::GameObject::Create("Product", root.transform())->transform();
    Engine::GameObject* lens = Engine::GameObject::Create("StageCamera", root.transform());
    lens->transform()->SetLocalPosition({0, 0.6f, 3});
    // The lens stands 3 in front of the product root and turns 180 degrees to look back at it. The
    // pitch of 5 degrees lowers the view by about 0.26 over that distance, so it aims some 0.34
    // above the root.
    lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(5, 180, 0));
    place->_placeCamera = lens->AddComponent<Engine::Camera>();
  });
}

}  // namespace Plimora
