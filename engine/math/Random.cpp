#include "engine/math/Random.h"

#include <array>
#include <random>

namespace Engine {
namespace {

using State = std::array<std::uint32_t, 4>;

// Each word from the one before, as the classic seeding of a 32-bit generator does; the second word
// is at least 1, so the state is never all zeros.
State Seeded(std::uint32_t seed) {
  State s{seed, 0, 0, 0};
  for (std::size_t i = 1; i < s.size(); ++i) s[i] = s[i - 1] * 1812433253u + 1u;
  return s;
}

State& RandomData() {
  static State state = Seeded(std::random_device{}());
  return state;
}

constexpr int kTestSeed = 0x5eed;

}  // namespace

void Random::InitState(int seed) { RandomData() = Seeded(static_cast<std::uint32_t>(seed)); }

void Random::TEST_Reseed() { InitState(kTestSeed); }

std::uint32_t Random::Next() {
  State& s = RandomData();
  std::uint32_t t = s[0] ^ (s[0] << 11);
  s[0] = s[1], s[1] = s[2], s[2] = s[3];
  s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
  return s[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (minInclusive == maxExclusive) return minInclusive;
  const std::int64_t lo = minInclusive, hi = maxExclusive;
  if (lo < hi) return static_cast<int>(lo + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(hi - lo)));
  return static_cast<int>(lo - static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(lo - hi)));
}

float Random::value() {
  constexpr std::uint32_t kMask = 0x7FFFFF;
  return static_cast<float>(Next() & kMask) / static_cast<float>(kMask);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = value();
  // Written so that t = 0 and t = 1 give the ends exactly.
  return minInclusive * (1 - t) + maxInclusive * t;
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1) return p;
  }
}

}  // namespace Engine
