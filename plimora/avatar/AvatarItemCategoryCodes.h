// AvatarItemCategoryCodes: the type codes of avatar items; the four clothing codes name a part
// slot, the others key an outfit's accessory map by their decimal text.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/backend/AvatarRecords.h"

namespace Plimora {

enum class AvatarItemCategoryCodes : std::int32_t {
  None = 0,
  Cap = 2601,
  Glasses = 2602,
  Muffler = 2605,
  Mask = 2609,
  Backpack = 2610,
  Hair = 2611,
  Top = 2612,
  Bottom = 2613,
  Shoes = 2614,
  Belt = 2615,
};

inline std::string TypeCodeText(AvatarItemCategoryCodes code) {
  return std::to_string(static_cast<std::int32_t>(code));
}

// The part slot a clothing code names in an outfit record, or null for any other code.
inline std::int32_t AvatarSave::*ClothingSlot(const std::string& typeCode) {
  if (typeCode == "2611") return &AvatarSave::hair;
  if (typeCode == "2612") return &AvatarSave::top;
  if (typeCode == "2613") return &AvatarSave::bottom;
  if (typeCode == "2614") return &AvatarSave::shoes;
  return nullptr;
}

inline bool IsAccessoryCode(const std::string& typeCode) {
  for (const char* code : {"2601", "2602", "2605", "2609", "2610", "2615"})
    if (typeCode == code) return true;
  return false;
}

}  // namespace Plimora
