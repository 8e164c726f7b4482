/*
 * Builds the county places out of coloured boxes, a label, a collider and the component that gives
 * each place its behaviour, and registers the builders under their blueprint names. A layout node
 * is then turned into an object by its builder, after which ApplyFields puts the node's own values
 * on it. Sizes and positions within one builder depend on each other and have to be changed
 * together.
 */
#include "plimora/world/HarlinPlaceBlueprints.h"

#include <charconv>
#include <string_view>

#include "engine/assets/Blueprints.h"
#include "engine/assets/PlaceLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/world/HarlinPromotionInteraction.h"
#include "plimora/world/TownPlaceBlueprints.h"
#include "plimora/world/WAirInteraction.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// A landing pad with the shuttle on it; its button is offered within the pad's reach.
void BuildHarlinShuttle(GameObject& root) {
  TownPlaceBlueprints::Box("Pad", root.transform(), {4, 0.1f, 4}, Vector3::zero(), Color(0.85f, 0.85f, 0.9f));
  TownPlaceBlueprints::Box("Hull", root.transform(), {1.6f, 1.2f, 3.2f}, {0, 0.6f, 0.5f}, Color(0.95f, 0.95f, 1.0f));
  TownPlaceBlueprints::Box("Fin", root.transform(), {0.2f, 0.9f, 0.8f}, {0, 1.8f, 1.7f}, Color(0.2f, 0.45f, 0.85f));
  // Slightly larger than the hull, 1.65 against 1.6 and 3.25 against 3.2, so it stands out by
  // 0.025 on each side and its faces do not flicker against the hull's.
  TownPlaceBlueprints::Box("Stripe", root.transform(), {1.65f, 0.2f, 3.25f}, {0, 1.2f, 0.5f}, Color(0.2f, 0.45f, 0.85f));
  TownPlaceBlueprints::Label(root.transform(), 3.2f);
  TownPlaceBlueprints::Collider(root, {4, 2, 4}, {0, 1, 0}, true);
  root.AddComponent<WAirInteraction>();
}

// A board on two posts; its "Watch" button is offered in front of it.
void BuildHarlinPromotionBoard(GameObject& root) {
  const Color post(0.35f, 0.3f, 0.25f);
  TownPlaceBlueprints::Box("LeftPost", root.transform(), {0.2f, 1.2f, 0.2f}, {-1.4f, 0, 0}, post);
  TownPlaceBlueprints::Box("RightPost", root.transform(), {0.2f, 1.2f, 0.2f}, {1.4f, 0, 0}, post);
  // Placed at 1.2, the height of the posts.
  TownPlaceBlueprints::Box(TownPlaceBlueprints::kBoardName, root.transform(), {3.2f, 1.8f, 0.15f}, {0, 1.2f, 0},
                           Color(0.95f, 0.8f, 0.3f));
  // The board is 0.15 thick, so its front face is at z -0.075; the label at -0.09 lies just before
  // it and stays visible.
  TownPlaceBlueprints::Label(root.transform(), 2.1f)->transform()->SetLocalPosition({0, 2.1f, -0.09f});
  // Centred at z -1.5 with a depth of 3, it reaches from -3 to 0, which is the side the label is
  // on.
  TownPlaceBlueprints::Collider(root, {3.5f, 2, 3}, {0, 1, -1.5f}, true);
  root.AddComponent<HarlinPromotionInteraction>();
}

// The square's large screen: a dark frame with the picture in front of it.
void BuildHarlinTownScreen(GameObject& root) {
  TownPlaceBlueprints::Box("Frame", root.transform(), {9, 5.4f, 0.3f}, {0, 1.5f, 0}, Color(0.15f, 0.15f, 0.18f));
  TownPlaceBlueprints::Box("Stand", root.transform(), {0.6f, 1.5f, 0.6f}, Vector3::zero(), Color(0.3f, 0.3f, 0.32f));
  // The frame's front is at z -0.15 and the picture's back at -0.175, so the two do not touch.
  GameObject* screen = TownPlaceBlueprints::Box(HarlinPlaceBlueprints::kScreenName, root.transform(),
                                                {8.4f, 4.8f, 0.05f}, {0, 1.8f, -0.2f}, Color(0.2f, 0.3f, 0.45f));
  // Off, so that making the screen does not by itself start a video.
  screen->AddComponent<Engine::VideoPlayer>()->SetPlayOnAwake(false);
}

}  // namespace

void HarlinPlaceBlueprints::Register() {
  TownPlaceBlueprints::Register();
  Engine::Blueprints::Register(kShuttle, &BuildHarlinShuttle);
  Engine::Blueprints::Register(kPromotionBoard, &BuildHarlinPromotionBoard);
  Engine::Blueprints::Register(kTownScreen, &BuildHarlinTownScreen);
}

void HarlinPlaceBlueprints::ApplyFields(GameObject& made, const Engine::PlaceNode& node) {
  TownPlaceBlueprints::ApplyFields(made, node);
  auto* board = made.GetComponent<HarlinPromotionInteraction>();
  if (!board) return;
  const std::string_view text = node.Field("popup");
  std::int32_t index = 0;
  // Digits at the start are enough: "2" gives 2. Text that starts otherwise, or a number too large
  // for 32 bits, is an error and leaves the board's index as it was.
  if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), index).ec == std::errc())
    board->popupIndex = index;
}

}  // namespace Plimora
