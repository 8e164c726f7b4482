// FurnitureManager's dispatch of one symbol by its colour code, and the pillar it places itself.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/ShellParts.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora {
namespace {

using Colors = FloorplanColors;

// Null means that the code is no fixture, which PlaceSymbol uses to go on to the other kinds.
const char* FixtureName(std::string_view code) {
  if (code == Colors::Toilet) return "toiletBowl";
  if (code == Colors::WashStand) return "washStand";
  if (code == Colors::Bath) return "bathTub";
  return nullptr;
}

// The first door symbol with the booth's room ID wins, so two booths in one room get the same
// door. Null when the room has none. The pointer is borrowed from the list.
const SymbolInfo* ShowerDoor(const SymbolList& symbols, const SymbolInfo& booth) {
  for (const std::shared_ptr<SymbolInfo>& s : symbols)
    if (s && s->hexColor == Colors::ShowerBoothDoor && s->roomID == booth.roomID) return s.get();
  return nullptr;
}

}  // namespace

// Tries the kinds in turn and returns the status of the one that matches. A colour that matches
// none is logged and counts as success, so an unfamiliar symbol doesn't stop the caller with an
// error.
Engine::Status FurnitureManager::PlaceSymbol(const Layers& layers, const SymbolList& symbols, const Kitchens& kitchens,
                                             SymbolInfo& s, Engine::Vector3& spawn) {
  const std::string_view code = s.hexColor;
  const RoomInfo* room = OriginRoom(s.roomID);
  if (code == Colors::Pillar) return PlacePillar(layers, s);
  if (const char* name = FixtureName(code)) return PlaceFixture(layers, room, s, name);
  // The lambdas here capture by reference, which holds because PlaceGroup runs them before it
  // returns.
  if (code == Colors::Closet)
    return PlaceGroup("closetGroup", layers.multi, layers,
                      [&](Engine::GameObject* group) { return ProcessCloset(group, room, s); });
  if (code == Colors::ShowerBooth) {
    const SymbolInfo* door = ShowerDoor(symbols, s);
    return PlaceGroup("showerBoothGroup", layers.furnitures, layers,
                      [&](Engine::GameObject* group) { return ProcessShowerBooth(group, room, s, door); });
  }
  if (code == Colors::KitchenBase || code == Colors::KitchenCabinet)
    return PlaceGroup("kitchenGroup", layers.multi, layers, [&](Engine::GameObject* group) {
      return ProcessKitchen(group, room, s, kitchens.runs, kitchens.subs);
    });
  if (code == Colors::Entrance) return PlaceEntrance(s, spawn);
  // These kinds are known but get no piece of their own here, so they pass without the log line
  // below.
  if (code == Colors::Stove || code == Colors::Sink || code == Colors::Unbuilt) return {};
  Engine::Debug::Log("The symbol type: " + s.hexColor + " is skipped.");
  return {};
}

// A capsule two metres forty high whose radius is 0.8 of the symbol's half diagonal, centred 1.2 m
// above the floor.
Engine::Status FurnitureManager::PlacePillar(const Layers& layers, const SymbolInfo& s) {
  Engine::Result<Engine::GameObject*> copy =
      ShellParts::Copy(pillarCollider, "pillarCollider", ToWorld(s.center) + Engine::Vector3(0, 1.2f, 0));
  if (!copy) return copy.status();
  Engine::GameObject* pillar = *copy;
  auto* capsule = pillar->GetComponent<Engine::CapsuleCollider>();
  if (capsule == nullptr)
    return Engine::Status(Engine::StatusCode::NotFound, "pillarCollider without a capsule collider");
  Engine::GameObject* group = Engine::GameObject::Create("pillarGroup");
  auto* layer = group->AddComponent<ZARARezaz::SpaceLayerStructure>();
  // The distance in plan units is divided by scaleFactor before the 0.8 is applied: 50 units at a
  // factor of 100 give 0.5, and so a radius of 0.4.
  capsule->SetRadius((s.posV3 - s.center).magnitude() / scaleFactor * 0.8f);
  // Half of this height is the 1.2 by which the copy was raised, so the capsule reaches from 0 to
  // 2.4 above the floor. Change the two together.
  capsule->SetHeight(2.4f);
  layer->AddState(pillar);
  ShellParts::Adopt(group, layers.furnitures);
  layers.spaceLayers->SpaceLayers.emplace_back(group);
  return {};
}

// Serves the toilet, wash stand and bath alike through ProcessToilet; only the name given
// afterwards differs. A null object in a good result means nothing was placed and is still a
// success. Fixtures have no group of their own: they all become states of the shared fixtureLayer.
Engine::Status FurnitureManager::PlaceFixture(const Layers& layers, const RoomInfo* room, SymbolInfo& s,
                                              const char* name) {
  Engine::Result<Engine::GameObject*> fixture = ProcessToilet(room, s);
  if (!fixture) return fixture.status();
  if (Engine::GameObject* placed = *fixture) {
    placed->SetName(name);
    ShellParts::Adopt(placed, layers.furnitures);
    layers.fixtureLayer->AddState(placed);
  }
  return {};
}

// Gives the processor a fresh group to fill and then takes one of three ways. An error destroys
// the group and is passed on, false destroys it and reports success, and true puts it under the
// keeper and lists it in SpaceLayers. The group is listed only after the processor has agreed, so
// a destroyed one never gets into the list.
Engine::Status FurnitureManager::PlaceGroup(const char* name, Engine::GameObject* keeper, const Layers& layers,
                                            const std::function<Engine::Result<bool>(Engine::GameObject*)>& process) {
  Engine::GameObject* group = Engine::GameObject::Create(name);
  group->AddComponent<ZARARezaz::SpaceLayerStructure>();
  Engine::Result<bool> keep = process(group);
  // A failed processor leaves nothing behind either.
  if (!keep || !*keep) {
    Engine::Destroy(group);
    // A good result holding false ends here too, and having nothing to keep is no error.
    return keep ? Engine::Status() : keep.status();
  }
  ShellParts::Adopt(group, keeper);
  layers.spaceLayers->SpaceLayers.emplace_back(group);
  return {};
}

}  // namespace Plimora
