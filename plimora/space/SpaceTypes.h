// SpaceTypes: the numbered kinds of the space model, stored as these numbers in scene files.
// Plain enumerations; any thread.
#pragma once

#include <cstdint>

namespace ZARARezaz {

enum class StateType : std::int32_t {
  None = 0,
  Text = 1,
  Image = 2,
  Video = 3,
  DialogOK = 4,
  DialogYesNo = 5,
  DialogYesNoCancel = 6,
  LightDirection = 7,
  LightSpot = 8,
  LightPoint = 9,
  AssetBundle = 10,
  CellSpacePoint = 11,
  Transition = 12,
  Lines = 13,
  Occluder = 14,
  CheckPoint = 15,
  Model = 16,
  NumPoint = 17,
  ParentTransform = 18,
  Doorway = 19,
  BlueprintObject = 20,
};

enum class GeometryType : std::int32_t {
  Face = 0,
  Quad = 1,
  Cuboid = 2,
  NonCuboid = 3,
  Object = 4,
  AssetBundle = 5,
  BlueprintModel = 6,
};

// The entrance kinds are 5, 7, 8 and 9; the glass piece 6 lies between them and is no entrance.
enum class DoorwayType : std::int32_t {
  SingleDoor = 0,
  DoubleDoor = 1,
  SlidingDoor = 2,
  SlidingDoor2M = 3,
  Window = 4,
  EntranceSingle = 5,
  Glasses = 6,
  EntranceDouble = 7,
  EntranceSliding = 8,
  EntranceSliding2M = 9,
};

enum class BlueprintModelType : std::int32_t {
  Wall = 0,
  Floor = 1,
  Template0 = 2,
  Template1 = 3,
  Template2 = 4,
  OuterWall01 = 5,
  OuterWall02 = 6,
  QRV = 7,
  KoreaHouse1 = 8,
  KoreaHouse2 = 9,
  KoreaHouse3 = 10,
  NormalHouse = 11,
  NormalHouse_2Floor = 12,
  SKY = 13,
};

enum class OccluderType : std::int32_t { Cube = 0, Cylinder = 1, Quad = 2, Sphere = 3, GasTank = 4 };

enum class LoadType : std::int32_t { VR = 0, AR = 1 };

enum class AnchorType : std::int32_t { ARCoreImage = 0, ARCoreImage2 = 1, ARCoreImage3 = 2, QR = 3, Object = 4, Map = 5 };

enum class AnchorMode : std::int32_t { Create = 0, Edit = 1, View = 2 };

}  // namespace ZARARezaz
