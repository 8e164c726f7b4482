// Constants: the fixed names of space objects, component templates, template homes, doorway
// templates and tiles that the builders give and look up. The scene-file key is not among them: it
// is configuration, handed to the scene-file reader and writer by their caller. Constants; any thread.
#pragma once

#include <string_view>

namespace ZARARezaz {

// Each member is a view of a string literal, so its text lives as long as the program and the view
// can be kept without a copy. The paths carry no file extension; CopyOfTemplate, for one, hands
// ".blueprint" to the loader separately.
struct Constants {
  // Object names of a space.
  static constexpr std::string_view XR_SPACE_NAME = "XRSpace";
  static constexpr std::string_view ANCHOR_NAME = "Anchor";
  static constexpr std::string_view PRIMAL_SPACE_NAME = "PrimalSpace";
  static constexpr std::string_view CELL_SPACE_NAME = "CellSpace";
  static constexpr std::string_view MULTI_LAYERED_SPACE_NAME = "MultiLayeredSpace";
  static constexpr std::string_view SPACE_LAYER_NAME = "SpaceLayer";
  static constexpr std::string_view SPACE_STRUCTURE_FOOTER = "Structure";
  static constexpr std::string_view NAME_DIVIDER = "_";

  // Cuboid faces.
  static constexpr std::string_view CUBOID_TOP_NAME = "Top";
  // Top and bottom name the faces of both Cuboid and NonCuboid.
  static constexpr std::string_view CUBOID_BOTTOM_NAME = "Bottom";
  // These four are not in the order of Cuboid::walls, which runs PX, NZ, NX, PZ. Take an index
  // into that list from Cuboid::Wall, not from the order here.
  static constexpr std::string_view CUBOID_PX_NAME = "PositiveX";
  static constexpr std::string_view CUBOID_NX_NAME = "NegativeX";
  static constexpr std::string_view CUBOID_PZ_NAME = "PositiveZ";
  static constexpr std::string_view CUBOID_NZ_NAME = "NegativeZ";

  // Component templates.
  static constexpr std::string_view RESOURCES_TEXT = "Components/Text";
  static constexpr std::string_view RESOURCES_LINES = "Components/Lines";
  static constexpr std::string_view RESOURCES_OCCUBE = "Components/OccluderCube";
  static constexpr std::string_view RESOURCES_OCQUAD = "Components/OccluderQuad";
  static constexpr std::string_view RESOURCES_OCSPHERE = "Components/OccluderSphere";
  static constexpr std::string_view RESOURCES_OCCYLINDER = "Components/OccluderCylinder";
  static constexpr std::string_view RESOURCES_OCGASTANK = "Components/OccluderGasTank";
  static constexpr std::string_view RESOURCES_CHECKPOINT = "Components/CheckPoint";
  static constexpr std::string_view RESOURCES_NUMPOINT = "Components/NumPoint";
  static constexpr std::string_view RESOURCES_FOLDER_FONT = "Font";

  // Template homes.
  static constexpr std::string_view RESOURCES_TEMPLATE0 = "TemplateSpace/MiboHome_Empty";
  static constexpr std::string_view RESOURCES_TEMPLATE1 = "TemplateSpace/MiboHome_Empty_10";
  static constexpr std::string_view RESOURCES_TEMPLATE2 = "TemplateSpace/MiboHome_Empty_20";
  // TemplateOf returns the template homes as they stand, one for each matching BlueprintModelType.
  // A new home needs an enumerator and a case there too: a type without a case falls back to the
  // packaged wall tile.
  static constexpr std::string_view RESOURCES_QRV = "TemplateSpace/DreamHome/QRV";
  static constexpr std::string_view RESOURCES_KoreaHouse1 = "TemplateSpace/DreamHome/KoreaHouse1";
  static constexpr std::string_view RESOURCES_KoreaHouse2 = "TemplateSpace/DreamHome/KoreaHouse2";
  static constexpr std::string_view RESOURCES_KoreaHouse3 = "TemplateSpace/DreamHome/KoreaHouse3";
  static constexpr std::string_view RESOURCES_NormalHouse = "TemplateSpace/DreamHome/NormalHouse";
  static constexpr std::string_view RESOURCES_NormalHouse_2Floor = "TemplateSpace/DreamHome/NormalHouse_2Floor";
  static constexpr std::string_view RESOURCES_SKY = "TemplateSpace/DreamHome/SKY";

  // Template folders.
  static constexpr std::string_view RESOURCES_FURNITURES = "Blueprints/Furnitures/";
  // The folders in this group end in a slash, so a name is appended directly: RESOURCES_DOORWAYS
  // followed by SINGLE_DOOR gives "Blueprints/Doorways/Door_1M".
  static constexpr std::string_view RESOURCES_APPLIANCES = "Blueprints/Appliances/";
  static constexpr std::string_view RESOURCES_DOORWAYS = "Blueprints/Doorways/";
  static constexpr std::string_view RESOURCES_NQ = "Blueprints/NQ/";
  // Followed by FLOOR this gives "StyleSet/01/floor/Floor_1M", which TemplateOf spells out as a
  // literal, as it does for the inner and outer walls. A change to this root or to those tiles has
  // to be made there as well.
  static constexpr std::string_view RESOURCES_TILESET = "StyleSet/01/";

  // Doorway templates, under RESOURCES_DOORWAYS.
  static constexpr std::string_view SINGLE_DOOR = "Door_1M";
  static constexpr std::string_view DOUBLE_DOOR = "DoubleDoor_2M";
  static constexpr std::string_view SLIDING_DOOR = "SlidingDoor_1M";
  static constexpr std::string_view SLIDING_DOOR_2M = "SlidingDoor_2M";
  static constexpr std::string_view WINDOW = "Window_1M";
  // The four entrance names repeat the four door names with "Blue" added: SlidingDoor_2M becomes
  // SlidingDoor_Blue_2M.
  static constexpr std::string_view ENTRANCE_SINGLE = "Door_Blue_1M";
  static constexpr std::string_view ENTRANCE_DOUBLE = "DoubleDoor_Blue_2M";
  static constexpr std::string_view ENTRANCE_SLIDING = "SlidingDoor_Blue_1M";
  static constexpr std::string_view ENTRANCE_SLIDING_2M = "SlidingDoor_Blue_2M";
  static constexpr std::string_view GLASSES = "Glass";

  // Tiles, under a style root.
  static constexpr std::string_view FLOOR = "floor/Floor_1M";
  // The lower-case w differs from the outer and glass walls. TemplateOf and the fallback in
  // CopyOfTemplate use the same spelling, so keep the three alike.
  static constexpr std::string_view INNER_WALL = "walls/Innerwall_1M";
  static constexpr std::string_view OUTER_WALL_01 = "walls/OuterWall_1M_01";
  static constexpr std::string_view OUTER_WALL_02 = "walls/OuterWall_1M_02";
  // No BlueprintModelType leads to this tile through TemplateOf.
  static constexpr std::string_view GLASS_WALL = "walls/GlassWall_1M";
};

}  // namespace ZARARezaz
