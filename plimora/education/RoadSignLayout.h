// RoadSignLayout: how each kind of road sign looks: its plate's size (in popup pixels) and colour,
// and for each of its lines what the line holds, where the plate shows it, how many characters fit on
// one line of it and its font sizes on one line and on two. The sign in the world and the sign in its
// popup are drawn from the same layout. Constants; any thread.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Plimora {

struct RoadSignLayout {
  struct Area {
    const char* hint;
    Engine::Vector2 at;  // the area's centre from the plate's centre
    Engine::Vector2 size;
    int limit;
    int singleFont;
    int multiFont;
  };

  Engine::Vector2 plate;
  Engine::Color color;
  std::vector<Area> areas;

  // signType is the verifier's sign type; any other value gives the general building-number sign.
  static RoadSignLayout Of(int signType);
};

}  // namespace Plimora
