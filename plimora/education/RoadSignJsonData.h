// RoadSignJsonData: a road sign's lines as its placed prop keeps them in its custom-name text:
// {"RoadSign":[lines],"ClassMission":{"classMissionId":n} or null}. The sign popup always writes
// the class mission as null, and nothing reads it. A plain record; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "plimora/core/JsonUtilities.h"

namespace Plimora {

// Declared before the record that holds it, so that its fields are known where the record reads it.
struct RoadSignClassMissionData {
  std::int32_t classMissionId = 0;
};
PLIMORA_JSON_RECORD(RoadSignClassMissionData, classMissionId)

struct RoadSignJsonData {
  using ClassMissionData = RoadSignClassMissionData;

  std::optional<std::vector<std::string>> texts;
  std::optional<ClassMissionData> classMissionData;

  RoadSignJsonData() = default;
  // The lines alone leave the class mission out, as the sign popup writes it.
  RoadSignJsonData(std::optional<std::vector<std::string>> lines, std::optional<ClassMissionData> mission = {})
      : texts(std::move(lines)), classMissionData(mission) {}

  static constexpr const char* kTextsKey = "RoadSign";
  static constexpr const char* kClassMissionKey = "ClassMission";

  // A new record every time; true when either key was read. False for an empty text, one that is no
  // object, or one with neither key.
  static bool FromJson(std::string_view json, RoadSignJsonData& roadSignJsonData) {
    roadSignJsonData = RoadSignJsonData{};
    std::vector<std::string> lines;
    if (JsonUtilities::FromJsonWithAddedObjectValue(json, kTextsKey, lines)) roadSignJsonData.texts = std::move(lines);
    ClassMissionData mission;
    if (JsonUtilities::FromJsonWithAddedObjectValue(json, kClassMissionKey, mission))
      roadSignJsonData.classMissionData = mission;
    return roadSignJsonData.texts || roadSignJsonData.classMissionData;
  }
  static std::string ToJson(const RoadSignJsonData& roadSignJsonData) {
    Engine::Result<std::string> withTexts =
        JsonUtilities::ToJsonWithAddObjectValue(kTextsKey, roadSignJsonData.texts, "");
    if (!withTexts) return {};
    Engine::Result<std::string> whole =
        roadSignJsonData.classMissionData
            ? JsonUtilities::ToJsonWithAddObjectValue(kClassMissionKey, *roadSignJsonData.classMissionData, *withTexts)
            : JsonUtilities::WithValue(kClassMissionKey, nullptr, *withTexts);
    return whole ? *whole : std::string();
  }
};

}  // namespace Plimora
