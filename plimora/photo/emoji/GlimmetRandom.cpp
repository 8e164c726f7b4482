/*
 * Supplies the draw function behind each way of making a generator: the engine's shared one or a
 * privately seeded one.
 */
#include "plimora/photo/emoji/GlimmetRandom.h"

#include <memory>
#include <random>

#include "engine/math/Random.h"

namespace Plimora {

GlimmetRandom::GlimmetRandom() : draw_([](int min, int max) { return Engine::Random::Range(min, max); }) {}

GlimmetRandom GlimmetRandom::Seeded(std::uint32_t seed) {
  // Copies of the returned value share this generator, so a draw through one copy advances them
  // all.
  auto engine = std::make_shared<std::mt19937>(seed);
  return GlimmetRandom([engine](int min, int max) {
    return min + static_cast<int>((*engine)() % static_cast<std::uint32_t>(max - min));
  });
}

}  // namespace Plimora
