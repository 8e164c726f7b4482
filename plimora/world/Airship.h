// Airship: the airship over the town that opens the maker's online shop page in the phone's browser
// (the "shopPageUrl" setting); the scene wires a click to it. Owned by its GameObject; main thread.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class Airship : public Engine::Behaviour {
 public:
  static constexpr const char* kNoAddressError = "[Airship] no shop page address is configured (shopPageUrl)";

  // Nothing but the logged error without a configured address.
  void OnOpenNQShopURL();
};

}  // namespace Plimora
