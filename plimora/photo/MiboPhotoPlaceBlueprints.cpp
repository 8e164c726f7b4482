/*
 * Builds the studio's places from coloured boxes, colliders and interaction components, and ties
 * each builder to a blueprint path. Register() links the paths to the builders. The interior's
 * builder also passes on WireStudioPiece, which copies a layout node's mode to the photo spots in
 * the piece made for it.
 */
#include "plimora/photo/MiboPhotoPlaceBlueprints.h"

#include <charconv>
#include <system_error>
#include <string_view>

#include "engine/assets/Blueprints.h"
#include "plimora/photo/MiboPhotoInteraction.h"
#include "plimora/photo/MiboPhotoNPCTalkInteraction.h"
#include "plimora/photo/MiboPhotoOutDoor.h"
#include "plimora/world/TownIndoorBlueprints.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;

// The range in which a spot's button is offered, as for an NPC.
void StudioSpotRange(GameObject& root) { TownPlaceBlueprints::Collider(root, {3, 2, 3}, {0, 1, 0}, true); }

// A camera on a tripod.
void BuildPhotoSpot(GameObject& root) {
  // The parts are sized to meet: the tripod is 1.3 high and the camera is placed at 1.3. The
  // camera is 0.4 deep, so its front is at z -0.2, and the lens, 0.2 deep around -0.3, ends
  // exactly there.
  const Color metal(0.25f, 0.25f, 0.3f);
  TownPlaceBlueprints::Box("Tripod", root.transform(), {0.15f, 1.3f, 0.15f}, {0, 0, 0}, metal);
  TownPlaceBlueprints::Box("Camera", root.transform(), {0.6f, 0.4f, 0.4f}, {0, 1.3f, 0}, Color(0.1f, 0.1f, 0.12f));
  TownPlaceBlueprints::Box("Lens", root.transform(), {0.25f, 0.25f, 0.2f}, {0, 1.37f, -0.3f}, Color(0.3f, 0.6f, 0.9f));
  TownPlaceBlueprints::Label(root.transform(), 2.1f);
  StudioSpotRange(root);
  root.AddComponent<MiboPhotoInteraction>();
}

// A picture on an easel.
void BuildGallerySpot(GameObject& root) {
  // Each layer sits in front of the last. The frame, 0.08 deep around z -0.05, reaches -0.09, and
  // the picture, 0.02 deep around -0.1, spans -0.11 to -0.09, so it lies on the frame and is not
  // buried in it.
  TownPlaceBlueprints::Box("Easel", root.transform(), {0.9f, 1.0f, 0.1f}, {0, 0, 0}, Color(0.55f, 0.35f, 0.2f));
  TownPlaceBlueprints::Box("Frame", root.transform(), {1.2f, 0.9f, 0.08f}, {0, 1.0f, -0.05f}, Color(0.85f, 0.7f, 0.3f));
  TownPlaceBlueprints::Box("Picture", root.transform(), {1.0f, 0.7f, 0.02f}, {0, 1.1f, -0.1f}, Color(0.95f, 0.5f, 0.6f));
  TownPlaceBlueprints::Label(root.transform(), 2.3f);
  StudioSpotRange(root);
  root.AddComponent<MiboGalleryInteraction>();
}

// The photo button has no range of its own: only the NPC's offers it.
void BuildPhotoNPC(GameObject& root) {
  TownPlaceBlueprints::NPCFigure(root, Color(0.9f, 0.4f, 0.55f));
  // As a child of the NPC, the button's spot is also found by the child search in WireStudioPiece,
  // which is how the NPC's node can set its mode.
  GameObject* button = GameObject::Create(MiboPhotoPlaceBlueprints::kNPCPhotoButtonName, root.transform());
  auto* talker = root.AddComponent<MiboPhotoNPCTalkInteraction>();
  talker->miboPhotoInteraction = button->AddComponent<MiboPhotoInteraction>();
}

// A mode that is empty, not a number or out of range leaves the spot's default type. For example
// "2" is applied, "abc" stops at the parse and "7" at the range check. The upper bound is the last
// enum value used here, so a mode added after VideoToMiboAction needs a new bound.
void WireStudioPiece(GameObject& made, const Engine::PlaceNode& node) {
  const std::string_view mode = node.Field("mode");
  if (mode.empty()) return;
  int value = -1;
  if (std::from_chars(mode.data(), mode.data() + mode.size(), value).ec != std::errc()) return;
  if (value < 0 || value > static_cast<int>(MiboPhotoType::VideoToMiboAction)) return;
  // Inactive spots are included. A gallery spot matches too, being derived from the photo spot,
  // but its InteractionToCapture() does not read type.
  for (MiboPhotoInteraction* spot : made.GetComponentsInChildren<MiboPhotoInteraction>(true))
    spot->type = static_cast<MiboPhotoType>(value);
}

void BuildStudioIndoor(GameObject& root) {
  TownIndoorBlueprints::BuildIndoor(root, *root.AddComponent<MiboPhotoInDoor>(), MiboPhotoPlaceBlueprints::kIndoor,
                                    &WireStudioPiece);
}

}  // namespace

void MiboPhotoPlaceBlueprints::Register() {
  Engine::Blueprints::Register(kStore, &TownPlaceBlueprints::StoreOf<MiboPhotoOutDoor>);
  // kIndoor is a bare layout name, unlike the other constants, so PathOf() has to turn it into a
  // blueprint path.
  Engine::Blueprints::Register(TownIndoorBlueprints::PathOf(kIndoor), &BuildStudioIndoor);
  Engine::Blueprints::Register(kPhotoSpot, &BuildPhotoSpot);
  Engine::Blueprints::Register(kGallerySpot, &BuildGallerySpot);
  Engine::Blueprints::Register(kPhotoNPC, &BuildPhotoNPC);
}

}  // namespace Plimora
