#include "plimora/campus/ZurIduzScene.h"

#include <array>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "plimora/campus/ZurIduzBotBtn.h"
#include "plimora/campus/ZurIduzBusinessCenter.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduzFloors.h"
#include "plimora/campus/ZurIduzOutside.h"
#include "plimora/campus/ZurIduzSecretLobby.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/SpaceOverlay.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Place = TownPlaceBlueprints;

struct AreaEntry {
  ParkArea area;
  const char* field;
  const char* layout;
};

constexpr std::array<AreaEntry, 8> kAreas = {{
    {ParkArea::Outside, "Outside", "Layouts/ZurIduz/Outside"},
    {ParkArea::F1, "F1", "Layouts/ZurIduz/1F"},
    {ParkArea::F2, "F2", "Layouts/ZurIduz/2F"},
    {ParkArea::F3, "F3", "Layouts/ZurIduz/3F"},
    {ParkArea::F4, "F4", "Layouts/ZurIduz/4F"},
    {ParkArea::F5, "F5", "Layouts/ZurIduz/5F"},
    {ParkArea::BusinessCenter, "BusinessCenter", "Layouts/ZurIduz/BusinessCenter"},
    {ParkArea::SecretRoom, "SecretRoom", "Layouts/ZurIduz/SecretLobby"},
}};

ZurIduz* AddArea(GameObject& root, ParkArea area) {
  switch (area) {
    case ParkArea::Outside: return root.AddComponent<ZurIduzOutside>();
    case ParkArea::F1: return root.AddComponent<ZurIduz1F>();
    case ParkArea::F2: return root.AddComponent<ZurIduz2F>();
    case ParkArea::F3: return root.AddComponent<ZurIduz3F>();
    case ParkArea::F4: return root.AddComponent<ZurIduz4F>();
    case ParkArea::F5: return root.AddComponent<ZurIduz5F>();
    case ParkArea::BusinessCenter: return root.AddComponent<ZurIduzBusinessCenter>();
    case ParkArea::SecretRoom: return root.AddComponent<ZurIduzSecretLobby>();
  }
  return nullptr;
}

// A glowing pad on the floor with its sign: stairs, doors and portals between the areas.
void BuildPortal(GameObject& root) {
  Place::Box("Pad", root.transform(), {2.4f, 0.05f, 2.4f}, Vector3::zero(), Color(0.25f, 0.75f, 0.95f, 0.8f));
  Place::Box("Frame", root.transform(), {2.6f, 0.3f, 0.2f}, {0, 2.8f, 1.2f}, Color(0.15f, 0.3f, 0.55f));
  Place::Label(root.transform(), 3.4f);
  Place::Collider(root, {2.4f, 2.5f, 2.4f}, {0, 1.25f, 0}, true);
  Place::DetectPlayer(*root.AddComponent<TriggerArea>());
}

void BuildWall(GameObject& root) {
  Place::Box("Body", root.transform(), Vector3::one(), Vector3::zero(), Color(0.86f, 0.87f, 0.9f));
  Place::Collider(root, Vector3::one(), {0, 0.5f, 0}, false);
}

// A desk with its monitor and chair, facing -z.
void BuildDesk(GameObject& root) {
  Place::Box("Top", root.transform(), {1.6f, 0.75f, 0.8f}, Vector3::zero(), Color(0.75f, 0.6f, 0.42f));
  Place::Box("Monitor", root.transform(), {0.7f, 0.45f, 0.05f}, {0, 0.75f, 0.25f}, Color(0.12f, 0.12f, 0.15f));
  Place::Box("Chair", root.transform(), {0.5f, 0.45f, 0.5f}, {0, 0, -0.75f}, Color(0.2f, 0.3f, 0.5f));
  Place::Collider(root, {1.6f, 0.75f, 0.8f}, {0, 0.375f, 0}, false);
}

void WirePortal(GameObject& made, const Engine::PlaceNode& node, ZurIduz& park) {
  const std::optional<ParkArea> target = ZurIduzScene::AreaOfField(node.Field("moveTo"));
  auto* trigger = made.GetComponent<TriggerArea>();
  if (!trigger) return;
  if (!target) {
    Engine::Debug::LogError("ZurIduzScene: the portal " + node.name + " names no area \"" +
                            std::string(node.Field("moveTo")) + "\"");
    return;
  }
  trigger->OnTriggerEnterEvent.Add([self = Engine::Ref<ZurIduz>(&park), area = *target] {
    if (self) self->MoveToParkArea(area);
  });
}

void WireTownWarp(GameObject& made, ZurIduz& park) {
  auto* outside = dynamic_cast<ZurIduzOutside*>(&park);
  auto* warp = made.GetComponent<SceneChangeArea>();
  if (!outside || !warp) return;
  outside->_townWarpArea = warp;
  warp->OnTriggerEnterEvent.Add([self = Engine::Ref<ZurIduzOutside>(outside)] {
    if (self) self->MoveToTown();
  });
}

}  // namespace

std::string ZurIduzScene::LayoutOf(ParkArea area) {
  for (const AreaEntry& entry : kAreas)
    if (entry.area == area) return entry.layout;
  return {};
}

std::optional<ParkArea> ZurIduzScene::AreaOfField(std::string_view name) {
  for (const AreaEntry& entry : kAreas)
    if (name == entry.field) return entry.area;
  return std::nullopt;
}

void ZurIduzScene::Register() {
  TownPlaceBlueprints::Register();
  Engine::Blueprints::Register(kPortal, &BuildPortal);
  Engine::Blueprints::Register(kWall, &BuildWall);
  Engine::Blueprints::Register(kDesk, &BuildDesk);
  Engine::Blueprints::Register(ZurIduzCanvas::kTemplate, &ZurIduzCanvas::BuildTemplate);
  Engine::Blueprints::Register(ZurIduzBotBtn::kTemplate, &ZurIduzBotBtn::BuildTemplate);
  for (const AreaEntry& entry : kAreas)
    Engine::SceneManager::Register(std::string(ParkAreaNamesOf(entry.area).scene),
                                   [area = entry.area](Engine::Scene) { BuildScene(area); });
}

void ZurIduzScene::BuildScene(ParkArea area) {
  GameObject* root = GameObject::Create("ZurIduz");
  root->SetActive(false);
  ZurIduz* park = AddArea(*root, area);
  root->AddComponent<SpaceOverlay>();
  const std::string layoutPath = LayoutOf(area);
  if (std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(layoutPath.c_str())) {
    layout->Build(root->transform(), [&](GameObject& made, const Engine::PlaceNode& node) {
      Place::ApplyFields(made, node);
      if (node.blueprint == kPortal) WirePortal(made, node, *park);
      if (node.name == kTownWarpName) WireTownWarp(made, *park);
    });
  }
  root->SetActive(true);
}

}  // namespace Plimora
