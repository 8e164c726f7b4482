#include "plimora/companions/Pet.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(PetTest, TheDecorateChangesTakeTheirAnimationOrOneFrameAndSkipTheStateThePetIsIn) {
  constexpr double kFrame = 0.02;
  Engine::TestEngine engine{kFrame};
  struct Case {
    const char* name;
    bool appeared;
    bool appear;
    bool animated;
    int framesAtLeast;  // before the change completes
    int idles;          // the idle animation after the change
  };
  const int animatedFrames = static_cast<int>(Pet::kChangeAnimationSeconds / kFrame) - 1;
  const Case cases[] = {
      {"hide, animated", true, false, true, animatedFrames, 1},
      {"hide at once", true, false, false, 1, 1},
      {"show, animated", false, true, true, animatedFrames, 1},
      {"show at once", false, true, false, 1, 1},
      {"hide a hidden pet", false, false, true, 0, 0},
      {"show a shown pet", true, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pet* pet = Engine::GameObject::Create("Pet")->AddComponent<Pet>();
    pet->petAppeared = c.appeared;
    pet->transform()->SetLocalEulerAngles({0, 90, 0});
    Engine::Task<> change = c.appear ? pet->AppearAnimationForDecorate(c.animated)
                                     : pet->DisappearAnimationForDecorate(c.animated);
    int frames = 0;
    while (!change.IsCompleted() && frames < 200) {
      engine.Frames(1);
      ++frames;
    }
    ASSERT_TRUE(change.IsCompleted());
    EXPECT_GE(frames, c.framesAtLeast);
    EXPECT_LE(frames, c.framesAtLeast + 3);
    EXPECT_EQ(pet->petAppeared, c.appear);
    EXPECT_EQ(pet->IdlesPlayed(), c.idles);
    if (c.idles > 0) {
      EXPECT_NEAR(pet->transform()->localEulerAngles().y, 0, 1e-3f) << "it faces forward again";
    }
  }
}

}  // namespace
}  // namespace Plimora
