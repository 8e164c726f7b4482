/*
 * Tests the video limits on plain values, then the whole flow against a scripted backend and a
 * simulated gallery. The fixture builds the studio, its editor and the page; a test scripts the
 * replies, picks an encoded clip and ticks the engine until the outcome shows. The outcome is read
 * from the requests the backend received, the open popups, the active screens and the saved file.
 */
#include "plimora/avatar/VideoToMiboAction.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/GalleryDriver.h"
#include "engine/video/VideoTesting.h"
#include "plimora/avatar/GalleryVideoPicker.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoEditUI.h"
#include "plimora/photo/MiboPhotoUI.h"

namespace Plimora {
namespace {

using Network::Reply;
using namespace std::chrono_literals;

// These paths serve both to script a reply and to look up the request that was sent.
constexpr const char* kUpload = "Glimmet/GenerateMiboMotion";
constexpr const char* kTemplates = "Glimmet/GetGlimmetTemplateListByPage";
constexpr const char* kTemplate = "Glimmet/GetGlimmetTemplate";

TEST(VideoToMiboActionLimitsTest, TheLimitsHoldAtTheirEdges) {
  struct Case {
    const char* path;
    std::uintmax_t size;
    int height;
    double duration;
    const char* warning;  // null: passes
  };
  // Size and height are tried on both sides of their edges: 30,000,000 and 30,000,001 bytes, 359
  // and 360, 1080 and 1081. Duration has an exclusive edge, so 10.99 passes and 11.0 fails.
  const Case cases[] = {
      {"a.mp4", 30'000'000, 720, 10.99, nullptr},
      {"a.mp4", 30'000'001, 720, 1, "비디오 용량이 30MB를 초과했습니다."},
      {"a.MOV", 1, 360, 1, nullptr},
      {"a.mov", 1, 1080, 1, nullptr},
      {"a.mp4", 1, 359, 1, "비디오 해상도가 360p ~ 1080p가 아닙니다."},
      {"a.mp4", 1, 1081, 1, "비디오 해상도가 360p ~ 1080p가 아닙니다."},
      {"a.mp4", 1, 720, 11.0, "비디오 길이가 11초를 초과했습니다."},
      {"a.mkv", 1, 720, 1, "비디오 확장자가 mp4, mov가 아닙니다."},
      {"mp4", 1, 720, 1, "비디오 확장자가 mp4, mov가 아닙니다."},
      // The first failed limit is the one reported.
      {"a.avi", 40'000'000, 100, 20, "비디오 확장자가 mp4, mov가 아닙니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.size) + " " + std::to_string(c.height));
    // A new capture for each case, so the warning count starts from zero.
    Engine::LogCapture log;
    EXPECT_EQ(VideoToMiboAction::CheckVideoClip({c.path, c.size, c.height, c.duration}), c.warning == nullptr);
    // Exactly one warning even for the last case, which breaks all four limits.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.warning));
    }
  }
}

// The page must sit below the object holding MiboPhotoUI, because the flow finds the studio by
// searching its parents.
class VideoToMiboActionTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    // The backend serves from a folder of its own, so a motion file found in the data folder can
    // only have come through the download.
    backend.ServeFiles("files/", served.path());
    SignInAndSettle();
    LoadSceneWithPopups();
    Engine::GalleryDriver::SetCanSelectMultipleMediaTypes(true);
    Engine::GameObject* root = Engine::GameObject::Create("MiboPhotoUI");
    studio = root->AddComponent<MiboPhotoUI>();
    Engine::GameObject* editor = Engine::GameObject::Create("EditUI", root->transform());
    // Starts inactive, so the editor becoming active marks the end of a successful flow.
    editor->SetActive(false);
    studio->editUI = editor->AddComponent<MiboPhotoEditUI>();
    Engine::GameObject* pageObject = Engine::GameObject::Create("VideoToMiboAction", root->transform());
    VideoToMiboAction::BuildTemplate(*pageObject);
    page = pageObject->GetComponent<VideoToMiboAction>();
    studio->videoToMiboActionUI = page;
    // Goes through the studio, which opens the page; the picker's listener is added in the page's
    // Show, so a tap before that would do nothing.
    studio->Show(MiboPhotoType::VideoToMiboAction);
    engine.Frames(1);
    Engine::TestTempFolder::Write(served.path() / "motion.bvh", "HIERARCHY\n");
  }
  // Encodes a real clip, kept tiny at 3 frames, 16 pixels wide and silent. Height is the only
  // limit the tests vary through it; an empty path means the encoding failed.
  std::string Video(int height, const char* name = "dance.mp4") {
    Engine::VideoTesting::Clip clip;
    clip.frames = 3;
    clip.width = 16;
    clip.height = height;
    clip.sound = false;
    const std::string path = Engine::VideoTesting::Encode(folder.path() / name, clip);
    EXPECT_FALSE(path.empty());
    return path;
  }
  // The user taps the create button and picks the file; true once the picker has opened.
  bool Pick(const std::string& file) {
    page->createPhotoButton->onClick.Invoke();
    std::optional<Engine::GalleryPickRequest> open = Engine::GalleryDriver::OpenPick();
    if (!open) return false;
    EXPECT_EQ(open->title, "Select an image or video");
    return Engine::GalleryDriver::PickFiles({file});
  }
  // One reply for each backend call of the flow, in the order it makes them: the upload, the
  // template list, then the chosen template. The upload's answer points back at this backend, so
  // the download is served here too.
  void ScriptSuccess() {
    backend.Script(kUpload, Reply::Envelope(200, "ok", Result(R"({"id":1,"resultUrl":")" + MotionUrl() + R"("})")));
    backend.Script(kTemplates,
                   Reply::Envelope(200, "ok", Result(R"({"glimmetTemplateList":[{"glimmetTemplateSeqNo":"77"}]})")));
    backend.Script(kTemplate, Reply::Envelope(200, "ok", Result(R"({"message":"모션","glimmetInfo":{}})")));
  }
  static nlohmann::ordered_json Result(const std::string& json) { return nlohmann::ordered_json::parse(json); }
  std::string MotionUrl(const char* name = "motion.bvh") const { return backend.BaseUrl() + "files/" + name; }
  // Tests both screens, since ShowScreen must leave exactly one of them active.
  bool Generating() const { return page->generatingMiboActionUI->activeSelf() && !page->pickVideoUI->activeSelf(); }

  Engine::TestTempFolder served;
  MiboPhotoUI* studio = nullptr;
  VideoToMiboAction* page = nullptr;
};

TEST_F(VideoToMiboActionTest, APickedVideoBecomesAMotionInTheEditor) {
  ScriptSuccess();
  EXPECT_TRUE(page->createPhotoButton->interactable());
  ASSERT_TRUE(Pick(Video(360)));
  // Opening the editor is the flow's last step, so everything checked below has already happened.
  ASSERT_TRUE(TickUntil([&] { return studio->editUI->gameObject()->activeSelf(); }, 20s));

  const auto upload = backend.LastRequest(kUpload);
  ASSERT_TRUE(upload);
  ASSERT_NE(upload->File("miboMotionFile"), nullptr);
  EXPECT_EQ(upload->File("miboMotionFile")->filename, "dance.mp4");
  const auto templates = backend.LastRequest(kTemplates);
  ASSERT_TRUE(templates);
  EXPECT_EQ(templates->Field("requestTypeCode"), "5903");
  EXPECT_EQ(templates->Field("pageNo"), "1");
  EXPECT_EQ(templates->Field("itemCountPage"), "1");
  // The 77 of the scripted list has gone through the number conversion and into the request for
  // the template.
  EXPECT_EQ(backend.LastRequest(kTemplate)->Field("glimmetTemplateSeqNo"), "77");

  // The saved name is the last segment of the address the upload answered.
  const std::filesystem::path saved = folder.path() / "motion.bvh";
  EXPECT_EQ(MiboPhotoDataManager::Instance().MiboMotionPath(), saved.string());
  EXPECT_EQ(Engine::TestTempFolder::Read(saved), "HIERARCHY\n");
  EXPECT_FALSE(page->gameObject()->activeSelf());
  const auto& animation = MiboPhotoDataManager::Instance().CurrentCreation()->glimmetInfo.avatarAnimationInfo;
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->resourceGroupCode, "5601");
  EXPECT_EQ(animation->resourceTypeCode, "5700");
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(VideoToMiboActionTest, AVideoOutsideTheLimitsOnlyShowsTheGuidePopup) {
  // A height of 358 is just under the minimum of 360.
  ASSERT_TRUE(Pick(Video(358, "small.mp4")));
  ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }, 20s));
  EXPECT_EQ(ContentOf(OpenPopups().front()), VideoToMiboAction::kUnusableVideo);
  EXPECT_TRUE(page->pickVideoUI->activeSelf());
  EXPECT_FALSE(page->generatingMiboActionUI->activeSelf());
  // The check comes before the flow starts, so nothing may have been uploaded.
  EXPECT_TRUE(backend.Requests(kUpload).empty());
}

TEST_F(VideoToMiboActionTest, FailuresShowTheirPopupAndKeepTheGeneratingScreen) {
  struct Case {
    const char* name;
    Reply upload;
    std::string popup;
  };
  // The cases take different ways through ShowFailure. The first shows the exception's name and
  // not the envelope's text; the next two differ in whether the error body can be parsed. The last
  // uploads well and fails only at the download.
  const Case cases[] = {
      {"refused in the envelope", Reply::Envelope(500, "서버 오류"), "NetworkException"},
      {"error status with an envelope", Reply::HttpError(503, 503, "잠시 후 이용해 주세요"), "잠시 후 이용해 주세요"},
      {"error status without one", Reply::Raw("<html>down</html>", "text/html", 502),
       "현재 사용량이 많아 서버 접근이 어렵습니다.\n잠시 후 다시 시도해주세요."},
      {"no file behind the address",
       Reply::Envelope(200, "ok", Result(R"({"resultUrl":")" + MotionUrl("gone.bvh") + R"("})")),
       "애니메이션 파일을 다운로드에 실패했습니다."},
  };
  const std::string video = Video(720);
  // Popups from earlier cases stay open, so each case waits for the count to grow and reads the
  // newest.
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.Script(kUpload, c.upload);
    // The previous case left the generating screen up; Show returns the page to picking.
    page->Show({}, {});
    ASSERT_TRUE(Pick(video));
    ASSERT_TRUE(TickUntil([&] { return OpenPopups().size() > shown; }, 20s));
    shown = OpenPopups().size();
    EXPECT_EQ(ContentOf(OpenPopups().back()), c.popup);
    EXPECT_TRUE(Generating());
    EXPECT_TRUE(backend.Requests(kTemplates).empty());
  }
}

// Leaving the generating screen shows the picking screen at once; the upload's late answer is dropped.
TEST_F(VideoToMiboActionTest, ACancelDuringTheUploadDropsItsResult) {
  ScriptSuccess();
  // The two-second delay keeps the upload unanswered while the cancel button is pressed.
  backend.Script(kUpload,
                 Reply::Envelope(200, "ok", Result(R"({"resultUrl":")" + MotionUrl() + R"("})")).WithDelay(2s));
  Engine::LogCapture log;
  ASSERT_TRUE(Pick(Video(720)));
  // Waits until the backend has the request, so the cancel falls during the upload and not before
  // it.
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests(kUpload).empty(); }, 20s));
  EXPECT_TRUE(Generating());
  page->generatingCancelButton->onClick.Invoke();
  EXPECT_TRUE(page->pickVideoUI->activeSelf());
  EXPECT_FALSE(page->generatingMiboActionUI->activeSelf());
  // This log line shows that the flow has ended. Without waiting for it, the checks below that
  // nothing happened would pass merely by running too early.
  ASSERT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Log, "미보모션 생성 취소!!"); }, 20s));
  EXPECT_TRUE(backend.Requests("files/motion.bvh").empty());
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(studio->editUI->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
