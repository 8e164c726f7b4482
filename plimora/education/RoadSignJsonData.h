// RoadSignJsonData: a road sign's lines as its placed prop keeps them in its custom-name text:
// {"RoadSign":[lines],"ClassMission":null}. So far the lines; the class-mission record comes with
// the education towns' own work and is always written as null. A plain record; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "plimora/core/JsonUtilities.h"

namespace Plimora {

struct RoadSignJsonData {
  std::optional<std::vector<std::string>> texts;

  static constexpr const char* kTextsKey = "RoadSign";
  static constexpr const char* kClassMissionKey = "ClassMission";

  // A new record every time; false for an empty text, one that is no object, or one without the key.
  static bool FromJson(std::string_view json, RoadSignJsonData& roadSignJsonData) {
    roadSignJsonData = RoadSignJsonData{};
    std::vector<std::string> lines;
    if (!JsonUtilities::FromJsonWithAddedObjectValue(json, kTextsKey, lines)) return false;
    roadSignJsonData.texts = std::move(lines);
    return true;
  }
  static std::string ToJson(const RoadSignJsonData& roadSignJsonData) {
    Engine::Result<std::string> withTexts =
        JsonUtilities::ToJsonWithAddObjectValue(kTextsKey, roadSignJsonData.texts, "");
    if (!withTexts) return {};
    Engine::Result<std::string> whole = JsonUtilities::WithValue(kClassMissionKey, nullptr, *withTexts);
    return whole ? *whole : std::string();
  }
};

}  // namespace Plimora
