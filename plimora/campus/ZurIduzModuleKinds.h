// The campus module kinds that differ from the base only in their session suffix and whether the
// park-bot button stays: the cafe, garden and restaurant. The meeting room, the town hall and the
// showroom have their own files.
// Owned by their GameObjects; main thread only.
#pragma once

#include "plimora/campus/ZurIduzModule.h"

namespace Plimora {

class ZurIduzCafe : public ZurIduzModule {
 public:
  std::string_view _moduleSession() const override { return "_Cafe"; }
};

class ZurIduzGarden : public ZurIduzModule {
 public:
  std::string_view _moduleSession() const override { return "_Garden"; }
};

class ZurIduzRestaurant : public ZurIduzModule {
 public:
  std::string_view _moduleSession() const override { return "_Restaurant"; }
};

}  // namespace Plimora
