// MCoinHistoryCellData: one movement of the user's coins as the history lists it: the usage name (as
// the label), when it happened and the amount, negative for spending. A plain model held by
// std::shared_ptr; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class MCoinHistoryCellData : public UI::ImageItemData {
 public:
  std::string useDateTime;
  std::int32_t useMCoin = 0;
};

}  // namespace Plimora
