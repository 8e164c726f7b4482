// MiboTownStoreID: which store the player entered, kept across a scene load: the placed-object id of
// the store's editable object (-1 for a store that is none) and the store component's engine id. A
// plain record; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

struct MiboTownStoreID {
  std::int32_t PlacedID = -1;
  std::int32_t InstanceID = 0;

  // Either id alike names the same store.
  friend bool operator==(const MiboTownStoreID& a, const MiboTownStoreID& b) {
    return a.PlacedID == b.PlacedID || a.InstanceID == b.InstanceID;
  }
};

}  // namespace Plimora
