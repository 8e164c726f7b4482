/*
 * Checks the booth's data service against a scripted backend, from fetching templates to putting
 * the avatar back in place. The first two tests count the list requests sent and read the log. The
 * others open the area with OpenArea, and the last two press and drag through its controller's
 * callbacks. Expected placements are worked out from fixed inputs, mostly with small tolerances
 * for float arithmetic.
 */
#include "plimora/media/TivraShortDataManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/media/TivraShortsTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;

class TivraShortDataManagerTest : public Testing::TivraShortsTest {};

TEST_F(TivraShortDataManagerTest, TheListIsFetchedOnceAndThumbnailsPassOverATemplateWithoutItsPicture) {
  ScriptTemplates(Json::array({Template(10, "a.png"), Template(11, ""), Template(12, "c.png")}));
  Await(Data().Request());
  Await(Data().Request());
  EXPECT_EQ(Sent(kListPath), 1u) << "a list that brought templates is kept for the run";

  const std::vector<std::pair<int, std::string>> thumbnails = Data().GetThumbnailImages();
  ASSERT_EQ(thumbnails.size(), 2u);
  EXPECT_EQ(thumbnails[0], std::make_pair(0, Url("a.png")));
  // The second pair carries position 2, since template 11 at position 1 has no picture.
  EXPECT_EQ(thumbnails[1], std::make_pair(2, Url("c.png")));
  ASSERT_TRUE(Data().GetTemplate(thumbnails[1].first));
  EXPECT_EQ(Data().SelectedTemplate()->glimmetTemplateSeqNo, 12) << "the second thumbnail selects template 2";

  Engine::LogCapture log;
  // With three templates, 3 is the first position past the end; both values must leave template 12
  // selected, but only 3 is looked for in the log.
  for (int kept : {-1, 3}) {
    SCOPED_TRACE(kept);
    ASSERT_TRUE(Data().GetTemplate(kept));
    EXPECT_EQ(Data().GetTemplate(kept)->glimmetTemplateSeqNo, 12);
  }
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no template at 3"));
}

TEST_F(TivraShortDataManagerTest, AnEmptyOrFailedListLogsAndIsAskedForAgain) {
  ScriptTemplates(Json::array());
  Await(Data().Request());
  Engine::LogCapture log;
  EXPECT_TRUE(Data().GetThumbnailImages().empty());
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[TivraShort] list is null"));

  // The failure must leave the list empty, as the empty reply did, so that the third request is
  // sent too.
  backend.Script(kListPath, Dev::Reply::HttpError(500, 500, "down"));
  Await(Data().Request());
  EXPECT_TRUE(Data().GetThumbnailImages().empty());
  ScriptTemplates(Json::array({Template(10, "a.png")}));
  Await(Data().Request());
  EXPECT_EQ(Sent(kListPath), 3u);
  EXPECT_EQ(Data().GetThumbnailImages().size(), 1u);
}

TEST_F(TivraShortDataManagerTest, TheAreaIsMadeOnceAndEachOpeningADressedHiddenAvatarWithItsCapsule) {
  TivraShortsAvatarController* controller = OpenArea();
  ASSERT_NE(controller, nullptr);
  Engine::GameObject* area = Data().GetAvatarArea();
  Engine::GameObject* first = Data().GetAvatar();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), area->transform());
  EXPECT_FALSE(first->activeSelf()) << "hidden until a scene starts";
  EXPECT_NEAR(first->transform()->eulerAngles().y, 180, 1e-3);
  auto* capsule = first->GetComponent<Engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->center(), Vector3(0, 0.8f, 0));
  EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
  EXPECT_EQ(first->GetComponent<Avatar>()->AvatarId(), AvatarManager::Instance()->GetAvatarInfo().AvatarIndex());

  // Outlives the raw pointer: after the frame below it tells that the avatar is gone, when first
  // may no longer be used.
  const Engine::Ref<Engine::GameObject> firstRef(first);
  Data().ClearAvatarInfo();
  engine.Frames(1);
  EXPECT_EQ(Data().GetAvatar(), nullptr);
  EXPECT_FALSE(firstRef) << "the closing destroys the avatar";
  OpenArea();
  EXPECT_EQ(Data().GetAvatarArea(), area) << "the area stays for the run";
  EXPECT_NE(Data().GetAvatar(), nullptr);
}

TEST_F(TivraShortDataManagerTest, TheHandleTurnsAndStepsTheSizeWithinItsLimitsAndMovesInXAndYOnly) {
  TivraShortsAvatarController* controller = OpenArea();
  ASSERT_TRUE(controller && controller->OnClickButton && controller->OnClickMoveButton);
  Engine::Transform* avatar = Data().GetAvatar()->transform();
  // Both rows fit a factor of 1.1 a press: 1.1 to the 9th is 2.358, and 1 divided by 1.1 fourteen
  // times is 0.263.
  const struct {
    ButtonType button;
    int steps;     // taken before the next press is refused
    float scale;   // where they end
  } limits[] = {{ButtonType::Down, 14, 0.263f}, {ButtonType::Up, 9, 2.358f}};
  for (const auto& limit : limits) {
    SCOPED_TRACE(static_cast<int>(limit.button));
    // Each direction starts at size 1, so the second row does not begin where the first ended.
    avatar->SetLocalScale(Vector3::one());
    int steps = 0;
    // Presses until the size stands still. The refused press breaks out before the count goes up,
    // so steps holds only the presses that took effect; 40 ends the loop should no limit stop it.
    for (float before = 1; steps < 40; ++steps, before = avatar->localScale().x) {
      controller->OnClickButton(limit.button, AvatarHandle::scale);
      if (avatar->localScale().x == before) break;
    }
    EXPECT_EQ(steps, limit.steps);
    EXPECT_NEAR(avatar->localScale().x, limit.scale, 1e-3);
  }
  const float y = avatar->eulerAngles().y;
  controller->OnClickButton(ButtonType::Rotate, AvatarHandle::kTurnDegrees);
  // Adding 360 keeps the difference positive over a wrap: 180 to 135 gives 405, which leaves 45,
  // and 20 to 335 gives 45 as well.
  EXPECT_NEAR(std::fmod(y - avatar->eulerAngles().y + 360, 360.0f), 45, 1e-3);
  controller->OnClickButton(ButtonType::Model, 1);
  const Vector3 at = avatar->position();
  // The drag has a z of 3, which must not reach the avatar. The starting position is read after
  // the Model press, so only the drag is measured.
  controller->OnClickMoveButton({0.25f, -0.5f, 3});
  EXPECT_LT(Vector3::Distance(avatar->position(), at + Vector3(0.25f, -0.5f, 0)), 1e-5f);
}

TEST_F(TivraShortDataManagerTest, ARefreshPutsTheAvatarBackAtTheLipFilesPlacementOrTheDefault) {
  TivraShortsAvatarController* controller = OpenArea();
  ASSERT_NE(controller, nullptr);
  Engine::Transform* avatar = Data().GetAvatar()->transform();
  Engine::Transform* handle = controller->HandleObject()->transform();
  Data().SetPosition({0, -0.5f, 0}, {0, 15, 0}, 1.5f);
  // Moves and resizes the avatar away from the origin, so the refresh has something to undo.
  controller->OnClickMoveButton({1, 1, 0});
  controller->OnClickButton(ButtonType::Up, AvatarHandle::scale);

  Data().RefreshAvatarOriginPosition(false);
  EXPECT_LT(Vector3::Distance(avatar->localPosition(), {0, -0.5f, 0}), 1e-5f);
  // The base turn of 180 plus the 15 set above.
  EXPECT_NEAR(avatar->eulerAngles().y, 195, 1e-3);
  EXPECT_NEAR(avatar->localScale().x, 1.5f, 1e-5);
  // kHandleRest is local to the handle's parent, so it is turned into world space before the
  // avatar's offset is added.
  const Vector3 rest = handle->parent()->TransformPoint(TivraShortsAvatarController::kHandleRest);
  EXPECT_LT(Vector3::Distance(handle->position(), rest + Vector3(0, -0.5f, 0)), 1e-4f) << "beside the avatar";

  Data().RefreshAvatarOriginPosition(true);
  EXPECT_EQ(avatar->localPosition(), Vector3::zero());
  EXPECT_NEAR(avatar->eulerAngles().y, 180, 1e-3);
  EXPECT_EQ(avatar->localScale(), Vector3::one());
  EXPECT_EQ(handle->localPosition(), TivraShortsAvatarController::kHandleRest);
  EXPECT_EQ(Data().GetAvatarPosition(), Vector3(0, -0.5f, 0)) << "the origin stays for the next refresh";
}

}  // namespace
}  // namespace Plimora
