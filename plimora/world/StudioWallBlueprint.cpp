/*
 * Registers a build function that puts the video wall together on the object it is given. The
 * screen quad is made first and hands back its media player, which the wall component keeps, and
 * the interaction in turn points to that wall component. Frame, screen and range all take their
 * measures from the same two constants, so a change of size carries through.
 */
#include "plimora/world/StudioWallBlueprint.h"

#include <memory>

#include "engine/assets/Blueprints.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/video/ApplyToMaterial.h"
#include "engine/video/MediaPlayer.h"
#include "plimora/media/StudioMiboMIRTScreen.h"
#include "plimora/world/ScreenInteraction.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// Serves as the quad's scale as well, which is why the depth is 1 and not 0.
constexpr Vector3 kScreenSize{4.8f, 2.7f, 1};
constexpr float kScreenBottom = 0.8f;

// The screen faces the lobby (its read side, -z), a hand's breadth before the frame.
Engine::MediaPlayer* Screen(GameObject& root) {
  GameObject* quad = GameObject::Create("VideoScreen", root.transform());
  // The quad is placed by its centre, so half its height is added: 0.8 + 2.7 / 2 = 2.15, and the
  // picture spans 0.8 to 3.5.
  quad->transform()->SetLocalPosition({0, kScreenBottom + kScreenSize.y / 2, -0.08f});
  quad->transform()->SetLocalScale(kScreenSize);
  quad->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  // A new material for each wall: the colour set here, and the video later, do not reach other
  // objects using the same shader.
  auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  material->SetColor(Color(0.06f, 0.07f, 0.1f));
  quad->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
  auto* player = quad->AddComponent<Engine::MediaPlayer>();
  quad->AddComponent<Engine::ApplyToMaterial>();
  return player;
}

void BuildVideoWall(GameObject& root) {
  // The frame is 5.1 by 3.0, which leaves a rim of 0.15 on each side; starting 0.15 below the
  // screen gives the lower rim.
  TownPlaceBlueprints::Box("Frame", root.transform(), {kScreenSize.x + 0.3f, kScreenSize.y + 0.3f, 0.12f},
                           {0, kScreenBottom - 0.15f, 0}, Color(0.2f, 0.2f, 0.24f));
  auto* wall = root.AddComponent<StudioMiboMIRTScreen>();
  wall->exhibitionType = ExhibitionType::Tivra;
  wall->videoScreen = Screen(root);
  // A range 3 deep centred at z -1.5 reaches from the wall out to z -3, on the side the screen
  // faces.
  TownPlaceBlueprints::Collider(root, {kScreenSize.x, 2.5f, 3}, {0, 1.25f, -1.5f}, true);
  root.AddComponent<ScreenInteraction>()->studioMiboMIRTScreen = wall;
}

}  // namespace

void StudioWallBlueprint::Register() { Engine::Blueprints::Register(kVideoWall, &BuildVideoWall); }

}  // namespace Plimora
