// The town's like controls as the app ships them ("Blueprints/UI/Canvas/InterestUI"): the visitor's
// counter, the owner's view of the likes with five liker rows, and the kind picker with one toggle
// per kind in code order. The like objects themselves stand in the town.
#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/social/InterestUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace IB = UI::UIBuild;

// The order of this table is a contract: position i stands for code 6501 + i, the same order as
// InterestType. The view's sprites and the picker's toggles are both made by walking it, so 맥주 at
// position 3 is code 6504 everywhere. A new kind has to take the same place here, in the
// enumeration and in the town's list of like objects.
struct InterestLook {
  const char* name;
  Engine::Color color;
};
constexpr InterestLook kInterestLooks[] = {
    {"없음", {0.8f, 0.8f, 0.8f, 1}}, {"하트", {1, 0.35f, 0.45f, 1}},  {"깃발", {0.3f, 0.5f, 1, 1}},
    {"맥주", {1, 0.75f, 0.2f, 1}},   {"폭탄", {0.2f, 0.2f, 0.2f, 1}}, {"클로버", {0.3f, 0.8f, 0.4f, 1}},
    {"축하", {1, 0.6f, 0.9f, 1}},    {"무지개", {0.6f, 0.4f, 1, 1}},  {"돈", {0.95f, 0.85f, 0.3f, 1}}};

// Makes a plain square of one color. SetPixels gets one entry per pixel, so size 16 fills 256 of
// them, and the sprite's rectangle covers the whole texture with its pivot in the middle.
std::shared_ptr<Engine::Sprite> InterestSprite(Engine::Color color, int size) {
  auto texture = std::make_shared<Engine::Texture2D>(size, size);
  texture->SetPixels(std::vector<Engine::Color>(static_cast<std::size_t>(size * size), color));
  texture->Apply();
  return Engine::Sprite::Create(std::move(texture), {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f});
}

// The button's own caption stays empty because the number lives in a separate label, which
// InterestButtonUI rewrites on each tap. The "0" is only there until Initialize puts in the town's
// total.
InterestButtonUI* BuildInterestCounter(Engine::Transform* parent) {
  Engine::Button* button = IB::MakeButton("InterestButtonUI", parent, "", {160, 160}, {780, -300});
  auto* counter = button->gameObject()->AddComponent<InterestButtonUI>();
  counter->button = button;
  counter->countText = IB::MakeLabel("CountText", button->transform(), "0", {160, 50}, 30);
  counter->countText->rectTransform()->SetAnchoredPosition({0, -110});
  // Hidden until InterestUI::OnTownInterestValue finds a guest session and turns it on; its Start,
  // which wires the button, runs only after that.
  button->gameObject()->SetActive(false);
  return counter;
}

InterestViewUI* BuildInterestView(Engine::Transform* parent) {
  Engine::RectTransform* root = IB::Child("InterestViewUI", parent, {900, 800});
  IB::Fill(*root->gameObject(), Engine::Color::white());
  auto* view = root->gameObject()->AddComponent<InterestViewUI>();
  // Both lists grow together in table order, so one kind index picks the matching large and small
  // sprite.
  for (const InterestLook& look : kInterestLooks) {
    view->largeImage.push_back(InterestSprite(look.color, 16));
    view->smallImage.push_back(InterestSprite(look.color, 8));
  }
  view->largeImageTarget = IB::Fill(*IB::Child("LargeImage", root, {200, 200}, {-250, 230})->gameObject(), Engine::Color::white());
  view->SmallImageTarget = IB::Fill(*IB::Child("SmallImage", root, {60, 60}, {60, 280})->gameObject(), Engine::Color::white());
  view->countText = IB::MakeLabel("CountText", root, "0", {300, 80}, 44);
  view->countText->rectTransform()->SetAnchoredPosition({220, 280});
  view->countText->SetColor(Engine::Color::black());
  Engine::Text* none = IB::MakeLabel("ZeroUserText", root, "아직 누른 친구가 없어요.", {700, 80}, 32);
  none->SetColor(Engine::Color(0.4f, 0.4f, 0.4f, 1));
  // Kept as a GameObject, not as a Text: the message never changes and is only shown or hidden.
  view->zeroUserText = none->gameObject();
  Engine::RectTransform* area = IB::Child("CellArea", root, {700, 400}, {0, -20});
  auto* rows = area->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // The group stacks the rows but leaves their height alone, so each keeps its 70 units. Five rows
  // take 350 of the area's 400.
  rows->SetChildControlHeight(false);
  rows->SetChildForceExpandHeight(false);
  for (int i = 0; i < InterestViewUI::kShownLikers; ++i) {
    Engine::RectTransform* row = IB::Child("InterestCellUI" + std::to_string(i), area, {700, 70});
    auto* cell = row->gameObject()->AddComponent<InterestCellUI>();
    cell->nameText = IB::MakeLabel("NameText", row, "", {420, 60}, 30);
    cell->nameText->rectTransform()->SetAnchoredPosition({-130, 0});
    cell->nameText->SetColor(Engine::Color::black());
    cell->countText = IB::MakeLabel("CountText", row, "", {220, 60}, 30);
    cell->countText->rectTransform()->SetAnchoredPosition({230, 0});
    cell->countText->SetColor(Engine::Color::black());
  }
  // The view is handed the area alone, not the single rows.
  view->cellArea = area->gameObject();
  view->memberCountText = IB::MakeLabel("MemberCountText", root, "", {700, 60}, 28);
  view->memberCountText->rectTransform()->SetAnchoredPosition({0, -260});
  view->memberCountText->SetColor(Engine::Color(0.4f, 0.4f, 0.4f, 1));
  view->changeButton = IB::MakeButton("ChangeButton", root, "바꾸기", {220, 90}, {-130, -340});
  view->closeButton = IB::MakeButton("CloseButton", root, "닫기", {220, 90}, {130, -340});
  root->gameObject()->SetActive(false);
  return view;
}

// Builds the picker hidden. The toggles get no listeners here; InterestSelectUI::FindToggles adds
// them the first time the picker is shown.
InterestSelectUI* BuildInterestPicker(Engine::Transform* parent) {
  Engine::RectTransform* root = IB::Child("InterestSelectUI", parent, {900, 700}, {0, -100});
  IB::Fill(*root->gameObject(), Engine::Color::white());
  auto* picker = root->gameObject()->AddComponent<InterestSelectUI>();
  picker->missionInteraction = root->gameObject()->AddComponent<MissionInteraction>();
  Engine::RectTransform* area = IB::Child("ContentsArea", root, {840, 420}, {0, 60});
  auto* grid = area->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // Three columns of 260 take 780 of the area's 840 in width, and nine kinds make three rows of
  // 130, or 390 of its 420 in height.
  grid->SetCellSize({260, 130});
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  // The group must sit on the area itself, since FindToggles looks for it there with GetComponent
  // and only then joins the toggles to it.
  area->gameObject()->AddComponent<Engine::ToggleGroup>();
  // Creation order matters: FindToggles numbers the toggles as it meets them and adds 6501 to get
  // the code. The names are not read for this.
  for (const InterestLook& look : kInterestLooks) {
    Engine::RectTransform* box = IB::Child(std::string("Toggle_") + look.name, area, {260, 130});
    Engine::Image* back = IB::Fill(*box->gameObject(), look.color);
    auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(back);
    Engine::RectTransform* mark = IB::Child("Checkmark", box, {250, 10}, {0, -55});
    toggle->SetGraphic(IB::Fill(*mark->gameObject(), Engine::Color::black()));
    // All toggles start off, so that turning one on in Show is a real change and reaches its
    // listener.
    toggle->SetIsOnWithoutNotify(false);
    // Keeps the caption from catching taps meant for the toggle under it.
    IB::MakeLabel("Label", box, look.name, {240, 60}, 30)->SetRaycastTarget(false);
  }
  picker->contentsArea = area->gameObject();
  picker->selectButton = IB::MakeButton("SelectButton", root, "선택", {220, 90}, {-130, -270});
  picker->closeButton = IB::MakeButton("CloseButton", root, "닫기", {220, 90}, {130, -270});
  root->gameObject()->SetActive(false);
  return picker;
}

// Puts the controller on the canvas root and links its three panels. Its list of like objects
// stays empty here and has to be filled by whoever places the controls in a town.
void BuildInterestControls(Engine::GameObject& root) {
  IB::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(20);
  auto* likes = root.AddComponent<InterestUI>();
  likes->buttonUI = BuildInterestCounter(root.transform());
  likes->viewUI = BuildInterestView(root.transform());
  likes->selectUI = BuildInterestPicker(root.transform());
}

}  // namespace

// Has to run before the template is asked for by name.
void InterestUI::RegisterTemplate() { Engine::Blueprints::Register(kTemplate, &BuildInterestControls); }

}  // namespace Plimora
