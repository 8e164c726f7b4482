/*
 * Tests the cross-fade on a simulated clock with fixed frames. Make builds an inactive object with
 * two images and named sprites, each test activates it, which starts the animation through
 * OnEnable, and Seconds advances the frames. The checks then read sprite names and alpha values
 * from the images.
 */
#include "plimora/core/IntroLoadingAni.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace Plimora {
namespace {

class IntroLoadingAniTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;

  // Kept inactive while it is built, since OnEnable starts the animation only when both images and
  // a sprite are set.
  IntroLoadingAni* Make(int pictures) {
    Engine::GameObject* root = Engine::GameObject::Create("IntroLoadingAni");
    root->SetActive(false);
    auto* ani = root->AddComponent<IntroLoadingAni>();
    // The first pass fills _image1; the second finds it set and fills _image2.
    for (const char* name : {"Image1", "Image2"}) {
      Engine::GameObject* child = Engine::GameObject::Create(name, root->transform());
      child->AddComponent<Engine::RectTransform>();
      (ani->_image1 ? ani->_image2 : ani->_image1) = child->AddComponent<Engine::Image>();
    }
    for (int i = 0; i < pictures; ++i) {
      auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), Engine::Rect(0, 0, 2, 2),
                                           Engine::Vector2(0.5f, 0.5f));
      sprite->SetName("Picture" + std::to_string(i));
      ani->_loadingSprites.push_back(sprite);
    }
    return ani;
  }
  // Rounds to the nearest frame: 4.9 / 0.05 gives 98 even if the division lands just below it.
  void Seconds(double s) { engine.Frames(static_cast<int>(s / kFrame + 0.5)); }
  static std::string Shows(const Engine::Ref<Engine::Image>& image) { return image->sprite()->name(); }
  static float Alpha(const Engine::Ref<Engine::Image>& image) { return image->color().a; }

  Engine::TestEngine engine{kFrame};
};

// One cycle is 5 s idle plus a 1 s fade. The checks fall at 0, 4.9, 6.1, 12.1 and 18.1 s, outside
// the fades. The back image keeps its old sprite until the next fade begins.
TEST_F(IntroLoadingAniTest, CrossFadesThroughThePicturesAndWrapsAround) {
  IntroLoadingAni* ani = Make(3);
  ani->gameObject()->SetActive(true);
  struct Step {
    double after;
    const char* front;  // the opaque picture
    const char* back;
  } steps[] = {{0, "Picture0", "Picture1"},   {4.9, "Picture0", "Picture1"}, {1.2, "Picture1", "Picture0"},
               {6.0, "Picture2", "Picture1"}, {6.0, "Picture0", "Picture2"}};
  for (const Step& s : steps) {
    Seconds(s.after);
    SCOPED_TRACE(std::string("front ") + s.front);
    const bool firstInFront = Alpha(ani->_image1) > 0.5f;
    const auto& front = firstInFront ? ani->_image1 : ani->_image2;
    const auto& back = firstInFront ? ani->_image2 : ani->_image1;
    EXPECT_EQ(Shows(front), s.front);
    EXPECT_EQ(Shows(back), s.back);
    // The tolerance covers the overshoot of one 0.05 step.
    EXPECT_NEAR(Alpha(front), 1, 0.06);
    EXPECT_NEAR(Alpha(back), 0, 0.06);
  }
}

TEST_F(IntroLoadingAniTest, HidingStopsTheAnimationAndShowingStartsItOver) {
  IntroLoadingAni* ani = Make(2);
  ani->gameObject()->SetActive(true);
  Seconds(5.5);  // half-way through the first cross-fade
  EXPECT_GT(Alpha(ani->_image2), 0.2f);
  ani->gameObject()->SetActive(false);
  const float frozen = Alpha(ani->_image2);
  Seconds(2);
  EXPECT_EQ(Alpha(ani->_image2), frozen);

  ani->gameObject()->SetActive(true);
  // Exact, because ResetLoadingAni writes these values directly.
  EXPECT_EQ(Alpha(ani->_image1), 1);
  EXPECT_EQ(Alpha(ani->_image2), 0);
  EXPECT_EQ(Shows(ani->_image1), "Picture0");
}

}  // namespace
}  // namespace Plimora
