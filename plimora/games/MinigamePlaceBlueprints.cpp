/*
 * Registers a builder for each piece of the minigame places and applies the fields that a place
 * node carries. A builder fills the given root with coloured boxes, colliders and the component
 * that gives the piece its behaviour; entrances, check points and dead zones are also set to
 * detect the player. Register has to run before a piece can be made by its key. ApplyFields then
 * works on a made object: it finds the kind by its component and leaves objects with neither
 * component as they are.
 */
#include "plimora/games/MinigamePlaceBlueprints.h"

#include <charconv>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Blueprints.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "plimora/games/BumpyraceObstacle.h"
#include "plimora/games/CheckPoint.h"
#include "plimora/games/DeadZone.h"
#include "plimora/games/LetsRun.h"
#include "plimora/games/MinigameSpawnSetting.h"
#include "plimora/games/PlaygroundEntrance.h"
#include "plimora/games/TugOfWarSpawnSetting.h"
#include "plimora/games/TugofWar.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

using P = TownPlaceBlueprints;

// Callers treat base as the middle of the box's underside, not its centre: the obstacle's body is
// 1.2 high with its base at zero, and its collider is centred at 0.6 to match.
GameObject* MinigameBox(const char* name, Engine::Transform* parent, Vector3 size, Vector3 base, Color color) {
  return P::Box(name, parent, size, base, color);
}

void MinigameSign(Engine::Transform* parent, const char* text, float height) { P::Label(parent, height)->SetText(text); }

// A pad the player steps on, an arch with the game's name, and behind it the pose players come back to.
template <class TKind>
void BuildEntrance(GameObject& root, const char* title, Color color) {
  auto* kind = root.AddComponent<TKind>();
  MinigameBox("Pad", root.transform(), {4, 0.05f, 4}, Vector3::zero(), color);
  MinigameBox("PostL", root.transform(), {0.3f, 3, 0.3f}, {-2.2f, 0, 0}, color);
  MinigameBox("PostR", root.transform(), {0.3f, 3, 0.3f}, {2.2f, 0, 0}, color);
  // Sits on the posts, which are 3 high. They are centred at 2.2 to each side and 0.3 wide, so
  // their outer edges are 4.7 apart, the width of the arch.
  MinigameBox("Arch", root.transform(), {4.7f, 0.5f, 0.3f}, {0, 3, 0}, color);
  MinigameSign(root.transform(), title, 3.8f);
  GameObject* volume = GameObject::Create("Volume", root.transform());
  // Covers the pad and, centred at 1.25 with a height of 2.5, reaches down to the ground.
  P::Collider(*volume, {4, 2.5f, 4}, {0, 1.25f, 0}, true);
  auto* entrance = volume->AddComponent<PlaygroundEntrance>();
  P::DetectPlayer(*entrance);
  // The volume and the game kind sit on different objects; this link lets the volume pass enter
  // and exit on to the kind.
  entrance->_gameType = kind;
  GameObject* back = GameObject::Create("ReturnSpawn", root.transform());
  // The pad and its trigger end at z -2, so a player put back here stands 2 outside and does not
  // open the lobby again on arrival.
  back->transform()->SetLocalPosition({0, 0, -4});
  back->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
  auto* spawn = back->AddComponent<SpawnSetting>();
  spawn->_playerSettingTransform = back->transform();
  kind->_returnSpawnSetting = spawn;
}

void BuildTrack(GameObject& root) {
  // The slab is 0.2 high with its base at -0.2, so its top lies at the object's own height and
  // stays there when the object is scaled.
  GameObject* slab = MinigameBox("Slab", root.transform(), {1, 0.2f, 1}, {0, -0.2f, 0}, Color(0.55f, 0.75f, 0.45f));
  P::Collider(*slab, {1, 1, 1}, Vector3::zero(), false);
}

void BuildObstacle(GameObject& root) {
  MinigameBox("Body", root.transform(), {2, 1.2f, 1}, Vector3::zero(), Color(0.9f, 0.35f, 0.3f));
  P::Collider(root, {2, 1.2f, 1}, {0, 0.6f, 0}, false);
  // The same default that ApplyFields takes for a node without a "kind".
  root.AddComponent<BumpyraceObstacle>()->_type = BumpyraceObstacle::ObstacleType::Stun;
}

void BuildCheckPoint(GameObject& root) {
  MinigameBox("Marker", root.transform(), {12, 0.04f, 1}, Vector3::zero(), Color(0.3f, 0.8f, 1.0f, 0.7f));
  // Much higher than the flat marker, so a player in the air above the line is caught too.
  P::Collider(root, {12, 3, 1}, {0, 1.5f, 0}, true);
  auto* point = root.AddComponent<CheckPoint>();
  P::DetectPlayer(*point);
  point->_checkPointTransform = root.transform();
}

void BuildDeadZone(GameObject& root) {
  // A unit cube with no visible box, so its extent is set by the scale of the placed object.
  P::Collider(root, {1, 1, 1}, Vector3::zero(), true);
  P::DetectPlayer(*root.AddComponent<DeadZone>());
}

void BuildStartBarrier(GameObject& root) {
  GameObject* wall = MinigameBox("Wall", root.transform(), {12, 2, 0.3f}, Vector3::zero(), Color(1, 1, 1, 0.5f));
  P::Collider(*wall, {1, 1, 1}, Vector3::zero(), false);
}

void BuildFinishLine(GameObject& root) {
  // Twelve unit squares centred from -5.5 to 5.5 span -6 to 6, the width of the banner; even ones
  // are dark.
  for (int i = 0; i < 12; ++i)
    MinigameBox("Square", root.transform(), {1, 0.03f, 1}, {-5.5f + i, 0, 0},
                i % 2 == 0 ? Color(0.1f, 0.1f, 0.1f) : Color(1, 1, 1));
  MinigameBox("Banner", root.transform(), {12, 0.6f, 0.2f}, {0, 3.5f, 0}, Color(1, 0.85f, 0.2f));
  MinigameSign(root.transform(), "FINISH", 4.4f);
}

// Holds parameters alone, no states or clips, and code that sets them must use these exact names.
// Each call makes a new controller, so no two ropes share one.
std::shared_ptr<Engine::RuntimeAnimatorController> TugRopeController() {
  auto rope = std::make_shared<Engine::RuntimeAnimatorController>("TugOfWarRope");
  for (const char* trigger : {"Start", "Win_R", "Win_L"})
    rope->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
  rope->AddParameter("Blend", Engine::AnimatorControllerParameterType::Float);
  return rope;
}

// The rope's middle stands at the object's origin.
void BuildTugRope(GameObject& root) {
  MinigameBox("Rope", root.transform(), {22, 0.15f, 0.15f}, {0, -0.075f, 0}, Color(0.75f, 0.6f, 0.35f));
  root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(TugRopeController());
}

// Mirrored through the object's scale while blue leads.
void BuildTugSign(GameObject& root) {
  // Half of the height lies below the origin, so mirroring the object leaves the board in place.
  MinigameBox("Board", root.transform(), {1.2f, 1.2f, 0.1f}, {0, -0.6f, 0}, Color(1, 0.85f, 0.2f));
  // Off centre on purpose: mirroring x moves it from -0.35 to 0.35. It is 0.02 deeper than the
  // board, so it shows on both faces.
  MinigameBox("Arrow", root.transform(), {0.5f, 0.3f, 0.12f}, {-0.35f, -0.15f, 0}, Color(0.2f, 0.2f, 0.2f));
}

void BuildMinigameSun(GameObject& root) {
  auto* light = root.AddComponent<Engine::Light>();
  light->SetType(Engine::LightType::Directional);
}

}  // namespace

void MinigamePlaceBlueprints::Register() {
  RegisterTownBuildings();
  Engine::Blueprints::Register(kLetsRunEntrance,
                               [](GameObject& root) { BuildEntrance<LetsRun>(root, "LET'S RUN", Color(1, 0.6f, 0.2f)); });
  Engine::Blueprints::Register(kTugofWarEntrance, [](GameObject& root) {
    BuildEntrance<TugofWar>(root, "TUG OF WAR", Color(0.35f, 0.5f, 0.95f));
  });
  Engine::Blueprints::Register(kTrack, &BuildTrack);
  Engine::Blueprints::Register(kObstacle, &BuildObstacle);
  Engine::Blueprints::Register(kCheckPoint, &BuildCheckPoint);
  Engine::Blueprints::Register(kDeadZone, &BuildDeadZone);
  Engine::Blueprints::Register(kStartBarrier, &BuildStartBarrier);
  Engine::Blueprints::Register(kFinishLine, &BuildFinishLine);
  // Only the component is added here; its points depend on the node and are made in ApplyFields.
  Engine::Blueprints::Register(kSpawnPoints, [](GameObject& root) { root.AddComponent<MinigameSpawnSetting>(); });
  Engine::Blueprints::Register(kSun, &BuildMinigameSun);
  Engine::Blueprints::Register(kTugRedSide, [](GameObject& root) {
    MinigameBox("Side", root.transform(), {12, 0.05f, 8}, Vector3::zero(), Color(0.9f, 0.35f, 0.3f));
  });
  Engine::Blueprints::Register(kTugBlueSide, [](GameObject& root) {
    MinigameBox("Side", root.transform(), {12, 0.05f, 8}, Vector3::zero(), Color(0.35f, 0.5f, 0.95f));
  });
  Engine::Blueprints::Register(kTugRope, &BuildTugRope);
  Engine::Blueprints::Register(kTugSign, &BuildTugSign);
  Engine::Blueprints::Register(kTugSpawnSetting, [](GameObject& root) { root.AddComponent<TugOfWarSpawnSetting>(); });
}

void MinigamePlaceBlueprints::ApplyFields(GameObject& made, const Engine::PlaceNode& node) {
  if (auto* obstacle = made.GetComponent<BumpyraceObstacle>()) {
    // A missing kind means Stun, while a kind that is neither of the two names gives Cnt.
    const std::string_view kind = node.Field("kind", "Stun");
    obstacle->_type = kind == "Follow" ? BumpyraceObstacle::ObstacleType::Follow
                      : kind == "Stun" ? BumpyraceObstacle::ObstacleType::Stun
                                       : BumpyraceObstacle::ObstacleType::Cnt;
  }
  if (auto* spawn = made.GetComponent<MinigameSpawnSetting>()) {
    const std::string_view text = node.Field("points", "10");
    // Stays 10 if the text does not begin with a number, as from_chars leaves the value alone on
    // failure. The loop cuts larger counts to 10, and zero or less makes no point.
    int count = 10;
    std::from_chars(text.data(), text.data() + text.size(), count);
    spawn->_spawnPoints.clear();
    for (int i = 0; i < count && i < 10; ++i) {
      GameObject* point = GameObject::Create("SpawnPoint" + std::to_string(i), made.transform());
      // Rows of five, 1.5 apart, with i / 5 as a whole-number row: point 0 lies at x -3, z 0 and
      // point 7 at x 0, z 1.5.
      point->transform()->SetLocalPosition({(i % 5 - 2) * 1.5f, 0, static_cast<float>(i / 5) * 1.5f});
      point->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
      spawn->_spawnPoints.emplace_back(point->transform());
    }
    // The first point also serves as the player's pose. Calling front() on an empty list is
    // undefined, hence the null.
    spawn->_playerSettingTransform = spawn->_spawnPoints.empty() ? nullptr : spawn->_spawnPoints.front();
  }
}

}  // namespace Plimora
