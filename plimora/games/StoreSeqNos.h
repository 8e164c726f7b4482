// StoreSeqNos: the item stores of the downtown's template shops, sent with template purchases.
#pragma once

#include <cstdint>

namespace Plimora {

enum class StoreSeqNos : std::int32_t {
  DownTown_HomeTemplateStore = 11,
  DownTown_TownTemplateStore = 12,
};

}  // namespace Plimora
