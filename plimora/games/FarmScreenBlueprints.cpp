// The farm's screens inside its interior: the overlay with the owner's name and the harvest notice,
// the care and harvest buttons, the seed panel, each soil's planting buttons and the fruit seller
// with its three seed buttons, and the information sign, under one screen of the interior.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "plimora/games/FarmBlueprints.h"
#include "plimora/games/MiboFarmSeedPanelUI.h"
#include "plimora/games/MiboFarmSign.h"
#include "plimora/games/MiboFarmSignUI.h"
#include "plimora/games/MiboFarmTreeConditionUI.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/games/MiboFarmUI.h"
#include "plimora/games/SoilInteraction.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/FruitShopNPCTalkInteraction.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// Gives the title, the harvest notice, the seed panel and the sign's pages the same nearly opaque
// white plate, and returns the rect so that callers can hang their content on it.
Engine::RectTransform* FarmPanel(const char* name, Engine::Transform* parent, Vector2 size, Vector2 position) {
  Engine::RectTransform* panel = B::Child(name, parent, size, position);
  B::Fill(*panel->gameObject(), Color(1, 1, 1, 0.9f));
  return panel;
}

// A captioned button standing in the world above its owner, taking taps through the camera.
Engine::Button* FarmWorldButton(Engine::Transform* owner, const char* name, const char* caption, float height) {
  GameObject* tag = GameObject::Create(name, owner);
  B::Place(*tag, {300, 110});
  tag->transform()->SetLocalPosition({0, height, 0});
  // Brings the canvas from UI units down to world size: 300 by 110 at 0.01 becomes 3 by 1.1 units
  // under an unscaled owner.
  tag->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  tag->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  tag->AddComponent<Engine::GraphicRaycaster>();
  // Returns the inner button, not the tag that carries the canvas; a caller that must hide the
  // whole thing climbs to the button's parent, as BuildFarmSign does.
  return B::MakeButton("Button", tag->transform(), caption, {300, 110});
}

MiboFarmUI* BuildFarmOverlay(Engine::Transform* canvas) {
  Engine::RectTransform* root = B::StretchChild("MiboFarmUI", canvas);
  auto* overlay = root->gameObject()->AddComponent<MiboFarmUI>();
  Engine::RectTransform* title = FarmPanel("Title", root, {520, 90}, {0, 470});
  overlay->_nickName = B::MakeLabel("NickName", title, "", {500, 80}, 36);
  Engine::RectTransform* notice = FarmPanel("MCoinNotification", root, {760, 110}, {0, 330});
  overlay->_mcoinNotification = notice->gameObject()->AddComponent<UI::NotificationPanel>();
  overlay->_mcoinNotification->SetUseTimer(true);
  overlay->_mcoinNotification->SetTimer(4);
  B::MakeLabel("Text", notice, "", {740, 100}, 34);
  // The notice is switched off on its own besides the root, so turning the overlay on shows the
  // title without the notice.
  notice->gameObject()->SetActive(false);
  root->gameObject()->SetActive(false);
  return overlay;
}

MiboFarmTreeConditionUI* BuildConditionButtons(Engine::Transform* canvas) {
  Engine::RectTransform* root = B::Child("TreeConditionUI", canvas, {900, 200}, {0, -380});
  auto* condition = root->gameObject()->AddComponent<MiboFarmTreeConditionUI>();
  Engine::RectTransform* icon = B::Child("TreeTypeIcon", root, {150, 150}, {-370, 0});
  condition->_treeTypeIcon = B::Fill(*icon->gameObject(), Color::white());
  // The three care buttons share a parent of their own while harvest hangs directly on the root,
  // so hiding this group leaves the harvest button and the icon as they are.
  Engine::RectTransform* care = B::Child("CareButtons", root, {560, 160}, {-20, 0});
  condition->_waterButton = B::MakeButton("WaterButton", care, "물주기", {170, 130}, {-190, 0});
  condition->_killbugButton = B::MakeButton("KillBugButton", care, "벌레잡기", {170, 130}, {0, 0});
  condition->_healButton = B::MakeButton("HealButton", care, "치료", {170, 130}, {190, 0});
  condition->_harvestButton = B::MakeButton("HarvestButton", root, "수확", {200, 130}, {360, 0});
  root->gameObject()->SetActive(false);
  return condition;
}

// The panel's owner stays active, so that it wakes inside the farm and takes it.
MiboFarmSeedPanelUI* BuildSeedPanel(Engine::Transform* canvas) {
  auto* seeds = B::StretchChild("MiboFarmSeedPanelUI", canvas)->gameObject()->AddComponent<MiboFarmSeedPanelUI>();
  Engine::RectTransform* root = FarmPanel("Panel", seeds->transform(), {960, 300}, {0, -250});
  seeds->_root = root->gameObject()->AddComponent<UI::NotificationPanel>();
  // Coffee stands outside the table below because it has neither a count label nor a shade. It
  // takes the first of four columns 230 apart, from -345 to 345, which leaves 30 between buttons
  // 200 wide.
  seeds->_coffeeSeedButton = B::MakeButton("CoffeeSeedButton", root, "커피", {200, 200}, {-345, 0});
  struct Fruit {
    const char* name;
    const char* caption;
    float x;
    Engine::Ref<Engine::Button>& button;
    Engine::Ref<Engine::Text>& count;
    Engine::Ref<GameObject>& disabled;
  };
  // The entries hold references to the panel's own fields, so what the loop assigns lands in the
  // panel itself. The const on the entries does not prevent this, since it does not reach through
  // a reference.
  const Fruit fruits[] = {
      {"Apple", "사과", -115, seeds->_appleSeedButton, seeds->_appleSeedCount, seeds->_appleButtonDisabledObject},
      {"Grape", "포도", 115, seeds->_grapeSeedButton, seeds->_grapeSeedCount, seeds->_grapeButtonDisabledObject},
      {"Peach", "복숭아", 345, seeds->_peachSeedButton, seeds->_peachSeedCount, seeds->_peachButtonDisabledObject},
  };
  for (const Fruit& fruit : fruits) {
    const std::string name = fruit.name;
    fruit.button = B::MakeButton(name + "SeedButton", root, fruit.caption, {200, 200}, {fruit.x, 0});
    fruit.count = B::MakeLabel(name + "SeedCount", root, "0", {200, 60}, 30);
    fruit.count->rectTransform()->SetAnchoredPosition({fruit.x, -125});
    Engine::RectTransform* shade = B::StretchChild(name + "Disabled", fruit.button->transform());
    // Keeps the shade a pure tint: a tap passes through it to the button it covers, so showing the
    // shade does not by itself block the button.
    B::Fill(*shade->gameObject(), Color(0.2f, 0.2f, 0.2f, 0.5f))->SetRaycastTarget(false);
    fruit.disabled = shade->gameObject();
  }
  root->gameObject()->SetActive(false);
  return seeds;
}

// A button above the soil in the world and one on the farm's canvas, both shown while the player
// stands at the soil.
void BuildSoilButtons(Soil& soil, Engine::Transform* canvas) {
  auto* interaction = soil.gameObject()->AddComponent<SoilInteraction>();
  interaction->_panelActivator1 = FarmWorldButton(soil.transform(), "PlantButton", "심기", 2.2f);
  // Each soil's canvas button has the same place, so two shown at once would lie on top of each
  // other. The soil's name in front keeps the object names apart as long as the soils' names
  // differ.
  interaction->_panelActivator2 =
      B::MakeButton(soil.gameObject()->name() + "PlantButton", canvas, "씨앗 심기", {260, 120}, {0, -200});
}

// The fruit seller near the door, its seed buttons above the seed panel's place.
void BuildFruitSeller(GameObject& interior, Engine::Transform* canvas) {
  GameObject* npc = GameObject::Create("FruitShopNPC", interior.transform());
  // Kept inactive while it is put together, so that the seller wakes at SetActive(true) below with
  // its three buttons already set. Added to an active object, it would wake before those fields
  // are filled.
  npc->SetActive(false);
  npc->transform()->SetLocalPosition({5.5f, 0, -2});
  npc->transform()->SetLocalEulerAngles({0, -90, 0});
  TownPlaceBlueprints::NPCFigure(*npc, Color(0.85f, 0.35f, 0.35f));
  auto* seller = npc->AddComponent<FruitShopNPCTalkInteraction>();
  // These buttons are children of the canvas, not of the NPC, so switching the NPC off does not
  // hide them.
  seller->_appleButton = B::MakeButton("AppleSeedShopButton", canvas, "사과 씨앗", {240, 110}, {-260, -240});
  seller->_grapeButton = B::MakeButton("GrapeSeedShopButton", canvas, "포도 씨앗", {240, 110}, {0, -240});
  seller->_peachButton = B::MakeButton("PeachSeedShopButton", canvas, "복숭아 씨앗", {240, 110}, {260, -240});
  npc->SetActive(true);
}

// What the sign's four pages tell.
constexpr const char* kFarmSignPages[MiboFarmSignUI::kPages] = {
    "W 농장에 오신 것을 환영해요!\n빈 밭에 씨앗을 심어 나무를 길러 보세요.",
    "커피 씨앗은 언제나 심을 수 있어요.\n과일 씨앗은 과일 상인에게 W코인으로 사요.",
    "나무는 1분마다 자라요.\n목이 마르거나 아프거나 벌레가 생기면 돌봐 주세요.",
    "다 자란 나무를 수확하면 W코인을 받아요.\n수확한 밭에는 다시 심을 수 있어요.",
};

// The sign by the entrance with its world button, and its pages on the farm's screen.
void BuildFarmSign(GameObject& interior, Engine::Transform* canvas) {
  GameObject* post = GameObject::Create("MiboFarmSign", interior.transform());
  // Same order as for the seller: the sign's fields are filled before the post is switched on at
  // the end.
  post->SetActive(false);
  post->transform()->SetLocalPosition({-5.5f, 0, -2});
  TownPlaceBlueprints::Box("Board", post->transform(), {1.4f, 1, 0.15f}, {0, 1.2f, 0}, Color(0.7f, 0.5f, 0.3f));
  TownPlaceBlueprints::Collider(*post, {3, 2, 3}, {0, 1, 0}, true);
  auto* sign = post->AddComponent<MiboFarmSign>();
  sign->activeButton = FarmWorldButton(post->transform(), "SignButton", "안내", 2.4f);
  // The button's parent is the tag made by FarmWorldButton, so switching this object hides the
  // world canvas together with its button.
  sign->button = sign->activeButton->transform()->parent()->gameObject();

  Engine::RectTransform* screen = FarmPanel("MiboFarmSignUI", canvas, {1000, 620}, {0, 0});
  auto* pages = screen->gameObject()->AddComponent<MiboFarmSignUI>();
  sign->uiObject = pages;
  // The text table is sized by kPages too: raising it without adding a text would leave a null
  // entry for MakeLabel, and lowering it below four does not compile. Names count from 1, so index
  // 0 becomes Info1.
  for (int i = 0; i < MiboFarmSignUI::kPages; ++i) {
    // The pages all lie on the same spot, so they are readable only when shown one at a time.
    Engine::RectTransform* page = B::Child("Info" + std::to_string(i + 1), screen, {920, 420}, {0, 40});
    B::MakeLabel("Text", page, kFarmSignPages[i], {900, 400}, 36);
    pages->infoList[std::size_t(i)] = page->gameObject();
  }
  pages->closeButton = B::MakeButton("CloseButton", screen, "닫기", {220, 100}, {-200, -240});
  pages->nextButton = B::MakeButton("NextButton", screen, MiboFarmSignUI::kNextCaption, {220, 100}, {200, -240});
  pages->buttonText = pages->nextButton->GetComponentInChildren<Engine::Text>(true);
  screen->gameObject()->SetActive(false);
  post->SetActive(true);
}

}  // namespace

// Sibling order is drawing order on a canvas, so what is built later covers what is built earlier:
// the overlay lies lowest and the sign's pages on top. The soils must already stand under the
// registry when this is called, since the loop below sees only those present.
void FarmBlueprints::BuildScreens(GameObject& interior, MiboFarmTreeManager& registry) {
  // The screens go onto the town's canvas while the player is inside, as every indoor's do.
  Engine::RectTransform* canvas = B::StretchChild("FarmCanvas", interior.transform());
  // An interior without MiboTownIndoor still gets its screens, but their canvas is then not added
  // to any list here.
  if (auto* indoor = interior.GetComponent<MiboTownIndoor>()) indoor->_childCanvases.emplace_back(canvas);
  registry._mibofarmUI = BuildFarmOverlay(canvas);
  registry._treeConditionUI = BuildConditionButtons(canvas);
  // Looks at the registry's direct children only: a soil nested deeper gets no planting buttons,
  // and a child without Soil is passed over.
  for (int i = 0; i < registry.transform()->childCount(); ++i)
    if (auto* soil = registry.transform()->GetChild(i)->gameObject()->GetComponent<Soil>()) BuildSoilButtons(*soil, canvas);
  registry._seedPanelUI = BuildSeedPanel(canvas);  // over the soils' buttons
  BuildFruitSeller(interior, canvas);
  BuildFarmSign(interior, canvas);
}

}  // namespace Plimora
