// The campus module kinds that differ from the base only in their session suffix and whether the
// park-bot button stays: the cafe, garden and restaurant in full; the town hall and showroom in
// least form (their stream and showroom videos come with their own work). The meeting room has its
// own file.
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

class ZurIduzTownHall : public ZurIduzModule {
 public:
  std::string_view _moduleSession() const override { return "_TownHall"; }
  bool ShouldShowParkBotButton() const override { return false; }
};

class ZurIduzNextwing : public ZurIduzModule {
 public:
  std::string_view _moduleSession() const override { return "_Nextwing"; }
};

}  // namespace Plimora
