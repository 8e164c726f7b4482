// ItemStoreMarketTypeCodes: who runs an item store: the operator or a creator market. The store
// record carries it as decimal text.
#pragma once

#include <cstdint>

namespace Plimora {

enum class ItemStoreMarketTypeCodes : std::int32_t {
  Default = 2901,
  Creator = 2902,
};

}  // namespace Plimora
