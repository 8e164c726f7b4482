#include "plimora/avatar/BVHAnimationLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/math/Mathf.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/BVHTesting.h"

namespace Plimora {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

class BVHAnimationLoaderTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder.path() / name;
    Engine::TestTempFolder::Write(file, text);
    return file.string();
  }
  // Every curve of the clip by path and property.
  static std::map<std::string, const Engine::AnimationCurve*> Curves(const Engine::AnimationClip& clip) {
    std::map<std::string, const Engine::AnimationCurve*> out;
    for (const auto& [binding, curve] : clip.curves()) out[binding.path + ":" + binding.property] = &curve;
    return out;
  }
  static std::string TwoJoints(const std::string& root, const std::string& child,
                               const std::string& rotation = "0 0 0") {
    return "HIERARCHY\nROOT " + root + "\n{\n OFFSET 0 0 0\n CHANNELS 3 Zrotation Xrotation Yrotation\n JOINT " +
           child +
           "\n {\n  OFFSET 0 1 0\n  CHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n"
           "  End Site\n  {\n   OFFSET 0 1 0\n  }\n }\n}\nMOTION\nFrames: 1\nFrame Time: 0.1\n0 0 0 1 2 3 " +
           rotation + "\n";
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Testing::TestBody body = Testing::MakeTestBody();
  BVHAnimationLoader* loader = body.body->AddComponent<BVHAnimationLoader>();
};

TEST_F(BVHAnimationLoaderTest, BuildsOneMirroredKeyPerFrameOnTheSkeletonsPaths) {
  body.body->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
  const int before = BVHAnimationLoader::TEST_ClipCount();
  ASSERT_TRUE(loader->LoadAnimation(Write("walk.bvh", Testing::MotionFile({}))).ok());

  const auto& clip = *loader->clip;
  EXPECT_EQ(clip.name(), "BVHClip(" + std::to_string(before) + ")");
  EXPECT_TRUE(clip.legacy());
  EXPECT_EQ(clip.wrapMode(), Engine::WrapMode::Once);
  Engine::Animation* player = body.body->GetComponent<Engine::Animation>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->clip(), loader->clip);
  EXPECT_EQ(player->GetClip(clip.name()), loader->clip);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(loader->frameRate, 2.0f);
  EXPECT_EQ(loader->prefix, "Armature/Root/");

  const auto curves = Curves(clip);
  EXPECT_EQ(curves.size(), 7u + 16u * 4u);
  const Engine::AnimationCurve* z = curves.at("Armature/Root/Hips/Spine/LeftShoulder:localRotation.z");
  const Engine::AnimationCurve* w = curves.at("Armature/Root/Hips/Spine/LeftShoulder:localRotation.w");
  ASSERT_EQ(z->length(), 3);
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    // Z rotation of 10 f + 11 degrees, mirrored on X: the key's z turns the other way.
    const float half = float(10 * f + 11) * Engine::Mathf::Deg2Rad / 2;
    EXPECT_EQ(z->keys()[std::size_t(f)].time, 0.5f * float(f + 1));
    EXPECT_NEAR(z->keys()[std::size_t(f)].value, -std::sin(half), 1e-6);
    EXPECT_NEAR(w->keys()[std::size_t(f)].value, std::cos(half), 1e-6);
    EXPECT_EQ(z->keys()[std::size_t(f)].inTangent, 0.0f);
    // The root: (-x, y, z) plus the offset, lifted by the root height.
    EXPECT_FLOAT_EQ(curves.at("Armature/Root/Hips:localPosition.x")->keys()[std::size_t(f)].value, -float(f));
    EXPECT_FLOAT_EQ(curves.at("Armature/Root/Hips:localPosition.y")->keys()[std::size_t(f)].value,
                    1.25f + BVHAnimationLoader::kRootHeightOffset);
  }
  EXPECT_FALSE(curves.contains("Armature/Root/Hips/LeftUpLeg:localPosition.x"));

  // The poses the player blends through: a rotation per joint in file order, the root's position twice.
  ASSERT_EQ(loader->startRotation.size(), 17u);
  EXPECT_EQ(loader->startRotation[11].first, "Armature/Root/Hips/Spine/LeftShoulder");
  EXPECT_NEAR(loader->endRotation[11].second.z, -std::sin(31 * Engine::Mathf::Deg2Rad / 2), 1e-6);
  ASSERT_EQ(loader->startPosition.size(), 2u);
  EXPECT_EQ(loader->startPosition[0].second, Vector3(0, 1, 2));
  EXPECT_EQ(loader->startPosition[1].second, Vector3(0, 1.25f + BVHAnimationLoader::kRootHeightOffset, 2));

  // The avatar stands where it stood.
  EXPECT_EQ(body.body->transform()->position(), Vector3(1, 2, 3));
  EXPECT_TRUE(body.body->transform()->rotation() == Quaternion::Euler(0, 90, 0));
}

TEST_F(BVHAnimationLoaderTest, FileJointsFindTheirBonesByFoldedStandardAndRenamedNames) {
  Engine::GameObject::Create("Reg_R", body.joints[0]);
  struct Case {
    const char* hipsName;
    std::string file;
    std::vector<BVHAnimationLoader::FakeDictionary> renaming;
    const char* childPath;
  };
  const Case cases[] = {
      {"Hips", TwoJoints("hips", "left_Up Leg"), {}, "Armature/Root/Hips/LeftUpLeg"},
      {"Pelvis", TwoJoints("hips", "LeftUpLeg"), {}, "Armature/Root/Pelvis/LeftUpLeg"},
      {"Hips", TwoJoints("Hips", "Leg_R"), {}, "Armature/Root/Hips/Reg_R"},
      {"Hips", TwoJoints("Root Joint", "Thigh"), {{"Root Joint", "hips"}, {"thigh", "Right_Up_Leg"}, {"", "Spine"}},
       "Armature/Root/Hips/RightUpLeg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.childPath);
    Testing::TestBody other = Testing::MakeTestBody(c.hipsName);
    Engine::GameObject::Create("Reg_R", other.joints[0]);
    auto* l = other.body->AddComponent<BVHAnimationLoader>();
    l->boneRenamingMap = c.renaming;
    Engine::LogCapture log;
    ASSERT_TRUE(l->parse(c.file).ok());
    const Engine::Status built = l->loadAnimation();
    ASSERT_TRUE(built.ok()) << built.message();
    // Rotations only below the root, with one warning for the dropped positions.
    const auto curves = Curves(*l->clip);
    EXPECT_TRUE(curves.contains(std::string(c.childPath) + ":localRotation.w"));
    EXPECT_FALSE(curves.contains(std::string(c.childPath) + ":localPosition.x"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "please tick the \"Root Translation Only\" option"));
  }
}

TEST_F(BVHAnimationLoaderTest, AnglesWrapOnceIntoAHalfTurn) {
  const std::pair<const char*, float> cases[] = {{"190 0 0", -170.0f}, {"-200 0 0", 160.0f}, {"0 0 370", 10.0f}};
  for (const auto& [angles, used] : cases) {
    SCOPED_TRACE(angles);
    ASSERT_TRUE(loader->parse(TwoJoints("Hips", "LeftUpLeg", angles)).ok());
    ASSERT_TRUE(loader->loadAnimation().ok());
    const Quaternion key = loader->startRotation[1].second;
    const bool aboutY = std::string(angles).starts_with("0 0");
    const float half = used * Engine::Mathf::Deg2Rad / 2;
    EXPECT_NEAR(aboutY ? -key.y : -key.z, std::sin(half), 1e-6);
    EXPECT_NEAR(key.w, std::cos(half), 1e-6);
  }
}

TEST_F(BVHAnimationLoaderTest, RefusalsComeBackWithTheirMessages) {
  Engine::GameObject* plain = Engine::GameObject::Create("Plain");
  plain->AddComponent<Engine::Animator>();
  struct Case {
    const char* name;
    std::function<Engine::Status()> run;
    std::string message;
  };
  const Case cases[] = {
      {"nested deeper",
       [&] { return loader->parse(TwoJoints("Hips", "LeftLeg")).ok() ? loader->loadAnimation() : Engine::Status(); },
       "Could not find bone \"LeftLeg\" under bone \"Hips\"."},
      {"not humanoid",
       [&] {
         auto* l = plain->AddComponent<BVHAnimationLoader>();
         return l->parse(TwoJoints("Hips", "LeftUpLeg")).ok() ? l->loadAnimation() : Engine::Status();
       },
       "Enforce humanoid bones and rename bones can only be used with humanoid avatars."},
      {"no root",
       [&] {
         auto* l = Engine::GameObject::Create("Plain2")->AddComponent<BVHAnimationLoader>();
         l->targetAvatar = plain->GetComponent<Engine::Animator>();
         l->standardBoneNames = false;
         return l->parse(TwoJoints("Nobody", "LeftUpLeg")).ok() ? l->loadAnimation() : Engine::Status();
       },
       "No root bone \"Nobody\" found."},
      {"not parsed", [&] { return body.body->AddComponent<BVHAnimationLoader>()->loadAnimation(); },
       "No BVH file has been parsed."},
      {"no animator",
       [&] { return Engine::GameObject::Create("Bare")->AddComponent<BVHAnimationLoader>()->loadAnimation(); },
       "No target avatar set."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Engine::Status s = c.run();
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.message(), c.message);
  }
}

TEST_F(BVHAnimationLoaderTest, ARootAtTheAvatarItselfKeysTheEmptyPath) {
  Engine::GameObject* hips = Engine::GameObject::Create("Hips");
  Engine::GameObject::Create("LeftUpLeg", hips->transform());
  hips->AddComponent<Engine::Animator>();
  auto* l = hips->AddComponent<BVHAnimationLoader>();
  l->standardBoneNames = false;
  ASSERT_TRUE(l->parse(TwoJoints("Hips", "LeftUpLeg")).ok());
  ASSERT_TRUE(l->loadAnimation().ok());
  EXPECT_EQ(l->prefix, "");
  const auto curves = Curves(*l->clip);
  EXPECT_TRUE(curves.contains(":localRotation.x"));
  EXPECT_TRUE(curves.contains("LeftUpLeg:localRotation.x"));
}

// A path builds once; a failed build leaves the avatar in place and the same path can be tried again.
TEST_F(BVHAnimationLoaderTest, APathIsRememberedOnlyOnceItsClipIsBuilt) {
  body.body->transform()->SetPositionAndRotation({4, 0, -1}, Quaternion::Euler(0, 45, 0));
  const std::string path = Write("dance.bvh", TwoJoints("Hips", "LeftLeg"));
  EXPECT_EQ(loader->LoadAnimation(path).message(), "Could not find bone \"LeftLeg\" under bone \"Hips\".");
  EXPECT_EQ(body.body->transform()->position(), Vector3(4, 0, -1));
  EXPECT_TRUE(body.body->transform()->rotation() == Quaternion::Euler(0, 45, 0));
  EXPECT_FALSE(loader->IsAnimationLoaded());
  EXPECT_EQ(loader->LoadedFilePath(), "");

  Write("dance.bvh", TwoJoints("Hips", "LeftUpLeg"));
  ASSERT_TRUE(loader->LoadAnimation(path).ok());
  ASSERT_TRUE(loader->IsAnimationLoaded());
  const auto built = loader->clip;
  EXPECT_TRUE(loader->LoadAnimation(path).ok());
  EXPECT_EQ(loader->clip, built);

  Engine::LogCapture log;
  EXPECT_TRUE(loader->LoadAnimation("").ok());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "BVH file path is empty."));
  EXPECT_EQ(loader->LoadAnimation((folder.path() / "gone.bvh").string()).code(), Engine::StatusCode::NotFound);
}

TEST_F(BVHAnimationLoaderTest, ReadsFilesInTheEncodingTheirMarkSays) {
  const std::string text = TwoJoints("골반", "LeftUpLeg");
  auto utf16 = [&](bool big) {
    std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
    for (char32_t cp : std::u32string(U"HIERARCHY\nROOT 골반")) {
      const char hi = static_cast<char>(cp >> 8), lo = static_cast<char>(cp & 0xFF);
      out += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
  };
  const std::pair<std::string, std::string> cases[] = {
      {text, text}, {"\xEF\xBB\xBF" + text, text},
      {utf16(false), "HIERARCHY\nROOT 골반"}, {utf16(true), "HIERARCHY\nROOT 골반"}};
  for (const auto& [bytes, read] : cases) {
    Engine::Result<std::string> got = BVHAnimationLoader::parseFile(Write("any.bvh", bytes));
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, read);
  }
}

}  // namespace
}  // namespace Plimora
