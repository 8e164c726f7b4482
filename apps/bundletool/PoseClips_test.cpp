/*
 * Checks the JSON that ClipText makes from hand-written keys, then runs Stage on the default
 * bundle source and reads the resulting clip files back through the engine's own reader. The first
 * test needs no files; the second stages into a temporary folder, so the source stays as it is.
 */
#include "PoseClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AnimationAssetFile.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/TestEngine.h"
#include "engine/json/Json.h"
#include "engine/store/TestTempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(PoseClipsTest, KeyPosesBecomeQuaternionCurvesAndBadKeysAreRefused) {
  std::string error;
  const std::optional<std::string> text = PoseClips::ClipText({{"Hips/Arm", {{0, 0, 0, 0}, {0.5f, 0, 0, 90}}}}, error);
  ASSERT_TRUE(text) << error;
  auto clip = Engine::Json::Parse(*text);
  ASSERT_TRUE(clip.ok());
  const Engine::JsonValue& curves = (*clip)["curves"];
  ASSERT_EQ(curves.size(), 4u);
  EXPECT_EQ(curves[2]["path"], "Hips/Arm");
  EXPECT_EQ(curves[2]["property"], "localRotation.z");
  // A turn of 90 degrees about z has sin 45 and cos 45 degrees as z and w, both sqrt(0.5). Curves
  // come in the order x, y, z, w and each key is [time, value], so [1][1] is the second key's
  // value.
  EXPECT_NEAR(curves[2]["keys"][1][1].get<float>(), std::sqrt(0.5f), 1e-5) << "90 degrees about z";
  EXPECT_NEAR(curves[3]["keys"][1][1].get<float>(), std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(curves[3]["keys"][0][1].get<float>(), 1, 1e-6) << "the rest pose";
  EXPECT_EQ((*clip)["wrapMode"], "Loop");

  // In turn: a bone without keys, a key of three numbers, and two keys at the same time.
  const PoseMotion bad[] = {{{"Arm", {}}}, {{"Arm", {{0, 0, 0}}}}, {{"Arm", {{0.5f, 0, 0, 0}, {0.5f, 0, 0, 10}}}}};
  for (const PoseMotion& motion : bad) EXPECT_FALSE(PoseClips::ClipText(motion, error));
}

// The shipped default bundle's clips: every one of them reads as a clip of the engine, and the
// emotion clips the custom emoji draws from (five of each) and its fallback are there.
TEST(PoseClipsTest, TheShippedClipsReadAsClipsOfTheBody) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  std::string error;
  const std::optional<fs::path> staged =
      PoseClips::Stage(fs::path(PLIMORA_DEFAULT_BUNDLES) / "default", folder.path(), error);
  ASSERT_TRUE(staged) << error;
  std::vector<std::string> wanted = {"idle"};
  // Five clips for each of five emotions, with "idle", make 26 names.
  for (const char* emotion : {"happy", "sad", "angry", "surprise", "fear"})
    for (int i = 1; i <= 5; ++i) wanted.push_back(std::string(emotion) + "_0" + std::to_string(i));
  for (const std::string& name : wanted) {
    SCOPED_TRACE(name);
    std::ifstream in(*staged / "glimmetanimations" / (name + ".anim"));
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = Engine::AnimationAssetFile::ReadClip(text, name);
    ASSERT_TRUE(clip.ok()) << clip.status().ToString();
    EXPECT_GT((*clip)->length(), 0.3f);
  }
}

}  // namespace
