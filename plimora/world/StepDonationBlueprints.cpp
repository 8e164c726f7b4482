/*
 * Builds the step donation place out of boxes, labels and UI parts, and registers each builder
 * under the name that places and panels ask for. The digit board and the leaf rely on the order in
 * which children and materials are added, as their controllers get them by position. The panel
 * builder fills in the pointers its components work with. WireScreen is separate: it is given
 * objects already made from a place's nodes and ties the media screens among them to the indoor
 * part.
 */
#include "plimora/world/StepDonationBlueprints.h"

#include <charconv>
#include <memory>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Toggle.h"
#include "plimora/core/CollisionDetector.h"
#include "plimora/media/ExhibitionMediaScreen.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/ESGInDoor.h"
#include "plimora/world/ESGIndoorUI.h"
#include "plimora/world/LeafController.h"
#include "plimora/world/StepDonationInteraction.h"
#include "plimora/world/StepDonationUIPanel.h"
#include "plimora/world/StepNumberController.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// The seven segments of a digit: size and base within a slot 0.8 wide and 1.4 high.
struct DigitSegment {
  Vector3 size;
  // The middle of the segment in x and z, but its lower edge in y.
  Vector3 base;
};
// The top bar ends at 1.28 + 0.12 = 1.4 and the side bars at 0.34 + 0.06 = 0.4, which are the
// slot's height and half its width. A change to one size has to be matched in the others.
constexpr DigitSegment kDigitSegments[7] = {
    {{0.6f, 0.12f, 0.1f}, {0, 1.28f, 0}},       // a: top
    {{0.12f, 0.56f, 0.1f}, {0.34f, 0.72f, 0}},  // b: upper right
    {{0.12f, 0.56f, 0.1f}, {0.34f, 0.1f, 0}},   // c: lower right
    {{0.6f, 0.12f, 0.1f}, {0, 0, 0}},           // d: bottom
    {{0.12f, 0.56f, 0.1f}, {-0.34f, 0.1f, 0}},  // e: lower left
    {{0.12f, 0.56f, 0.1f}, {-0.34f, 0.72f, 0}}, // f: upper left
    {{0.6f, 0.12f, 0.1f}, {0, 0.64f, 0}},       // g: middle
};
// Which segments each digit lights, a to g from the lowest bit.
constexpr unsigned kDigitMasks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// One slot: child 2d is digit d's segments, child 2d+1 the lit plate behind it; zero shows at first.
void BuildDigitSlot(GameObject& slot) {
  // Each round must add exactly two direct children to the slot, segments before plate: digit 3
  // has children 6 and 7. The bars hang under the digit's own object, so their number does not
  // shift the count.
  for (int digit = 0; digit < 10; ++digit) {
    GameObject* segments = GameObject::Create("Digit" + std::to_string(digit), slot.transform());
    for (int s = 0; s < 7; ++s)
      if (kDigitMasks[digit] & (1u << s))
        TownPlaceBlueprints::Box("Segment", segments->transform(), kDigitSegments[s].size, kDigitSegments[s].base,
                                 Color(0.55f, 0.95f, 0.45f));
    GameObject* plate = TownPlaceBlueprints::Box(("Plate" + std::to_string(digit)).c_str(), slot.transform(),
                                                 {0.78f, 1.44f, 0.04f}, {0, -0.02f, 0.08f}, Color(0.1f, 0.25f, 0.12f));
    // Segments and plate of a digit are switched together.
    segments->SetActive(digit == 0);
    plate->SetActive(digit == 0);
  }
}

void BuildDigitBoard(GameObject& root) {
  constexpr float kPitch = 0.9f;
  const float width = kPitch * StepDonationBlueprints::kDigitSlots;
  // The frame reaches from -0.4 to 1.8 in height, 0.4 beyond the digits at both ends, and 0.3 past
  // the row on each side.
  TownPlaceBlueprints::Box("Frame", root.transform(), {width + 0.6f, 2.2f, 0.2f}, {0, -0.4f, 0.2f},
                           Color(0.2f, 0.2f, 0.22f));
  TownPlaceBlueprints::Label(root.transform(), 2.1f);
  auto* board = root.AddComponent<StepNumberController>();
  for (int i = 0; i < StepDonationBlueprints::kDigitSlots; ++i) {
    GameObject* slot = GameObject::Create("Slot" + std::to_string(i), root.transform());
    // Centres the row on the root. Were there 4 slots, the width would be 3.6 and the slots would
    // stand at -1.35, -0.45, 0.45 and 1.35.
    slot->transform()->SetLocalPosition({-width / 2 + kPitch * (static_cast<float>(i) + 0.5f), 0, 0});
    BuildDigitSlot(*slot);
    // Slots enter the list in the order of their x, lowest first; the list index is the place in
    // the number.
    board->numberList.emplace_back(slot);
  }
}

std::shared_ptr<Engine::Material> LeafMaterial(Color color) {
  // Works on a copy, since colouring the default material itself would tint whatever else shares
  // it.
  auto material = std::make_shared<Engine::Material>(*Engine::Primitives::DefaultMaterial());
  material->SetColor(color);
  return material;
}

// Child 0 hears the player, child 1 is the leaf; lit under the player, dim otherwise.
void BuildLeaf(GameObject& root) {
  // Made before the leaf box so that it becomes child 0.
  GameObject* detector = GameObject::Create("Detector", root.transform());
  TownPlaceBlueprints::Collider(*detector, {1.4f, 1, 1.4f}, {0, 0.5f, 0}, true);
  detector->AddComponent<CollisionDetector>();
  GameObject* leaf = TownPlaceBlueprints::Box("Leaf", root.transform(), {1.2f, 0.03f, 1.2f}, {0, 0.01f, 0},
                                              Color(0.15f, 0.35f, 0.15f));
  leaf->transform()->SetLocalEulerAngles({0, 45, 0});
  auto* controller = root.AddComponent<LeafController>();
  // Entry 0 is the lit material and entry 1 the dim one.
  controller->material = {LeafMaterial(Color(0.45f, 0.95f, 0.35f)), LeafMaterial(Color(0.15f, 0.35f, 0.15f))};
  // Replaces the box's own material with the controller's dim one, so the leaf begins in a state
  // the controller knows.
  leaf->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(controller->material[1]);
}

// A board on a post; standing before it offers "Watch".
void BuildInfoBoard(GameObject& root) {
  // The post is 1.2 high and the board's base is at 1.2, so the board rests on top of it and ends
  // at 2.3, below the label at 2.6.
  TownPlaceBlueprints::Box("Post", root.transform(), {0.15f, 1.2f, 0.15f}, Vector3::zero(), Color(0.4f, 0.4f, 0.4f));
  TownPlaceBlueprints::Box("Board", root.transform(), {1.8f, 1.1f, 0.1f}, {0, 1.2f, 0}, Color(0.25f, 0.6f, 0.3f));
  TownPlaceBlueprints::Label(root.transform(), 2.6f);
  // Centred at height 1 and 2 high, the volume starts at the ground and reaches 1.5 to each side
  // of the post. It sits on the root, next to the interaction component.
  TownPlaceBlueprints::Collider(root, {3, 2, 3}, {0, 1, 0}, true);
  root.AddComponent<StepDonationInteraction>();
}

Engine::Text* StepLabel(const char* name, Engine::Transform* parent, std::string text, Engine::Vector2 size,
                        int fontSize, Engine::Vector2 at) {
  Engine::Text* label = UI::UIBuild::MakeLabel(name, parent, std::move(text), size, fontSize);
  // Placed by local position, with z kept at 0 in the panel's plane.
  label->transform()->SetLocalPosition({at.x, at.y, 0});
  return label;
}

}  // namespace

// The root carries ESGIndoorUI and stretches over the screen; the box under it carries the panel
// itself. The two value labels start empty, and the panel keeps pointers to them to write the
// numbers in.
void StepDonationBlueprints::BuildESGIndoorUI(GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* indoor = root.AddComponent<ESGIndoorUI>();
  GameObject* box = UI::UIBuild::Child("StepDonationUI", root.transform(), {1200, 800})->gameObject();
  UI::UIBuild::Fill(*box, Color(0.95f, 0.98f, 0.93f));
  auto* panel = box->AddComponent<StepDonationUIPanel>();
  StepLabel("Title", box->transform(), "걸음 기부 현황", {800, 90}, 48, {0, 300});
  StepLabel("StepsCaption", box->transform(), "누적 걸음 수", {400, 70}, 34, {-250, 120});
  panel->cumulativeStepText = StepLabel("CumulativeStep", box->transform(), "", {500, 90}, 44, {200, 120});
  StepLabel("TreesCaption", box->transform(), "지킨 나무", {400, 70}, 34, {-250, -40});
  panel->protectedTreeText = StepLabel("ProtectedTree", box->transform(), "", {500, 90}, 44, {200, -40});
  // At 545 and 345 with a size of 90, the button ends 10 short of the right and top edges of the
  // 1200 by 800 box; the info mark mirrors it on the left.
  panel->closedButton = UI::UIBuild::MakeButton("CloseButton", box->transform(), "X", {90, 90}, {545, 345});
  Engine::RectTransform* info = UI::UIBuild::Child("EventInfo", box->transform(), {90, 90}, {-545, 345});
  UI::UIBuild::Fill(*info->gameObject(), Color(0.3f, 0.6f, 0.35f));
  UI::UIBuild::MakeLabel("Mark", info, "i", {80, 80}, 48);
  panel->eventInfoToggle = info->gameObject()->AddComponent<Engine::Toggle>();
  Engine::RectTransform* bubble = UI::UIBuild::Child("Bubble", box->transform(), {560, 160}, {-250, 240});
  panel->eventInfoToggle->SetGraphic(UI::UIBuild::Fill(*bubble->gameObject(), Engine::Color::white()));
  UI::UIBuild::MakeLabel("Text", bubble, "걸음을 기부하면 숲의 나무를 지킬 수 있어요.", {540, 140}, 28);
  // The hint starts hidden, so the panel opens without it.
  bubble->gameObject()->SetActive(false);
  indoor->stepDonationUI = panel;
}

void StepDonationBlueprints::Register() {
  Engine::Blueprints::Register(kDigitBoard, &BuildDigitBoard);
  Engine::Blueprints::Register(kLeaf, &BuildLeaf);
  Engine::Blueprints::Register(kInfoBoard, &BuildInfoBoard);
  // The panel goes through the panel registry under its panel name, unlike the three world objects
  // above.
  UI::PanelBlueprints::RegisterPanel(kPanelName, &BuildESGIndoorUI);
}

void StepDonationBlueprints::WireScreen(ESGInDoor& indoor, GameObject& made, const Engine::PlaceNode& node) {
  // Nodes of other kinds pass through here untouched.
  if (node.blueprint != MediaScreenBlueprints::kExhibitionMediaScreen) return;
  const std::string_view text = node.Field("sortNo");
  // The value stays 1 when the field is empty, not a number or too large, because from_chars
  // leaves its target alone on failure; that is why the result can be ignored. "12" gives 12.
  std::int32_t sortNo = 1;
  (void)std::from_chars(text.data(), text.data() + text.size(), sortNo);
  // Only a screen that was really set up joins the list; a null result adds nothing.
  if (ExhibitionMediaScreen* screen = MediaScreenBlueprints::SetExhibit(made, ExhibitionType::ESG1F, sortNo, false))
    indoor.videoControllerList.emplace_back(screen);
}

}  // namespace Plimora
