/*
 * Registers a builder for the like object and finds the built figures again later. The builder
 * hangs nine named groups under the root, next to the pedestal, collider and interaction, and
 * leaves only the first group active. KindObjects looks the groups up by those names, so building
 * and lookup must both go through KindName.
 */
#include "plimora/world/InterestObjectBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/math/Color.h"
#include "plimora/world/InterestInteraction.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::Vector3;

// Rows are read by kind index, the same index KindName takes, so moving a row gives a kind
// another's look.
struct KindFigure {
  Vector3 size;
  Color color;
};
// None, heart, flag, beer, bomb, clover, congratulation, rainbow, money.
constexpr KindFigure kFigures[InterestObjectBlueprints::kKinds] = {
    {{0.6f, 0.6f, 0.6f}, {0.8f, 0.8f, 0.8f, 1}},  {{0.9f, 0.8f, 0.3f}, {1, 0.35f, 0.45f, 1}},
    {{0.1f, 1.6f, 0.8f}, {0.3f, 0.5f, 1, 1}},     {{0.5f, 0.8f, 0.5f}, {1, 0.75f, 0.2f, 1}},
    {{0.8f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.2f, 1}},  {{0.9f, 0.2f, 0.9f}, {0.3f, 0.8f, 0.4f, 1}},
    {{0.7f, 1.0f, 0.7f}, {1, 0.6f, 0.9f, 1}},     {{1.4f, 0.7f, 0.2f}, {0.6f, 0.4f, 1, 1}},
    {{0.9f, 0.3f, 0.6f}, {0.95f, 0.85f, 0.3f, 1}}};

// Index 0 gives Interest_6501 and index 8 gives Interest_6509.
std::string KindName(int index) { return "Interest_" + std::to_string(6501 + index); }

void BuildInterestObject(Engine::GameObject& root) {
  TownPlaceBlueprints::Box("Pedestal", root.transform(), {1, 0.5f, 1}, Vector3::zero(), Color(0.75f, 0.7f, 0.65f));
  for (int i = 0; i < InterestObjectBlueprints::kKinds; ++i) {
    Engine::GameObject* kind = Engine::GameObject::Create(KindName(i), root.transform());
    TownPlaceBlueprints::Box("Figure", kind->transform(), kFigures[i].size, {0, 0.5f, 0}, kFigures[i].color);
    kind->SetActive(i == 0);  // the town's kind shows once the town is loaded
  }
  TownPlaceBlueprints::Collider(root, {3, 2, 3}, {0, 1, 0}, true);
  root.AddComponent<InterestInteraction>();
}

}  // namespace

void InterestObjectBlueprints::Register() { Engine::Blueprints::Register(kInterestObject, &BuildInterestObject); }

std::vector<Engine::GameObject*> InterestObjectBlueprints::KindObjects(Engine::GameObject& likeObject) {
  std::vector<Engine::GameObject*> kinds;
  for (int i = 0; i < kKinds; ++i) {
    Engine::Transform* kind = likeObject.transform()->Find(KindName(i));
    // One missing child discards the figures gathered so far, so a caller gets all nine in order
    // or an empty vector.
    if (!kind) return {};
    kinds.push_back(kind->gameObject());
  }
  return kinds;
}

}  // namespace Plimora
