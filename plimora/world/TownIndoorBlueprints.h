// TownIndoorBlueprints: the indoor parts of the town's stores ("Blueprints/Places/Indoors/<name>",
// rooted in an object of that name, which the space usage goes by) and the pieces their layouts are
// made of: the room, the spawn point, the way out, the canvas the indoor lends the town canvas, the
// counter and shelf, the shop counters, the two-floor changers with their floor spawns and stairs,
// and the studio lobby's landing plane and two entrances. Each indoor carries its own component (the
// studio lobby, plaza, creator market and step-donation floor theirs) and places what its layout
// "Layouts/Indoors/<name>" of the default bundle says, wiring the spawn point, the way out, the
// canvases and the floors into it. Register once at start, after the bundles' text assets can be
// loaded at first use; main thread.
#pragma once

#include "engine/assets/PlaceLayout.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace Plimora {

class MiboTownIndoor;

class TownIndoorBlueprints {
 public:
  static constexpr const char* kFolder = "Blueprints/Places/Indoors/";
  static constexpr const char* kLayoutFolder = "Layouts/Indoors/";
  static constexpr const char* kRoom = "Blueprints/Places/IndoorRoom";
  static constexpr const char* kSpawnPoint = "Blueprints/Places/IndoorSpawnPoint";
  static constexpr const char* kWayOut = "Blueprints/Places/IndoorWayOut";
  static constexpr const char* kCanvas = "Blueprints/Places/IndoorCanvas";
  static constexpr const char* kCounter = "Blueprints/Places/Counter";
  static constexpr const char* kShelf = "Blueprints/Places/Shelf";
  static constexpr const char* kFloorChanger = "Blueprints/Places/FloorChanger";
  static constexpr const char* kPlazaToLounge = "Blueprints/Places/PlazaToLounge";
  static constexpr const char* kFloorSpawn = "Blueprints/Places/FloorSpawn";
  static constexpr const char* kStairs = "Blueprints/Places/Stairs";
  // The shop building's floor changer, which logs the floor entered as the space in use.
  static constexpr const char* kMiboShopFloors = "Blueprints/Places/MiboShopFloors";
  // Shop counters: a counter with the range in front of it where its "Buy" is offered.
  static constexpr const char* kAvatarShopCounter = "Blueprints/Places/AvatarShopCounter";
  static constexpr const char* kTrendShopCounter = "Blueprints/Places/TrendShopCounter";
  static constexpr const char* kLandingPlane = "Blueprints/Places/LandingPlane";
  static constexpr const char* kIntoTivra = "Blueprints/Places/Studio/IntoTivra";
  static constexpr const char* kIntoTandem = "Blueprints/Places/Studio/IntoTandem";
  static constexpr const char* kCreatorMarketNPC = "Blueprints/Places/CreatorMarketNPC";
  // The maker's plaza's staff and e-book service NPCs, which open its Q&A panels.
  static constexpr const char* kNQStaffNPC = "Blueprints/Places/NQStaffNPC";
  static constexpr const char* kReadwellNPC = "Blueprints/Places/ReadwellNPC";
  // The maker's plaza's indoor panel, holding the two shipped Q&A panels.
  static constexpr const char* kNQPlazaIndoorUI = "NQPlazaIndoorUI";
  // The child of an indoor canvas that shows the place's name.
  static constexpr const char* kTitleName = "Title";

  // What a feature's own indoor sets on a piece of its layout, after the shared wiring.
  using PieceWiring = std::function<void(Engine::GameObject& made, const Engine::PlaceNode& node)>;

  static void Register();
  // The indoor's layout "Layouts/Indoors/<name>" placed under root and wired into the indoor, as the
  // town's own indoors are.
  static void BuildIndoor(Engine::GameObject& root, MiboTownIndoor& indoor, std::string_view name,
                          const PieceWiring& wireMore = {});
  // The component of the indoor named so, for stores whose own component lives in a later
  // subsystem: it replaces the plain indoor from then on, whenever the indoor is built.
  using IndoorAdder = MiboTownIndoor* (*)(Engine::GameObject&);
  static void SetIndoorComponent(std::string indoor, IndoorAdder add);
  static void BuildNQPlazaIndoorUI(Engine::GameObject& root);
  // The template path of the indoor named so.
  static std::string PathOf(std::string_view indoor) { return kFolder + std::string(indoor); }
};

}  // namespace Plimora
