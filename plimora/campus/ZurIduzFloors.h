// The five office floors of the campus. They differ only in their names and the floors their stairs
// lead to, so they share this file. Owned by their GameObjects; main thread only.
#pragma once

#include "plimora/campus/ZurIduz.h"

namespace Plimora {

// Each class here ties one floor to its ParkArea: the scene name is looked up from that area, the
// session name is a constant, and the MoveTo methods hand the target area to MoveToParkArea. The
// stairs form a chain in which neighbouring floors lead to each other, so a change to one floor's
// targets usually needs its counterpart changed too.
class ZurIduz1F : public ZurIduz {
 public:
  // The result is a view and owns no text, so the names behind it must outlive its use.
  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::F1).scene; }
  std::string_view _defaultSessionName() const override { return PARK_1F_SESSION_NAME; }
  // The first floor is the one with ways out of the chain, to the outside and to the secret room.
  void MoveToOutside() { MoveToParkArea(ParkArea::Outside); }
  void MoveTo2F() { MoveToParkArea(ParkArea::F2); }
  void MoveToSecretRoom() { MoveToParkArea(ParkArea::SecretRoom); }
};

class ZurIduz2F : public ZurIduz {
 public:
  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::F2).scene; }
  std::string_view _defaultSessionName() const override { return PARK_2F_SESSION_NAME; }
  void MoveTo1F() { MoveToParkArea(ParkArea::F1); }
  void MoveTo3F() { MoveToParkArea(ParkArea::F3); }
};

class ZurIduz3F : public ZurIduz {
 public:
  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::F3).scene; }
  std::string_view _defaultSessionName() const override { return PARK_3F_SESSION_NAME; }
  void MoveTo2F() { MoveToParkArea(ParkArea::F2); }
  void MoveTo4F() { MoveToParkArea(ParkArea::F4); }
};

class ZurIduz4F : public ZurIduz {
 public:
  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::F4).scene; }
  std::string_view _defaultSessionName() const override { return PARK_4F_SESSION_NAME; }
  void MoveTo3F() { MoveToParkArea(ParkArea::F3); }
  void MoveTo5F() { MoveToParkArea(ParkArea::F5); }
};

// The end of the chain, so its stairs only lead down.
class ZurIduz5F : public ZurIduz {
 public:
  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::F5).scene; }
  std::string_view _defaultSessionName() const override { return PARK_5F_SESSION_NAME; }
  void MoveTo4F() { MoveToParkArea(ParkArea::F4); }
};

}  // namespace Plimora
