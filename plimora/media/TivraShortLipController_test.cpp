/*
 * Checks the lip track lookup, the fetching and keeping of lip files, and the mouth movement they
 * cause. The lookup is tested on tracks made in memory; the fixture's tests go through InitLipData
 * with a served folder and a small mesh; the last test measures the shipped avatar's own mouth.
 * aeiou_idx is static, so each InitLipData call here replaces the indexes left by the one before.
 */
#include "plimora/media/TivraShortLipController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skinning.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/media/MediaTesting.h"

namespace Plimora {
namespace {

using Engine::TestTempFolder;

// Builds an indexed track, so that FrameAfter takes the branch the order of the times calls for.
// The second weight, 7, stands beside the first as one that playback does not read.
AudioLipData Track(std::vector<float> times) {
  AudioLipData lip;
  for (float t : times) lip.frames.push_back({t, {t * 100, 7}});
  lip.Index();
  return lip;
}

TEST(TivraShortLipTest, TheFrameUsedIsTheFirstAfterTheVideosTime) {
  const AudioLipData ascending = Track({0.1f, 0.2f, 0.3f});
  // Not sorted, so this one is scanned: t = 0.05 gives 0.3, the first later frame in file order,
  // though 0.1 is nearer in time.
  const AudioLipData unordered = Track({0.3f, 0.1f, 0.2f});
  const struct {
    const AudioLipData* lip;
    float t;
    float expected;  // the frame's timestamp, or -1 for none
  } cases[] = {
      {&ascending, 0.0f, 0.1f},  {&ascending, 0.2f, 0.3f}, {&ascending, 0.25f, 0.3f},
      {&ascending, 0.35f, -1},   {&ascending, 0.3f, -1},   {&unordered, 0.05f, 0.3f},
      {&unordered, 0.3f, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("t " + std::to_string(c.t));
    const FrameBlendshapeWeights* frame = c.lip->FrameAfter(c.t);
    // Timestamps in the table are positive, which leaves -1 free to mean that no frame is
    // expected.
    if (c.expected < 0) {
      EXPECT_EQ(frame, nullptr);
    } else {
      ASSERT_NE(frame, nullptr);
      EXPECT_FLOAT_EQ(frame->timestamp, c.expected);
    }
  }
}

class TivraShortLipControllerTest : public Testing::MediaTest {
 protected:
  // The timestamps ascend, and the first frame has a second weight to show that extra weights are
  // accepted by the parser.
  static constexpr const char* kLip = R"({"avatarPosition": {"x": 0, "y": -0.5, "z": 0},
      "avatarRotation": {"x": 0, "y": 15, "z": 0}, "avatarScale": 1.5,
      "audioLipData": {"frames": [{"timestamp": 0.1, "weights": [10, 1]}, {"timestamp": 0.2, "weights": [20]},
                                  {"timestamp": 0.3, "weights": [30]}]}})";

  // A mouth with four of the five vowels: "U" is missing.
  Engine::SkinnedMeshRenderer* Mouth() {
    // One triangle is enough, because the tests that use it read blend shape weights and not the
    // drawn result. Each shape's offsets number three, one for each vertex.
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    for (const char* shape : {"OEY_Mouth_.A", "OEY_Mouth_.E", "OEY_Mouth_.I", "OEY_Mouth_.O"})
      mesh->AddBlendShapeFrame(shape, 100, std::vector<Engine::Vector3>(3, {0, -0.1f, 0}));
    auto* mouth = Engine::GameObject::Create("Mouth")->AddComponent<Engine::SkinnedMeshRenderer>();
    mouth->SetSharedMesh(mesh);
    return mouth;
  }
};

TEST_F(TivraShortLipControllerTest, ALipFileIsFetchedOnceIntoTheShortsFolderAndMovesTheVowels) {
  TestTempFolder::Write(served.path() / "lip_07.json", kLip);
  Engine::SkinnedMeshRenderer* mouth = Mouth();
  // The query is no part of the kept name: the file is stored as lip_07.json, so the later call
  // without a query finds the same one.
  std::optional<TivraShortLip> lip = Await(TivraShortLipController::InitLipData(Url("lip_07.json?v=3"), mouth));
  ASSERT_TRUE(lip);
  EXPECT_EQ(lip->avatarPosition.ToVector3(), Engine::Vector3(0, -0.5f, 0));
  EXPECT_FLOAT_EQ(lip->avatarRotation.y, 15);
  EXPECT_FLOAT_EQ(lip->avatarScale, 1.5f);
  EXPECT_EQ(lip->audioLipData.frames.size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "TivraShorts" / "Lip" / "lip_07.json"));
  // Indexes follow the order in which Mouth added the shapes; the missing fifth vowel gives -1.
  EXPECT_EQ((TivraShortLipController::aeiou_idx), (std::array<int, 5>{0, 1, 2, 3, -1}));

  // Kept by its name: a second opening reads the folder, even when the server's copy is gone.
  std::filesystem::remove(served.path() / "lip_07.json");
  ASSERT_TRUE(Await(TivraShortLipController::InitLipData(Url("lip_07.json"), mouth)));
  // The count covers both openings, so 1 means the second was served from the folder.
  EXPECT_EQ(Sent("files/lip_07.json"), 1u);

  // The frame at 0.2 itself is passed over, so the weight comes from the 0.3 frame: 30, not 20.
  // The loop stops at four shapes because the mesh has no fifth.
  TivraShortLipController::ApplyLipFrame(lip->audioLipData, 0.2f, *mouth);
  for (int shape = 0; shape < 4; ++shape) EXPECT_FLOAT_EQ(mouth->GetBlendShapeWeight(shape), 30) << shape;
  TivraShortLipController::ApplyLipFrame(lip->audioLipData, 0.35f, *mouth);
  EXPECT_FLOAT_EQ(mouth->GetBlendShapeWeight(0), 30) << "past the last frame the mouth keeps its shape";
}

TEST_F(TivraShortLipControllerTest, AnAddressWithoutAFileNameOrFileFetchesNothingAndABadFileFails) {
  TestTempFolder::Write(served.path() / "broken.json", R"({"avatarScale": "big"})");
  // The first two addresses fail at PathFor, the third at the fetch. All end in an empty optional,
  // and the null renderer is accepted.
  for (const std::string& url : {Url(""), Url(".."), Url("missing.json")}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(Await(TivraShortLipController::InitLipData(url, nullptr)));
  }
  for (const char* asked : {"files/", "files/..", ""}) EXPECT_EQ(Sent(asked), 0u) << "no file named: not asked for";
  EXPECT_EQ(Sent("files/missing.json"), 1u);
  // A file left behind by a failed fetch would be taken for a kept one at the next opening.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "TivraShorts" / "Lip" / "missing.json"));
  // This file is fetched well enough but has text where the scale must be a number, so the task
  // ends with the exception from LoadLipFile, whose message carries the file name.
  EXPECT_NE(Failure(TivraShortLipController::InitLipData(Url("broken.json"), nullptr)).find("broken.json"),
            std::string::npos);
}

// The shipped body's lip mouth carries every vowel the lip files move, and each opens it.
TEST_F(TivraShortLipControllerTest, TheShippedAvatarsLipMouthOpensByEveryVowel) {
  Avatar::RegisterBlueprint();
  Avatar* body = Engine::Instantiate(Engine::Resources::Load<Avatar>(Avatar::kBlueprint));
  ASSERT_NE(body, nullptr);
  ASSERT_NE(body->_mouthOEY, nullptr);
  auto* mouth = body->_mouthOEY->GetComponent<Engine::SkinnedMeshRenderer>();
  ASSERT_NE(mouth, nullptr);
  // Skins the mesh afresh on each call, so the result reflects the blend shape weights set at that
  // moment: the distance between the lowest and highest vertex.
  const auto height = [&] {
    Engine::SkinnedVertices skinned;
    Engine::Skin(*mouth, skinned);
    auto [low, high] = std::minmax_element(skinned.positions.begin(), skinned.positions.end(),
                                           [](const auto& a, const auto& b) { return a.y < b.y; });
    return high->y - low->y;
  };
  const float closed = height();
  for (const char* vowel : TivraShortLipController::kVowelShapes) {
    SCOPED_TRACE(vowel);
    const int shape = mouth->sharedMesh()->GetBlendShapeIndex(vowel);
    ASSERT_GE(shape, 0);
    mouth->SetBlendShapeWeight(shape, 100);
    // Relative to the closed height, so the check does not depend on the model's size: a closed
    // height of 1 must grow beyond 1.4.
    EXPECT_GT(height(), closed * 1.4f);
    // Back to zero, so that the next vowel is measured alone and not on top of this one.
    mouth->SetBlendShapeWeight(shape, 0);
  }
}

}  // namespace
}  // namespace Plimora
