// Random: the engine's one seedable pseudo-random generator (xorshift128), shared by every caller.
// InitState with the same seed repeats the same sequence. A process starts from an unpredictable
// seed; a test engine's reset puts back a fixed one, so tests repeat. Not for secrets (engine/crypto
// makes those). Static; main thread only.
//
//   Engine::Random::InitState(seed);
//   int spot = Engine::Random::Range(0, spotCount);        // 0 .. spotCount - 1
//   float delay = Engine::Random::Range(10.0f, 49.0f);     // both ends included
//   Engine::Vector2 p = Engine::Random::insideUnitCircle() * radius;
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace Engine {

class Random {
 public:
  static void InitState(int seed);

  // From min up to, not including, max; min when they are equal. The other way round (min > max)
  // it draws from max + 1 up to and including min.
  static int Range(int minInclusive, int maxExclusive);
  // From min to max, both included.
  static float Range(float minInclusive, float maxInclusive);
  // 0 to 1, both included.
  static float value();
  // A point in or on the circle of radius 1 around the origin, uniform over its area.
  static Vector2 insideUnitCircle();

  // The fixed seed that a test engine's reset puts back.
  static void TEST_Reseed();

 private:
  static std::uint32_t Next();
};

}  // namespace Engine
