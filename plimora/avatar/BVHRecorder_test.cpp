/*
 * Drives the recorder through a small three-bone body and compares the text it produces with exact
 * expected strings. The fixture builds the body and redirects the persistent data path to a
 * temporary folder; its Build helper runs the three preparation steps in the order the recorder
 * demands. Some tests then call captureFrame, genBVH or saveBVH by hand, while the last one lets
 * engine frames trigger the sampling. Others check number formatting, angle conversion, file
 * naming and the errors for steps taken too early.
 */
#include "plimora/avatar/BVHRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/BVHParser.h"

namespace Plimora {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// "Rec" (animator) > "Hips" (0, 1, 0) > "Spine" (0, 0.5, 0.25) > "Head" (0.1, 0.5, 0), skinned by "Mesh".
class BVHRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(folder.path());
    rec = Engine::GameObject::Create("Rec");
    rec->AddComponent<Engine::Animator>();
    hips = Bone("Hips", rec->transform(), {0, 1, 0});
    spine = Bone("Spine", hips, {0, 0.5f, 0.25f});
    head = Bone("Head", spine, {0.1f, 0.5f, 0});
    auto* mesh = Engine::GameObject::Create("Mesh", rec->transform())->AddComponent<Engine::SkinnedMeshRenderer>();
    // The bones are listed out of order and Hips appears twice, yet the expected text holds each
    // joint once, parents first. With the mesh object inactive as well, Build also shows that
    // getBones finds bones on a hidden renderer.
    mesh->SetBones({head, hips, spine, hips});
    mesh->gameObject()->SetActive(false);
    recorder = rec->AddComponent<BVHRecorder>();
    recorder->scripted = true;
  }
  static Engine::Transform* Bone(const char* name, Engine::Transform* parent, Vector3 at) {
    Engine::Transform* t = Engine::GameObject::Create(name, parent)->transform();
    t->SetLocalPosition(at);
    return t;
  }
  // Returns void because the ASSERT macros need it; a failed one leaves only this helper, not the
  // calling test.
  void Build() {
    ASSERT_TRUE(recorder->getBones().ok());
    ASSERT_TRUE(recorder->buildSkeleton().ok());
    ASSERT_TRUE(recorder->genHierarchy().ok());
  }

  // Declared first, so the engine exists before the other members and is destroyed after them.
  Engine::TestEngine engine{1.0 / 30};
  Engine::TestTempFolder folder;
  Engine::GameObject* rec = nullptr;
  Engine::Transform *hips = nullptr, *spine = nullptr, *head = nullptr;
  BVHRecorder* recorder = nullptr;
};

TEST_F(BVHRecorderTest, WritesTheHierarchyAndFramesExactly) {
  rec->transform()->SetPosition({5, 0, 0});
  spine->SetLocalRotation(Quaternion::Euler(0, 0, 30));  // measured at rest all the same
  Build();
  // genHierarchy must leave the pose as it found it, so the 30 degrees have to be back.
  EXPECT_TRUE(spine->localRotation() == Quaternion::Euler(0, 0, 30));
  // Moving the avatar by 2 along z puts Hips at (5, 1, 2). Relative to the starting point (5, 0,
  // 0) that is (0, 1, 2), which the blender axes turn into the 0, -2, 1 that opens the expected
  // frame line.
  rec->transform()->SetPosition({5, 0, 2});
  spine->SetLocalRotation(Quaternion::identity());
  ASSERT_TRUE(recorder->captureFrame().ok());
  const std::string zeros = " 0.000000\t 0.000000\t 0.000000";
  // Head at (0.1, 0.5, 0) becomes -0.1, 0, 0.5, where the negated zero must print without a minus.
  // The frame time is 1/60 although the engine steps at 1/30, because it comes from the recorder's
  // own rate.
  const std::string expected =
      "HIERARCHY\nROOT Hips\n{\n\tOFFSET\t0.00\t0.00\t0.00\n"
      "\tCHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n"
      "\tJOINT Spine\n\t{\n\t\tOFFSET\t 0.000000\t-0.250000\t 0.500000\n\t\tCHANNELS 3 Zrotation Xrotation Yrotation\n"
      "\t\tJOINT Head\n\t\t{\n\t\t\tOFFSET\t-0.100000\t 0.000000\t 0.500000\n"
      "\t\t\tCHANNELS 3 Zrotation Xrotation Yrotation\n"
      "\t\t\tEnd Site\n\t\t\t{\n\t\t\t\tOFFSET\t-0.100000\t 0.000000\t 0.500000\n\t\t\t}\n"
      "\t\t}\n\t}\n}\n"
      "MOTION\nFrames:    1\nFrame Time: 0.01666667\n"
      " 0.000000\t-2.000000\t 1.000000\t" + zeros + "\t" + zeros + "\t" + zeros + "\n";
  Engine::Result<std::string> text = recorder->genBVH();
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, expected);
  // What it writes, the reader takes.
  EXPECT_TRUE(BVHParser::Parse(*text)) << BVHParser::Parse(*text).status().ToString();
}

TEST_F(BVHRecorderTest, OneBoneIsARootWithTheFixedEndSite) {
  // Setting the list directly takes the place of getBones.
  recorder->bones = {hips};
  ASSERT_TRUE(recorder->buildSkeleton().ok());
  ASSERT_TRUE(recorder->genHierarchy().ok());
  ASSERT_TRUE(recorder->captureFrame().ok());
  const std::string text = *recorder->genBVH();
  EXPECT_NE(text.find("Yrotation\n\tEnd Site\n\t{\n\t\tOFFSET\t1.0\t0.0\t0.0\n\t}\n}\nMOTION"), std::string::npos);
  // The 11 skips the ten characters of the frame time and its newline, leaving only the frame
  // line.
  const std::string line = text.substr(text.find("0.01666667\n") + 11);
  // Three position values and three angles make six columns, hence five tabs.
  EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5);
}

TEST_F(BVHRecorderTest, NumbersAndRotationsAsTheFilesCarryThem) {
  // The tiny negative value rounds to zero and must lose its sign; -0.0f must not gain one.
  const std::pair<float, const char*> numbers[] = {
      {-0.0000001f, " 0.000000"}, {12.5f, " 12.500000"}, {-3.0f, "-3.000000"}, {-0.0f, " 0.000000"}};
  for (const auto& [value, text] : numbers) EXPECT_EQ(recorder->Number(value), text) << value;
  recorder->lowPrecision = true;
  EXPECT_EQ(recorder->Number(-0.004f), " 0.00");
  EXPECT_EQ(recorder->Number(-2.5f), "-2.50");
  recorder->lowPrecision = false;

  // Z, X, Y angles of the mirrored rotation, written Z first.
  struct Case {
    bool blender;
    Quaternion q;
    // The vector is only a container here: its x, y and z hold the Z, X and Y angles.
    Vector3 zxy;
  };
  // A turn of 200 degrees about Z mirrors to -200, which is the same as 160. The all-zero
  // quaternion covers the branch that skips normalising.
  const Case cases[] = {
      {false, Quaternion::Euler(0, 90, 0), {0, 0, -90}}, {true, Quaternion::Euler(0, 90, 0), {-90, 0, 0}},
      {false, Quaternion::Euler(30, 0, 0), {0, 30, 0}},  {false, Quaternion(0, 0, 0, 0), {0, 0, 0}},
      {false, Quaternion::Euler(0, 0, 200), {160, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q.ToString() + (c.blender ? " blender" : ""));
    recorder->blender = c.blender;
    // Stream extraction skips both the tabs and the padding spaces.
    std::istringstream in(recorder->getRotation(c.q));
    float z, x, y;
    in >> z >> x >> y;
    EXPECT_NEAR(z, c.zxy.x, 1e-3);
    EXPECT_NEAR(x, c.zxy.y, 1e-3);
    EXPECT_NEAR(y, c.zxy.z, 1e-3);
  }
}

TEST_F(BVHRecorderTest, SavesUnderTheFirstFreeName) {
  Build();
  recorder->directory = folder.path().string();
  // The order of the rows matters, as each save leaves its file behind for the next: "take" and
  // "take.bvh" lead to the same name and so count up together. An upper-case extension is kept,
  // and a trailing dot is not doubled.
  const std::pair<const char*, const char*> cases[] = {
      {"take", "take.bvh"}, {"take", "take (1).bvh"}, {"take.bvh", "take (2).bvh"},
      {"LOUD.BVH", "LOUD.BVH"}, {"dot.", "dot.bvh"}};
  for (const auto& [name, saved] : cases) {
    SCOPED_TRACE(name);
    recorder->filename = name;
    Engine::Result<std::filesystem::path> path = recorder->saveBVH();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->filename(), saved);
    EXPECT_EQ(recorder->lastSavedFile, *path);
    EXPECT_EQ(Engine::TestTempFolder::Read(*path), *recorder->genBVH());
  }
  recorder->overwrite = true;
  recorder->filename = "take";
  EXPECT_EQ(recorder->saveBVH()->filename(), "take.bvh");

  // With both fields empty, the folder falls back to the persistent data path from SetUp and the
  // name to the 14-digit local time.
  recorder->directory.clear();
  recorder->filename.clear();
  Engine::Result<std::filesystem::path> stamped = recorder->saveBVH();
  ASSERT_TRUE(stamped);
  EXPECT_EQ(stamped->parent_path(), folder.path());
  EXPECT_TRUE(std::regex_match(stamped->filename().string(), std::regex("motion-[0-9]{14}\\.bvh")));
}

TEST_F(BVHRecorderTest, StepsOutOfOrderAreRefused) {
  EXPECT_EQ(recorder->genHierarchy().message(),
            "Skeleton not initialized. You can initialize the skeleton by calling buildSkeleton().");
  EXPECT_EQ(recorder->captureFrame().message(),
            "Hierarchy not initialized. You can initialize the hierarchy by calling genHierarchy().");
  // saveBVH passes on the refusal it gets from genBVH.
  EXPECT_FALSE(recorder->saveBVH());
  EXPECT_EQ(recorder->buildSkeleton().message(),
            "Target avatar, root bone and the bones list have to be set before calling buildSkeleton(). "
            "You can initialize bones list by calling getBones().");
}

// On a fixed grid a slow app samples every frame until the grid catches up; without it, the
// samples keep their interval from the last one.
TEST_F(BVHRecorderTest, CapturingAtSixtyInAnAppAtThirty) {
  for (bool catchUp : {true, false}) {
    SCOPED_TRACE(catchUp);
    // The first pass leaves the clock at 1/240, so the second has to set it back.
    engine.clock().SetFrameStep(1.0 / 30);
    recorder->catchUp = catchUp;
    Build();
    // The counter still holds the previous pass's samples, and the checks below expect it to start
    // from zero.
    recorder->clearCapture();
    recorder->capturing = true;
    engine.Frames(6);
    EXPECT_EQ(recorder->frameNumber, 6);
    engine.clock().SetFrameStep(1.0 / 240);
    engine.Frames(5);
    // Six frames of 1/30 second cover 12 sample times at 60 per second, but only 6 were taken.
    // Catching up therefore samples in all five short frames, giving 11. Otherwise the five frames
    // last about 0.021 seconds, room for one interval of 0.0167, giving 7.
    EXPECT_EQ(recorder->frameNumber, catchUp ? 11 : 7);
    recorder->capturing = false;
    engine.Frames(1);
  }
}

}  // namespace
}  // namespace Plimora
