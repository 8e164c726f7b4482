// PetTypes: the kinds of pet by their type code (7301 to 7314), and the member names, which name the
// pets' templates. Constant tables; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

struct PetTypes {
  static constexpr std::int32_t None = -1;
  static constexpr std::int32_t First = 7301;
  // The member name of a type code; empty for a code that names no pet.
  static std::string_view Name(std::int32_t petType) {
    static constexpr std::string_view kNames[] = {
        "MiboPet_01_JRTerrier", "MiboPet_02_Maltese",   "MiboPet_03_ShihTzu",      "MiboPet_04_Poodle",
        "MiboPet_05_Jindo",     "MiboPet_06_Chihuahua", "MiboPet_07_WhiteTerrier", "MiboPet_08_Bichon",
        "MiboPet_09_Shiba",     "MiboPet_10_MountainDog", "MiboPet_11_Dalmatian",  "MiboPet_12_FrenchBulldog",
        "MiboPet_13_Pug",       "MiboPet_14_Shepherd"};
    const std::int32_t index = petType - First;
    return index >= 0 && index < static_cast<std::int32_t>(std::size(kNames)) ? kNames[index] : std::string_view();
  }
};

}  // namespace Plimora
