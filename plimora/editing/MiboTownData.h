// MiboTownData: the town save text: every placed prop, the state of each of the scene's default
// objects, and which ground plots are family grounds. Written indented, read back in place; readers
// ignore unknown keys and leave missing ones empty, so older texts without a list still load. Plain
// records; main thread only.
//
//   std::string text = townData.ToJson();
//   Engine::Result<MiboTownData> read = MiboTownData::Parse(text);   // fails with the place of the fault
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/math/Vector3.h"
#include "plimora/editing/MiboTownPropClientData.h"

namespace Plimora {

struct PlacedObjectData {
  // Null for the scene's default objects.
  std::optional<MiboTownPropClientData> PropData;
  Engine::Vector3 ObjectPosition;
  // Euler degrees, each in [0, 360).
  Engine::Vector3 ObjectRotation;
  Engine::Vector3 ObjectScale = Engine::Vector3::one();
  std::int32_t PlacedID = -1;
  // A default object's scene-object name, which is how it is found again.
  std::optional<std::string> CustomName;
  std::string IsExist = "Y";

  PlacedObjectData() = default;
  PlacedObjectData(std::optional<MiboTownPropClientData> propData, Engine::Vector3 position, Engine::Vector3 rotation,
                   Engine::Vector3 scale, std::int32_t placedId, std::optional<std::string> customName,
                   std::string isExist)
      : PropData(std::move(propData)),
        ObjectPosition(position),
        ObjectRotation(rotation),
        ObjectScale(scale),
        PlacedID(placedId),
        CustomName(std::move(customName)),
        IsExist(std::move(isExist)) {}
};

struct MiboTownData {
  static constexpr std::int32_t kDefaultObjectPlacedId = -100;

  // Absent when the text had no such key; the writer always writes all three.
  std::optional<std::vector<PlacedObjectData>> PlacedObjects;
  std::optional<std::vector<std::int32_t>> FamilyGroundIdxs;
  std::optional<std::vector<PlacedObjectData>> MovableBuildings;

  MiboTownData() = default;
  MiboTownData(std::vector<PlacedObjectData> placedObjects, std::vector<std::int32_t> familyGroundIdxs,
               std::vector<PlacedObjectData> movableBuildings)
      : PlacedObjects(std::move(placedObjects)),
        FamilyGroundIdxs(std::move(familyGroundIdxs)),
        MovableBuildings(std::move(movableBuildings)) {}

  std::string ToJson() const;
  static Engine::Result<MiboTownData> Parse(std::string_view text);
};

}  // namespace Plimora
