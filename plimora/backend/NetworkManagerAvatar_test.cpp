/*
 * Drives the avatar calls of the network client against a scripted backend that also serves files
 * from a temporary folder. Pictures are told apart by their side alone: a square of known size is
 * encoded, sent or served, and measured again at the other end. The download tests tick the engine
 * until a callback has run, while the save tests wait for the recorded request and let it settle
 * before they read its form and files. Replies are scripted before the call they answer, and
 * records are cleared between the cases of a table.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora::Network {
namespace {

using Plimora::Dev::NameValues;

// Differs from the sides 4 and 6 that the save tests give to their own pictures, so a fallback
// cannot pass for one of those.
constexpr int kDefaultSide = 3;  // the built-in default thumbnail is 3 x 3

std::shared_ptr<Engine::Texture2D> Picture(int side) { return std::make_shared<Engine::Texture2D>(side, side); }

// Returned as a string because both the served files and the recorded uploads are handled as
// strings here.
std::string PngOf(int side) {
  std::vector<std::uint8_t> png = Picture(side)->EncodeToPNG();
  return std::string(png.begin(), png.end());
}

// The side of a square PNG, or -1 when the bytes are no image.
int SideOf(const std::string& png) {
  // The 1 x 1 size is a placeholder; the width is read only after LoadImage has succeeded, so it
  // is that of the decoded image.
  Engine::Texture2D picture(1, 1);
  if (!picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()))) return -1;
  return picture.width();
}

// A null picture counts as 0, which keeps "no thumbnail" apart from the -1 of unreadable bytes.
int SideOf(const std::shared_ptr<Engine::Texture2D>& picture) { return picture ? picture->width() : 0; }

// The outfits get the ids 10, 11 and so on and no thumbnail; a test that needs a picture sets it
// on the returned set.
AvatarSet SetWithOutfits(int count) {
  AvatarSet set;
  set.current = AvatarSave{.avatarId = 2, .hair = 7, .top = 1, .bottom = 1, .shoes = 4, .accessories = {{"2601", 12}}};
  for (int i = 0; i < count; ++i) {
    AvatarOutfitSave outfit;
    outfit.avatarId = 10 + i;
    set.outfits.push_back(outfit);
  }
  return set;
}

class NetworkManagerAvatarTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    // This is the path from which the client loads its fallback thumbnail. Without the asset the
    // upload would carry empty bytes, and SideOf would give -1 instead of 3.
    Engine::Resources::RegisterAsset("_Local/Sprites/Avatar/MiboBoy", [] { return Picture(kDefaultSide); });
  }

  // What one GetAvatar reported. The set stays empty unless the success callback ran, and failures
  // are counted so that a test can ask for exactly one.
  struct Fetched {
    std::optional<AvatarSet> set;
    int failures = 0;
    bool Done() const { return set.has_value() || failures > 0; }
  };
  // Both callbacks write into the local result by reference, so the ticking has to happen in here,
  // before the result is returned.
  Fetched Fetch() {
    Fetched out;
    Client().GetAvatar([&](const AvatarSet& set) { out.set = set; }, [&] { ++out.failures; });
    EXPECT_TRUE(TickUntil([&] { return out.Done(); }));
    return out;
  }
  // Ticks until every request of a save, and the creation it may start, has ended.
  void SettleSave() {
    // A 404 to an update starts a second request from the failure callback of the first, so a save
    // can be more than the one request the test asked for.
    EXPECT_TRUE(TickUntil([] { return NetworkUtility::ActiveRequests() == 0; }));
    engine.Frames(5);
  }

  Engine::TestTempFolder served;
};

TEST_F(NetworkManagerAvatarTest, GetAvatarReadsTheFileThenTheThumbnailsOfTheFirstFiveOutfits) {
  SignIn();
  Engine::TestTempFolder::Write(served.path() / "avatar.json", Engine::Json::ToJson(SetWithOutfits(7)));
  // Each side equals the number of the slot that serves it, so a picture stored on the wrong
  // outfit shows up in the list of sides.
  for (int side : {1, 2, 5}) Engine::TestTempFolder::Write(served.path() / ("t" + std::to_string(side) + ".png"), PngOf(side));
  // The five slots mix the cases: 1 and 5 are relative, 2 is absolute, 3 is null and is skipped
  // without a request, and 4 names a file that was never written.
  backend.Script("Avatar/GetAvatar", Reply::Envelope(200, "ok",
                                                     {{"userAvatarFilePath", backend.BaseUrl() + "files/avatar.json"},
                                                      {"userAvatarSet1FilePath", "/files/t1.png"},
                                                      {"userAvatarSet2FilePath", backend.BaseUrl() + "files/t2.png"},
                                                      {"userAvatarSet3FilePath", nullptr},
                                                      {"userAvatarSet4FilePath", "/files/missing.png"},
                                                      {"userAvatarSet5FilePath", "/files/t5.png"}}));
  Fetched fetched = Fetch();
  ASSERT_TRUE(fetched.set);
  EXPECT_EQ(backend.LastRequest("Avatar/GetAvatar")->form, (NameValues{{"userSeqNo", Client().UserSeqNo()}}));
  const AvatarSet& set = *fetched.set;
  ASSERT_TRUE(set.current);
  EXPECT_EQ(set.current->hair, 7);
  EXPECT_EQ(set.current->accessories, (std::map<std::string, std::int32_t>{{"2601", 12}}));
  ASSERT_EQ(set.outfits.size(), 7u);
  // Ids start at 10, so the seventh outfit has 10 + 6 = 16. It came from the avatar file although
  // no thumbnail path exists for it.
  EXPECT_EQ(set.outfits[6].avatarId, 16);
  std::vector<int> sides;
  for (const AvatarOutfitSave& outfit : set.outfits) sides.push_back(SideOf(outfit.Thumbnail));
  // Outfits six and seven are 0 as well, because the download loop ends with the five paths.
  EXPECT_EQ(sides, (std::vector<int>{1, 2, 0, 0, 5, 0, 0})) << "no path and a failed download leave none";
  // The token goes along with a relative thumbnail address and with the avatar file, which take
  // different download routines.
  EXPECT_EQ(backend.LastRequest("files/t1.png")->BearerToken(), Client().AccessToken());
  EXPECT_EQ(backend.LastRequest("files/avatar.json")->BearerToken(), Client().AccessToken());
  // The missing picture was asked for once and not retried, and the loop still went on to slot 5.
  EXPECT_EQ(backend.Requests("files/missing.png").size(), 1u);
}

// The cases fail one step later each: in the lookup, at the check for a file path, in the download
// and in the reading of the file. Each has to end in the failure callback and deliver no set.
TEST_F(NetworkManagerAvatarTest, GetAvatarFailsWhenTheLookupOrTheFileFails) {
  // Well-formed JSON whose outfits member is a number instead of a list, so the download succeeds
  // and only the conversion to a set can fail.
  Engine::TestTempFolder::Write(served.path() / "broken.json", "{\"outfits\": 3}");
  struct Case {
    const char* name;
    Reply lookup;
  };
  const Case cases[] = {
      {"lookup refused", Reply::HttpError(500, 500, "down")},
      {"no file named", Reply::Envelope(200, "ok", {{"userAvatarSet1FilePath", "/files/t1.png"}})},
      {"file missing", Reply::Envelope(200, "ok", {{"userAvatarFilePath", backend.BaseUrl() + "files/none.json"}})},
      {"file is no set", Reply::Envelope(200, "ok", {{"userAvatarFilePath", backend.BaseUrl() + "files/broken.json"}})},
  };
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.Script("Avatar/GetAvatar", c.lookup);
    Fetched fetched = Fetch();
    EXPECT_FALSE(fetched.set);
    EXPECT_EQ(fetched.failures, 1);
  }
}

// Checks the whole form of a save. With two outfits the images are the own picture (4) and the
// fallback (3), and fields 3 to 5 go as empty texts; with seven, five images go out and the last
// two outfits get no field.
TEST_F(NetworkManagerAvatarTest, ASaveSendsTheFileAndFiveImageFieldsToItsPath) {
  struct Case {
    const char* name;
    int outfits;
    bool isNew;
    const char* path;
    std::vector<int> sides;  // of the image files set1.. that are sent; the others go as empty texts
  };
  const Case cases[] = {
      {"update with two outfits", 2, false, "Avatar/SetAvatar", {4, kDefaultSide}},
      {"creation with two outfits", 2, true, "Avatar/CreateAvatar", {4, kDefaultSide}},
      {"seven outfits", 7, false, "Avatar/SetAvatar", {4, kDefaultSide, kDefaultSide, kDefaultSide, kDefaultSide}},
  };
  backend.Script("Avatar/SetAvatar", Reply::Envelope(200, "ok"));
  backend.Script("Avatar/CreateAvatar", Reply::Envelope(200, "ok"));
  SignIn();
  const std::string seq = Client().UserSeqNo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the check that the other path stayed unused would see the requests of the case
    // before.
    backend.ClearRecorded();
    AvatarSet set = SetWithOutfits(c.outfits);
    // Only the first outfit gets a picture, so the later ones show the fallback.
    set.outfits[0].Thumbnail = Picture(4);
    Client().SetAvatar(set, c.isNew);
    EXPECT_TRUE(IndicatorRequested());
    ASSERT_TRUE(backend.WaitForRequest(c.path, 2s));
    SettleSave();
    auto sent = backend.LastRequest(c.path);
    EXPECT_EQ(sent->BearerToken(), Client().AccessToken());

    NameValues texts = {{"userSeqNo", seq}};
    // Starts after the last image: with two images n runs from 3 to 5, with five images it starts
    // at 6 and adds nothing.
    for (std::size_t n = c.sides.size() + 1; n <= 5; ++n) texts.emplace_back("set" + std::to_string(n) + "ImageFile", "");
    EXPECT_EQ(sent->form, texts);
    // The avatar file comes first, then the images, which makes 3 files for two outfits and 6 for
    // seven.
    ASSERT_EQ(sent->files.size(), 1 + c.sides.size());
    EXPECT_EQ(sent->files[0].name, "userAvatarFile");
    EXPECT_EQ(sent->files[0].filename, seq + ".avatar");
    EXPECT_EQ(sent->files[0].bytes, Engine::Json::ToJson(set));
    for (std::size_t i = 0; i < c.sides.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      EXPECT_EQ(sent->files[i + 1].name, "set" + n + "ImageFile");
      EXPECT_EQ(sent->files[i + 1].filename, seq + "_Set" + n + ".png");
      EXPECT_EQ(SideOf(sent->files[i + 1].bytes), c.sides[i]) << "outfit " << n;
    }
    // An update must not create as well, and a creation must not update.
    EXPECT_TRUE(backend.Requests(c.isNew ? "Avatar/SetAvatar" : "Avatar/CreateAvatar").empty());
  }

  Client().StartCoroutine(Client().LogOutRoutine({}));
  // SetAvatar returns early only once IsSignIn is false, so the saves below have to wait for the
  // log-out to finish.
  ASSERT_TRUE(TickUntil([&] { return !Client().IsSignIn(); }));
  backend.ClearRecorded();
  Client().SetAvatar(SetWithOutfits(1), false);
  Client().CreateAvatar(SetWithOutfits(1));
  SettleSave();
  EXPECT_TRUE(backend.Requests("Avatar/SetAvatar").empty()) << "signed out nothing is sent";
  EXPECT_TRUE(backend.Requests("Avatar/CreateAvatar").empty());
}

TEST_F(NetworkManagerAvatarTest, ARefusedUpdateBecomesACreationOnlyWhenTheServerDoesNotKnowTheSet) {
  struct Case {
    const char* name;
    Reply update;
    std::size_t creations;
  };
  const Case cases[] = {
      {"not found", Reply::HttpError(404, 404, "no avatar"), 1},
      {"server error", Reply::HttpError(500, 500, "down"), 0},
      {"bad gateway", Reply::Raw("<html>", "text/html", 502), 0},
      {"connection closed", Reply::Drop(), 0},
  };
  // The creation is answered with 404 too: if that also led to a creation, the count below would
  // exceed 1.
  backend.Script("Avatar/CreateAvatar", Reply::HttpError(404, 404, "still none"));
  SignIn();
  AvatarSet set = SetWithOutfits(3);
  // One own picture between two fallbacks, so the comparison below covers both kinds of image.
  set.outfits[1].Thumbnail = Picture(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    backend.Script("Avatar/SetAvatar", c.update);
    Client().SetAvatar(set, false);
    ASSERT_TRUE(backend.WaitForRequest("Avatar/SetAvatar", 2s));
    SettleSave();
    std::vector<Plimora::Dev::RecordedRequest> created = backend.Requests("Avatar/CreateAvatar");
    ASSERT_EQ(created.size(), c.creations) << "a refused creation is not repeated";
    // Only the 404 case has a creation to compare with its update.
    if (created.empty()) continue;
    auto update = backend.LastRequest("Avatar/SetAvatar");
    // The failure callback holds its own copy of the set and builds the form from it again, so the
    // creation must match the update field by field and file by file.
    EXPECT_EQ(created[0].form, update->form);
    ASSERT_EQ(created[0].files.size(), update->files.size());
    for (std::size_t i = 0; i < created[0].files.size(); ++i)
      EXPECT_EQ(created[0].files[i].bytes, update->files[i].bytes) << "the same file and pictures, part " << i;
  }
}

TEST_F(NetworkManagerAvatarTest, AnUpdateThatTimesOutCreatesNothing) {
  // The sign-in's own follow-up requests would still be in flight when the indicator is checked.
  SignInAndSettle();
  // Held back for 30 s so that the request ends by its time-out and not by this answer.
  backend.Script("Avatar/SetAvatar", Reply::Envelope(200, "late").WithDelay(30s));
  backend.Script("Avatar/CreateAvatar", Reply::Envelope(200, "ok"));
  // Each frame now moves the engine clock by a third of a second, so a long time-out passes
  // without a real wait.
  engine.clock().SetFrameStep(1.0 / 3);
  Client().SetAvatar(SetWithOutfits(1), false);
  ASSERT_TRUE(backend.WaitForRequest("Avatar/SetAvatar", 2s));
  // 3 * 601 = 1803 frames of a third of a second are 601 s on the engine clock; the time-out has
  // to fall within them.
  engine.Frames(3 * 601);
  EXPECT_FALSE(IndicatorRequested()) << "the update has ended";
  // Gives a creation, if the time-out wrongly started one, a chance to reach the backend before
  // the check.
  engine.Frames(10);
  EXPECT_TRUE(backend.Requests("Avatar/CreateAvatar").empty());
  backend.Stop();
}

// The routine form resolves the address first and reports a failure only in the log; the started
// form uses the address as it is and calls OnFailed. The same relative path therefore works in the
// first and fails in the second.
TEST_F(NetworkManagerAvatarTest, DownloadSetImageFetchesOnePictureInEitherForm) {
  Engine::TestTempFolder::Write(served.path() / "p.png", PngOf(2));
  Engine::TestTempFolder::Write(served.path() / "text.png", "not a picture");
  SignIn();
  struct Case {
    const char* name;
    std::string path;
    bool started;  // the form that starts its own routine and takes the address unchanged
    int side;      // 0: OnFailed (started form) or nothing (routine form)
  };
  const Case cases[] = {
      {"routine, relative", "/files/p.png", false, 2},
      {"routine, absolute", backend.BaseUrl() + "files/p.png", false, 2},
      {"routine, missing", "/files/none.png", false, 0},
      {"started, absolute", backend.BaseUrl() + "files/p.png", true, 2},
      {"started, relative is no address", "/files/p.png", true, 0},
      {"started, missing", backend.BaseUrl() + "files/none.png", true, 0},
      {"started, not an image", backend.BaseUrl() + "files/text.png", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    Engine::LogCapture log;
    std::shared_ptr<Engine::Texture2D> got;
    int failed = 0;
    // Set when the routine form is over. On a failure that form calls nothing, so the wait below
    // would have no other sign of its end.
    bool ended = false;
    auto onSuccess = [&](std::shared_ptr<Engine::Texture2D> picture) { got = std::move(picture); };
    if (c.started) {
      Client().DownloadSetImage(c.path, onSuccess, [&] { ++failed; });
    } else {
      // Everything comes in as a parameter and nothing is captured: a coroutine keeps its
      // parameters in its own frame, but captures live in the lambda object, which is gone after
      // this block while the routine still runs.
      auto routine = [](NetworkManager& client, std::string path, NetworkManager::OnPicture done,
                        bool& ended) -> Engine::Routine {
        Engine::Routine download = client.DownloadSetImage(std::move(path), std::move(done));
        co_await download;
        ended = true;
      };
      Client().StartCoroutine(routine(Client(), c.path, onSuccess, ended));
    }
    ASSERT_TRUE(TickUntil([&] { return got || failed > 0 || ended; }));
    EXPECT_EQ(SideOf(got), c.side);
    EXPECT_EQ(failed, c.started && c.side == 0 ? 1 : 0);
    if (c.side == 0) {
      // The logged address contains the path in either form; a relative one is only preceded by
      // the backend's address.
      EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.path));
    } else {
      EXPECT_EQ(backend.LastRequest("files/p.png")->BearerToken(), Client().AccessToken());
    }
  }
}

}  // namespace
}  // namespace Plimora::Network
