// WrapMode: what a clip or curve does past its ends. The engine's numbers (Once and Clamp are the
// same mode), so stored values keep their meaning.
#pragma once

namespace Engine {

enum class WrapMode {
  Default = 0,       // take the mode of the clip, then of the player
  Once = 1,          // play to the end, then stop
  Clamp = 1,         // the same as Once
  Loop = 2,          // start again from the beginning
  PingPong = 4,      // run back and forth
  ClampForever = 8,  // hold the last value and keep playing
};

}  // namespace Engine
