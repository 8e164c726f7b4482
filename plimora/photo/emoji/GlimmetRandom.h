// GlimmetRandom: the draws of the custom emoji's choices (variants, picks, alternatives). By default
// it draws from the engine's shared generator; a test hands in its own seeded or scripted draw so
// that the rules' results are exact. A small value type; main thread only.
//
//   Plimora::GlimmetRandom random = Plimora::GlimmetRandom::Seeded(7);
//   int variant = random.Range(1, 6);   // 1 .. 5
#pragma once

#include <cstdint>
#include <functional>

namespace Plimora {

class GlimmetRandom {
 public:
  // From min up to, not including, max; called only when there are two values or more to choose from.
  using Draw = std::function<int(int minInclusive, int maxExclusive)>;

  GlimmetRandom();
  explicit GlimmetRandom(Draw draw) : draw_(std::move(draw)) {}
  static GlimmetRandom Seeded(std::uint32_t seed);

  // min when there is only one value (or none) to choose.
  int Range(int minInclusive, int maxExclusive) const {
    return maxExclusive - minInclusive < 2 ? minInclusive : draw_(minInclusive, maxExclusive);
  }

 private:
  Draw draw_;
};

}  // namespace Plimora
