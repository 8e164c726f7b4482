// The replies of the floor-plan server: the apartment search, the floor plans of a complex, the
// twin-home file pair and the server's other reply forms, read by key name; and `Info`, the floor
// plans of one size type as the client groups them. Plain records; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/floorplan/Floorplan3dMeta.h"

namespace Plimora {

struct AptInfo {
  std::string apt_code;
  std::string apt_name;
  std::string road_addr;
};
PLIMORA_JSON_RECORD(AptInfo, apt_code, apt_name, road_addr)

struct AptList {
  std::vector<AptInfo> result;
};
PLIMORA_JSON_RECORD(AptList, result)

struct SpaceInfo {
  std::string size_type;
  std::string style_type;
  std::string size;
  std::string floor;
};
PLIMORA_JSON_RECORD(SpaceInfo, size_type, style_type, size, floor)

struct SpaceList {
  std::vector<SpaceInfo> result;
};
PLIMORA_JSON_RECORD(SpaceList, result)

// The twin-home file pair, Floorplan3dMeta, is read by the home scene too: it has a file of its own.

struct FloorplanImageMeta {
  std::string area_supply;
  std::string area_private;
  std::string url;
  bool flip_hor = false;
  bool flip_ver = false;
  std::string floor;

  // "area_supply:{0} area_private:{1} url:{2} flip_hor:{3} flip_ver:{4} floor:{5}", bools as "True"/"False".
  std::string ToString() const;
};
PLIMORA_JSON_RECORD(FloorplanImageMeta, area_supply, area_private, url, flip_hor, flip_ver, floor)

struct FloorplanMeta {
  std::string result;
  std::int32_t num_floorplan_images = 0;
  std::string address;
  std::vector<FloorplanImageMeta> floorplan_images;

  const std::string& getResult() const { return result; }
  std::int32_t getNumFloorplanImages() const { return num_floorplan_images; }
  const std::string& getAddress() const { return address; }
  const std::vector<FloorplanImageMeta>& getFloorplanImages() const { return floorplan_images; }
};
PLIMORA_JSON_RECORD(FloorplanMeta, result, num_floorplan_images, address, floorplan_images)

struct FloorplanVectorMeta {
  std::string result;
  std::string url;

  const std::string& getResult() const { return result; }
  const std::string& getUrl() const { return url; }
};
PLIMORA_JSON_RECORD(FloorplanVectorMeta, result, url)

struct ResponseMeta {
  std::string result;
  std::string data;

  const std::string& getResult() const { return result; }
  const std::string& getData() const { return data; }
};
PLIMORA_JSON_RECORD(ResponseMeta, result, data)

// The floor plans of one size type: `size` holds "size" to the size of its first record; `styleType`
// holds "style_type" to each style's floors.
struct Info {
  std::map<std::string, std::string> size;
  std::map<std::string, std::map<std::string, std::vector<std::string>>> styleType;
};

}  // namespace Plimora
