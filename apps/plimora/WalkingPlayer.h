// WalkingPlayer: the controller of the client root's player, the one the on-screen joystick moves;
// none before the root and its player exist. Main thread.
#pragma once

namespace Plimora {
class PlayerController;
}

namespace Plimora::Headless {

PlayerController* WalkingPlayer();

}  // namespace Plimora::Headless
