#include "plimora/games/AdvertisementPage.h"

#include <algorithm>
#include <utility>

#include "plimora/games/AdvertisementContentCell.h"

namespace Plimora {

std::vector<Network::AdvertisementDetail> AdvertisementPage::Init(std::vector<Network::AdvertisementDetail> adList,
                                                                  std::int32_t adScreenNo, int cellCount) {
  const int placed = std::min({cellCount, static_cast<int>(adList.size()), static_cast<int>(contentCellList.size())});
  for (int i = 0; i < placed; ++i) {
    if (AdvertisementContentCell* cell = contentCellList[i].get()) cell->Init(std::move(adList.back()), adScreenNo);
    adList.pop_back();
  }
  return adList;
}

}  // namespace Plimora
