/*
 * Checks that the random sequence starts over after each engine reset, both between two test
 * engines and within one.
 */
#include "engine/core/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"

namespace Engine {
namespace {

std::vector<int> Draws() {
  std::vector<int> out;
  for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0, 1 << 30));
  return out;
}

TEST(TestEngine, EveryResetPutsBackTheRandomTestSeed) {
  std::vector<int> first;
  {
    TestEngine engine;
    first = Draws();
  }
  TestEngine engine;
  EXPECT_EQ(Draws(), first) << "a new test engine starts on the same sequence";
  // Moves the generator to another seed, so that the match below can only come from the reset.
  Random::InitState(12345);
  ResetForTests();
  EXPECT_EQ(Draws(), first) << "a reset inside a test too";
}

}  // namespace
}  // namespace Engine
