/*
 * Checks the order and timing of three pictures at 0.125 s a frame, with 0.25 s for each picture.
 * The fixture builds the object inactive, and each test starts the animation by activating it.
 * Shown turns the image's current sprite back into its index in the list, or -1 if it is none of
 * them.
 */
#include "plimora/ui/SpriteAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

std::vector<std::shared_ptr<Engine::Sprite>> Pictures(int count) {
  std::vector<std::shared_ptr<Engine::Sprite>> out;
  for (int i = 0; i < count; ++i) {
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    out.push_back(Engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}));
  }
  return out;
}

class SpriteAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::GameObject* go = Engine::GameObject::Create("Loading");
    // Kept inactive until the fields are set, as OnEnable gives up on an empty list.
    go->SetActive(false);
    UIBuild::Place(*go, {100, 100});
    image = go->AddComponent<Engine::Image>();
    animation = go->AddComponent<SpriteAnimation>();
    animation->image = image;
    animation->spriteList = pictures;
    animation->waitSec = 0.25f;
  }
  int Shown() const {
    for (std::size_t i = 0; i < pictures.size(); ++i)
      if (image->sprite() == pictures[i]) return static_cast<int>(i);
    return -1;
  }
  Engine::TestEngine engine{0.125};  // steps and waits exact in binary
  std::vector<std::shared_ptr<Engine::Sprite>> pictures = Pictures(3);
  Engine::Image* image = nullptr;
  SpriteAnimation* animation = nullptr;
};

TEST_F(SpriteAnimationTest, StepsOnRealTimeAndPausesAfterTheLastPicture) {
  animation->repeatWaitSec = 0.5f;
  Engine::Time::SetTimeScale(0);  // game time stands still; the pictures do not
  animation->gameObject()->SetActive(true);
  std::vector<int> seen{Shown()};
  // Changes fall at 0.25, 0.5, 1.25 and 1.5 s; 13 frames reach 1.625 s, before the next one at
  // 1.75 s.
  for (int frame = 0; frame < 13; ++frame) {
    engine.Frames(1);
    if (Shown() != seen.back()) seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
  Engine::Time::SetTimeScale(1);
}

TEST_F(SpriteAnimationTest, GoesOnAfterTheLastPictureShownWhenEnabledAgain) {
  animation->gameObject()->SetActive(true);
  engine.Frames(2);  // 0.25 s
  EXPECT_EQ(Shown(), 1);
  animation->SetEnabled(false);
  engine.Frames(10);
  EXPECT_EQ(Shown(), 1);
  animation->SetEnabled(true);
  // Enabling shows the next picture at once, without a frame in between.
  EXPECT_EQ(Shown(), 2);
  // Picture 2 was the last, so the index has already wrapped.
  EXPECT_EQ(animation->spriteCount, 0);
  engine.Frames(1);
  // Only 0.125 s of the new wait has passed. A leftover first routine could have changed the
  // picture by now.
  EXPECT_EQ(Shown(), 2) << "one routine runs, not one per enabling";
  engine.Frames(1);
  EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace Plimora::UI
