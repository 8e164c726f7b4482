#include "plimora/avatar/BVHPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/math/Mathf.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/BVHAnimationLoader.h"
#include "plimora/avatar/BVHTesting.h"

namespace Plimora {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(Quaternion a, Quaternion b) {
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
  EXPECT_NEAR(a.z, b.z, 1e-5);
  EXPECT_NEAR(a.w, b.w, 1e-5);
}

class BVHPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    body.animator->SetSpeed(0.75f);
    body.avatar->AddComponent<Avatar>();
    player = BVHPlayer::GetOrCreateFromAvatar(body.avatar->GetComponent<Avatar>());
    ASSERT_NE(player, nullptr);
  }
  std::string File(const Testing::MotionFileOptions& options, const std::string& name = "motion.bvh") {
    const std::filesystem::path file = folder.path() / name;
    Engine::TestTempFolder::Write(file, Testing::MotionFile(options));
    return file.string();
  }
  Engine::Animation* Clips() const { return body.body->GetComponent<Engine::Animation>(); }
  bool AnimatorStopped() const { return !body.animator->enabled() && body.animator->speed() == 0.0f; }
  void ExpectAnimatorBack() const {
    EXPECT_TRUE(body.animator->enabled());
    EXPECT_EQ(body.animator->speed(), 0.75f);
  }
  // The clip's first pose of joint j: Z rotation of j degrees, mirrored.
  static Quaternion StartOf(int j) {
    const float half = float(j) * Engine::Mathf::Deg2Rad / 2;
    return {0, 0, -std::sin(half), std::cos(half)};
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Testing::TestBody body = Testing::MakeTestBody();
  BVHPlayer* player = nullptr;
};

TEST_F(BVHPlayerTest, BlendsInPlaysBlendsBackAndLoopsUntilStopped) {
  EXPECT_EQ(body.body->GetComponent<BVHPlayer>(), player);
  EXPECT_TRUE(player->isLoop);
  // The motion has positions on its root only: joint 0 takes the root's entry.
  ASSERT_TRUE(player->PlayBVH(File({})).ok());
  ASSERT_TRUE(player->IsPlaying());
  EXPECT_TRUE(AnimatorStopped());

  // The first step: a tenth of the way for every joint, and joint 0's position with it.
  Engine::Transform* shoulder = body.joints[11];
  ASSERT_TRUE(engine.FramesUntil([&] { return !(shoulder->localRotation() == Quaternion::identity()); }));
  ExpectNear(shoulder->localRotation(), Quaternion::Slerp(Quaternion::identity(), StartOf(11), 0.1f));
  const Vector3 rootStart(0, 1 + BVHAnimationLoader::kRootHeightOffset, 2);
  EXPECT_TRUE(Vector3::Distance(body.joints[0]->localPosition(), Vector3::Lerp(Vector3::zero(), rootStart, 0.1f)) <
              1e-5f);
  EXPECT_FALSE(Clips()->isPlaying());

  // Ten steps in, the clip plays; once it is over the joints go back, and the next cycle plays again.
  ASSERT_TRUE(engine.FramesUntil([&] { return Clips()->isPlaying(); }));
  ASSERT_TRUE(engine.FramesUntil([&] { return !Clips()->isPlaying(); }, 200));
  ASSERT_TRUE(engine.FramesUntil([&] { return Clips()->isPlaying(); }));
  EXPECT_TRUE(player->IsPlaying());

  player->StopBVH();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(Clips()->isPlaying());
  ExpectAnimatorBack();
  EXPECT_TRUE(player->bvhStartRot.empty());
}

TEST_F(BVHPlayerTest, AStopEndsTheCycleWhereverItIs) {
  const std::string path = File({});
  for (bool duringClip : {false, true}) {
    SCOPED_TRACE(duringClip ? "during the clip" : "during the first blend");
    Engine::LogCapture log;
    ASSERT_TRUE(player->PlayBVH(path).ok());
    if (duringClip) {
      ASSERT_TRUE(engine.FramesUntil([&] { return Clips()->isPlaying(); }));
    }
    engine.Frames(1);
    player->StopBVH();
    ExpectAnimatorBack();
    EXPECT_FALSE(Clips()->isPlaying());
    std::array<Quaternion, 17> pose;
    for (std::size_t j = 0; j < 17; ++j) pose[j] = body.joints[j]->localRotation();
    // The waiting step wakes to its cancelled playback and leaves the body alone.
    ASSERT_TRUE(engine.FramesUntil([&] { return log.Contains(Engine::LogType::Log, "Animation canceled"); }));
    engine.Frames(120);
    EXPECT_FALSE(Clips()->isPlaying());
    for (std::size_t j = 0; j < 17; ++j) EXPECT_TRUE(body.joints[j]->localRotation() == pose[j]) << j;
  }
}

TEST_F(BVHPlayerTest, AStoppedPlaybackDoesNotEndTheNextOne) {
  const std::string path = File({});
  ASSERT_TRUE(player->PlayBVH(path).ok());
  engine.Frames(1);
  player->StopBVH();
  // Played again before the old blend step wakes: that step must not stop this playback.
  ASSERT_TRUE(player->PlayBVH(path).ok());
  ASSERT_TRUE(engine.FramesUntil([&] { return Clips()->isPlaying(); }));
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(AnimatorStopped());
}

TEST_F(BVHPlayerTest, TheBuiltClipPlaysAgainWithoutItsFile) {
  const std::string path = File({});
  ASSERT_TRUE(player->PlayBVH(path).ok());
  // A second play while playing is ignored.
  EXPECT_TRUE(player->PlayBVH(File({}, "other.bvh")).ok());
  EXPECT_EQ(player->bvhTools->LoadedFilePath(), path);
  player->StopBVH();
  std::filesystem::remove(path);
  ASSERT_TRUE(player->PlayBVH(path).ok());
  EXPECT_TRUE(player->IsPlaying());
}

// The product's own body, as the photo studio's stage puts it up, takes the generated motion: every
// one of the 17 joints turns into the clip's first pose.
TEST(BVHPlayerShippedBodyTest, TheShippedBodyPlaysAMotion) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Avatar::RegisterBlueprint();
  const Avatar* blueprint = Engine::Resources::Load<Avatar>(Avatar::kBlueprint);
  ASSERT_NE(blueprint, nullptr);
  auto* avatar = Engine::Instantiate(blueprint);
  BVHPlayer* player = BVHPlayer::GetOrCreateFromAvatar(avatar);
  ASSERT_NE(player, nullptr);
  const std::filesystem::path file = folder.path() / "motion.bvh";
  Engine::TestTempFolder::Write(file, Testing::MotionFile({}));
  ASSERT_TRUE(player->PlayBVH(file.string()).ok());
  ASSERT_TRUE(player->IsPlaying());
  ASSERT_TRUE(engine.FramesUntil([&] { return player->GetComponent<Engine::Animation>()->isPlaying(); }));
  for (int j = 1; j < BVHPlayer::kJointCount; ++j) {
    Engine::Transform* joint = player->joints[std::size_t(j)].get();
    ASSERT_NE(joint, nullptr) << j;
    EXPECT_FALSE(joint->localRotation() == Quaternion::identity()) << joint->gameObject()->name();
  }
  EXPECT_EQ(player->joints[11]->gameObject()->name(), "LeftShoulder");
  EXPECT_EQ(player->joints[16]->gameObject()->name(), "RightForeArm");
  player->StopBVH();
}

// Joint i is the file's i-th joint: a motion that rotates fewer joints than the body has is refused.
TEST_F(BVHPlayerTest, AMotionOfTooFewJointsIsRefused) {
  Testing::MotionFileOptions sixteen;
  sixteen.joints = 16;
  Engine::LogCapture log;
  const Engine::Status s = player->PlayBVH(File(sixteen));
  EXPECT_EQ(s.code(), Engine::StatusCode::InvalidArgument);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "16 rotated joints"));
  EXPECT_FALSE(player->IsPlaying());
  ExpectAnimatorBack();

  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<BVHPlayer>();
  EXPECT_EQ(bare->PlayBVH().code(), Engine::StatusCode::Unavailable);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "BVH animation is not loaded"));
}

}  // namespace
}  // namespace Plimora
