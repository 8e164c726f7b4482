/*
 * Runs the photo editor's stage against served bundles, pictures and sounds, and checks where the
 * layers end up and what the still and the video contain. The fixture builds the editor switched
 * off, so a test can script the creation first and then activate the editor to start the loading.
 * Later choices go through the data manager, and the stage is expected to follow them without
 * being called. Loading, capture and recording run across frames, so tests tick the engine until a
 * condition holds before they compare. The data manager is a single shared instance, which is why
 * the avatar area is cleared after each test.
 */
#include "plimora/photo/MiboPhotoEditMainUI.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Blueprints.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/BundleFile.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Permission.h"
#include "engine/platform/PermissionDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UITestScene.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoRenderTexture.h"
#include "plimora/photo/PhotoTesting.h"

namespace Plimora {
namespace {

using Json = Engine::JsonValue;
using Plimora::Dev::Reply;
using Testing::PhotoColours;

// The pieces get a small offset and no component: the tests look only at their parent, their
// rotation and whether they still exist.
void PhotoPiece(Engine::GameObject& root) { root.transform()->SetLocalPosition({0, 0.1f, 0}); }

// The editor over the stage view on a 360 x 640 screen, with a creation whose object is held in both
// hands, an effect, a background picture and a frame, all served.
class MiboPhotoEditMainUITest : public Testing::PhotoTest {
 protected:
  void SetUp() override {
    PhotoTest::SetUp();
    MiboPhotoAvatarArea::RegisterBlueprint();
    // Granted in advance, because the capture and recording flows return without calling back when
    // permission is refused, and the tests would wait until they time out.
    for (std::string_view permission : {Engine::Permission::kGalleryWriteImages, Engine::Permission::kGalleryWriteVideos})
      Engine::PermissionDriver::SetState(std::string(permission), Engine::PermissionResult::Granted);
    // SetUp runs for every test while the registrations stay, so a piece already registered is
    // skipped.
    for (const char* piece : {"Tests/Photo/CakeL", "Tests/Photo/CakeR", "Tests/Photo/Tree", "Tests/Photo/Spark"})
      if (!Engine::Blueprints::IsRegistered(piece)) Engine::Blueprints::Register(piece, &PhotoPiece);
    WriteBundle("both.bundle", {{"cake_l.blueprint", "Tests/Photo/CakeL"}, {"cake_r.blueprint", "Tests/Photo/CakeR"}});
    WriteBundle("tree.bundle", {{"tree.blueprint", "Tests/Photo/Tree"}});
    WriteBundle("spark.bundle", {{"spark.blueprint", "Tests/Photo/Spark"}});
    // The two pictures differ in width, 8 and 4, so a test can tell from the sprite alone that
    // each went to its own layer.
    ServePicture("bg.png", 8, 8, Engine::Color(0.1f, 0.7f, 0.2f, 1));
    // Fully transparent, so the frame layer does not hide the stage in captured pictures.
    ServePicture("frame.png", 4, 4, Engine::Color(1, 1, 1, 0));

    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(360, 640);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color::black());
    Engine::GameObject* editor =
        Engine::UITestScene::MakeRect("EditMain", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1})->gameObject();
    // Switched off before the stage component is added, so that the stage is not enabled until a
    // test has its creation ready and activates the object.
    editor->SetActive(false);
    Engine::RectTransform* view =
        Engine::UITestScene::MakeRect("StageView", editor->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    view->SetPivot({0, 0});
    view->gameObject()->AddComponent<Engine::RawImage>();
    view->gameObject()->AddComponent<MiboPhotoRenderTexture>();
    // Both sides are odd on purpose: a still keeps the 121 pixels, while a video has to come out
    // at 120 x 200.
    Engine::RectTransform* frame = Engine::UITestScene::MakeRect("Frame", editor->transform(), {121, 201});
    stage = editor->AddComponent<MiboPhotoEditMainUI>();
    stage->frameImage = frame->gameObject()->AddComponent<Engine::Image>();
    stage->frameImage->SetColor(Engine::Color(1, 1, 1, 0));
    stage->avatarArea = Engine::Blueprints::Get(MiboPhotoAvatarArea::kBlueprint);
    editorObject = editor;
  }
  void TearDown() override {
    // Done before the base class takes down its part, so the shared data manager does not carry
    // this test's stage into the next one.
    Data().ClearAvatarArea();
    PhotoTest::TearDown();
  }
  MiboPhotoDataManager& Data() { return MiboPhotoDataManager::Instance(); }
  void WriteBundle(const std::string& file, std::vector<Engine::BundleBlueprint> blueprints) {
    Engine::BundleFile::Contents contents;
    contents.bundle = file;
    contents.blueprints = std::move(blueprints);
    const Engine::Bytes bytes = Engine::BundleFile::Write(contents);
    Engine::TestTempFolder::Write(served.path() / file, std::string(bytes.begin(), bytes.end()));
  }
  Json Item(const char* group, const std::string& file, const char* hand = "") {
    return {{"resourceGroupCode", group}, {"resourceAosFilePath", Served(file)}, {"targetObjectCode", hand}};
  }
  // Creates the photo and opens the editor once the creation's files are there.
  void Open(const char* objectFile, const char* hand) {
    // The assertions in here only leave this function when they fail, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    Json info = {{"objectInfo", Item("5602", objectFile, hand)},
                 {"effectInfo", Item("5603", "spark.bundle")},
                 {"backgroundInfo", Item("5604", "bg.png")},
                 {"frameInfo", Item("5606", "frame.png")}};
    // The reply has to be scripted before the photo is created, since creating it requests the
    // template.
    backend.Script("Glimmet/GetGlimmetTemplate", Reply::Envelope(200, "ok", {{"glimmetInfo", info}}));
    ASSERT_TRUE(Await(Data().CreateMiboPhoto(8)));
    editorObject->SetActive(true);
    // Waits for the avatar, the object and the effect only. The background and frame may still be
    // loading, so tests that need them wait again.
    ASSERT_TRUE(TickUntil([&] { return Data().GetAvatar() && !stage->createObject.empty() && !stage->effectObject.empty(); }));
    avatar = Data().GetAvatar()->GetComponent<Avatar>();
  }
  // Keeps the order of the placed objects, so comparing the result also checks which piece went to
  // which hand.
  std::vector<Engine::Transform*> Parents(const std::vector<Engine::Ref<Engine::GameObject>>& placed) {
    std::vector<Engine::Transform*> parents;
    for (const auto& object : placed) parents.push_back(object->transform()->parent());
    return parents;
  }

  MiboPhotoEditMainUI* stage = nullptr;
  Engine::GameObject* editorObject = nullptr;
  Avatar* avatar = nullptr;
};

TEST_F(MiboPhotoEditMainUITest, TheStartingLayersComeFromTheCreation) {
  ASSERT_NO_FATAL_FAILURE(Open("both.bundle", "5803"));
  EXPECT_EQ(Parents(stage->createObject), (std::vector<Engine::Transform*>{avatar->LeftHand(), avatar->RightHand()}))
      << "\"l\" goes to the left hand, \"r\" to the right";
  EXPECT_EQ(Parents(stage->effectObject), std::vector<Engine::Transform*>{avatar->transform()});
  MiboPhotoAvatarArea* area = Data().GetAvatarArea();
  // Open does not wait for these two pictures, and reading a sprite's size before it is there
  // would dereference null.
  ASSERT_TRUE(TickUntil([&] { return area->backgroundImage->sprite() && stage->frameImage->sprite(); }));
  EXPECT_EQ(area->backgroundImage->sprite()->rect().width, 8);
  EXPECT_EQ(stage->frameImage->sprite()->rect().width, 4);
}

TEST_F(MiboPhotoEditMainUITest, TheMusicLoopsAndAChoiceReplacesOrStopsIt) {
  // The number of samples identifies each clip later on. At 8000 a second, 800 samples last 0.1
  // seconds and 1600 last 0.2.
  for (auto [file, samples] : {std::pair{"tune.wav", 800}, std::pair{"other.wav", 1600}}) {
    auto clip = Engine::AudioClip::Create(file, samples, 1, 8000);
    Engine::Result<Engine::Bytes> wav = Engine::AudioCodec::Encode(*clip, Engine::AudioFileFormat::Wav);
    ASSERT_TRUE(wav.ok());
    Engine::TestTempFolder::Write(served.path() / file, std::string(wav->begin(), wav->end()));
  }
  // Open is not used here, as it waits for an effect object and this creation has none.
  Json info = {{"objectInfo", Item("5602", "tree.bundle")}, {"musicInfo", Item("5605", "tune.wav")}};
  backend.Script("Glimmet/GetGlimmetTemplate", Reply::Envelope(200, "ok", {{"glimmetInfo", info}}));
  ASSERT_TRUE(Await(Data().CreateMiboPhoto(8)));
  editorObject->SetActive(true);
  // Gives 0 when there is no source, no clip or nothing playing, so one number covers both which
  // tune plays and silence. The source is looked up on each call because it may not exist yet at
  // the first.
  auto samples = [&] {
    auto* source = editorObject->GetComponent<Engine::AudioSource>();
    return source && source->clip() && source->isPlaying() ? source->clip()->samples() : 0;
  };
  ASSERT_TRUE(TickUntil([&] { return samples() == 800; })) << "the creation's music plays";
  EXPECT_TRUE(editorObject->GetComponent<Engine::AudioSource>()->loop());

  Network::MiboPhotoResource other;
  other.glimmetResourceAosFilePath = Served("other.wav");
  Data().SetResourceData(GlimmetGroupCode::Music, other);
  ASSERT_TRUE(TickUntil([&] { return samples() == 1600; })) << "the choice replaces it";
  Data().SetResourceData(GlimmetGroupCode::Music, std::nullopt);
  ASSERT_TRUE(TickUntil([&] { return samples() == 0; })) << "choosing none stops it";
}

TEST_F(MiboPhotoEditMainUITest, AnObjectForNoHandStandsOnTheStageTurnedAndAChoiceReplacesIt) {
  ASSERT_NO_FATAL_FAILURE(Open("tree.bundle", ""));
  ASSERT_EQ(stage->createObject.size(), 1u);
  // Held as a reference that turns false when the object is destroyed, which the check after the
  // replacement relies on.
  const Engine::Ref<Engine::GameObject> tree = stage->createObject.front();
  EXPECT_EQ(tree->transform()->parent(), Data().GetAvatarArea()->transform());
  EXPECT_NEAR(tree->transform()->eulerAngles().y, 180, 1e-3);

  // The side list's choice of a both-hands object replaces the tree; choosing none clears it.
  Network::MiboPhotoResource both;
  both.glimmetResourceAosFilePath = Served("both.bundle");
  both.glimmetResourceTargetObjectCode = "5803";
  Data().SetResourceData(GlimmetGroupCode::Object, both);
  ASSERT_TRUE(TickUntil([&] { return stage->createObject.size() == 2; }));
  EXPECT_FALSE(tree) << "the earlier object is destroyed";
  Data().SetResourceData(GlimmetGroupCode::Object, std::nullopt);
  // An empty list is not enough: the bundle behind the object must be released as well.
  ASSERT_TRUE(TickUntil([&] { return stage->createObject.empty() && !stage->loadedObjectAssetBundle; }));

  // Refresh puts the creation's own layers back.
  Data().RefreshMiboPhoto();
  ASSERT_TRUE(TickUntil([&] { return stage->createObject.size() == 1; }));
  EXPECT_EQ(stage->createObject.front()->transform()->parent(), Data().GetAvatarArea()->transform());
}

TEST_F(MiboPhotoEditMainUITest, AnAnimationChoicePutsItsBundlesControllerOnTheAvatarLooping) {
  Engine::BundleFile::Contents contents;
  contents.bundle = "dance";
  // The keys run from 0 to 1 second at 30 frames a second. The length of 1 and the 30 recorded
  // frames expected below both follow from this.
  const std::string clip = R"({"frameRate": 30, "curves": [{"path": "Armature/Root/Hips", "type": "Transform",
      "property": "localRotation.z", "keys": [[0, 0], [1, 0.2]]}]})";
  const std::string controller =
      R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [{"name": "Dance", "motion": "dance.anim"}]}]})";
  contents.assets = {{"dance.anim", Engine::AssetKind::Animation, Engine::Bytes(clip.begin(), clip.end())},
                     {"dance.controller", Engine::AssetKind::Controller,
                      Engine::Bytes(controller.begin(), controller.end())}};
  const Engine::Bytes bytes = Engine::BundleFile::Write(contents);
  Engine::TestTempFolder::Write(served.path() / "dance.bundle", std::string(bytes.begin(), bytes.end()));
  ASSERT_NO_FATAL_FAILURE(Open("tree.bundle", ""));

  Network::MiboPhotoResource dance;
  dance.glimmetResourceAosFilePath = Served("dance.bundle");
  Data().SetResourceData(GlimmetGroupCode::Avatar, dance);
  // Taken once, since the choice is expected to swap the controller on this same animator and not
  // to replace the avatar.
  Engine::Animator* animator = Data().GetAvatarAnimator();
  ASSERT_TRUE(TickUntil([&] {
    // Comparing with the asset loaded from the stage's own bundle proves that the controller came
    // from the chosen file and is not the avatar's earlier one.
    return stage->loadedAvatarAssetBundle &&
           animator->runtimeAnimatorController() ==
               stage->loadedAvatarAssetBundle->LoadAsset<Engine::RuntimeAnimatorController>("dance.controller");
  }));
  const auto clips = animator->runtimeAnimatorController()->animationClips();
  ASSERT_FALSE(clips.empty());
  EXPECT_TRUE(clips.front()->isLooping());
  EXPECT_NEAR(stage->RecordingClip()->length(), 1, 1e-4) << "a recording lasts this clip's run";

  // A frame of 129 x 209 records at 128 x 208.
  stage->frameImage->rectTransform()->SetSizeDelta({129, 209});
  std::string video;
  // Sending is on so that the path arrives through the callback; without it the result would only
  // be offered in a popup. No indicator is needed, and null leaves it unset.
  stage->RecordVideo(nullptr, true, [&](std::string path, std::string) { video = path; });
  ASSERT_TRUE(TickUntil([&] { return !video.empty(); }, std::chrono::seconds(60)));
  auto* player = Engine::GameObject::Create("Player")->AddComponent<Engine::VideoPlayer>();
  player->SetPlayOnAwake(false);
  player->SetUrl(video);
  std::shared_ptr<Engine::Texture2D> picture;
  player->frameReady.Add([&](Engine::VideoPlayer* p) {
    // Copies the first frame only, because the player's texture belongs to the player and changes
    // as it plays on.
    if (!picture) picture = std::make_shared<Engine::Texture2D>(*p->texture());
  });
  player->Play();
  ASSERT_TRUE(TickUntil([&] { return picture != nullptr; }, std::chrono::seconds(20)));
  EXPECT_EQ(player->frameCount(), 30u) << "one second at the clip's 30 frames a second";
  // An empty or single-coloured recording would stay below three colours.
  EXPECT_GE(PhotoColours(*picture).size(), 3u) << "the recorded frames show the stage as drawn";
}

TEST_F(MiboPhotoEditMainUITest, TheSendTextWinsOverTheInputFieldAndFramesFollowTheClip) {
  const struct {
    const char* sendText;
    const char* typed;
    const char* expected;
  } texts[] = {{"메모 글", "입력 글", "메모 글"}, {"", "입력 글", "입력 글"}};
  auto* field = Engine::GameObject::Create("Input")->AddComponent<Engine::InputField>();
  stage->inputField = field;
  // Both rows type something into the field, so the first row shows that the send text wins and
  // the second that the field is used when it is empty.
  for (const auto& t : texts) {
    Data().SetInitData(SendType::Memo, nullptr, t.sendText);
    field->SetText(t.typed);
    EXPECT_EQ(stage->PhotoText(), t.expected);
  }
  // The edge cases of the rounding: a length of 0 still gives one frame, 1.01 x 30 = 30.3 goes up
  // to 31, and 0.5 x 24 is exactly 12 and stays.
  const struct {
    float length, rate;
    int frames;
  } clips[] = {{0, 30, 1}, {1, 30, 30}, {1.01f, 30, 31}, {0.5f, 24, 12}};
  for (const auto& c : clips) EXPECT_EQ(MiboPhotoEditMainUI::FrameCount(c.length, c.rate), c.frames) << c.length;
  // 721 and 1281 each lose one pixel; 200 is already even and is unchanged.
  for (auto [odd, even] : {std::pair{721, 720}, std::pair{1281, 1280}, std::pair{200, 200}})
    EXPECT_EQ(MiboPhotoEditMainUI::EvenSize(odd), even);
}

TEST_F(MiboPhotoEditMainUITest, TheStillAndTheClipShowTheStageAsDrawn) {
  ASSERT_NO_FATAL_FAILURE(Open("tree.bundle", ""));
  // The colour count below includes the background, which Open does not wait for.
  ASSERT_TRUE(TickUntil([&] { return Data().GetAvatarArea()->backgroundImage->sprite() != nullptr; }));
  std::shared_ptr<Engine::Texture2D> still;
  stage->CaptureImage(true, [&](std::shared_ptr<Engine::Texture2D> picture, std::string) { still = picture; });
  ASSERT_TRUE(TickUntil([&] { return still != nullptr; }));
  // A still is not lowered to even sides as a video is.
  EXPECT_EQ(still->width(), 121);
  EXPECT_GE(PhotoColours(*still).size(), 3u) << "background, avatar and handle-less stage, not one colour";
  const auto album = Engine::Gallery::AlbumPath("Plimora");
  EXPECT_TRUE(std::filesystem::exists(album)) << "the still is saved";

  // The avatar's controller has no clip: a 0-second run records one frame, 120 x 200.
  std::string video;
  stage->RecordVideo(nullptr, true, [&](std::string path, std::string) { video = path; });
  ASSERT_TRUE(TickUntil([&] { return !video.empty(); }, std::chrono::seconds(30)));
  // SaveVideo moves the recorder out of the member before it waits for the file, so the member is
  // already empty when the callback delivers the path.
  EXPECT_FALSE(stage->aosRecorder) << "the recorder is dropped";
  EXPECT_TRUE(std::filesystem::exists(album / std::filesystem::path(video).filename())) << "copied to the album";
  auto* player = Engine::GameObject::Create("Player")->AddComponent<Engine::VideoPlayer>();
  player->SetPlayOnAwake(false);
  player->SetUrl(video);
  // Preparing is enough here: the size and frame count are read without playing a frame.
  player->Prepare();
  ASSERT_TRUE(TickUntil([&] { return player->isPrepared(); }, std::chrono::seconds(20)));
  EXPECT_EQ(player->width(), 120);
  EXPECT_EQ(player->height(), 200);
  EXPECT_EQ(player->frameCount(), 1u);
}

}  // namespace
}  // namespace Plimora
