// ServerAddr: the addresses of the floor-plan server's requests, under the base address of the
// settings (AppSettings::floorplanServerAddr, kept without a trailing "/"). Read from the current
// settings on every call, so a reload takes effect at once. Main thread only.
#pragma once

#include <string>

namespace Plimora {

struct ServerAddr {
  static std::string ADDR();
  static std::string FIND_FOORPLAN() { return ADDR() + "/search/all_data"; }
  static std::string FIND_SPACEINFO() { return ADDR() + "/get/space_info"; }
  static std::string GET_THUMBNAIL() { return ADDR() + "/get/image/thumbnail?"; }
  static std::string GET_MAPIMAGE() { return ADDR() + "/get/image/map?"; }
  static std::string GET_DWELLPRINT() { return ADDR() + "/get/dwellprint?"; }
};

// Whether vector files are written encrypted; nothing consults it (the reader tells by the file).
struct Encryption_ {
  static inline bool UseEncryption = true;
};

}  // namespace Plimora
