/*
 * Checks that a back label takes over the front label's text within one frame of each change, a
 * line break included.
 */
#include "plimora/education/RoadSignCopyText.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(RoadSignCopyTextTest, TheBackFaceFollowsTheFrontEveryFrame) {
  Engine::TestEngine engine;
  auto* front = Engine::GameObject::Create("Front")->AddComponent<Engine::TextMesh>();
  Engine::GameObject* back = Engine::GameObject::Create("Back");
  auto* label = back->AddComponent<Engine::TextMesh>();
  back->AddComponent<RoadSignCopyText>()->source = front;
  front->SetText("새싹로");
  // This first frame also runs Start, which finds the label to write; without it nothing would be
  // copied.
  engine.Frames(1);
  EXPECT_EQ(label->text(), "새싹로");
  front->SetText("새싹로\n12");
  engine.Frames(1);
  EXPECT_EQ(label->text(), "새싹로\n12");
}

}  // namespace
}  // namespace Plimora
