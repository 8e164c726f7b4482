/*
 * Wakes two county town roots in one scene and checks which is the live instance, then loads
 * another scene.
 */
#include "plimora/world/HarlinEducationTown.h"

#include <gtest/gtest.h>

#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

class HarlinEducationTownTest : public Testing::MiboTownTest {};

TEST_F(HarlinEducationTownTest, TheFirstRootToWakeIsTheTownUntilItsSceneGoes) {
  HarlinEducationTown* first = nullptr;
  Load("HarlinEducationTown", [&] {
    first = Engine::GameObject::Create("HarlinEducationTown")->AddComponent<HarlinEducationTown>();
    Engine::GameObject::Create("SecondRoot")->AddComponent<HarlinEducationTown>();
  });
  EXPECT_EQ(HarlinEducationTown::Instance(), first);
  // Leaving the scene destroys both roots, and the first one's OnDestroy clears the instance.
  Load("MiboTown");
  EXPECT_EQ(HarlinEducationTown::Instance(), nullptr);
}

}  // namespace
}  // namespace Plimora
