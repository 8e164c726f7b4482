// TownIndoors: the indoor kinds of the town, each with its own slot under the town.
#pragma once

#include <cstdint>

namespace Plimora {

enum class TownIndoors : std::int32_t {
  Unknown = -1,
  MiboShop = 0,
  MiboBeans = 1,
  NQPlaza = 2,
  RozezoDaviDuva = 3,
  EventHall = 4,
  MiboPang = 5,
  KidsLand = 6,
  StudioMiboMIRT = 7,
  ZIV = 8,
  MiboPhoto = 9,
  MiboSpace = 10,
  MiboGarden = 11,
  CreatorsMarket = 12,
  Cnt = 13,
};

}  // namespace Plimora
