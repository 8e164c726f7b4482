/*
 * Tests the media service against a scripted backend, first alone and then inside a session with
 * two clients. The first group counts requests to tell cache hits from fetches, and checks what
 * failures, a destroyed service and repeated uploads leave behind. The session group lets an app
 * client and a guest client share one process, and so one service instance: each screen call
 * received by either shows up as another refresh and another event there. The exact counts in
 * those tests rest on this.
 */
#include "plimora/media/MediaAssetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Texture2D.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/media/MediaTesting.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionObjectsTesting.h"

namespace Plimora {
namespace {

using Network::MediaAssetData;
using Network::MediaData;
using Network::Reply;
using Engine::TestTempFolder;

// The shelf takes the space as a number, so the enum value is converted once here.
constexpr int kHome = static_cast<int>(SpaceState::MiboHome);

using MediaAssetManagerTest = Testing::MediaTest;

TEST_F(MediaAssetManagerTest, ListsAreKeptOnlyWhenTheBackendAnswered) {
  shelf.Put(5, kHome, 1, 791, "a.png");
  backend.Script("Asset/GetMyMediaAssetList", Reply::HttpError(500, 500, "down"));
  backend.Script("Asset/GetSpaceMediaAssetList", Reply::HttpError(500, 500, "down"));
  EXPECT_EQ(Await(media->GetMyMediaAssetList(SpaceState::MiboHome)), std::nullopt);
  EXPECT_EQ(Await(media->GetCurrentSpaceMediaAssetList(SpaceState::ZuRIduzIndoor1F)), std::nullopt);
  backend.ClearScripts();

  // Asked again after the failure, then kept: per user for the own list, whatever the space.
  for (SpaceState state : {SpaceState::MiboHome, SpaceState::MiboTown}) {
    std::optional<MediaAssetData> own = Await(media->GetMyMediaAssetList(state));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->assetLists.size(), 1u);
  }
  // One failed request and one successful one. The MiboTown turn of the loop adds none, because
  // the list is found by user whatever the space.
  EXPECT_EQ(Sent("Asset/GetMyMediaAssetList"), 2u);
  // The code belongs to MiboHome, the space of the loop's first turn, which confirms that the
  // second turn sent nothing.
  EXPECT_EQ(backend.LastRequest("Asset/GetMyMediaAssetList")->Field("spaceCode"), "2102");
  EXPECT_EQ(backend.LastRequest("Asset/GetMyMediaAssetList")->IntField("userSeqNo"), user);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Await(media->GetCurrentSpaceMediaAssetList(SpaceState::ZuRIduzIndoor1F)));
  // The failed request, then the first turn of the loop; the second turn is answered from the
  // cache.
  EXPECT_EQ(Sent("Asset/GetSpaceMediaAssetList"), 2u);

  // None drops nothing; a deletion drops the space list, and the own list only with its user.
  backend.Script("Asset/DeleteMediaAsset", Reply::Envelope(200, "ok", "deleted"));
  media->RemoveSpaceDictionary(SpaceState::None);
  // User number 0 stands for no user here, so the own list checked on the next line must survive
  // while the space list goes.
  EXPECT_TRUE(Await(media->DeleteMediaAsset(5, SpaceState::ZuRIduzIndoor1F, 0)));
  EXPECT_TRUE(media->CheckMediaData(false, SpaceState::MiboHome, 1));
  EXPECT_FALSE(media->CheckMediaData(true, SpaceState::ZuRIduzIndoor1F, 1));
  EXPECT_TRUE(Await(media->DeleteMediaAsset(5, SpaceState::MiboHome, user)));
  EXPECT_FALSE(media->CheckMediaData(false, SpaceState::MiboHome, 1));
  EXPECT_EQ(backend.LastRequest("Asset/DeleteMediaAsset")->IntField("assetSeqNo"), 5);
}

TEST_F(MediaAssetManagerTest, AServiceThatGoesWhileItsRequestsAreOnTheirWayIsLeftAlone) {
  shelf.Put(5, kHome, 1, 791, "a.png");
  // The tasks are started but not awaited, so that the service can be destroyed while all three
  // are unfinished. The own and space reads pass through their gates, while the recent read goes
  // straight to the backend.
  Engine::Task<std::optional<MediaAssetData>> own = media->GetMyMediaAssetList(SpaceState::MiboHome);
  Engine::Task<std::optional<MediaAssetData>> space = media->GetCurrentSpaceMediaAssetList(SpaceState::MiboTown);
  Engine::Task<std::optional<MediaData>> recent = media->GetRecentMediaData(5, SpaceState::MiboHome, false);
  // Gone at once, before any answer can land.
  Engine::GameObject* carrier = media->gameObject();
  // The carrier is fetched while the service still exists; the singleton is cleared first, then
  // the object is destroyed.
  MediaAssetManager::CleanUpInstance();
  Engine::DestroyImmediate(carrier);
  // The answers come back to no service: nothing is kept or told, and nothing touches the old one.
  ASSERT_TRUE(TickUntil([&] { return own.IsCompleted() && space.IsCompleted() && recent.IsCompleted(); }));
  EXPECT_EQ(own.Result(), std::nullopt);
  EXPECT_EQ(recent.Result(), std::nullopt);
}

TEST_F(MediaAssetManagerTest, TheScreenLookUpTakesTheFirstAssetOfThatSpaceAndScreen) {
  // The entries differ in one respect each from the slot looked up, MiboHome screen 1: asset 7 has
  // another screen and asset 8 another space. Assets 9 and 10 both match, so 9 wins by its place
  // in the list.
  shelf.Put(7, kHome, 2, 791, "a.png");
  shelf.Put(8, static_cast<int>(SpaceState::MiboTown), 1, 791, "b.png");
  shelf.Put(9, kHome, 1, 792, "c.mp4");
  shelf.Put(10, kHome, 1, 791, "d.png");
  EXPECT_FALSE(media->CheckMediaData(false, SpaceState::MiboHome, 1)) << "nothing cached yet";
  ASSERT_TRUE(Await(media->GetMyMediaAssetList(SpaceState::MiboHome)));
  // Asset 9 is returned although its type differs from that of 10; the type plays no part in the
  // lookup.
  EXPECT_EQ(media->CheckMediaData(false, SpaceState::MiboHome, 1)->assetSeqNo, 9);
  EXPECT_EQ(media->CheckMediaData(false, SpaceState::MiboTown, 1)->assetSeqNo, 8);
  EXPECT_FALSE(media->CheckMediaData(false, SpaceState::MiboHome, 3));
  EXPECT_FALSE(media->CheckMediaData(true, SpaceState::MiboHome, 1)) << "the public list is another list";
}

TEST_F(MediaAssetManagerTest, ExhibitsAreFetchedOncePerExhibition) {
  const nlohmann::ordered_json exhibits = {
      {"exhibitionRoomSeqNo", 2},
      {"exhibitionRoomMediaAssetList",
       {{{"exhibitionMediaAssetSortNo", 3}, {"exhibitionRoomMediaAsset", {{"assetSeqNo", 40}}}}}}};
  backend.Script("ExhibitionRoom/GetExhibitionRoom", Reply::Envelope(200, "ok", exhibits));
  // The second turn must return the same exhibit without a request, which the count after the loop
  // confirms.
  for (int i = 0; i < 2; ++i) {
    auto list = Await(media->GetExhibitionRoomList(ExhibitionType::ContentHall));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].exhibitionRoomMediaAsset.assetSeqNo, 40);
  }
  EXPECT_EQ(Sent("ExhibitionRoom/GetExhibitionRoom"), 1u);
}

TEST_F(MediaAssetManagerTest, TexturesLoadOneAtATimeAndAFailureNeitherBlocksNorSticks) {
  const std::vector<std::uint8_t> png = Engine::Texture2D(3, 2).EncodeToPNG();
  backend.Script("files/a.png", Reply::HttpError(500, 500, "down"));

  // Started in one frame: the second asks only once the first has ended, failure and all.
  std::atomic<bool> firstDone = false, secondSawFirstDone = false;
  backend.Handle("files/b.png", [&](const Dev::RecordedRequest&) {
    // Records, at the moment the second picture is requested, whether the first task has ended.
    // Without the shared gate both requests would go out together and this could read false.
    secondSawFirstDone = firstDone.load();
    return Reply::Raw(std::string(png.begin(), png.end()), "image/png");
  });
  auto first = media->GetTexture(Url("a.png"), "a");
  auto second = media->GetTexture(Url("b.png"), "b");
  first.OnCompleted([&] { firstDone = true; });
  // The failed task must release the gate on its way out; otherwise the second Await would never
  // finish.
  EXPECT_EQ(Await(first), nullptr);
  ASSERT_NE(Await(second), nullptr);
  EXPECT_TRUE(secondSawFirstDone);
  EXPECT_EQ(second.Result()->width(), 3);

  // The picture is kept by name; the failure is asked again.
  backend.ClearScripts();
  TestTempFolder::Write(served.path() / "a.png", std::string(png.begin(), png.end()));
  // Compares pointers, not pixels: the cache returns the very texture that was loaded before.
  EXPECT_EQ(Await(media->GetTexture(Url("b.png"), "b")), second.Result());
  EXPECT_NE(Await(media->GetTexture(Url("a.png"), "a")), nullptr);
  // One failed request and one retry for a.png, against a single request for b.png, whose success
  // was kept.
  EXPECT_EQ(Sent("files/a.png"), 2u);
  EXPECT_EQ(Sent("files/b.png"), 1u);
}

TEST_F(MediaAssetManagerTest, AScreenKeepsOneFilePerVersionAndAFailedDownloadKeepsTheShownOne) {
  // Any folder would do for GetFilePath; this one has the form of a real screen's folder and does
  // not exist before the first call.
  const std::filesystem::path screen = folder.path() / "MediaAsset" / "MiboHome" / std::to_string(user) / "Screen_1";
  TestTempFolder::Write(served.path() / "12.mp4", "version 3");
  MediaData clip;
  // The description gives the stem and the served address the extension: clip.mov and 12.mp4 at
  // version 3 make clip_3.mp4.
  clip.assetDescriptionContent = "clip.mov";
  clip.assetFilePath = Url("12.mp4");
  clip.assetVersionNo = 3;
  EXPECT_EQ(Await(media->GetFilePath(clip, screen)), screen / "clip_3.mp4");
  EXPECT_EQ(Await(media->GetFilePath(clip, screen)), screen / "clip_3.mp4");
  // The second call found the file on disk and did not download it again.
  EXPECT_EQ(Sent("files/12.mp4"), 1u);

  // The address stays the same for both versions, so the number alone makes the service look for a
  // new file.
  clip.assetVersionNo = 4;
  backend.Script("files/12.mp4", Reply::HttpError(404, 404, "gone"));
  EXPECT_EQ(Await(media->GetFilePath(clip, screen)), std::nullopt);
  // The old version is still readable after the failure, because the clean-up of the folder runs
  // only after a complete download.
  EXPECT_EQ(TestTempFolder::Read(screen / "clip_3.mp4"), "version 3");
  backend.ClearScripts();

  TestTempFolder::Write(served.path() / "12.mp4", "version 4");
  EXPECT_EQ(Await(media->GetFilePath(clip, screen)), screen / "clip_4.mp4");
  EXPECT_EQ(TestTempFolder::Read(screen / "clip_4.mp4"), "version 4");
  EXPECT_FALSE(std::filesystem::exists(screen / "clip_3.mp4"));
  // One entry means that neither the old version nor a partial download was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(screen), {}), 1);
}

TEST_F(MediaAssetManagerTest, AnUploadMakesANewAssetOrReplacesTheScreensOwnAndTellsTheScreens) {
  const std::string file = (served.path() / "pick.png").string();
  TestTempFolder::Write(file, "picked");
  using Upload = Engine::Task<std::optional<MediaData>> (*)(MediaAssetManager&, std::string, SpaceState,
                                                               std::int32_t, bool);
  // One row for each upload method, so that all of them go through the same two rounds. The link
  // flag tells whether the given text is an address or a local file.
  struct Case {
    const char* name;
    Upload upload;
    const char* typeCode;
    bool link;
  };
  // The lambdas capture nothing, so they convert to the plain function pointer that the row holds.
  const Case cases[] = {
      {"image", [](MediaAssetManager& m, std::string p, SpaceState s, std::int32_t n, bool f) {
         return m.UpdateImageToServer(std::move(p), s, n, f);
       }, "0791", false},
      {"video", [](MediaAssetManager& m, std::string p, SpaceState s, std::int32_t n, bool f) {
         return m.UpdateVideoToServer(std::move(p), s, n, f);
       }, "0792", false},
      {"pdf", [](MediaAssetManager& m, std::string p, SpaceState s, std::int32_t n, bool f) {
         return m.UpdatePDFToServer(std::move(p), s, n, f);
       }, "0793", false},
      {"link", [](MediaAssetManager& m, std::string p, SpaceState s, std::int32_t n, bool f) {
         return m.UpdateYotubeToServer(std::move(p), s, n, f);
       }, "0799", true},
  };
  std::vector<MediaData> told;
  media->updateMediaAssetEvent.Add([&](const MediaData& m) { told.push_back(m); });
  const std::string link = "https://video.example/watch?v=abc";
  int screen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a screen of its own, 1 to 4, so its first upload finds no asset and takes the
    // creating branch.
    ++screen;
    const std::string given = c.link ? link : file;
    // First on an empty screen: a new asset at version 1.
    std::optional<MediaData> made = Await(c.upload(*media, given, SpaceState::MiboHome, screen, false));
    ASSERT_TRUE(made);
    const Dev::RecordedRequest sent = *backend.LastRequest("Asset/UploadMediaAsset");
    EXPECT_EQ(sent.Field("assetTypeCode"), c.typeCode);
    EXPECT_EQ(sent.Field("assetVersionNo"), "1");
    EXPECT_EQ(sent.IntField("assetScreenNo"), screen);
    EXPECT_EQ(sent.Field("assetSpaceCode"), "2102");
    EXPECT_EQ(sent.Field("assetUrl"), c.link ? link : "");
    // A file and a link exclude each other: a link sends no file part, and a file upload sends an
    // empty address.
    EXPECT_EQ(sent.File("assetFile") != nullptr, !c.link);
    ASSERT_FALSE(told.empty());
    // The event has been raised by the time the upload returns, so no further waiting is needed.
    EXPECT_EQ(told.back().assetSeqNo, made->assetSeqNo);

    // Again on the same screen: the same asset, sent with its current version.
    const std::size_t uploads = Sent("Asset/UploadMediaAsset");
    // The refresh after the first round put the new asset into the cached list, and finding it
    // there sends this call down the replacing branch.
    std::optional<MediaData> replaced = Await(c.upload(*media, given, SpaceState::MiboHome, screen, false));
    ASSERT_TRUE(replaced);
    // An unchanged upload count shows that the asset was updated rather than created a second
    // time.
    EXPECT_EQ(Sent("Asset/UploadMediaAsset"), uploads);
    const Dev::RecordedRequest update = *backend.LastRequest("Asset/UpdateMediaAsset");
    EXPECT_EQ(update.IntField("assetSeqNo"), made->assetSeqNo);
    // Version 1 goes out because it is the current one; the refreshed record then shows 2, the
    // number the backend gave in reply.
    EXPECT_EQ(update.Field("assetVersionNo"), "1");
    EXPECT_EQ(update.Field("assetTypeCode"), c.typeCode);
    EXPECT_EQ(replaced->assetSeqNo, made->assetSeqNo);
    EXPECT_EQ(replaced->assetVersionNo, 2);
    EXPECT_EQ(told.back().assetVersionNo, 2);
  }

  // Refused: logged, nothing told.
  backend.Script("Asset/UploadMediaAsset", Reply::HttpError(500, 500, "refused"));
  Engine::LogCapture log;
  const std::size_t heard = told.size();
  // Screen 9 has no asset, so the call takes the creating branch, the one scripted to fail. The
  // event count must stay put because no refresh follows a failed upload.
  EXPECT_EQ(Await(media->UpdateImageToServer(file, SpaceState::MiboHome, 9, false)), std::nullopt);
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "업로드 실패"));
  EXPECT_EQ(told.size(), heard);
}

}  // namespace
}  // namespace Plimora

namespace Plimora {
namespace {

// The app's client hosts its own space; a guest's client shares the session. The app's home has
// screen 1 from the shipped template.
class MediaAssetManagerSessionTest : public Testing::SessionObjectsTest {
 protected:
  void SetUp() override {
    SessionObjectsTest::SetUp();
    SignInWith(AvatarSave{});
    shelf.Serve(backend, served.path());
    // Clears the host's user number first, so that neither client starts out as the named host; a
    // test sets roles itself.
    SessionManager::Instance()->SetHostUserSeqNo(-1);
    app = JoinApp();
    onApp = OnlyOn<SessionGuestManager>(app);
    ASSERT_NE(onApp, nullptr);
    guest = JoinPeer(kGuest);
    onGuest = OnlyOn<SessionGuestManager>(guest);
    ASSERT_NE(onGuest, nullptr);
    media = MediaAssetManager::Instance();
    // Both clients report to this one service, so a call that reaches app and guest adds two
    // entries here.
    media->updateMediaAssetEvent.Add([this](const Network::MediaData& m) { told.push_back(m.assetSeqNo); });
    // Loads the own list up front, because uploads consult the cached list to decide between
    // creating and replacing.
    ASSERT_TRUE(Await(media->GetMyMediaAssetList(SpaceState::MiboHome)));
    MediaScreenBlueprints::Register();
    screen = MediaScreenBlueprints::MakeMediaScreen(nullptr, SpaceState::MiboHome, 1);
    ASSERT_NE(screen, nullptr);
  }
  // Every refresh of the own list is one request, so the difference between two readings is the
  // number of refreshes in between.
  std::size_t Refreshes() { return backend.Requests("Asset/GetMyMediaAssetList").size(); }
  std::size_t Heard(std::int32_t asset) { return static_cast<std::size_t>(std::count(told.begin(), told.end(), asset)); }
  // The picture is square with the given width, and that width later tells which file a screen is
  // showing.
  void Png(const std::string& name, int width) {
    const std::vector<std::uint8_t> png = Engine::Texture2D(width, width).EncodeToPNG();
    TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
  }
  // The version is compared as well as the asset number, so a screen still showing the replaced
  // picture does not pass.
  bool Shows(std::int32_t asset, std::int32_t version) {
    return screen->ScreenContent() == AssetTypeCode::Image && screen->mediaData() &&
           screen->mediaData()->assetSeqNo == asset && screen->mediaData()->assetVersionNo == version;
  }

  static constexpr std::int32_t kGuest = 7101;
  Testing::MediaShelf shelf;
  Engine::NetworkRunner* app = nullptr;
  Engine::NetworkRunner* guest = nullptr;
  SessionGuestManager* onApp = nullptr;
  SessionGuestManager* onGuest = nullptr;
  MediaAssetManager* media = nullptr;
  MediaScreen* screen = nullptr;
  std::vector<std::int32_t> told;
};

TEST_F(MediaAssetManagerSessionTest, TheHostsUploadReachesEveryClientAndAGuestsStaysLocal) {
  // Links to screens other than the home's one, which would play them.
  const std::string link = "https://video.example/watch?v=abc";
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Host);
  const std::size_t before = Refreshes();
  std::optional<Network::MediaData> made = Await(media->UpdateYotubeToServer(link, SpaceState::MiboHome, 2, false));
  ASSERT_TRUE(made);
  // Its own refresh, then one on each client the call reaches, the sender included.
  ASSERT_TRUE(TickUntil([&] { return told.size() == 3; }));
  EXPECT_EQ(Refreshes(), before + 3);
  for (std::int32_t asset : told) EXPECT_EQ(asset, made->assetSeqNo);

  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  ASSERT_TRUE(Await(media->UpdateYotubeToServer(link, SpaceState::MiboHome, 2, false)));
  // The guest's upload adds its local event only, 3 + 1. A call still under way would not show
  // yet, which is why the marker upload follows.
  EXPECT_EQ(told.size(), 4u);
  // A later host upload to another screen: once all of its calls are in, a call of the guest's
  // upload would have come before them.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Host);
  // Screen 3 is still empty, so the marker gets a new asset number and its events can be counted
  // apart from those of screen 2.
  std::optional<Network::MediaData> marker = Await(media->UpdateYotubeToServer(link, SpaceState::MiboHome, 3, false));
  ASSERT_TRUE(marker);
  ASSERT_TRUE(TickUntil([&] { return Heard(marker->assetSeqNo) == 3; }));
  // Three events from the first upload, one from the guest's and three from the marker make 7; a
  // call sent by the guest's upload would have raised this.
  EXPECT_EQ(told.size(), 7u) << "the guest's upload reached only this device's screens";
  EXPECT_EQ(Refreshes(), before + 7);
}

TEST_F(MediaAssetManagerSessionTest, OneUploadReachesTheHostsScreenAndTheGuestsScreen) {
  Png("first.png", 3);
  Png("second.png", 5);
  // Waits until the screen has settled on showing nothing, so that the picture seen later can only
  // come from the upload.
  ASSERT_TRUE(TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::None; }));

  // The app hosts: its upload shows on its own screen.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Host);
  std::optional<Network::MediaData> made =
      Await(media->UpdateImageToServer((served.path() / "first.png").string(), SpaceState::MiboHome, 1, false));
  ASSERT_TRUE(made);
  // Waits for all three events, so that no late call from this upload is counted in the second
  // half of the test.
  ASSERT_TRUE(TickUntil([&] { return Heard(made->assetSeqNo) == 3; }));
  ASSERT_TRUE(TickUntil([&] { return Shows(made->assetSeqNo, 1); }));
  EXPECT_EQ(screen->material()->mainTexture()->width(), 3);

  // The other phone hosts now: its new version reaches the app's screen through its call alone.
  SessionManager::Instance()->SetHostUserSeqNo(kGuest);
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  // Raises the asset to version 2 on the backend directly, without an upload, so the app learns of
  // it only through the call below.
  shelf.Put(made->assetSeqNo, kHome, 1, 791, "second.png", 2, "second.png");
  const std::size_t before = Refreshes();
  const std::size_t heard = Heard(made->assetSeqNo);
  // Sends the call without UpdateMediaData, so there is no refresh by the sender beforehand. That
  // is why 2 events are expected here, against 3 after an upload by the host.
  onGuest->UpdateScreenRpc(made->assetSeqNo, kHome, false);
  ASSERT_TRUE(TickUntil([&] { return Heard(made->assetSeqNo) == heard + 2; })) << "both devices tell their screens";
  ASSERT_TRUE(TickUntil([&] { return Shows(made->assetSeqNo, 2); }));
  // Width 5 is that of second.png; the first picture had 3, so the screen has really loaded the
  // new file.
  EXPECT_EQ(screen->material()->mainTexture()->width(), 5);
  EXPECT_EQ(Refreshes(), before + 2) << "one refresh on each device";
}

}  // namespace
}  // namespace Plimora
