/*
 * Registers the builders for the shops' panels, preview stages, category data, popups and building
 * interiors. Register ties paths and names to functions that run later, when something is asked
 * for by that key. A shop panel comes from ShopPanelBuilder, which adds the shop's component and
 * lets BuildShopFrame create the shared parts and store references to them in it. The panel and
 * its category data are linked only by a path string, which must be the same in the content table
 * and in the panel's registration.
 */
#include "plimora/games/ShopBlueprints.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/games/AssetTagTypeData.h"
#include "plimora/games/AvatarShopUI.h"
#include "plimora/games/CreatorFurnitureMarketShopUI.h"
#include "plimora/games/CreatorItemMarketShopUI.h"
#include "plimora/games/HomeInteriorShopIndoor.h"
#include "plimora/games/HomeInteriorShopUIPanel.h"
#include "plimora/games/MiboPhotoShopUI.h"
#include "plimora/games/MiboShop.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/ShopCategoryToggle.h"
#include "plimora/games/ShoppingCartUIPopup.h"
#include "plimora/games/TivraCaldane.h"
#include "plimora/games/TivraGoodsShop.h"
#include "plimora/games/TownShopUI.h"
#include "plimora/games/TownTemplateShopIndoor.h"
#include "plimora/games/TownTemplateShopUIPanel.h"
#include "plimora/games/TrendShopUI.h"
#include "plimora/ui/AvatarPreviewPlace.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownIndoorBlueprints.h"

namespace Plimora {
namespace {

namespace SB = UI::UIBuild;

// Matches the item grid in BuildShopFrame: four cells of 200 with three gaps of 10 take 830 of 840
// across, and three of 240 with two gaps take 740 of 760 down, so 4 x 3 = 12. Change the cell size
// and this number together.
constexpr int kShopItemsPerPage = 12;

// One shop's row in the content table: path is the key its data is registered under, and the other
// fields are copied into the ShopCategoryData built for it.
struct ShopCategoryContent {
  const char* path;
  std::int32_t storeSeqNo;
  const char* name;
  const char* groupCode;
  std::vector<ShopCategoryItem> categories;
};

const std::vector<ShopCategoryContent>& ShopCategoryContents() {
  // Built on the first call and kept until the program ends. The builders made in Register hold
  // references to these elements, so the table must stay static and unchanged.
  static const std::vector<ShopCategoryContent> contents = {
      {"DataAssets/ShopCategory/AvatarShop", 1, "AvatarShop", "2501",
       {{"Hair", "2611", {}}, {"Top", "2612", {}}, {"Bottom", "2613", {}}, {"Shoes", "2614", {}}, {"Cap", "2601", {}},
        {"Glasses", "2602", {}}}},
      {"DataAssets/ShopCategory/TrendShop", 2, "TrendShop", "2502",
       {{"Sofa", "2701", {}}, {"Table", "2702", {}}, {"Lamp", "2703", {}}}},
      {"DataAssets/ShopCategory/TownShop", 3, "TownShop", "2503",
       {{"Ground", "2801", {}}, {"Building", "2802", {}}, {"Prop", "2803", {}}}},
      {"DataAssets/ShopCategory/MiboPhotoShop", 4, "MiboPhotoShop", "2501", {{"Top", "2612", {}}, {"Cap", "2601", {}}}},
      {"DataAssets/ShopCategory/CreatorItemMarket", 5, "CreatorItemMarket", "2501",
       {{"Top", "2612", {}}, {"Bottom", "2613", {}}}},
      {"DataAssets/ShopCategory/CreatorFurnitureMarket", 6, "CreatorFurnitureMarket", "2502",
       {{"Sofa", "2701", {}}, {"Table", "2702", {}}}},
      {"DataAssets/ShopCategory/TivraCaldane", 7, "TivraCaldane", "2501", {{"Glasses", "2602", {}}, {"Muffler", "2605", {}}}},
      {"DataAssets/ShopCategory/TivraGoodsShop", 8, "TivraGoodsShop", "2501", {{"Top", "2612", {}}, {"Backpack", "2610", {}}}},
  };
  return contents;
}

// One badge picture: a plain square of its colour.
std::shared_ptr<Engine::Sprite> ShopBadgeSprite(Engine::Color color) {
  auto texture = std::make_shared<Engine::Texture2D>(8, 8);
  // The pixel list needs one colour for each pixel, 8 x 8 = 64, so it has to change with the
  // texture's size.
  texture->SetPixels(std::vector<Engine::Color>(64, color));
  texture->Apply();
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
}

std::shared_ptr<AssetTagTypeData> MakeAssetTagTypeData() {
  auto tags = std::make_shared<AssetTagTypeData>();
  // Made before the list below, which reuses this sprite for "new"; both places then share one
  // picture instead of each making its own.
  tags->newIcon = ShopBadgeSprite(Engine::Color(1, 0.3f, 0.3f, 1));
  tags->tagIcons = {{"new", tags->newIcon},
                    {"hot", ShopBadgeSprite(Engine::Color(1, 0.6f, 0.1f, 1))},
                    {"sale", ShopBadgeSprite(Engine::Color(0.2f, 0.6f, 1, 1))}};
  return tags;
}

// What differs between shops that share the frame. A shop that leaves out paged gets no page bar.
struct ShopLayout {
  const char* categoryPath;
  bool paged = false;
};

// The frame every shop shares: the grid, the category side panel, the stage's picture on the left,
// the buttons, the logo, the creator's card and the blocker shown while a preview loads.
void BuildShopFrame(Engine::GameObject& root, MiboShopPanelUI& shop, const ShopLayout& layout) {
  SB::Stretch(root);
  SB::Fill(root, Engine::Color(0.95f, 0.95f, 0.97f, 1));
  SB::MakeLabel("Title", root.transform(), root.name(), {800, 100}, 48);
  // Must equal one of the paths in ShopCategoryContents, since the panel holds only this string
  // and not the data.
  shop.categoryDataPath = layout.categoryPath;
  Engine::RectTransform* preview = SB::Child("Preview", root.transform(), {700, 800}, {-560, -40});
  auto* image = preview->gameObject()->AddComponent<UI::PreviewObjectController>();
  image->_previewImage = preview->gameObject()->AddComponent<Engine::RawImage>();
  Engine::RectTransform* items = SB::Child("Items", root.transform(), {840, 760}, {260, -20});
  auto* grid = items->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize({200, 240});
  grid->SetSpacing({10, 10});
  // Switching off is allowed so that the grid can have no item selected.
  items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  shop._itemsRoot = items;
  Engine::RectTransform* side = SB::Child("SidePanel", root.transform(), {200, 1000}, {-88, 0}, {1, 0.5f}, {1, 0.5f});
  shop._movablePanel = side;
  // Both buttons are children of the side panel, so they move with it. They share one spot just
  // outside its left edge: centred at -140 and 80 wide, they end at -100, where the 200 wide panel
  // begins.
  shop._panelOpenButton = SB::MakeButton("Open", side, "<", {80, 80}, {-140, 450});
  shop._panelCloseButton = SB::MakeButton("CloseSide", side, ">", {80, 80}, {-140, 450});
  Engine::RectTransform* tabs = SB::Child("Categories", side, {140, 900});
  auto* column = tabs->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  column->SetCellSize({120, 120});
  // A fixed count of one column stacks the tabs downwards, whatever width the side panel leaves
  // them.
  column->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  column->SetConstraintCount(1);
  auto* group = tabs->gameObject()->AddComponent<Engine::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  shop._categoryToggleGroup = group;
  shop._categorysRoot = tabs;
  shop._confirmButton = SB::MakeButton("ConfirmButton", root.transform(), "구매", {260, 100}, {560, -470});
  shop._clearButton = SB::MakeButton("ClearButton", root.transform(), "초기화", {200, 100}, {300, -470});
  shop._closeButton = SB::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {-820, 470});
  shop._shopLogoButton = SB::MakeButton("ShopLogo", root.transform(), "", {200, 100}, {-560, 420});
  // The logo picture is the button's own image, so the button has to be made first.
  shop._shopLogoImage = shop._shopLogoButton->gameObject()->GetComponent<Engine::Image>();
  Engine::RectTransform* card = SB::Child("CreatorProfile", root.transform(), {420, 110}, {-560, 420});
  auto* profile = SB::Child("Profile", card, {420, 110})->gameObject()->AddComponent<UI::ProfileUI>();
  profile->profileImage = SB::Child("Picture", profile->transform(), {100, 100}, {-150, 0})
                              ->gameObject()->AddComponent<Engine::RawImage>();
  profile->profileNameText = SB::MakeLabel("Nickname", profile->transform(), "", {300, 100}, 30);
  Engine::RectTransform::Of(profile->profileNameText->transform())->SetAnchoredPosition({60, 0});
  shop._creatorUI = profile;
  // The card has the same position as the logo button, so it starts hidden and the logo is what a
  // fresh panel shows.
  card->gameObject()->SetActive(false);
  // Without paging no controller is set and the page data keeps its defaults, so code that uses
  // _pageControllerData must allow for a missing controller.
  if (layout.paged) {
    Engine::RectTransform* pager = SB::Child("Pages", root.transform(), {600, 100}, {260, -420});
    auto* pages = pager->gameObject()->AddComponent<UI::PageController>();
    pages->_pageText = SB::MakeLabel("Text", pager, "", {200, 100});
    pages->_prevButton = SB::MakeButton("Prev", pager, "<", {100, 100}, {-250, 0});
    pages->_nextButton = SB::MakeButton("Next", pager, ">", {100, 100}, {250, 0});
    shop._pageControllerData._controller = pages;
    shop._pageControllerData.SetItemCountPerPage(kShopItemsPerPage);
  }
  // Made after the frame's other parts and stretched over the whole root, so that it covers them.
  // It starts inactive, otherwise a new panel would open blocked.
  Engine::RectTransform* blocker = SB::StretchChild("TouchBlock", root.transform());
  SB::Fill(*blocker->gameObject(), Engine::Color(0, 0, 0, 0.2f));
  shop._touchBlockObject = blocker->gameObject();
  blocker->gameObject()->SetActive(false);
}

template <class Shop>
Engine::BlueprintBuilder ShopPanelBuilder(ShopLayout layout) {
  // The layout is captured by value because the builder runs after Register has returned, when the
  // argument is gone. Its categoryPath pointer stays valid only because the callers pass string
  // literals.
  return [layout](Engine::GameObject& root) {
    auto* shop = root.AddComponent<Shop>();
    BuildShopFrame(root, *shop, layout);
    // Decided at compile time: detailProduct and its handler are needed only in TivraCaldane, so
    // the other shop types compile without them.
    if constexpr (std::is_same_v<Shop, TivraCaldane>) {
      Engine::Button* detail = SB::MakeButton("DetailProduct", root.transform(), "상품 보기", {260, 100}, {-560, -470});
      // The listener tests its reference on each click, so a click with no shop behind it does
      // nothing.
      detail->onClick.AddPersistentListener([self = Engine::Ref<TivraCaldane>(shop)] {
        if (self) self->OnButtonGoDetailProduct();
      });
      shop->detailProduct = detail->gameObject();
      // The button starts hidden; the shop holds it as detailProduct and can show it from there.
      detail->gameObject()->SetActive(false);
    }
  };
}

// A template shop's list: the cells in a grid and a close button.
template <class Panel>
void BuildTemplateShopPanel(Engine::GameObject& root) {
  SB::Stretch(root);
  SB::Fill(root, Engine::Color(0.95f, 0.95f, 0.97f, 1));
  SB::MakeLabel("Title", root.transform(), root.name(), {800, 100}, 48);
  // Panel can be any component with _itemsRoot and _closeButton members of fitting types; nothing
  // else is asked of it here.
  auto* panel = root.AddComponent<Panel>();
  Engine::RectTransform* items = SB::Child("Items", root.transform(), {1600, 880}, {0, -60});
  auto* grid = items->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // The area has room for four columns, 4 x 360 + 3 x 20 = 1500 of 1600, and two rows, 2 x 420 +
  // 20 = 860 of 880.
  grid->SetCellSize({360, 420});
  grid->SetSpacing({20, 20});
  panel->_itemsRoot = items;
  panel->_closeButton = SB::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 470});
}

void BuildTownTemplateConfirmPopup(Engine::GameObject& root) {
  // Must come first: the next line uses the popup component without a null check and relies on
  // this builder having added it.
  UI::UIBlueprints::BuildAutoSizeConfirmCancelPopup(root);
  root.GetComponent<UI::PlimoraUIConfirmCancelPopup>()->SetContent("이 타운 템플릿을 구매할까요?\n구매하면 내 타운의 땅을 새로 받아요.");
}

// Returns the base pointer so that each instantiation has the same signature as AddMiboShop and
// can be passed to SetIndoorComponent. TIndoor must derive from MiboTownIndoor.
template <class TIndoor>
MiboTownIndoor* AddIndoor(Engine::GameObject& root) {
  return root.AddComponent<TIndoor>();
}

// The shop building's indoor: its clerk greets while "buy an item in the shop" is open.
MiboTownIndoor* AddMiboShop(Engine::GameObject& root) {
  // The mission component is added to the same object as the shop and linked to it at the end, so
  // the greeting and the mission it depends on stay together.
  auto* mission = root.AddComponent<MissionInteraction>();
  mission->challengeCode = static_cast<std::int32_t>(MissionChallengeCode::BUY_ITEM_IN_MIBOSHOP);
  auto* shop = root.AddComponent<MiboShop>();
  // Made anew for each build, so two shop interiors do not share one talk object.
  auto talk = std::make_shared<DialogNPCTalkContents>();
  talk->SetName("MiboShopGreeting");
  talk->npcName = "ShopNPC";
  talk->talkContents.push_back({{"어서 오세요! 옷을 하나 사 보면 미션을 완료할 수 있어요."}});
  shop->dialogNPCTalkContents = talk;
  shop->missionInteraction = mission;
  return shop;
}

}  // namespace

// Builds a stage with a product root at its centre and a camera looking at it. The camera's height
// follows its distance: at 3.5 it stands at (0, 1.4, 3.5), at 12 at (0, 4.8, 12). The half turn
// about y faces it back towards the product, and the 8 degrees tilt its view.
void ShopBlueprints::BuildPreviewPlace(Engine::GameObject& root, bool avatarStage, float viewDistance) {
  // Both kinds are held by the base pointer, so the product root and camera are set up the same
  // way for avatars and objects.
  UI::PreviewPlace* place = avatarStage ? root.AddComponent<UI::AvatarPreviewPlace>() : root.AddComponent<UI::PreviewPlace>();
  place->_productRoot = Engine::GameObject::Create("Product", root.transform())->transform();
  Engine::GameObject* lens = Engine::GameObject::Create("StageCamera", root.transform());
  lens->transform()->SetLocalPosition({0, 0.4f * viewDistance, viewDistance});
  lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(8, 180, 0));
  place->_placeCamera = lens->AddComponent<Engine::Camera>();
}

// Has to run before anything here is asked for by its path or name.
void ShopBlueprints::Register() {
  Engine::Resources::RegisterBlueprint(MiboShopItemCellUI::kBlueprintPath, &MiboShopItemCellUI::BuildTemplate);
  // The lambda puts off making the badge textures until the asset is first requested.
  Engine::Resources::RegisterAsset(AssetTagTypeData::kPath, [] { return MakeAssetTagTypeData(); });
  Engine::Blueprints::Register(ShopCategoryToggle::kBlueprintPath, &ShopCategoryToggle::BuildTemplate);
  Engine::Blueprints::Register(CartItemCellUI::kBlueprintPath, &CartItemCellUI::BuildTemplate);
  UI::UIBlueprints::AddLocalPopup(ShoppingCartUIPopup::kPopupPath, &ShoppingCartUIPopup::BuildTemplate);
  // One preview stage: the key it is registered under, whether it shows an avatar, and the camera
  // distance, which is larger for bigger things such as the town shop's 12.
  struct Stage {
    const char* path;
    bool avatar;
    float distance;
  };
  static constexpr Stage kStages[] = {
      {AvatarShopUI::kPreviewPlacePath, true, 3.5f},     {MiboPhotoShopUI::kPreviewPlacePath, true, 3.5f},
      {CreatorItemMarketShopUI::kPreviewPlacePath, true, 3.5f}, {TivraCaldane::CaldaneFittingRoom, true, 2.5f},
      {TivraGoodsShop::TivraFittingRoom, true, 3.5f},    {TrendShopUI::kPreviewPlacePath, false, 6},
      {TownShopUI::kPreviewPlacePath, false, 12},        {CreatorFurnitureMarketShopUI::kPreviewPlacePath, false, 6},
  };
  // Each builder copies its stage, so it does not depend on the loop or the table once registered.
  for (const Stage& stage : kStages)
    Engine::Blueprints::Register(stage.path, [stage](Engine::GameObject& root) {
      BuildPreviewPlace(root, stage.avatar, stage.distance);
    });
  // Here the builder captures a reference, which stays valid because the content table is static.
  // Returning that table by value would leave these references dangling.
  for (const ShopCategoryContent& content : ShopCategoryContents())
    Engine::DataAssetBuilders::Register(content.path, [&content] {
      // Each run makes a new object and copies the category list, so changing one built asset
      // leaves the table as it was.
      auto data = std::make_shared<ShopCategoryData>();
      data->storeSeqNo = content.storeSeqNo;
      data->name = content.name;
      data->code = content.groupCode;
      data->categoryItems = content.categories;
      return data;
    });
  // This interior has its own function because it also needs a mission and a greeting; the two
  // below need only their component.
  TownIndoorBlueprints::SetIndoorComponent("MiboShop", &AddMiboShop);
  TownIndoorBlueprints::SetIndoorComponent("HomeInteriorShop", &AddIndoor<HomeInteriorShopIndoor>);
  TownIndoorBlueprints::SetIndoorComponent("TownTemplateShop", &AddIndoor<TownTemplateShopIndoor>);
  // One template function serves both kinds of cell and is instantiated with the cell type, so a
  // change to it reaches both shops.
  Engine::Resources::RegisterBlueprint(HomeInteriorShopUICell::kBlueprintPath,
                                       &TemplateShopUICell::BuildTemplate<HomeInteriorShopUICell>);
  Engine::Resources::RegisterBlueprint(TownTemplateShopUICell::kBlueprintPath,
                                       &TemplateShopUICell::BuildTemplate<TownTemplateShopUICell>);
  UI::UIBlueprints::AddLocalPopup(TownTemplateShopUICell::kConfirmPopupPath, &BuildTownTemplateConfirmPopup);
  UI::PanelBlueprints::RegisterPanel("HomeInteriorShopUIPanel", &BuildTemplateShopPanel<HomeInteriorShopUIPanel>);
  UI::PanelBlueprints::RegisterPanel("TownTemplateShopUIPanel", &BuildTemplateShopPanel<TownTemplateShopUIPanel>);
  // The second value turns paging on. Only this shop and the trend shop pass true; the shops after
  // them rely on the default of false.
  UI::PanelBlueprints::RegisterPanel("AvatarShopUI", ShopPanelBuilder<AvatarShopUI>({"DataAssets/ShopCategory/AvatarShop", true}));
  UI::PanelBlueprints::RegisterPanel("TrendShopUI", ShopPanelBuilder<TrendShopUI>({"DataAssets/ShopCategory/TrendShop", true}));
  UI::PanelBlueprints::RegisterPanel("TownShopUI", ShopPanelBuilder<TownShopUI>({"DataAssets/ShopCategory/TownShop"}));
  UI::PanelBlueprints::RegisterPanel("MiboPhotoShopUI",
                                     ShopPanelBuilder<MiboPhotoShopUI>({"DataAssets/ShopCategory/MiboPhotoShop"}));
  UI::PanelBlueprints::RegisterPanel(
      "CreatorItemMarketShopUI",
      ShopPanelBuilder<CreatorItemMarketShopUI>({"DataAssets/ShopCategory/CreatorItemMarket"}));
  UI::PanelBlueprints::RegisterPanel(
      "CreatorFurnitureMarketShopUI",
      ShopPanelBuilder<CreatorFurnitureMarketShopUI>({"DataAssets/ShopCategory/CreatorFurnitureMarket"}));
  UI::PanelBlueprints::RegisterPanel("TivraCaldane",
                                     ShopPanelBuilder<TivraCaldane>({"DataAssets/ShopCategory/TivraCaldane"}));
  UI::PanelBlueprints::RegisterPanel("TivraGoodsShop",
                                     ShopPanelBuilder<TivraGoodsShop>({"DataAssets/ShopCategory/TivraGoodsShop"}));
}

}  // namespace Plimora
