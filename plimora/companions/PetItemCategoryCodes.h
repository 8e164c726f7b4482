// PetItemCategoryCodes: the item-store asset type codes of the pet's four decoration slots, which
// the decorate editor asks the store for. Constants; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class PetItemCategoryCodes : std::int32_t {
  None = 0,
  Necklase = 7201,
  Cap = 7202,
  Cloth = 7203,
  Shoes = 7204,
};

}  // namespace Plimora
