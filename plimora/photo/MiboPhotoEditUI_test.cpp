/*
 * Tests the editor from opening to delivery, through the real row buttons and a scripted backend.
 * The fixture opens the studio either from the memo writer, with receivers, or from a text,
 * without them, and its helpers pick picture or video, wait for the request and confirm the popup.
 * The tests check what was sent or uploaded, when the send mission completes, and what opening and
 * closing do to sounds and recordings.
 */
#include "plimora/photo/MiboPhotoEditUI.h"

#include <gtest/gtest.h>

#include "engine/platform/Gallery.h"
#include "engine/render/Texture2D.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/SoundObject.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/photo/GlimmetToMiboPhotoUI.h"
#include "plimora/photo/MiboPhotoEditCommonUI.h"
#include "plimora/photo/MiboPhotoUITesting.h"

namespace Plimora {
namespace {

using Plimora::Dev::Reply;
using namespace std::chrono_literals;

// Serves both to script the reply and to look up the recorded upload.
constexpr const char* kEditUpload = "MiboPhoto/UploadTempMiboPhoto";

// The editor of the shipped studio, opened from a typed text or from the memo writer.
class MiboPhotoEditUITest : public Testing::StudioTest {
 protected:
  MiboPhotoEditUI* Editor() const { return studio->editUI.get(); }
  MiboPhotoEditCommonUI* Row() const { return Editor()->commonUI.get(); }
  // Hands over receivers 12 and 34, which is what makes the row offer sending in place of the
  // gallery.
  void OpenFromWriter(SendType type) {
    studio->Show(type, "안녕", std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{12, 34}));
    CreateInEditor(studio->glimmetToMiboPhotoUI.get());
  }
  // Opens the choice with the row's button and takes the picture or the video.
  void Choose(Engine::Button* button, bool video) {
    // A hidden button could still be invoked from code, so its visibility is asserted first; this
    // catches a row bound for the other road.
    ASSERT_TRUE(button->gameObject()->activeSelf());
    button->onClick.Invoke();
    ASSERT_TRUE(Row()->savePanel->activeSelf());
    (video ? Row()->saveVideoButton : Row()->saveImageButton)->onClick.Invoke();
    EXPECT_FALSE(Row()->savePanel->activeSelf());
  }
  // Waits for a request to be recorded, with a limit of 30 seconds, as a video has to be recorded
  // before it can be sent. After a timeout the result is empty, so callers assert it before
  // reading fields.
  std::optional<Dev::RecordedRequest> Await(const std::string& path) {
    EXPECT_TRUE(TickUntil([&] { return backend.LastRequest(path).has_value(); }, 30s)) << path;
    return backend.LastRequest(path);
  }
  // The popup the send ended with, confirmed by its button; a capture and its gallery save come first.
  std::string SendResult() {
    EXPECT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    // The expectation above does not stop the test, and back() on an empty list would be
    // undefined.
    if (OpenPopups().empty()) return {};
    UI::PlimoraUICommonPopup* popup = OpenPopups().back();
    // Read before the click, since the confirm may close the popup.
    std::string text = ContentOf(popup);
    popup->ConfirmButton()->onClick.Invoke();
    return text;
  }
  // With the send mission open, a photo or video sent from the writer completes it: a video as soon
  // as its success shows, a photo only once that popup is confirmed.
  void ExpectSendCompletesTheMission(bool video) {
    constexpr auto kSendMission = static_cast<std::int32_t>(MissionChallengeCode::SEND_MESSAGE);
    MissionUIDataManager& missions = *MissionUIDataManager::Instance();
    // Drops mission state left by earlier tests and loads it again, so the send mission starts out
    // open.
    missions.TEST_Forget();
    // Qualified because the fixture's own Await, which takes a path, hides the base class's.
    Testing::StudioTest::Await(missions.LoadMissionList());
    ASSERT_TRUE(missions.GetMission(kSendMission)) << "open before the send";
    ASSERT_NO_FATAL_FAILURE(OpenFromWriter(SendType::Message));
    backend.Script("Communication/CreateMessageGlimmetV2", Reply::Envelope(200, "ok"));
    ASSERT_NO_FATAL_FAILURE(Choose(Row()->sendButton.get(), video));
    ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    // A missing mission means completed. The video's step follows directly on showing the popup,
    // so it has to finish without a confirm.
    if (video) {
      EXPECT_TRUE(TickUntil([&] { return !missions.GetMission(kSendMission); })) << "asked with the popup";
    } else {
      // Lets a request sent too early arrive; without this the mission could look open merely
      // because its completion was still on the way.
      SettleRequests();
      EXPECT_TRUE(missions.GetMission(kSendMission)) << "still open before the confirm";
    }
    // Confirming is what sets off the photo's mission step; for a video that step has already run.
    EXPECT_EQ(SendResult(), MiboPhotoEditUI::kSentText);
    EXPECT_TRUE(TickUntil([&] { return !missions.GetMission(kSendMission); }));
  }
};

TEST_F(MiboPhotoEditUITest, TheWriterRoadSendsTheDrawnStageByItsSendType) {
  const struct {
    SendType type;
    const char* path;
    const char* textKey;
  } cases[] = {{SendType::Message, "Communication/CreateMessageGlimmetV2", "messageTextContent"},
               {SendType::Memo, "Communication/CreateMemoGlimmetV2", "memoTextContent"},
               {SendType::WorkMemo, "Communication/CreateWorkMemoGlimmetV2", "workMemoTextContent"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Each round starts with an empty record, so the checks cannot pick up a request from the
    // previous send type.
    backend.ClearRecorded();
    ASSERT_NO_FATAL_FAILURE(OpenFromWriter(c.type));
    EXPECT_FALSE(Row()->galleryButton->gameObject()->activeSelf()) << "send, not gallery, on this road";
    backend.Script(c.path, Reply::Envelope(200, "ok"));
    ASSERT_NO_FATAL_FAILURE(Choose(Row()->sendButton.get(), false));
    const auto image = Await(c.path);
    ASSERT_TRUE(image);
    // The two receivers from OpenFromWriter, in the order given and without spaces.
    EXPECT_EQ(image->Field("userSeqNo"), "[12,34]");
    EXPECT_EQ(image->Field(c.textKey), "안녕");
    EXPECT_EQ(image->Field("glimmetFileTypeCode"), "9401");
    const auto* png = image->File("glimmetFile");
    ASSERT_NE(png, nullptr);
    // The bytes are decoded again, which shows that they form a real picture; counting colours
    // then rules out a blank capture.
    Engine::Texture2D sent(1, 1);
    ASSERT_TRUE(sent.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png->bytes.data()), png->bytes.size())));
    EXPECT_GE(Testing::PhotoColours(sent).size(), 3u) << "the stage as drawn, not one colour";
    EXPECT_EQ(SendResult(), MiboPhotoEditUI::kSentText);
    // Checked after the result popup, when the send is over and an upload beside it would have
    // been seen.
    EXPECT_TRUE(backend.Requests(kEditUpload).empty()) << "a sent photo is not uploaded";

    // The video goes to the same path as the picture, so without this Await would return at once
    // with the picture's request.
    backend.ClearRecorded();
    ASSERT_NO_FATAL_FAILURE(Choose(Row()->sendButton.get(), true));
    const auto video = Await(c.path);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Field("glimmetFileTypeCode"), "9402");
    ASSERT_NE(video->File("glimmetFile"), nullptr);
    EXPECT_EQ(std::filesystem::path(video->File("glimmetFile")->filename).extension(), ".mp4");
    EXPECT_EQ(SendResult(), MiboPhotoEditUI::kSentText);
    // Closes the editor so that the next send type opens it afresh and the row is bound again.
    Editor()->Close();
  }
}

TEST_F(MiboPhotoEditUITest, AFailedSendSaysSoKeepsTheEditorOpenAndLeavesTheMissionOpen) {
  MissionUIDataManager::Instance()->TEST_Forget();
  Testing::StudioTest::Await(MissionUIDataManager::Instance()->LoadMissionList());
  ASSERT_NO_FATAL_FAILURE(OpenFromWriter(SendType::Memo));
  // The scripted 500 makes the send return false, which selects the failure text and leaves the
  // confirm button without a mission step.
  backend.Script("Communication/CreateMemoGlimmetV2", Reply::Envelope(500, "down"));
  ASSERT_NO_FATAL_FAILURE(Choose(Row()->sendButton.get(), false));
  EXPECT_EQ(SendResult(), MiboPhotoEditUI::kSendFailedText);
  EXPECT_TRUE(EditorOpen());
  // The popup is already confirmed here; settling gives a wrongly sent mission request time to be
  // recorded before the record is checked as empty.
  SettleRequests();
  EXPECT_TRUE(backend.Requests("Mission/SetUserMissionV3").empty());
}

TEST_F(MiboPhotoEditUITest, ASentPhotoCompletesTheSendMissionOnceItsPopupIsConfirmed) {
  ExpectSendCompletesTheMission(false);
}

TEST_F(MiboPhotoEditUITest, ASentVideoCompletesTheSendMissionAtOnce) { ExpectSendCompletesTheMission(true); }

// A studio opened from a text has no receivers, so the row offers the gallery and both kinds go to
// the one upload path, told apart by their type code.
TEST_F(MiboPhotoEditUITest, AnyOtherRoadUploadsToThePhotoStoreByKind) {
  ASSERT_NO_FATAL_FAILURE(OpenFromText());
  EXPECT_FALSE(Row()->sendButton->gameObject()->activeSelf()) << "no receivers, no send";
  backend.Script(kEditUpload, Reply::Envelope(200, "ok", {{"galleryFilePath", "p"}}));
  ASSERT_NO_FATAL_FAILURE(Choose(Row()->galleryButton.get(), false));
  const auto image = Await(kEditUpload);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Field("galleryFileTypeCode"), "0791");
  ASSERT_NE(image->File("galleryFile"), nullptr);
  Engine::Texture2D uploaded(1, 1);
  const std::string& bytes = image->File("galleryFile")->bytes;
  ASSERT_TRUE(uploaded.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  EXPECT_GE(Testing::PhotoColours(uploaded).size(), 3u);

  // Picture and video share the upload path, so the record is emptied before waiting for the
  // second.
  backend.ClearRecorded();
  ASSERT_NO_FATAL_FAILURE(Choose(Row()->galleryButton.get(), true));
  const auto video = Await(kEditUpload);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Field("galleryFileTypeCode"), "0792");
  ASSERT_NE(video->File("galleryFile"), nullptr);
  EXPECT_EQ(std::filesystem::path(video->File("galleryFile")->filename).extension(), ".mp4");
}

TEST_F(MiboPhotoEditUITest, TheEditorMutesWhileOpenAndClosingRestoresTheSoundsAndEndsTheStage) {
  constexpr const char* kMusic = "Sound/BGM/BGM_MiboTown";
  auto [key, bundle] = ResourceManager::GetKey(kMusic, ".mp3");
  // Registers a generated clip under the key the resource manager derives for this name, so the
  // music plays without a shipped file.
  ResourceManager::TEST_AddBundleAsset(bundle, key, Engine::AudioClip::Create(kMusic, 10000, 1, 1000));
  // Played at 0.8 so that the check after closing tells a restored volume from one simply set to
  // full.
  SoundObject* music = SoundManager::Instance()->PlayBGM(kMusic, SoundGroupKeys::BGM, 0.8f, false, 0);
  ASSERT_NE(music, nullptr);
  ASSERT_NO_FATAL_FAILURE(OpenFromText());
  EXPECT_FLOAT_EQ(music->getAudioSource()->volume(), 0);
  EXPECT_TRUE(Row()->avatarToggle->isOn());

  // Goes through the row's button instead of calling Close, so the binding made in BindCommonRow
  // is tested too.
  Row()->backButton->onClick.Invoke();
  EXPECT_FALSE(EditorOpen());
  EXPECT_FLOAT_EQ(music->getAudioSource()->volume(), 0.8f);
  EXPECT_EQ(MiboPhotoDataManager::Instance().GetAvatarArea(), nullptr) << "the stage is destroyed";
  EXPECT_TRUE(MiboPhotoDataManager::Instance().MiboMotionPath().empty());
}

TEST_F(MiboPhotoEditUITest, OpeningTheEditorStopsARunningScreenRecording) {
  ScreenRecorder* recorder = Client::Instance()->Recorder();
  ASSERT_NE(recorder, nullptr);
  engine.Frames(1);
  recorder->OnStartRecording();
  // Show stops the recorder only while it is recording, so the test waits for the stop button
  // before opening the editor.
  ASSERT_TRUE(TickUntil([&] { return recorder->_stopButton->activeInHierarchy(); })) << "past its countdown";
  ASSERT_NO_FATAL_FAILURE(OpenFromText());
  // The stop may take several ticks to finish, so the buttons and the album are looked at only
  // afterwards.
  ASSERT_TRUE(TickUntil([&] { return !recorder->IsRecording(); }));
  EXPECT_TRUE(recorder->_recordButton->activeInHierarchy());
  EXPECT_FALSE(recorder->_stopButton->activeInHierarchy());
  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(Engine::Gallery::AlbumPath("Plimora")))
    if (entry.path().extension() == ".mp4") kept.push_back(entry.path());
  // Exactly one video means the interrupted recording was kept and not saved twice; this counts on
  // the album holding none beforehand.
  EXPECT_EQ(kept.size(), 1u) << "stopped with its result: the recording is in the album";
}

}  // namespace
}  // namespace Plimora
