/*
 * Checks the tag's width, colours and collider state on a small canvas built by hand.
 */
#include "plimora/avatar/AvatarNameTag.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UITestScene.h"
#include "plimora/campus/ZurIduzCanvas.h"

namespace Plimora {
namespace {

class AvatarNameTagTest : public ::testing::Test {
 protected:
  AvatarNameTag* MakeTag() {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1000, 800);
    Engine::RectTransform* rect = Engine::UITestScene::MakeRect("NameTag", canvas->transform(), {150, 60});
    auto* tag = rect->gameObject()->AddComponent<AvatarNameTag>();
    tag->_rect = rect;
    tag->_avatarNickName = Engine::UITestScene::MakeRect("Label", rect, {100, 60})->gameObject()->AddComponent<Engine::Text>();
    // Added before the first frame, so that Start finds a collider to switch.
    rect->gameObject()->AddComponent<Engine::BoxCollider>();
    return tag;
  }
  Engine::TestEngine engine;
};

TEST_F(AvatarNameTagTest, IsTheNamesWidthPlus110AndColouredForTheOwnAvatar) {
  AvatarNameTag* tag = MakeTag();
  tag->_avatarNickName->SetFontSize(20);
  tag->SetNickName(std::string(20, 'a'));  // 20 narrow letters of the test font at size 20: 200 wide
  EXPECT_FLOAT_EQ(tag->_avatarNickName->preferredWidth(), 200);
  // 200 for the text plus the margin of 110 makes 310; the height stays at the 60 given in
  // MakeTag.
  EXPECT_EQ(tag->_rect->sizeDelta(), Engine::Vector2(310, 60));

  for (bool self : {true, false}) {
    SCOPED_TRACE(self);
    tag->SetColor(self);
    // The header's 0.4078431 and 0.9215686 are 104 and 235 divided by 255.
    EXPECT_EQ(tag->_avatarNickName->color(), self ? Engine::Color(104 / 255.0f, 235 / 255.0f, 1, 1) : Engine::Color::white());
    EXPECT_EQ(tag->IsSelf(), self);
  }
}

TEST_F(AvatarNameTagTest, CanBeTappedOnlyInTheOfficeCampus) {
  // False comes first, because the canvas created for the true case stays in the scene.
  for (bool campus : {false, true}) {
    SCOPED_TRACE(campus);
    if (campus) Engine::GameObject::Create("ZurIduzCanvas")->AddComponent<ZurIduzCanvas>();
    AvatarNameTag* tag = MakeTag();
    // Start runs in this frame and sets the collider.
    engine.Frames(1);
    EXPECT_EQ(tag->GetComponent<Engine::BoxCollider>()->enabled(), campus);
  }
}

}  // namespace
}  // namespace Plimora
