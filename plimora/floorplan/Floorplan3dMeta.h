// Floorplan3dMeta: the floor-plan record as the floor-plan service delivers it: "ok" in `result`
// and the plan's vector file text in `plf_content`. A home file that reads as one with `result`
// "ok" is a fresh plan still to be built. A plain record; any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct Floorplan3dMeta {
  std::optional<std::string> result;
  std::optional<std::string> region_code;
  std::optional<std::string> plv_filename;
  std::optional<std::string> plv_content;
  std::optional<std::string> plf_filename;
  std::optional<std::string> plf_content;

  bool IsFreshPlan() const { return result && *result == "ok"; }
};
PLIMORA_JSON_RECORD(Floorplan3dMeta, result, region_code, plv_filename, plv_content, plf_filename, plf_content)

}  // namespace Plimora
