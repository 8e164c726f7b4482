// AdvertisementPage: one page of the free-coin panel, its cards in order. Init fills them from the
// end of the list it is given and hands back what it did not place. Owned by its GameObject under
// the panel's scroll area; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "plimora/backend/CoinRecords.h"
#include "plimora/ui/SnapScrollViewerItem.h"

namespace Plimora {

class AdvertisementContentCell;

class AdvertisementPage : public UI::SnapScrollViewerItem {
 public:
  std::vector<Engine::Ref<AdvertisementContentCell>> contentCellList;  // set on the template

  AdvertisementPage() = default;
  AdvertisementPage(const AdvertisementPage& other) = default;

  const std::vector<Engine::Ref<AdvertisementContentCell>>& ContentCellList() const { return contentCellList; }
  // Cards beyond the ads left keep the template's look.
  std::vector<Network::AdvertisementDetail> Init(std::vector<Network::AdvertisementDetail> adList,
                                                 std::int32_t adScreenNo, int cellCount);
};

}  // namespace Plimora
