#include "plimora/floorplan/DwellprintHideDog.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"

namespace Plimora {
namespace {

DwellprintHideDog* MakeDog(Engine::Vector3 start, Engine::Vector3 end, float speed) {
  Engine::GameObject* root = Engine::GameObject::Create("HideDog");
  root->SetActive(false);
  Engine::GameObject* bubble = Engine::GameObject::Create("SelectTemplate", root->transform());
  auto* dog = root->AddComponent<DwellprintHideDog>();
  dog->_localstartVector = start;
  dog->_localendVector = end;
  dog->speed = speed;
  dog->_selectTemplate = bubble;
  return dog;
}

float DistanceTo(const DwellprintHideDog* dog, Engine::Vector3 at) {
  return Engine::Vector3::Distance(dog->transform()->localPosition(), at);
}

TEST(DwellprintHideDogTest, TheSlideTakesOneSecondOverSpeedAndRestartsFromTheHidingSpotOnEachShowing) {
  Engine::TestEngine engine;  // 60 frames a second
  const struct Case {
    float speed;
    int framesToEnd;
  } cases[] = {{1, 60}, {2, 30}};
  const Engine::Vector3 start{0, -2, 0}, end{0, 1, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    DwellprintHideDog* dog = MakeDog(start, end, c.speed);
    for (int showing = 0; showing < 2; ++showing) {
      dog->gameObject()->SetActive(true);
      // The routine's first step runs at once.
      EXPECT_LT(DistanceTo(dog, start), 3 * c.speed * 2 / 60.f) << "back at the hiding spot";
      engine.Frames(c.framesToEnd / 2);
      EXPECT_NEAR(dog->transform()->localPosition().y, (start.y + end.y) / 2, 0.2f) << "halfway at half time";
      EXPECT_GT(DistanceTo(dog, end), 1e-3f);
      engine.Frames(c.framesToEnd / 2 + 2);
      EXPECT_LT(DistanceTo(dog, end), 1e-4f);
      engine.Frames(10);
      EXPECT_LT(DistanceTo(dog, end), 1e-4f) << "it stays at the end";
      dog->gameObject()->SetActive(false);
    }
  }
}

TEST(DwellprintHideDogTest, TheBubbleShowsOnlyWhenAskedAndEachShowingHidesItAgain) {
  Engine::TestEngine engine;
  DwellprintHideDog* dog = MakeDog({1, 1, 1}, {1, 1, 1}, 1);
  dog->gameObject()->SetActive(true);
  engine.Frames(90);
  EXPECT_LT(DistanceTo(dog, {1, 1, 1}), 1e-4f) << "equal spots: it stays put";
  EXPECT_FALSE(dog->_selectTemplate->activeSelf());
  dog->ShowSelectTemplate();
  EXPECT_TRUE(dog->_selectTemplate->activeSelf());
  EXPECT_GT(dog->_selectTemplate->transform()->localScale().x, 0);
  dog->gameObject()->SetActive(false);
  dog->gameObject()->SetActive(true);
  EXPECT_FALSE(dog->_selectTemplate->activeSelf());
  EXPECT_EQ(dog->_selectTemplate->transform()->localScale().x, 0);
}

}  // namespace
}  // namespace Plimora
