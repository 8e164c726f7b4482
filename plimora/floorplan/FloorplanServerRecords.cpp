/*
 * Builds an image record's one-line text by plain concatenation; an empty field leaves its label
 * with nothing after the colon.
 */
#include "plimora/floorplan/FloorplanServerRecords.h"

namespace Plimora {

std::string FloorplanImageMeta::ToString() const {
  auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
  return "area_supply:" + area_supply + " area_private:" + area_private + " url:" + url + " flip_hor:" +
         flag(flip_hor) + " flip_ver:" + flag(flip_ver) + " floor:" + floor;
}

}  // namespace Plimora
