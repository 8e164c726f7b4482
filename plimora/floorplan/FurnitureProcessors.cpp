// The fixture processors FurnitureManager::SetSymbols hands the bathroom, shower, kitchen, closet and
// entrance symbols to. They are not built yet: each fails, so the dispatch logs the symbol with its
// id and goes on with the next. The kitchen grouping groups nothing until they come.
#include <string>

#include "plimora/floorplan/FurnitureManager.h"

namespace Plimora {
namespace {

Engine::Status NotBuilt(const char* what) {
  return Engine::Status(Engine::StatusCode::Unavailable, std::string(what) + " placement is not built yet");
}

}  // namespace

Engine::Result<Engine::GameObject*> FurnitureManager::ProcessToilet(const RoomInfo* /*room*/, SymbolInfo& /*symbol*/) {
  return NotBuilt("bathroom fixture");
}

Engine::Result<bool> FurnitureManager::ProcessShowerBooth(Engine::GameObject* /*parent*/, const RoomInfo* /*room*/,
                                                          SymbolInfo& /*symbol*/, const SymbolInfo* /*door*/) {
  return NotBuilt("shower booth");
}

Engine::Result<Engine::Vector3> FurnitureManager::ProcessEntrance(const RoomInfo* /*room*/, SymbolInfo& /*symbol*/) {
  return NotBuilt("entrance");
}

SymbolList FurnitureManager::DivideKitchenGroups(const SymbolList& /*kitchens*/) { return {}; }

Engine::Result<bool> FurnitureManager::ProcessKitchen(Engine::GameObject* /*parent*/, const RoomInfo* /*room*/,
                                                      SymbolInfo& /*symbol*/, const SymbolList& /*kitchens*/,
                                                      const SymbolList& /*kitchenSubs*/) {
  return NotBuilt("kitchen");
}

Engine::Result<bool> FurnitureManager::ProcessCloset(Engine::GameObject* /*parent*/, const RoomInfo* /*room*/,
                                                     SymbolInfo& /*symbol*/) {
  return NotBuilt("closet");
}

}  // namespace Plimora
