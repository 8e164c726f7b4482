/*
 * Drives the photo data manager through scripted backend replies and files served from a temporary
 * folder, from a creation request to the finished stage. A creation yields the photo data first,
 * and the avatar, object and effect files arrive later, so the tests tick until their local paths
 * fill in. The stage tests then place an avatar from that data and work it through the handle
 * calls. Every test talks to the same manager instance, so a test sets up or empties the state it
 * depends on.
 */
#include "plimora/photo/MiboPhotoDataManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Texture2D.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/PhotoTesting.h"

namespace Plimora {
namespace {

using Json = Engine::JsonValue;
using Engine::Vector3;
using Plimora::Dev::Reply;

class MiboPhotoDataManagerTest : public Testing::PhotoTest {
 protected:
  // The base set-up runs first. The blueprint must be registered before Stage() asks Blueprints
  // for it by name.
  void SetUp() override {
    PhotoTest::SetUp();
    MiboPhotoAvatarArea::RegisterBlueprint();
  }
  MiboPhotoDataManager& Data() { return MiboPhotoDataManager::Instance(); }
  // A composition whose avatar, object and effect files are served, with a background, music and
  // frame that are never downloaded here.
  Json Composition(Json placement = nullptr) {
    // Both platform paths name the same served file, so the result does not depend on which of the
    // two the manager picks.
    auto item = [this](const char* group, const std::string& file) {
      return Json{{"resourceGroupCode", group}, {"resourceAosFilePath", Served(file)},
                  {"resourceIosFilePath", Served(file)}};
    };
    Json info = {{"avatarAnimationInfo", item("5601", "dance.bundle")},
                 {"objectInfo", item("5602", "cake.bundle")},
                 {"effectInfo", item("5603", "stars.bundle")},
                 {"backgroundInfo", item("5604", "bg.png")},
                 {"musicInfo", item("5605", "song.mp3")},
                 {"frameInfo", item("5606", "frame.png")}};
    // Without a placement the avatarInfo key is left out altogether, rather than sent as null.
    if (!placement.is_null()) info["avatarInfo"] = placement;
    return {{"message", "생일 축하해"}, {"glimmetInfo", info}};
  }
  void ServeBundles() {
    // Each file's content carries its own name, so a test can tell which file ended up at a path.
    // The background, music and frame get no bytes.
    for (const char* file : {"dance.bundle", "cake.bundle", "stars.bundle"})
      Engine::TestTempFolder::Write(served.path() / file, std::string("bytes of ") + file);
  }
  std::string LocalPath(GlimmetGroupCode group) {
    // Needs photo data to exist, since the pointer is dereferenced unchecked. A group missing from
    // the photo reads as "", the same as one whose file has not arrived.
    return Data().GetPhotoData()->glimmetInfo.GetInfo(group).value_or(Network::GlimmetItemInfo{}).localPath;
  }
  bool Downloaded() {
    // Awaiting a creation does not wait for its files, so this ticks until all three paths are
    // filled. It suits only photos that name all three groups with their files served; otherwise
    // the condition cannot come true.
    return TickUntil([&] {
      return !LocalPath(GlimmetGroupCode::Avatar).empty() && !LocalPath(GlimmetGroupCode::Object).empty() &&
             !LocalPath(GlimmetGroupCode::Effect).empty();
    });
  }
  Engine::GameObject* Stage() {
    auto task = Data().CreateAvatarArea(Engine::Blueprints::Get(MiboPhotoAvatarArea::kBlueprint));
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    // The avatar returned may therefore be null, and callers check it.
    EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    return Data().GetAvatar();
  }
  static Network::MiboPhotoResource Resource(const char* seqNo) {
    Network::MiboPhotoResource resource;
    resource.glimmetResourceSeqNo = seqNo;
    return resource;
  }
};

// Runs the three ways to create a photo through the same steps. They differ in what becomes of the
// earlier send text: a text creation replaces it with its own text, a template empties it and an
// AI picture leaves it alone.
TEST_F(MiboPhotoDataManagerTest, EachCreationKindAsksItsPathAndSetsTheSendTextItsOwnWay) {
  ServeBundles();
  auto ai = std::make_shared<Engine::Texture2D>(4, 4);
  const struct {
    const char* name;
    const char* path;
    // Kept as a function so that the request starts only when the loop calls it, after the earlier
    // state and the reply are in place.
    std::function<Engine::Task<bool>()> create;
    const char* sendText;  // after the creation, from "앞선 글"
  } cases[] = {
      {"text", "Glimmet/CreateGlimmet", [this] { return Data().CreateMiboPhoto(std::string("축하해")); }, "축하해"},
      {"template", "Glimmet/GetGlimmetTemplate", [this] { return Data().CreateMiboPhoto(8); }, ""},
      {"AI picture", "Glimmet/GetAiImageGlimmetBasicSet", [&] { return Data().CreateBasicMiboPhoto(ai); }, "앞선 글"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case; otherwise the second would start from the text the first one left.
    Data().SetInitData(SendType::Memo, nullptr, "앞선 글");
    // A choice is planted here so that its disappearance after the creation can be seen.
    Data().SetResourceData(GlimmetGroupCode::Frame, Resource("3"));
    backend.Script(c.path, Reply::Envelope(200, "ok", Composition()));
    ASSERT_TRUE(Await(c.create()));
    EXPECT_FALSE(Data().HasResourceData(GlimmetGroupCode::Frame)) << "the choices are emptied";
    EXPECT_EQ(Data().InputText(), c.sendText);
    ASSERT_TRUE(Data().GetPhotoData());
    EXPECT_EQ(Data().GetPhotoData()->message, "생일 축하해");
    const auto background = Data().GetPhotoData()->glimmetInfo.GetInfo(GlimmetGroupCode::Background);
    // The name is wrapped in std::string to compare characters, not pointers. The AI case must
    // hand back the very texture object it was given, and the other two must have none.
    EXPECT_EQ(background->aiImageTex, std::string(c.name) == "AI picture" ? ai : nullptr);
    // Lets this photo's files finish before the next case replaces the photo.
    ASSERT_TRUE(Downloaded());
  }
  const auto sent = backend.LastRequest("Glimmet/CreateGlimmet");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("glimmetContents"), "축하해");
  EXPECT_EQ(sent->Field("requestTypeCode"), "5901");
  EXPECT_EQ(backend.LastRequest("Glimmet/GetGlimmetTemplate")->Field("glimmetTemplateSeqNo"), "8");
}

// A refused creation still empties the choices, but the photo from the last good one stays.
TEST_F(MiboPhotoDataManagerTest, AFailedCreationKeepsTheEarlierPhotoButNotItsChoices) {
  ServeBundles();
  backend.Script("Glimmet/GetGlimmetTemplate", Reply::Envelope(200, "ok", Composition()));
  ASSERT_TRUE(Await(Data().CreateMiboPhoto(8)));
  Data().SetResourceData(GlimmetGroupCode::Music, Resource("5"));
  backend.Script("Glimmet/CreateGlimmet", Reply::Envelope(10101, "no"));
  EXPECT_FALSE(Await(Data().CreateMiboPhoto(std::string("다른 글"))));
  ASSERT_TRUE(Data().GetPhotoData());
  EXPECT_EQ(Data().GetPhotoData()->message, "생일 축하해");
  EXPECT_FALSE(Data().HasResourceData(GlimmetGroupCode::Music));
  // The empty text comes from the template creation above. Had the refused request stored its own
  // text, this would read "다른 글".
  EXPECT_EQ(Data().InputText(), "") << "a failed text creation leaves the send text";
}

TEST_F(MiboPhotoDataManagerTest, TheAvatarObjectAndEffectFilesLandInTheirFoldersAndNothingElseIs) {
  ServeBundles();
  backend.Script("Glimmet/GetGlimmetTemplate", Reply::Envelope(200, "ok", Composition()));
  ASSERT_TRUE(Await(Data().CreateMiboPhoto(8)));
  ASSERT_TRUE(Downloaded());
  const std::filesystem::path root = folder.path() / "MiboPhoto/AOS";
  EXPECT_EQ(LocalPath(GlimmetGroupCode::Avatar), (root / "Avatar/dance.bundle").string());
  EXPECT_EQ(LocalPath(GlimmetGroupCode::Object), (root / "Object/cake.bundle").string());
  EXPECT_EQ(LocalPath(GlimmetGroupCode::Effect), (root / "Effect/stars.bundle").string());
  EXPECT_EQ(Engine::TestTempFolder::Read(root / "Object/cake.bundle"), "bytes of cake.bundle");
  // The groups left alone do not even get a folder.
  for (const char* group : {"Background", "Music", "Frame"}) EXPECT_FALSE(std::filesystem::exists(root / group));

  // A group whose file cannot be had reports false and keeps its path empty.
  std::filesystem::remove(served.path() / "stars.bundle");
  Json missing = Composition();
  // Two different failures are set up: the object is absent from the photo, while the effect is
  // named but its file is no longer served.
  missing["glimmetInfo"].erase("objectInfo");
  backend.Script("Glimmet/GetGlimmetTemplate", Reply::Envelope(200, "ok", missing));
  // The creation itself still succeeds, as a file that cannot be fetched does not count against
  // it.
  ASSERT_TRUE(Await(Data().CreateMiboPhoto(9)));
  EXPECT_FALSE(Await(Data().Download(GlimmetGroupCode::Object)));
  EXPECT_FALSE(Await(Data().Download(GlimmetGroupCode::Effect)));
  EXPECT_EQ(LocalPath(GlimmetGroupCode::Effect), "");
  EXPECT_FALSE(std::filesystem::exists(root / "Effect/stars.bundle")) << "the earlier file is deleted first";
}

// The steps form one sequence, each starting from what the previous one stored, so their order
// matters. The first needs a store with no Music entry.
TEST_F(MiboPhotoDataManagerTest, AChoiceIsAddedReplacedOrRemovedAndEveryStoreIsAnnounced) {
  std::vector<GlimmetGroupCode> announced;
  Data().OnChangeValue = [&](GlimmetGroupCode group) { announced.push_back(group); };
  const auto music = GlimmetGroupCode::Music;
  const struct {
    const char* name;
    std::optional<const char*> value;  // the resource's seq no, or none
    // Tells a group stored with no value from a group that is absent. GetResourceData gives none
    // for both the first and the last step, and only HasResourceData separates them.
    bool stored;
    std::optional<std::string> after;
  } steps[] = {
      {"none for a new group is stored as none", std::nullopt, true, std::nullopt},
      {"a value replaces none", "7", true, "7"},
      {"the same value changes nothing", "7", true, "7"},
      {"another value replaces it", "8", true, "8"},
      {"none removes the group", std::nullopt, false, std::nullopt},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    const std::size_t before = announced.size();
    Data().SetResourceData(music, s.value ? std::optional(Resource(*s.value)) : std::nullopt);
    EXPECT_EQ(Data().HasResourceData(music), s.stored);
    const auto stored = Data().GetResourceData(music);
    EXPECT_EQ(stored ? stored->glimmetResourceSeqNo : std::nullopt, s.after);
    // Exactly one announcement per call, even when the same "7" is stored twice.
    EXPECT_EQ(announced.size(), before + 1);
    EXPECT_EQ(announced.back(), music);
  }
  // The callback refers to the local vector, and the manager outlives this test, so it has to be
  // taken off again.
  Data().OnChangeValue = nullptr;
}

TEST_F(MiboPhotoDataManagerTest, TheSendSettingsShareTheCallersListUntilTheStageIsCleared) {
  auto targets = std::make_shared<std::vector<std::int32_t>>();
  Data().SetInitData(SendType::WorkMemo, targets, "보낼 글");
  EXPECT_FALSE(Data().HasTarget());
  // Added after SetInitData, so it can only be seen if the manager shares the list instead of
  // copying it.
  targets->push_back(1002);
  EXPECT_TRUE(Data().HasTarget()) << "the list is the caller's own";
  EXPECT_EQ(Data().MessgeType(), SendType::WorkMemo);
  Data().ClearAvatarArea();
  EXPECT_EQ(Data().MessgeType(), SendType::Message);
  EXPECT_EQ(Data().InputText(), "");
  // Clearing reaches through the shared pointer, so the caller's own list loses its entry too.
  EXPECT_TRUE(targets->empty()) << "emptied in place";
}

TEST_F(MiboPhotoDataManagerTest, TheStageHoldsTheDressedShippedAvatarPlacedFromTheCreation) {
  backend.Script("Glimmet/GetGlimmetTemplate",
                 Reply::Envelope(200, "ok",
                                 Composition({{"avatarPositionX", 0.25}, {"avatarPositionY", -0.5},
                                              {"avatarRotationY", 30.0}, {"avatarScaleX", 1.5},
                                              {"avatarScaleY", 1.5}, {"avatarScaleZ", 1.5}})));
  ServeBundles();  // the downloads end before the test does
  ASSERT_TRUE(Await(Data().CreateMiboPhoto(8)));
  ASSERT_TRUE(Downloaded());
  AvatarSave outfit;
  outfit.avatarId = 2;
  // The outfit has to be set before Stage(), which dresses the avatar while it builds the stage.
  AvatarManager::Instance()->SetAvatarSet(AvatarSet{outfit, {}});
  Engine::GameObject* avatar = Stage();
  ASSERT_NE(avatar, nullptr);
  ASSERT_NE(Data().GetAvatarArea(), nullptr);
  EXPECT_EQ(avatar->transform()->parent(), Data().GetAvatarArea()->transform());
  EXPECT_EQ(avatar->GetComponent<Avatar>()->AvatarId(), 2) << "dressed in the user's outfit";
  auto* capsule = avatar->GetComponent<Engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->center(), Vector3(0, 0.8f, 0));
  EXPECT_EQ(capsule->height(), 1.8f);
  // The creation gives only X and Y, so the depth stays 0.
  EXPECT_EQ(avatar->transform()->localPosition(), Vector3(0.25f, -0.5f, 0));
  // The angle is 180 more than the 30 the creation sends: 30 + 180 = 210.
  EXPECT_NEAR(avatar->transform()->eulerAngles().y, 210, 1e-3);
  EXPECT_EQ(avatar->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
  ASSERT_NE(Data().GetAvatarAnimator(), nullptr);
}

TEST_F(MiboPhotoDataManagerTest, TheHandleTurnsMovesAndSizesTheAvatarWithinItsLimits) {
  backend.Script("Glimmet/GetGlimmetTemplate", Reply::Envelope(200, "ok", Composition()));
  ServeBundles();  // the downloads end before the test does
  ASSERT_TRUE(Await(Data().CreateMiboPhoto(8)));
  ASSERT_TRUE(Downloaded());
  Engine::GameObject* avatar = Stage();
  ASSERT_NE(avatar, nullptr);
  Engine::Transform* body = avatar->transform();
  const struct {
    HandleButtonType button;
    // The expected figures fit a factor of 1.1 per press. Fourteen presses down give 1 / 1.1^14 =
    // 0.2633, and a fifteenth would give 0.239. Nine presses up give 1.1^9 = 2.358, and a tenth
    // would give 2.594. The limits lie between those pairs.
    int accepted;      // presses from 1.0 that change the scale; the next one is refused
    float finalScale;  // after them
  } sizes[] = {{HandleButtonType::Down, 14, 0.2633f}, {HandleButtonType::Up, 9, 2.358f}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(static_cast<int>(s.button));
    // Back to 1 for each button; otherwise the Up presses would start from the 0.2633 that Down
    // left.
    body->SetLocalScale(Vector3::one());
    for (int i = 0; i < s.accepted; ++i) {
      const float before = body->localScale().x;
      Data().OnHandleButton(s.button, MiboPhotoAvatarArea::scale);
      ASSERT_NE(body->localScale().x, before) << "press " << i + 1;
    }
    EXPECT_NEAR(body->localScale().x, s.finalScale, 1e-3);
    EXPECT_NEAR(body->localScale().z, s.finalScale, 1e-3);
    // A refused press leaves the scale as it is; it does not move it on to the limit itself.
    Data().OnHandleButton(s.button, MiboPhotoAvatarArea::scale);
    EXPECT_NEAR(body->localScale().x, s.finalScale, 1e-3) << "the next press is refused";
  }
  const float y = body->eulerAngles().y;
  Data().OnHandleButton(HandleButtonType::Rotate, 45);
  // A handle value of 45 turns the avatar by -45. DeltaAngle gives the signed shortest difference,
  // so crossing 0 does no harm: from 10 to 325 is still -45.
  EXPECT_NEAR(Engine::Mathf::DeltaAngle(y, body->eulerAngles().y), -45, 1e-3);
  const Vector3 at = body->position();
  // The 5 in the third place must be ignored, so the expected offset has 0 there.
  Data().OnMoveAvatar({0.1f, -0.2f, 5});
  EXPECT_TRUE(Vector3::Distance(body->position(), at + Vector3(0.1f, -0.2f, 0)) < 1e-4f) << "depth never changes";
}

}  // namespace
}  // namespace Plimora
