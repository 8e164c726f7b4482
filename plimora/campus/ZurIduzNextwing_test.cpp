/*
 * Runs the first floor against a scripted backend and checks what its showroom does with the
 * exhibition: which video files are kept, what the screen and frames really draw, and when the
 * full-screen button shows. Exhibits makes the media and scripts the reply; it must run before
 * GoTo or an entry, because those trigger the fetch. Plays waits for the video, EnterAgain forces
 * another fetch, and Shoot draws one surface into a small texture. Flat colours tell the pictures
 * and video frames apart, so no reference images are needed.
 */
#include "plimora/campus/ZurIduzNextwing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/DrawingTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/video/VideoTesting.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"
#include "plimora/media/MediaViewUI.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using Engine::VideoTesting::ColourOf;
using nlohmann::ordered_json;

// Video frames use colour numbers 0 to 59. Pictures start past them: picture 0 takes 60, picture 1
// takes 67.
constexpr int kVideoFrames = 60;
// A picture exhibit k is one flat colour, far from the video's.
Engine::Color32 PictureColour(int k) { return ColourOf(kVideoFrames + 7 * k); }
// A flat picture's texels come back from the drawing exactly but for rounding; a video's go
// through the codec's colour space and back.
constexpr int kPictureTolerance = 3;
constexpr int kVideoTolerance = 14;

// The first floor as it ships, the backend's campus exhibition scripted by each test, its files
// made here and served under "files/".
class ZurIduzNextwingTest : public Testing::ZurIduzTest {
 protected:
  void SetUp() override {
    ZurIduzTest::SetUp();
    backend.ServeFiles("files/", served.path());
  }
  // The exhibition: a video of that version, then `pictures` pictures, every other one by its full
  // address; the video's file lies under a name of its version.
  void Exhibits(int version, int pictures) {
    const std::string video = "show" + std::to_string(version) + ".mp4";
    // Encoded once per version within a test; scripting the same version again reuses the file.
    if (!std::filesystem::exists(served.path() / video)) {
      ASSERT_FALSE(Engine::VideoTesting::Encode(served.path() / video, {.frames = kVideoFrames, .sound = false}).empty());
    }
    std::vector<ordered_json> list;
    auto add = [&](int sortNo, const std::string& path, int assetVersion) {
      list.push_back({{"exhibitionMediaAssetSortNo", sortNo},
                      {"exhibitionRoomMediaAsset",
                       {{"assetSeqNo", 500 + sortNo}, {"assetFilePath", path}, {"assetVersionNo", assetVersion}}}});
    };
    // The video has sort number 1 and picture k has 2 + k, so Exhibits(1, 2) lists three exhibits
    // numbered 1, 2 and 3.
    add(1, "files/" + video, version);
    for (int k = 0; k < pictures; ++k) {
      const std::string name = "p" + std::to_string(k) + ".png";
      Engine::Texture2D picture(8, 8);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, PictureColour(k));
      const std::vector<std::uint8_t> png = picture.EncodeToPNG();
      Engine::TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
      // Even pictures go by relative path and odd ones by full address, so two pictures are enough
      // to cover both forms.
      add(2 + k, k % 2 ? backend.BaseUrl() + "files/" + name : "files/" + name, 1);
    }
    backend.Script("ExhibitionRoom/GetExhibitionRoom",
                   Dev::Reply::Envelope(200, "ok", {{"exhibitionRoomSeqNo", 1}, {"exhibitionRoomMediaAssetList", list}}));
  }
  // Null when the floor has no such module or it is of another type.
  ZurIduzNextwing* Showroom() { return dynamic_cast<ZurIduzNextwing*>(Module("Nextwing")); }
  static std::filesystem::path Local(int version) { return ZurIduzNextwingScreen::VideoPathOf(version); }
  // The screen plays the data folder's file of that version.
  bool Plays(ZurIduzNextwingScreen* screen, int version) {
    // Both conditions are needed: the path tells which version was started, and isPlaying that it
    // is running now. The wait is in real time because decoding does not follow the test's frame
    // count.
    return engine.FramesUntilInRealTime(
        [&] { return screen->CurrentPath() == Local(version).string() && screen->_videoPlayer->isPlaying(); },
        Engine::VideoTesting::kRealTimeBudget);
  }
  // Into the showroom's session and out again, each time fetching the exhibition anew.
  void EnterAgain(ZurIduzNextwing* showroom) {
    // The owner's session has to be reached first, so that the entrance below is a real entry and
    // not a stay in the same session.
    showroom->ConnectToOwnerSession();
    ASSERT_TRUE(InSession("PARK_1F"));
    showroom->OnTriggerEntranceArea(false);
    ASSERT_TRUE(InSession("PARK_1F_Nextwing"));
  }
  // What a camera straight in front of the surface draws of it: every pixel of its view is the
  // surface's middle.
  Engine::Texture2D Shoot(Engine::Renderer& surface) {
    constexpr int kLayer = 13;
    // The surface gets a layer of its own and the camera's mask holds just that bit, so frames,
    // walls and other surfaces stay out of the shot.
    surface.gameObject()->SetLayer(kLayer);
    auto target = std::make_shared<Engine::RenderTexture>(16, 16, 24);
    Engine::Camera* camera = Engine::TestCamera(target, Engine::Color::black(), 1 << kLayer);
    Engine::Transform* at = surface.transform();
    // One unit along the surface's negative z, turned the same way as the surface, the camera
    // looks straight at its visible side.
    camera->transform()->SetPosition(at->position() + at->rotation() * Engine::Vector3(0, 0, -1));
    camera->transform()->SetRotation(at->rotation());
    // Half the view height is 0.25, so the square target sees 0.5 by 0.5 units, well inside a 1.6
    // by 1.2 picture and the 3.4 by 1.9 screen.
    camera->SetOrthographicSize(0.25f);
    engine.Frames(1);
    Engine::Texture2D shot = Engine::ReadBack(*target);
    // Removed at once, so that this camera does not draw again during a later shot.
    Engine::DestroyImmediate(camera->gameObject());
    return shot;
  }
  // The middle pixel as red/green/blue, for failure messages.
  static std::string Drawn(const Engine::Texture2D& shot) {
    const Engine::Color32 c(shot.GetPixel(shot.width() / 2, shot.height() / 2));
    return std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b);
  }
  static bool AllNear(const Engine::Texture2D& shot, Engine::Color32 colour, int tolerance) {
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (!Engine::VideoTesting::Near(Engine::Color32(shot.GetPixel(x, y)), colour, tolerance)) return false;
    return true;
  }

  // A fixture object is made for each test, so files served in one test are not there in the next.
  Engine::VideoTesting::TempFolder served;
};

TEST_F(ZurIduzNextwingTest, TheVideoIsKeptUnderItsVersionOnlyTheNewestStaysAndAPresentOneIsReused) {
  // Whatever the stored path names beside the showroom's own files is no showroom video to delete.
  const std::filesystem::path notes = Engine::Application::persistentDataPath() / "notes.mp4";
  Engine::TestTempFolder::Write(notes, "not a video of the showroom");
  // The stored path lies in the right folder with the right extension, so only the file name can
  // save it from the delete.
  Engine::PlayerPrefs::SetString(ZurIduzNextwingScreen::kVideoVersionKey, notes.string());

  // Scripted before the floor loads, because the module fetches as soon as it starts.
  Exhibits(3, 0);
  GoTo(ParkArea::F1);
  ZurIduzNextwing* showroom = Showroom();
  ASSERT_NE(showroom, nullptr);
  ZurIduzNextwingScreen* screen = showroom->_videoScreen.get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Plays(screen, 3)) << "fetched when the module starts, downloaded under its version";
  EXPECT_EQ(Engine::PlayerPrefs::GetString(ZurIduzNextwingScreen::kVideoVersionKey), Local(3).string());
  EXPECT_TRUE(std::filesystem::exists(notes));

  Exhibits(4, 0);
  showroom->OnTriggerEntranceArea(false);
  ASSERT_TRUE(InSession("PARK_1F_Nextwing"));
  ASSERT_TRUE(Plays(screen, 4)) << "fetched again on entering";
  EXPECT_FALSE(std::filesystem::exists(Local(3))) << "only the newest video stays";
  EXPECT_EQ(Engine::PlayerPrefs::GetString(ZurIduzNextwingScreen::kVideoVersionKey), Local(4).string());

  // The same version again: the kept file plays and nothing is fetched but the list.
  const std::size_t lists = backend.Requests("ExhibitionRoom/GetExhibitionRoom").size();
  EnterAgain(showroom);
  // Version 4 is already playing before this entry, so the growing request count, not the video,
  // proves that the list was fetched again.
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("ExhibitionRoom/GetExhibitionRoom").size() > lists; }));
  ASSERT_TRUE(Plays(screen, 4));
  // The single request is the one from the first entry with version 4.
  EXPECT_EQ(backend.Requests("files/show4.mp4").size(), 1u) << "the kept file is played, not fetched again";
  const auto video = backend.Requests("files/show4.mp4").front();
  EXPECT_TRUE(video.Header("Authorization").value_or("").starts_with("Bearer ")) << "a relative path is the backend's";
  std::vector<std::string> videos;
  for (const auto& entry : std::filesystem::directory_iterator(Engine::Application::persistentDataPath()))
    if (entry.path().extension() == ".mp4") videos.push_back(entry.path().filename().string());
  // Directory order is unspecified. After sorting, the capital N comes before the small n, which
  // gives the order expected below.
  std::sort(videos.begin(), videos.end());
  EXPECT_EQ(videos, (std::vector<std::string>{"NextwingVideo_4.mp4", "notes.mp4"}));
}

TEST_F(ZurIduzNextwingTest, TheVideoPlaysOnTheScreensMaterialAndOpensFullScreenFromTheButtonNearIt) {
  PLIMORA_REQUIRE_GRAPHICS();
  Exhibits(1, 0);
  GoTo(ParkArea::F1);
  ZurIduzNextwingScreen* screen = Showroom()->_videoScreen.get();
  ASSERT_TRUE(Plays(screen, 1));
  // The player may report that it is playing before its first picture has a texture.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return screen->_videoPlayer->texture() != nullptr; }, 5s));
  EXPECT_EQ(screen->Material()->mainTexture(), screen->_videoPlayer->texture());
  const Engine::Texture2D shot = Shoot(*screen->_renderer);
  bool aFrame = false;
  // Which frame is showing at the time of the shot is not known, so each of the 60 colours is
  // tried; the whole shot must match a single one.
  for (int i = 0; i < kVideoFrames && !aFrame; ++i) aFrame = AllNear(shot, ColourOf(i), kVideoTolerance);
  EXPECT_TRUE(aFrame) << "the screen shows a picture of the video, drawn " << Drawn(shot);

  // The player walks up to the screen, facing it: the button near it comes up.
  Plimora::Client* client = Plimora::Client::Instance();
  const Engine::Transform* at = screen->transform();
  // 2.5 units in front lies inside the interaction range, which ends 4.2 units out; the 12 units
  // used further down lie outside it.
  client->Player()->playerController->MovePosition(at->position() + at->rotation() * Engine::Vector3(0, 0, -2.5f),
                                                   at->rotation(), false);
  ASSERT_TRUE(TickUntil([&] { return screen->_interactionBtn->activeSelf(); }));
  screen->_interactionBtn->GetComponent<Engine::Button>()->onClick.Invoke();
  MediaViewUI* viewer = client->FullScreenMediaView();
  EXPECT_TRUE(viewer->gameObject()->activeSelf());
  EXPECT_EQ(viewer->MediaPath(), Local(1)) << "the video that is playing";
  viewer->OnClickClose();

  client->Player()->playerController->MovePosition(at->position() + at->rotation() * Engine::Vector3(0, 0, -12),
                                                   at->rotation(), false);
  EXPECT_TRUE(TickUntil([&] { return !screen->_interactionBtn->activeSelf(); })) << "away from it, it goes";
}

TEST_F(ZurIduzNextwingTest, PicturesFillTheFramesInOrderAndFramesBeyondThemKeepTheirs) {
  PLIMORA_REQUIRE_GRAPHICS();
  Exhibits(1, 2);
  GoTo(ParkArea::F1);
  ZurIduzNextwing* showroom = Showroom();
  ASSERT_EQ(showroom->_nextwingPictures.size(), 4u) << "the floor's layout hangs four frames";
  // The undisturbed third frame supplies the starting texture. Frames built from one template
  // start with the same one, so the second frame differing from it means that its picture has
  // arrived.
  const auto before = showroom->_nextwingPictures[2]->Material()->mainTexture();
  ASSERT_TRUE(TickUntil([&] {
    return showroom->exhibitionRoomInfos.size() == 3 &&
           showroom->_nextwingPictures[1]->Material()->mainTexture() != before;
  }));
  struct Frame {
    std::size_t index;
    Engine::Color32 colour;
  };
  // The colour BuildTemplate gives an empty frame; with two pictures for four frames, the last two
  // must still show it.
  const Engine::Color32 dark(Engine::Color(0.08f, 0.08f, 0.1f));
  for (const Frame& frame : {Frame{0, PictureColour(0)}, Frame{1, PictureColour(1)}, Frame{2, dark}, Frame{3, dark}}) {
    SCOPED_TRACE(frame.index);
    ZurIduzNextwingPicture* picture = showroom->_nextwingPictures[frame.index].get();
    const Engine::Texture2D shot = Shoot(*picture->_renderer);
    EXPECT_TRUE(AllNear(shot, frame.colour, kPictureTolerance)) << "drawn " << Drawn(shot);
  }
  // Compares the texture object itself, which also rules out a new texture of the same colour.
  EXPECT_EQ(showroom->_nextwingPictures[2]->Material()->mainTexture(), before);
}

}  // namespace
}  // namespace Plimora
