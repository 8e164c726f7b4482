/*
 * Builds a home's shell in the scene from a vector file and a set of templates. AssembleTiles runs
 * the steps in a fixed order: templates, plan, limits, parents, walls, doorways, floor, and last
 * the move of the whole home. The steps share state through members such as plf, scaleFactor,
 * floorBounds and margin, and a plan, wall, doorway or floor step that fails ends the run with its
 * status.
 */
#include "plimora/floorplan/TileAssembly.h"

#include <string>

#include "engine/core/Transform.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/floorplan/ShellLimits.h"
#include "plimora/floorplan/ShellParts.h"
#include "plimora/space/Constants.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/PrimalSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/StyleResources.h"

namespace Plimora {
namespace {

using ZARARezaz::StyleResources;

Engine::GameObject* LoadTemplate(const std::string& path) {
  return ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
}

}  // namespace

void TileAssembly::Start() {
  exitTrigger = Engine::GameObject::Find("GoToMiboTown");
  livingRoomCnt = 0;
  playerPosition = Engine::Vector3::zero();
}

Engine::Status TileAssembly::AssembleTiles(const std::filesystem::path& vectorPath, std::string stylePath,
                                           std::optional<std::string_view> encKey) {
  styleRoot = std::move(stylePath);
  // styleRoot must be set before this, as the style paths are built from it.
  LoadStyleSetTiles();
  loader = VectorLoader();
  Engine::Result<bool> read = loader.LoadVector(vectorPath, encKey);
  if (!read) return read.status();
  // A read that gives no error but no plan either becomes NotFound, apart from the read errors
  // returned above.
  if (!*read || !loader.plf)
    return Engine::Status(Engine::StatusCode::NotFound, "no vector file at " + vectorPath.string());
  plf = loader.plf;
  // Checked before SetParents, so a refused plan makes no parent objects.
  if (Engine::Status fits = ShellLimits::Check(*plf); !fits.ok()) return fits;
  scaleFactor = plf->scale;
  floorBounds = FloorBounds();
  floorScale = Engine::Vector3::zero();
  SetParents();
  if (Engine::Status walls = AssembleWalls(plf->walls); !walls.ok()) return walls;
  if (Engine::Status doors = AssembleDoorways(plf->doorways); !doors.ok()) return doors;
  // The bounds were reset above, so they are read only after the wall and doorway steps. With a
  // minimum of (-440, 0, 100) and a scale of 100 the margin is (-3.4, 0, 2).
  margin = Engine::Vector3(floorBounds.min.x / scaleFactor + 1, floorBounds.min.y / scaleFactor,
                           floorBounds.min.z / scaleFactor + 1);
  if (Engine::Status floorTiles = SetFloor(); !floorTiles.ok()) return floorTiles;
  movedCenter = MoveHomeCenter();
  return {};
}

// The style root goes before the wall and floor paths alone; doors, windows and the entrance come
// from the same paths in every style.
void TileAssembly::LoadStyleSetTiles() {
  const std::string root = styleRoot.value_or("");
  outerWall01 = LoadTemplate(root + std::string(StyleResources::OUTER_WALL_01));
  outerWall02 = LoadTemplate(root + std::string(StyleResources::OUTER_WALL_02));
  wall = LoadTemplate(root + std::string(StyleResources::INNER_WALL));
  floor = LoadTemplate(root + std::string(StyleResources::FLOOR));
  singleDoor = LoadTemplate(std::string(StyleResources::SINGLE_DOOR));
  doubleDoor = LoadTemplate(std::string(StyleResources::DOUBLE_DOOR));
  slidingDoor = LoadTemplate(std::string(StyleResources::SLIDING_DOOR_2M));
  restSlidingDoor = LoadTemplate(std::string(StyleResources::SLIDING_DOOR));
  window = LoadTemplate(std::string(StyleResources::WINDOW));
  glass = LoadTemplate(std::string(StyleResources::GLASSES));
  entranceBlueprint = LoadTemplate(std::string(StyleResources::ENTRANCE));
  entSlidingDoor = LoadTemplate(std::string(StyleResources::ENTRANCE_SLIDING_2M));
  entRestSlidingDoor = LoadTemplate(std::string(StyleResources::ENTRANCE_SLIDING));
  entDoubleDoor = LoadTemplate(std::string(StyleResources::ENTRANCE_DOUBLE));
}

// Makes the tree that holds the home: the root under LoadParent, below it the primal and the
// multi-layered space, and Furnitures inside the latter as its first layer. The root's component
// gets references to both spaces.
void TileAssembly::SetParents() {
  using ShellParts::Make;
  Engine::GameObject* root = Make(std::string(ZARARezaz::Constants::XR_SPACE_NAME), LoadParent.get());
  auto* space = root->AddComponent<ZARARezaz::XRSpaceStructure>();
  space->spaceVersion = 0;
  space->playerPosition = playerPosition;
  Engine::GameObject* primal = Make(std::string(ZARARezaz::Constants::PRIMAL_SPACE_NAME), root);
  primal->AddComponent<ZARARezaz::PrimalSpaceStructure>();
  HouseParent = primal;
  Engine::GameObject* multi = Make(std::string(ZARARezaz::Constants::MULTI_LAYERED_SPACE_NAME), root);
  auto* layers = multi->AddComponent<ZARARezaz::MultiLayeredSpaceStructure>();
  assetBundleParent = multi;
  Engine::GameObject* furnitures = Make("Furnitures", multi);
  furnitures->AddComponent<ZARARezaz::SpaceLayerStructure>();
  layers->SpaceLayers.emplace_back(furnitures);
  _furnituresObj = furnitures;
  space->PrimalSpace = primal;
  space->MultiLayeredSpace = multi;
  space->MultiLayeredSpaces = {Engine::Ref<Engine::GameObject>(multi)};
  _xrSpaceStructure = space;
}

Engine::Vector3 TileAssembly::MoveHomeCenter() {
  const Engine::Vector3 center = floorBounds.Center();
  floorCenter = center / scaleFactor;
  // The z sum changes sign. A center of (-270, 0, 300), scale 100 and margin (-3.4, 0, 2) give
  // (-6.1, 0, -5).
  const Engine::Vector3 moved(floorCenter.x + margin.x, 0, -(floorCenter.z + margin.z));
  // The root is looked up by the name SetParents gave it; if none is found, nothing moves but the
  // offset is still returned.
  if (Engine::GameObject* root = Engine::GameObject::Find(ZARARezaz::Constants::XR_SPACE_NAME))
    root->transform()->SetPosition(moved);
  return moved;
}

}  // namespace Plimora
