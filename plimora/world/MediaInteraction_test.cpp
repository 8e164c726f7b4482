/*
 * Walks the media spot through start and finish, once with a home row and once with just a town
 * row, and checks which buttons show.
 */
#include "plimora/world/MediaInteraction.h"

#include <gtest/gtest.h>

#include "plimora/world/TalkTesting.h"

namespace Plimora {
namespace {

class MediaInteractionTest : public Testing::TalkTest {};

TEST_F(MediaInteractionTest, TheMediaSpotClearsTheHomeRowAndLeavingBringsBackHomeEditing) {
  UI::HomeInteractionBtnGroup* row = LoadHome();
  auto* media = Engine::GameObject::Create("MediaSpot")->AddComponent<MediaInteraction>();
  // Shown first, so that its absence after the start is the spot's doing.
  row->ShowAvatarBtn();
  media->OnStartInteraction();
  EXPECT_FALSE(Shown(row->_avatarBtn.get()));
  EXPECT_FALSE(Shown(row->_homeEditBtn.get()));
  media->OnFinshInteraction();
  EXPECT_TRUE(Shown(row->_homeEditBtn.get()));
  EXPECT_FALSE(Shown(row->_avatarBtn.get()));
}

TEST_F(MediaInteractionTest, OutsideAHomeTheMediaSpotTouchesNoRow) {
  TownInteractionBtnGroup* town = MakeRow();
  // Puts a button up in the town row, which would reveal the spot touching the wrong row.
  town->ShowInteractionBtn(nullptr, [] {});
  auto* media = Engine::GameObject::Create("MediaSpot")->AddComponent<MediaInteraction>();
  media->OnStartInteraction();
  media->OnFinshInteraction();
  EXPECT_TRUE(Shown(town->InteractionButton()));
}

}  // namespace
}  // namespace Plimora
