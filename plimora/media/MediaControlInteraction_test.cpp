/*
 * Drives one screen's controls by clicks on the strip and direct calls, answers the gallery and
 * document pickers through their drivers, then checks the buttons shown, the popups raised and the
 * requests the backend received. The first fixture covers the buttons, the campus row, the size
 * rule and the uploads. The second joins a guest's client to the app's session and switches the
 * app between host and guest mode to see which calls travel. Uploads and session calls finish over
 * later frames, so their results are awaited with TickUntil before they are read.
 */
#include "plimora/media/MediaControlInteraction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FilePickerDriver.h"
#include "engine/platform/GalleryDriver.h"
#include "engine/platform/NativePhone.h"
#include "engine/platform/TestPdf.h"
#include "engine/ui/UIDriver.h"
#include "engine/video/VideoTesting.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/media/MediaControlTesting.h"
#include "plimora/media/PlimoraUIWriteYoutubeURLPopup.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionObjectsTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using Engine::TestTempFolder;
using Names = std::set<std::string>;

// Keeps two folders apart: `served` holds the seeds and the files behind the shelf's entries,
// `picks` the files a user chooses on the device.
class MediaControlInteractionTest : public Testing::MediaControlTest {
 protected:
  // A file of exactly `bytes` bytes that starts as `source` does (so the gallery knows its kind).
  std::string SizedCopy(const std::filesystem::path& source, const std::string& name, std::uintmax_t bytes) {
    // The copy keeps the source's first bytes and resize_file fills any growth with zeros, so a
    // tiny PNG can stand at 50 MB and still begin as a PNG. Overwriting is needed because tests
    // ask for the same name again with another size.
    const std::filesystem::path path = picks.path() / name;
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(path, bytes);
    return path.string();
  }
  // Reads the newest popup. With none open it gives an empty string, so a missing popup shows up
  // as a failed comparison instead of a read past the list.
  std::string PopupText() {
    auto popups = OpenPopups();
    return popups.empty() ? std::string() : ContentOf(popups.back());
  }
  // Confirms the newest popup and waits until its object is gone. The Ref is taken before the
  // click because it turns empty when the object is destroyed. A failed ASSERT leaves only this
  // helper; the calling test runs on.
  void CloseLastPopup() {
    auto popups = OpenPopups();
    ASSERT_FALSE(popups.empty());
    const Engine::Ref<Engine::GameObject> shown(popups.back()->gameObject());
    ASSERT_TRUE(Engine::UIDriver::Click(popups.back()->ConfirmButton()->gameObject()));
    ASSERT_TRUE(TickUntil([&] { return !shown; })) << "a closing popup still takes the touches";
  }
  std::string Clip(const std::string& name) { return Engine::VideoTesting::Record(engine, served.path() / name, {.frames = 10}); }
  void Click(const char* name) {
    engine.Frames(1);  // the strip lays out buttons made in the last frame
    ASSERT_TRUE(Strip()->Item(name)) << name;
    ASSERT_TRUE(Engine::UIDriver::Click(Strip()->Item(name)->gameObject())) << name;
  }

  TestTempFolder picks;
};

TEST_F(MediaControlInteractionTest, TheOwnerGetsTheButtonsOfTheContentAndAVisitorOnlyReportAndFullScreen) {
  Png("photo.png");
  ASSERT_FALSE(Clip("clip.mp4").empty());
  TestTempFolder::Write(served.path() / "doc.pdf", Engine::TestPdf::Write({{200, 100, ""}, {200, 100, ""}}));
  // The third argument is the screen number the cases below ask for, the fourth the asset type:
  // 791 image, 792 video, 793 document. Nothing is put on screen 1, which makes it the empty one.
  shelf.Put(12, kHome, 2, 791, "photo.png", 1, "photo.png");
  shelf.Put(13, kHome, 3, 792, "clip.mp4", 1, "clip.mp4");
  shelf.Put(14, kHome, 4, 793, "doc.pdf", 1, "doc.pdf");
  const Names uploads = {"Youtube", "Document", "Album"};
  // Takes the set by value, so each case adds the three uploads to its own copy.
  auto with = [&](Names names) {
    names.insert(uploads.begin(), uploads.end());
    return names;
  };
  struct Case {
    const char* name;
    bool owner;
    int screenNo;
    AssetTypeCode content;
    Names expected;
  };
  // Of a pair only the button that applies now is expected: a stopped video offers Play without
  // Pause. Page arrows belong to the document alone, and an empty screen offers its owner just the
  // uploads, with nothing to report or enlarge.
  const Case cases[] = {
      {"owner, empty screen", true, 1, AssetTypeCode::None, uploads},
      {"owner, image", true, 2, AssetTypeCode::Image, with({"Report", "FullScreen"})},
      {"owner, stopped video", true, 3, AssetTypeCode::Video, with({"Report", "FullScreen", "Play", "Sound_On"})},
      {"owner, document", true, 4, AssetTypeCode::PDF, with({"Report", "FullScreen", "Arrow_L", "Arrow_R"})},
      {"visitor, empty screen", false, 1, AssetTypeCode::None, {}},
      {"visitor, video", false, 3, AssetTypeCode::Video, {"Report", "FullScreen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ownership is decided by comparing the host's number with the signed-in user's, so user + 1
    // turns the same user into a visitor. It is set before the interaction starts, which is when
    // the buttons are chosen.
    SessionManager::Instance()->SetHostUserSeqNo(c.owner ? user : user + 1);
    MediaControlInteraction* made = MakeControl(c.screenNo, c.content);
    made->OnStartInteraction();
    engine.Frames(1);
    EXPECT_EQ(ShownButtons(), c.expected);
    made->OnFinshInteraction();
    EXPECT_EQ(ShownButtons(), Names{}) << "leaving the screen takes every button away";
    // The next case builds its own screen and control, so both old ones must go. The screen is
    // destroyed from its root to take the whole template along.
    Engine::Destroy(made->gameObject());
    Engine::Destroy(screen->transform()->root()->gameObject());
    engine.Frames(1);
  }
}

TEST_F(MediaControlInteractionTest, InTheCampusEveryVisitorGetsTheCampusRowAndTheOverlayStaysEmpty) {
  Png("photo.png");
  shelf.Put(12, kHome, 2, 791, "photo.png", 1, "photo.png");
  Engine::GameObject* row = Engine::GameObject::Create("ZurIduzInteractionBtnGroup", overlay->transform());
  auto* group = row->AddComponent<ZurIduzInteractionBtnGroup>();
  group->_screenControllBtns = ZurIduzScreenControllBtns::BuildTemplate(row->transform());
  ZurIduzScreenControllBtns& btns = *group->ScreenControllBtns();

  // Signed in as a visitor on purpose: elsewhere this user would get report and full screen only,
  // so the upload buttons expected below can come only from the campus rule.
  SessionManager::Instance()->SetHostUserSeqNo(user + 1);
  MediaControlInteraction* made = MakeControl(2, AssetTypeCode::Image);
  made->OnStartInteraction();
  EXPECT_FALSE(made->IsInteraction()) << "the campus binds its screens itself";
  made->StartInteraction();
  EXPECT_TRUE(made->IsInteraction());
  engine.Frames(1);
  // ShownButtons looks at the overlay's strip alone, so an empty set here means that nothing was
  // put there in addition to the campus row.
  EXPECT_EQ(ShownButtons(), Names{});
  // The arrows are expected hidden because the screen holds an image, which has no pages to turn.
  for (const auto& [b, shown] : {std::pair{&btns._reportBtn, true}, {&btns._fullScreenBtn, true},
                                 {&btns._youtubeUploadBtn, true}, {&btns._pdfUploadBtn, true},
                                 {&btns._mediaUploadBtn, true}, {&btns._prevPageBtn, false}, {&btns._nextPageBtn, false}}) {
    SCOPED_TRACE((*b)->gameObject()->name());
    EXPECT_EQ((*b)->gameObject()->activeSelf(), shown);
  }
  made->Interaction(false);
  EXPECT_FALSE(btns._reportBtn->gameObject()->activeSelf());
  // The row outlives the visit to one screen, so a listener left behind would still act on this
  // screen after the row is bound to another.
  EXPECT_EQ(btns._reportBtn->onClick.GetRuntimeListenerCount(), 0) << "a hidden campus button keeps no listener";
}

TEST_F(MediaControlInteractionTest, FilesUpToFiftyMegabytesPassAndOneByteMoreIsRefusedByKind) {
  Png("seed.png");
  const std::filesystem::path seed = served.path() / "seed.png";
  // 50 * 1024 * 1024 bytes. The limit itself still passes: 52,428,800 is accepted and 52,428,801
  // refused.
  constexpr std::uintmax_t kLimit = 52'428'800;
  struct Case {
    std::uintmax_t bytes;
    bool image;
    bool passes;
    const char* code;
  };
  const Case cases[] = {{kLimit, true, true, "UPLOAD_CODE_0000"},
                        {kLimit + 1, true, false, "UPLOAD_CODE_0002"},
                        {kLimit, false, true, "UPLOAD_CODE_0000"},
                        {kLimit + 1, false, false, "UPLOAD_CODE_0001"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes) + (c.image ? " image" : " file"));
    std::string code;
    // The same PNG is used in all four cases, so the refusal code follows the flag passed in, not
    // the file's content: one byte too many gives 0002 as an image and 0001 as a file.
    EXPECT_EQ(MediaControlInteraction::CanUploadAsset(SizedCopy(seed, "sized.png", c.bytes), code, c.image), c.passes);
    EXPECT_EQ(code, c.code);
  }

  // A session that is up but has lost its connection refuses even a small file.
  SessionManager::Instance()->SetIsShutDown(false);
  std::string code;
  // The seed is far below the limit, which leaves the lost connection as the reason for the
  // refusal.
  EXPECT_FALSE(MediaControlInteraction::CanUploadAsset(seed, code, true));
  EXPECT_EQ(code, "UPLOAD_CODE_0003");
  SessionManager::Instance()->SetIsShutDown(true);
}

TEST_F(MediaControlInteractionTest, AnAlbumPickUploadsThePathAsPickedAndRefusals) {
  // Six pixels wide so that the last check can recognise this very picture on the screen.
  Png("seed.png", 6);
  ASSERT_FALSE(Clip("seed.mp4").empty());
  // Lets one pick offer images and videos together; `pick` below expects video among the requested
  // kinds.
  Engine::GalleryDriver::SetCanSelectMultipleMediaTypes(true);
  MediaControlInteraction* made = MakeControl(1, AssetTypeCode::None);
  made->OnStartInteraction();
  engine.Frames(1);
  // Plays the user's part: the click must leave a gallery request open, which is then answered
  // with the path.
  auto pick = [&](const std::string& path) {
    Click("Album");
    std::optional<Engine::GalleryPickRequest> open = Engine::GalleryDriver::OpenPick();
    ASSERT_TRUE(open);
    EXPECT_TRUE(Engine::HasMediaType(open->kinds, Engine::MediaType::Video));
    ASSERT_TRUE(Engine::GalleryDriver::PickFiles({path}));
  };

  struct Refusal {
    const char* name;
    std::filesystem::path source;
    std::uintmax_t bytes;
    bool requesting;
    const char* message;
  };
  // Zero bytes means the seed is picked as it is. The oversized ones are one byte above the limit.
  const Refusal refusals[] = {
      {"an image above 50 MB", served.path() / "seed.png", 52'428'801, false, "50MB 이하의 이미지만 업로드할 수 있습니다."},
      {"a video above 50 MB", served.path() / "seed.mp4", 52'428'801, false, "50MB 이하의 파일만 업로드할 수 있습니다."},
      {"a video while an upload runs", served.path() / "seed.mp4", 0, true, "업로드 중입니다."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // The copy keeps its extension, so big.png is refused with the image message and big.mp4 with
    // the file message.
    const std::string path = r.bytes ? SizedCopy(r.source, "big" + r.source.extension().string(), r.bytes)
                                     : r.source.string();
    Engine::NativePhone::SetRequesting(r.requesting);
    // Counted before the pick, so the wait ends on a popup that this refusal raised.
    const std::size_t before = OpenPopups().size();
    pick(path);
    ASSERT_TRUE(TickUntil([&] { return OpenPopups().size() > before; }));
    EXPECT_EQ(PopupText(), r.message);
    CloseLastPopup();
    // Must be cleared again, or the accepted upload at the end would be turned away as well.
    Engine::NativePhone::SetRequesting(false);
  }
  // Every refusal has to happen on the client, before a request goes out.
  EXPECT_EQ(Sent("Asset/UploadMediaAsset"), 0u);

  // A path with capitals: on Linux the lower-cased one is another (missing) file.
  std::filesystem::create_directories(picks.path() / "DCIM");
  // Passing the seed's own size leaves the copy unchanged; only its name and folder differ.
  const std::string photo = SizedCopy(served.path() / "seed.png", "DCIM/Photo_A.PNG", std::filesystem::file_size(served.path() / "seed.png"));
  pick(photo);
  // The content changes only after the upload has gone through and the screen has taken up the new
  // asset, so the request can be read from here on.
  ASSERT_TRUE(TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::Image; }));
  auto uploads = backend.Requests("Asset/UploadMediaAsset");
  ASSERT_EQ(uploads.size(), 1u);
  // The form carries the type as four digits, 0791 for the shelf's 791.
  EXPECT_EQ(uploads[0].Field("assetTypeCode"), "0791");
  ASSERT_NE(uploads[0].File("assetFile"), nullptr);
  EXPECT_EQ(uploads[0].File("assetFile")->bytes.size(), std::filesystem::file_size(photo));
  EXPECT_EQ(screen->material()->mainTexture()->width(), 6);
}

TEST_F(MediaControlInteractionTest, ADocumentAndAnHttpsLinkAreUploadedAndOtherLinksRefused) {
  TestTempFolder::Write(picks.path() / "Slides.pdf", Engine::TestPdf::Write({{200, 100, ""}}));
  MediaControlInteraction* made = MakeControl(1, AssetTypeCode::None);
  made->OnStartInteraction();
  engine.Frames(1);

  Click("Document");
  std::optional<std::vector<std::string>> offered = Engine::FilePickerDriver::OpenPick();
  ASSERT_TRUE(offered);
  EXPECT_EQ(*offered, std::vector<std::string>{"pdf"});
  ASSERT_TRUE(Engine::FilePickerDriver::Pick((picks.path() / "Slides.pdf").string()));
  ASSERT_TRUE(TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::PDF; }));
  ASSERT_EQ(Sent("Asset/UploadMediaAsset"), 1u);
  EXPECT_EQ(backend.Requests("Asset/UploadMediaAsset")[0].Field("assetTypeCode"), "0793");

  // Types a link and confirms it. A lambda that returns a value cannot use ASSERT, so a wrong or
  // missing popup comes back as null for the caller to assert on. The pointer serves for that null
  // check only, as confirming may close the popup.
  auto typeLink = [&](const std::string& text) -> PlimoraUIWriteYoutubeURLPopup* {
    Click("Youtube");
    const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
    auto* popup = popups.empty() ? nullptr : dynamic_cast<PlimoraUIWriteYoutubeURLPopup*>(popups.back().get());
    if (!popup) return nullptr;
    EXPECT_FALSE(popup->ConfirmButton()->interactable()) << "nothing typed yet";
    popup->urlInputfield->SetText(text);
    EXPECT_TRUE(popup->ConfirmButton()->interactable());
    EXPECT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
    return popup;
  };
  // Three ways to miss the rule: plain http, another scheme and no scheme at all.
  for (const char* refused : {"http://video.example/watch?v=1", "file:///etc/passwd", "video.example/watch"}) {
    SCOPED_TRACE(refused);
    const std::size_t before = OpenPopups().size();
    ASSERT_NE(typeLink(refused), nullptr);
    ASSERT_TRUE(TickUntil([&] { return OpenPopups().size() > before; }));
    EXPECT_EQ(PopupText(), MediaControlInteraction::kHttpsOnlyMessage);
    CloseLastPopup();
  }
  // Still the one upload of the document: the refused links added neither an upload nor an update.
  EXPECT_EQ(Sent("Asset/UploadMediaAsset"), 1u);
  EXPECT_EQ(Sent("Asset/UpdateMediaAsset"), 0u);

  const std::string link = "https://video.example/watch?v=abc";
  ASSERT_NE(typeLink(link), nullptr);
  // The screen holds the document: the link replaces it.
  ASSERT_TRUE(TickUntil([&] { return Sent("Asset/UpdateMediaAsset") == 1; }));
  // A link travels as text in assetUrl under its own type, 0799, with no file to send.
  EXPECT_EQ(backend.Requests("Asset/UpdateMediaAsset")[0].Field("assetUrl"), link);
  EXPECT_EQ(backend.Requests("Asset/UpdateMediaAsset")[0].Field("assetTypeCode"), "0799");
}

}  // namespace
}  // namespace Plimora

namespace Plimora {
namespace {

// The app's client hosts its own home; a guest's client shares the session. The home's screen 1
// holds a document of two pages.
class MediaControlSessionTest : public Testing::SessionObjectsTest {
 protected:
  void SetUp() override {
    SessionObjectsTest::SetUp();
    SignInWith(AvatarSave{});
    shelf.Serve(backend, served.path());
    SessionManager::Instance()->SetHostUserSeqNo(-1);
    JoinApp();
    guest = OnlyOn<SessionGuestManager>(JoinPeer(kGuest));
    ASSERT_NE(guest, nullptr);
    MediaScreenBlueprints::Register();
    Engine::TestTempFolder::Write(served.path() / "doc.pdf", Engine::TestPdf::Write({{200, 100, ""}, {200, 100, ""}}));
    // Asset 40 in version 3; both numbers return in the recorded calls, as in "page 40 1 3".
    shelf.Put(40, static_cast<int>(SpaceState::MiboHome), 1, 793, "doc.pdf", 3, "doc.pdf");
    screen = MediaScreenBlueprints::MakeMediaScreen(nullptr, SpaceState::MiboHome, 1);
    ASSERT_TRUE(TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::PDF; }));
    Engine::GameObject* object = Engine::GameObject::Create("ScreenControl");
    // Inactive until mediaScreen is set, so the control finds its screen when it wakes.
    object->SetActive(false);
    control = object->AddComponent<MediaControlInteraction>();
    control->mediaScreen = screen;
    object->SetActive(true);
    MediaAssetManager* media = MediaAssetManager::Instance();
    // Both clients run in this process and raise their events on the same manager, so one listener
    // records what each of them receives.
    media->pdfPageUpdateEvent.Add([this](std::int32_t asset, std::int32_t page, std::int32_t version) {
      heard.push_back("page " + std::to_string(asset) + " " + std::to_string(page) + " " + std::to_string(version));
    });
    media->videoPlayToggleEvent.Add([this](std::int32_t asset, bool play, std::int32_t version) {
      heard.push_back(std::string(play ? "play " : "pause ") + std::to_string(asset) + " " + std::to_string(version));
    });
  }
  // Every call is heard twice here: on this client and on the guest's.
  bool HeardTwice(const std::string& call) {
    return TickUntil([&] { return std::count(heard.begin(), heard.end(), call) >= 2; });
  }

  static constexpr std::int32_t kGuest = 7102;
  Testing::MediaShelf shelf;
  SessionGuestManager* guest = nullptr;
  MediaScreen* screen = nullptr;
  MediaControlInteraction* control = nullptr;
  std::vector<std::string> heard;
};

TEST_F(MediaControlSessionTest, TheHostsPagesAndPlayReachTheGuestAndAGuestsStayLocal) {
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Host);
  control->OnClickNextPageButton();
  EXPECT_EQ(screen->PDFIdx(), 1);
  ASSERT_TRUE(HeardTwice("page 40 1 3"));
  // HeardTwice counts over the whole record, so without clearing, the two earlier entries of the
  // same text would satisfy the next wait at once.
  heard.clear();
  control->OnClickNextPageButton();
  ASSERT_TRUE(HeardTwice("page 40 1 3")) << "the last page is sent unchanged";
  // The screen holds a document, yet the call is sent: the toggle names the asset and its version
  // whatever its type.
  control->Play();
  ASSERT_TRUE(HeardTwice("play 40 3"));
  control->Pause();
  ASSERT_TRUE(HeardTwice("pause 40 3"));

  heard.clear();
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  // The page goes from 1 back to 0 on this screen, with nothing sent.
  control->OnClickPrevPageButton();
  EXPECT_EQ(screen->PDFIdx(), 0) << "the guest's own screen moves";
  control->Play();
  // A later host call: once it is heard, a guest's call would have come before it.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Host);
  // Already on page 0, so the index stays and the host sends 0.
  control->OnClickPrevPageButton();
  ASSERT_TRUE(HeardTwice("page 40 0 3"));
  // One host call heard on two clients. The guest's page and play, had they gone out, would have
  // added entries of their own.
  EXPECT_EQ(heard.size(), 2u) << "only the host's call went out";
}

}  // namespace
}  // namespace Plimora
