// MappingTable: the app's fixed knowledge for custom emoji, read from three built-in text tables:
// which objects and animations go with a noun and where each object is worn ("intObjAnimList"),
// the category folder of each animation ("intAnimCatMap") and the animations that suit a verb tag
// ("recVerb"). Each owner fills its own instance once. Plain object; main thread only.
//
//   Plimora::MappingTable table;
//   table.readIntObjAnimCSV();
//   if (const auto* anims = table.Find(table.objAnim, "공기밥")) ...
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace Plimora {

class MappingTable {
 public:
  using Lists = std::map<std::string, std::vector<std::string>, std::less<>>;

  static constexpr std::string_view kIntObjAnimList = "intObjAnimList";
  static constexpr std::string_view kIntAnimCatMap = "intAnimCatMap";
  static constexpr std::string_view kRecVerb = "recVerb";

  Lists obj;            // noun -> asset numbers
  Lists objAnim;        // noun -> animation names
  Lists animAsset;      // noun -> the asset number of each animation, parallel to objAnim
  Lists assetPosition;  // noun -> placement text per asset number
  std::map<std::string, std::string, std::less<>> intAnimCat;  // animation -> category
  Lists recVerb;        // verb tag without "NE-" -> animation ids

  // Each loads its built-in text table and adds to the maps. A key already present stops reading at
  // that line (logged, and returned with its line number); what came before stays.
  Engine::Status readIntObjAnimCSV();
  Engine::Status readIntAnimCatCSV();
  Engine::Status readRecVerbCSV();

  // The same readers over a table's text.
  Engine::Status ReadIntObjAnimText(std::string_view text);
  Engine::Status ReadIntAnimCatText(std::string_view text);
  Engine::Status ReadRecVerbText(std::string_view text);

  // A line's fields: cut at every double quote; outside quotes cut at commas with empty parts
  // dropped, inside quotes taken whole.
  static std::vector<std::string> SplitFields(std::string_view line);
  // Cut at every separator, empty parts kept.
  static std::vector<std::string> Split(std::string_view text, char separator);

  // The entry of a key, or null: the outside services may name what the tables lack.
  template <class Map>
  static const typename Map::mapped_type* Find(const Map& map, std::string_view key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
  }
};

}  // namespace Plimora
