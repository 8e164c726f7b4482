/*
 * Registers a builder that puts together the ad board's posts, screen, label, range and
 * interaction under one root.
 */
#include "plimora/world/AdBoardBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/math/Color.h"
#include "engine/render/TextMesh.h"
#include "plimora/world/AdvertisementInteraction.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;

void BuildAdBoard(Engine::GameObject& root) {
  const Color post(0.35f, 0.35f, 0.4f);
  TownPlaceBlueprints::Box("LeftPost", root.transform(), {0.15f, 2.6f, 0.15f}, {-1.3f, 0, 0}, post);
  TownPlaceBlueprints::Box("RightPost", root.transform(), {0.15f, 2.6f, 0.15f}, {1.3f, 0, 0}, post);
  // The sizes depend on each other: 2.6 / 2 = 1.3 is the posts' x, 1.1 + 1.5 = 2.6 their height,
  // and the label's 1.85 is 1.1 + 1.5 / 2.
  TownPlaceBlueprints::Box(TownPlaceBlueprints::kBoardName, root.transform(), {2.6f, 1.5f, 0.1f}, {0, 1.1f, 0},
                           Color(0.55f, 0.5f, 1.0f));
  // On the screen's face, the side it is read from.
  TownPlaceBlueprints::Label(root.transform(), 1.85f)->transform()->SetLocalPosition({0, 1.85f, -0.06f});
  // The range lies on the label's side: its z offset of -1.5 is half its depth of 3.
  TownPlaceBlueprints::Collider(root, {3.5f, 2.5f, 3}, {0, 1.25f, -1.5f}, true);
  root.AddComponent<AdvertisementInteraction>();
}

}  // namespace

void AdBoardBlueprints::Register() { Engine::Blueprints::Register(kAdBoard, &BuildAdBoard); }

}  // namespace Plimora
