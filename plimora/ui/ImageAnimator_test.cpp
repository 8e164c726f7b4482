/*
 * Runs the animator on a test clock with fixed frame steps and compares the image's sprite after
 * chosen numbers of frames, once with three pictures and once with none.
 */
#include "plimora/ui/ImageAnimator.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

TEST(ImageAnimatorTest, ThreePicturesInTheDefaultCycleChangeEveryTwoSeconds) {
  Engine::TestEngine engine(0.25);  // under the clock's cap of a third of a second a frame
  std::vector<std::shared_ptr<Engine::Sprite>> pictures;
  for (int i = 0; i < 3; ++i)
    pictures.push_back(Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f}));
  Engine::GameObject* go = Engine::GameObject::Create("Banner");
  // Kept inactive until the pictures are set and the image is there, since the animator looks up
  // its image in Awake.
  go->SetActive(false);
  UIBuild::Place(*go, {100, 100});
  auto* image = go->AddComponent<Engine::Image>();
  auto* animator = go->AddComponent<ImageAnimator>();
  animator->_sprites = pictures;
  go->SetActive(true);

  struct Step {
    int frames;
    std::shared_ptr<Engine::Sprite> shown;
  };
  // Six seconds over three pictures make 2 s, or 8 frames of 0.25 s. Frame 7 still shows nothing,
  // frame 8 the first picture, 16 the second, 24 the third, and 32 the first again.
  const Step steps[] = {{7, nullptr}, {1, pictures[0]}, {7, pictures[0]}, {1, pictures[1]}, {8, pictures[2]},
                        {8, pictures[0]}};
  int elapsed = 0;
  for (const Step& step : steps) {
    engine.Frames(step.frames);
    elapsed += step.frames;
    SCOPED_TRACE(elapsed);
    EXPECT_EQ(image->sprite(), step.shown);
  }
}

TEST(ImageAnimatorTest, WithoutPicturesItLeavesTheImage) {
  Engine::TestEngine engine(1);
  Engine::GameObject* go = Engine::GameObject::Create("Empty");
  UIBuild::Place(*go, {100, 100});
  auto* image = go->AddComponent<Engine::Image>();
  go->AddComponent<ImageAnimator>();
  // With no pictures Update returns before it divides by their number.
  engine.Frames(10);
  EXPECT_EQ(image->sprite(), nullptr);
}

}  // namespace
}  // namespace Plimora::UI
