// StyleResources: the template names the twin-home builder and the furniture placement load. Tile
// names are relative to a style root (StyleManager::GetStyleRoot); the others are full resource
// names. Constants; any thread.
#pragma once

#include <string_view>

namespace ZARARezaz {

// The views point at string literals, which live as long as the program, so they can be kept and
// passed on freely.
struct StyleResources {
  // Needs a style root in front before loading: "StyleSet/01/" and "floor/Floor_1M" give
  // "StyleSet/01/floor/Floor_1M".
  static constexpr std::string_view FLOOR = "floor/Floor_1M";
  static constexpr std::string_view INNER_WALL = "walls/Innerwall_1M";
  static constexpr std::string_view OUTER_WALL_01 = "walls/OuterWall_1M_01";
  static constexpr std::string_view OUTER_WALL_02 = "walls/OuterWall_1M_02";

  // Each doorway name must equal Constants::RESOURCES_DOORWAYS followed by the matching short name
  // in Constants. StyleManagerTest compares them, so change both tables together.
  static constexpr std::string_view SINGLE_DOOR = "Blueprints/Doorways/Door_1M";
  static constexpr std::string_view DOUBLE_DOOR = "Blueprints/Doorways/DoubleDoor_2M";
  static constexpr std::string_view SLIDING_DOOR = "Blueprints/Doorways/SlidingDoor_1M";
  static constexpr std::string_view SLIDING_DOOR_2M = "Blueprints/Doorways/SlidingDoor_2M";
  static constexpr std::string_view WINDOW = "Blueprints/Doorways/Window_1M";
  // Its partner in Constants is called ENTRANCE_SINGLE.
  static constexpr std::string_view ENTRANCE = "Blueprints/Doorways/Door_Blue_1M";
  static constexpr std::string_view ENTRANCE_DOUBLE = "Blueprints/Doorways/DoubleDoor_Blue_2M";
  static constexpr std::string_view ENTRANCE_SLIDING = "Blueprints/Doorways/SlidingDoor_Blue_1M";
  static constexpr std::string_view ENTRANCE_SLIDING_2M = "Blueprints/Doorways/SlidingDoor_Blue_2M";
  static constexpr std::string_view GLASSES = "Blueprints/Doorways/Glass";

  // Furniture names are complete and take no style root. Their folder repeats
  // SymbolResources::FURNITURES, so moving the templates means changing both places.
  static constexpr std::string_view BED = "Blueprints/Furnitures/BedGreen";
  static constexpr std::string_view TVSTAND = "Blueprints/Furnitures/TVStand";
  static constexpr std::string_view TV = "Blueprints/Furnitures/TV";
  static constexpr std::string_view TV_S = "Blueprints/Furnitures/TV_S";
  static constexpr std::string_view TVSTAND_S = "Blueprints/Furnitures/TVStand_S";
  static constexpr std::string_view TABLE = "Blueprints/Furnitures/Table_Living";
  static constexpr std::string_view SOFA = "Blueprints/Furnitures/MinimalSofa";
  static constexpr std::string_view AP = "Blueprints/Furnitures/AP";
};

}  // namespace ZARARezaz
