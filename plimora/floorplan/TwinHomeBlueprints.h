// TwinHomeBlueprints: the templates a twin home is built from: the style set's wall and floor tiles
// with their colliders (walls block rays and the player; the floor tile's first child is the collider
// the border tiles raise into an invisible wall), the doorway templates with the doorway kind they
// stand for, and the fixture templates of the furniture placement. Register after
// ZARARezaz::SpaceBlueprints::Register, whose tile and doorway templates these replace, once at
// start-up and after each engine reset in tests. Main thread.
#pragma once

namespace Plimora {

class TwinHomeBlueprints {
 public:
  static void Register();
};

}  // namespace Plimora
