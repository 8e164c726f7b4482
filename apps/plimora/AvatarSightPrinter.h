// AvatarSightPrinter: what this client sees of the other players: once another user's networked
// avatar stands still (after it appears, and after each move of a quarter metre or more), it prints
// "sees <name tag> at (x, z)". Plain object owned by the headless client's main; stepped once a
// frame; main thread only.
#pragma once

#include <map>
#include <string>

#include "engine/math/Vector3.h"

namespace Plimora::Headless {

class AvatarSightPrinter {
 public:
  void Step();

 private:
  struct Sight {
    Engine::Vector3 last = Engine::Vector3::zero();
    int still = 0;
    bool printed = false;
    Engine::Vector3 printedAt = Engine::Vector3::zero();
  };
  static constexpr int kStillFrames = 10;
  static constexpr float kMove = 0.25f;

  // By the avatar's instance id; kept while it is out of sight, so that coming back to the same
  // place is no news.
  std::map<int, Sight> sights_;
};

}  // namespace Plimora::Headless
