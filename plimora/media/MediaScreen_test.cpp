/*
 * Runs media screens against the test backend, from the shelf's asset list through download and
 * decoding to the texture on the panel. Each test puts files in the served folder, places assets
 * on the shelf or builds records by hand, makes a screen, and ticks the engine until the load
 * shows. After that it sends media events or new records and checks what the screen kept. Loads
 * finish over several frames, so a check for something that must not happen first gives it frames
 * to happen in.
 */
#include "plimora/media/MediaScreen.h"

#include <gtest/gtest.h>

#include <future>
#include <type_traits>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/TestPdf.h"
#include "engine/video/LinkPlayerDriver.h"
#include "engine/video/VideoTesting.h"
#include "plimora/core/SoundManager.h"
#include "plimora/media/ExhibitionMediaScreen.h"
#include "plimora/media/MediaTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using Engine::TestTempFolder;
using Network::MediaData;
using Network::Reply;

// The shelf and the records hold the space as a plain number, so the enum value is converted once
// here.
constexpr int kScreenHome = static_cast<int>(SpaceState::MiboHome);

// Builds screens and the files they show. The change counter belongs to the fixture and not to a
// screen, so it is meaningful for the screen made last, and MakeScreen sets it back to zero.
class MediaScreenTest : public Testing::MediaTest {
 protected:
  // A screen from the shipped template (for other kinds, the template's parts with that screen),
  // woken once the content counter listens.
  template <class Screen = MediaScreen>
  Screen* MakeScreen(int screenNo, SpaceState space = SpaceState::MiboHome) {
    // SetSlot wakes the screen object, but under an inactive holder it stays asleep. That leaves
    // time to add the listener; activating the holder at the end then starts the load, and its
    // first change is counted.
    Engine::GameObject* holder = Engine::GameObject::Create("ScreenHolder");
    holder->SetActive(false);
    Engine::GameObject* made = nullptr;
    // The registered template carries a plain MediaScreen, so another kind gets the same panel
    // from BuildScreen with its own component on the screen object.
    if constexpr (std::is_same_v<Screen, MediaScreen>) {
      made = Engine::Instantiate(Engine::Blueprints::Get(MediaScreenBlueprints::kMediaScreen), holder->transform(),
                                 false);
    } else {
      made = Engine::GameObject::Create("OtherScreen", holder->transform());
      MediaScreenBlueprints::BuildScreen(
          *made, [](Engine::GameObject& object) -> MediaScreenBase* { return object.AddComponent<Screen>(); });
    }
    // SetSlot returns the base type and gives null when the copy holds no such screen; the cast
    // also gives null when the component is of another kind. Either way the expectation below
    // reports it.
    auto* screen = dynamic_cast<Screen*>(MediaScreenBlueprints::SetSlot(*made, space, screenNo));
    EXPECT_NE(screen, nullptr);
    changes = 0;
    if (screen) screen->ChangeScreenContent.Add([this](AssetTypeCode) { ++changes; });
    holder->SetActive(true);
    return screen;
  }
  // A screen whose empty slot has loaded, so that a record given to it is not overtaken by the load.
  MediaScreen* LoadedScreen(int screenNo) {
    MediaScreen* screen = MakeScreen(screenNo);
    EXPECT_TRUE(TickUntil([&] { return changes > 0; }));
    return screen;
  }
  std::shared_ptr<Engine::Texture> Shown(const MediaScreen* screen) { return screen->material()->mainTexture(); }
  // The picture's content does not matter: tests tell one file from another by its width, so files
  // compared in one test need different widths.
  void Png(const std::string& name, int width, int height) {
    const std::vector<std::uint8_t> png = Engine::Texture2D(width, height).EncodeToPNG();
    TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
  }
  // Callers check that the returned name is not empty before they rely on the clip.
  std::string Clip(const std::string& name) {
    return Engine::VideoTesting::Record(engine, served.path() / name, {.frames = 20});
  }
  // A link is stored as given, while any other type is turned into an address under the backend's
  // served files. The file name doubles as the description.
  MediaData Record(int seqNo, int screenNo, AssetTypeCode type, const std::string& file, int version = 1) {
    MediaData record;
    record.assetSeqNo = seqNo;
    record.assetScreenNo = screenNo;
    record.assetSpaceCode = kScreenHome;
    record.assetTypeCode = static_cast<int>(type);
    record.assetFilePath = type == AssetTypeCode::URL ? file : Url(file);
    record.assetDescriptionContent = file;
    record.assetVersionNo = version;
    return record;
  }

  int changes = 0;  // content changes of the screen made last
};

TEST_F(MediaScreenTest, ItShowsTheLowestAssetOfItsSlotAndIgnoresOtherSlots) {
  Png("a.png", 3, 2);
  Png("b.png", 5, 5);
  // Asset 12 goes on the shelf before 11, so taking the first entry in the list would show the 5
  // wide picture instead of the 3 wide one.
  shelf.Put(12, kScreenHome, 1, 791, "b.png", 1, "b.png");
  shelf.Put(11, kScreenHome, 1, 791, "a.png", 1, "a.png");
  MediaScreen* screen = MakeScreen(1);
  ASSERT_TRUE(TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::Image; }));
  EXPECT_EQ(Shown(screen)->width(), 3);
  EXPECT_EQ(screen->mediaData()->assetSeqNo, 11);

  // Screen 2's record, told to every screen: this one keeps its record.
  media->updateMediaAssetEvent.Invoke(Record(13, 2, AssetTypeCode::Image, "b.png"));
  // These frames give a wrongly accepted record time to show itself before the check.
  engine.Frames(3);
  EXPECT_EQ(screen->mediaData()->assetSeqNo, 11);

  // An empty slot says so and keeps the picture.
  MediaScreen* empty = LoadedScreen(4);
  EXPECT_EQ(empty->ScreenContent(), AssetTypeCode::None);
  ASSERT_NE(empty->defaultTexture(), nullptr);
  EXPECT_EQ(Shown(empty), empty->defaultTexture());
}

TEST_F(MediaScreenTest, ANewVideoStopsOnItsFirstPictureMutedAndFollowsOnlyItsOwnPlayToggles) {
  ASSERT_FALSE(Clip("clip.mp4").empty());
  shelf.Put(20, kScreenHome, 1, 792, "clip.mp4", 2, "clip.mov");
  // Switched off in the settings, as the settings panel stores it.
  Engine::PlayerPrefs::SetString(SoundManager::kSoundOffKey, "Y");
  // The setting is made before the screen exists, so the screen has to pick it up by itself and
  // not from a later change.
  SoundManager::Instance()->SetSettingVolMute(true);
  MediaScreen* screen = MakeScreen(1);
  Engine::VideoPlayer* player = screen->videoPlayer();
  // Both conditions are needed: a frame number of 0 or more shows that a picture has arrived, and
  // the pause shows that the screen stopped on it.
  ASSERT_TRUE(TickUntil([&] { return player->frame() >= 0 && player->isPaused(); }, 20s));
  EXPECT_EQ(screen->ScreenContent(), AssetTypeCode::Video);
  EXPECT_TRUE(screen->AudioValue()) << "the sound setting is off";
  EXPECT_EQ(Shown(screen), screen->RenderTarget());
  // The cached name joins the stem and the version and keeps the served file's extension:
  // clip.mov, served as clip.mp4 at version 2, becomes clip_2.mp4.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "MediaAsset" / "MiboHome" / std::to_string(user) /
                                      "Screen_1" / "clip_2.mp4"));

  struct Toggle {
    int asset, version;
    bool plays;
  };
  // Asset and version must both match: 20 at version 1 and 21 at version 2 are each wrong in one
  // part. The matching pair comes last because it leaves the player running, which would spoil a
  // check for no playing.
  for (const Toggle& t : {Toggle{20, 1, false}, Toggle{21, 2, false}, Toggle{20, 2, true}}) {
    media->videoPlayToggleEvent.Invoke(t.asset, true, t.version);
    EXPECT_EQ(player->isPlaying(), t.plays) << t.asset << " v" << t.version;
  }
  media->videoPlayToggleEvent.Invoke(20, false, 2);
  EXPECT_FALSE(player->isPlaying());

  // Cleared, the old asset's toggles do nothing.
  screen->ClearScreen();
  // This is the same call that started the video above, so only the clearing can account for the
  // different result.
  media->videoPlayToggleEvent.Invoke(20, true, 2);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(Shown(screen), screen->defaultTexture());
}

TEST_F(MediaScreenTest, APortraitDocumentStretchesTheMeshAndPagesWrap) {
  // The pages are 500 and 200 wide, so the shown texture's width tells which page is up.
  TestTempFolder::Write(served.path() / "tall.pdf", Engine::TestPdf::Write({{500, 1000, ""}, {200, 100, ""}}));
  TestTempFolder::Write(served.path() / "wide.pdf", Engine::TestPdf::Write({{800, 600, ""}}));
  shelf.Put(30, kScreenHome, 1, 793, "tall.pdf", 1, "tall.pdf");
  MediaScreen* screen = MakeScreen(1);
  // The screen sits on a child of the panel, and it is the panel that gets stretched and moved.
  Engine::Transform* mesh = screen->transform()->parent();
  ASSERT_TRUE(TickUntil([&] { return screen->mediaData().has_value(); }));
  ASSERT_EQ(screen->ScreenContent(), AssetTypeCode::PDF);
  // The page is twice as high as wide, so the 2 by 1 panel grows to 2 by 2 and its centre rises
  // from 1 to 1.8.
  EXPECT_EQ(mesh->localScale(), Engine::Vector3(2, 2, 1));
  EXPECT_FLOAT_EQ(mesh->localPosition().y, 1.8f);
  EXPECT_EQ(Shown(screen)->width(), 500);

  EXPECT_EQ(screen->MoveToPDFNextPage(), 1);
  EXPECT_EQ(screen->MoveToPDFNextPage(), 1) << "the last page stays";
  EXPECT_EQ(Shown(screen)->width(), 200);
  EXPECT_EQ(screen->MoveToPDFPrevPage(), 0);
  EXPECT_EQ(screen->MoveToPDFPrevPage(), 0);
  media->pdfPageUpdateEvent.Invoke(30, 5, 2);  // another version
  EXPECT_EQ(screen->PDFIdx(), 0);
  media->pdfPageUpdateEvent.Invoke(30, 5, 1);  // beyond the last page: page 5 mod 2
  EXPECT_EQ(Shown(screen)->width(), 200);

  // A landscape document must bring back the normal panel, or the stretch of the tall one would
  // stay.
  screen->ScreenUpadate(Record(31, 1, AssetTypeCode::PDF, "wide.pdf", 1));
  // A record is already present from the first document, so the wait looks for the new asset
  // number.
  ASSERT_TRUE(TickUntil([&] { return screen->mediaData()->assetSeqNo == 31; }));
  EXPECT_EQ(mesh->localScale(), Engine::Vector3(2, 1, 1));
  EXPECT_EQ(mesh->localPosition(), Engine::Vector3(0, 1, 0));
}

TEST_F(MediaScreenTest, AnOlderRecordThatFinishesLateDoesNotWin) {
  Png("new.png", 4, 4);
  // The handler blocks on this promise, which lets the test decide when the older download ends.
  // The future is shared because the handler keeps its own copy. Should an assertion leave the
  // test early, destroying the promise also ends the wait.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  backend.Handle("files/slow.mp4", [released](const Dev::RecordedRequest&) {
    released.wait();
    return Reply::Raw("late", "video/mp4");
  });
  MediaScreen* screen = LoadedScreen(1);
  screen->ScreenUpadate(Record(40, 1, AssetTypeCode::Video, "slow.mp4"));
  // The newer record may go out only once the older request has reached the backend; otherwise the
  // two loads might not overlap.
  ASSERT_TRUE(backend.WaitForRequest("files/slow.mp4", 10s));
  screen->ScreenUpadate(Record(41, 1, AssetTypeCode::Image, "new.png"));
  ASSERT_TRUE(TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::Image; }));
  // Released only after the image is up, so the older load is sure to finish last.
  release.set_value();
  // Waits for the late reply to arrive, then two frames let whatever follows it run.
  ASSERT_TRUE(TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
  engine.Frames(2);
  EXPECT_EQ(screen->ScreenContent(), AssetTypeCode::Image);
  EXPECT_EQ(screen->mediaData()->assetSeqNo, 41);
}

TEST_F(MediaScreenTest, OnlyASiteAddressIsPlayedAsALink) {
  const std::string clip = Clip("site.mp4");
  ASSERT_FALSE(clip.empty());
  const std::string site = "https://video.example/watch?v=abc";
  // The link player is given the local clip for this address, so no outside site is needed.
  Engine::LinkPlayerDriver::Map(site, clip);
  struct Case {
    std::string link;
    bool played;
  };
  // The refused cases name the very clip that plays for the site address, so the refusal comes
  // from the form of the address and not from a file that cannot be played.
  const Case cases[] = {{site, true}, {clip, false}, {"file://" + clip, false}};
  int seqNo = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    MediaScreen* screen = LoadedScreen(1);
    screen->ScreenUpadate(Record(++seqNo, 1, AssetTypeCode::URL, c.link));
    // The record is kept even when its link is refused, so this wait ends for all three cases.
    ASSERT_TRUE(TickUntil([&] { return screen->mediaData().has_value(); }));
    EXPECT_EQ(screen->ScreenContent() == AssetTypeCode::URL, c.played);
    if (c.played) {
      // A home screen's link too stops on its first picture.
      ASSERT_TRUE(TickUntil([&] { return screen->videoPlayer()->frame() >= 0 && screen->videoPlayer()->isPaused(); },
                            20s));
    } else {
      EXPECT_TRUE(screen->CurrentVideoPath().empty());
    }
  }
  // The mapping is static and would otherwise carry over into later tests.
  Engine::LinkPlayerDriver::Clear();
}

}  // namespace
}  // namespace Plimora

namespace Plimora {
namespace {

using ExhibitionMediaScreenTest = MediaScreenTest;

TEST_F(ExhibitionMediaScreenTest, ItShowsItsExhibitAndKeepsItsVideoPlaying) {
  ASSERT_FALSE(Clip("hall.mp4").empty());
  // The room lists two exhibits, and the screen below asks for sort number 2, so it must pick
  // asset 61 over the first entry. The hash is sent as the number 7 but is expected as the text
  // "7" in the record.
  backend.Script("ExhibitionRoom/GetExhibitionRoom",
                 Reply::Envelope(200, "ok",
                                 {{"exhibitionRoomSeqNo", 2},
                                  {"exhibitionRoomMediaAssetList",
                                   {{{"exhibitionMediaAssetSortNo", 1},
                                     {"exhibitionRoomMediaAsset", {{"assetSeqNo", 60}, {"assetTypeCode", 791}}}},
                                    {{"exhibitionMediaAssetSortNo", 2},
                                     {"exhibitionRoomMediaAsset",
                                      {{"assetSeqNo", 61},
                                       {"assetTypeCode", 792},
                                       {"assetFilePath", Url("hall.mp4")},
                                       {"assetDescriptionContent", "hall.mp4"},
                                       {"assetVersionNo", 4},
                                       {"assetHashContent", 7}}}}}}}));
  ExhibitionMediaScreen* screen =
      MediaScreenBlueprints::MakeExhibitionScreen(nullptr, ExhibitionType::ContentHall, 2, true);
  ASSERT_NE(screen, nullptr);

  Engine::VideoPlayer* player = screen->videoPlayer();
  ASSERT_TRUE(TickUntil([&] { return player->isPlaying(); }, 20s)) << "an exhibit plays at once";
  EXPECT_EQ(screen->mediaData()->assetSeqNo, 61);
  EXPECT_EQ(screen->mediaData()->assetHashContent, "7");
  // Exhibition files are kept by exhibition type and screen number, without the user folder that a
  // home screen's path has.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Exhibition" / "ContentHall" / "Screen_2" / "hall_4.mp4"));

  // Pausing the player directly, not through the screen, stands for any outside stop that the
  // screen has to undo.
  player->Pause();
  ASSERT_FALSE(player->isPlaying());
  // The check runs each second of game time.
  const int secondAndAHalf = int(1.5 / engine.clock().FrameStep());
  // One and a half seconds of frames covers one full check interval with half a second to spare.
  EXPECT_TRUE(engine.FramesUntil([&] { return player->isPlaying(); }, secondAndAHalf));
}

}  // namespace
}  // namespace Plimora
