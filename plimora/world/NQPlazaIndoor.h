// NQPlazaIndoor: the indoor part of the maker's plaza. Owned by its GameObject (the indoor
// template's root); main thread only.
#pragma once

#include "plimora/world/MiboTownIndoor.h"

namespace Plimora {

class NQPlazaIndoor : public MiboTownIndoor {
 public:
  NQPlazaIndoor() = default;
  NQPlazaIndoor(const NQPlazaIndoor& other) = default;
};

}  // namespace Plimora
