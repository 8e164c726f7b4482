/*
 * Drives the built room against a recording backend and, where a guest is needed, a second peer in
 * the session. Enter sets the mode, loads the scene and waits until its requests have ended,
 * leaving the room and sign for the checks; Type goes through the sign's real keyboard path.
 * Stored and Relays read the outcome from the recorded requests and from the log. Most answers
 * arrive over several frames, so the checks wait with TickUntil.
 */
#include "plimora/media/MediaRoom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "engine/video/MediaPlayer.h"
#include "plimora/avatar/Player.h"
#include "plimora/media/AVVideoPlayerHandler.h"
#include "plimora/media/MediaRoomBase.h"
#include "plimora/media/MediaRoomController.h"
#include "plimora/media/MediaRoomPlayer.h"
#include "plimora/media/MediaRoomScene.h"
#include "plimora/media/MediaRoomTextBoxUI.h"
#include "plimora/media/MediaTesting.h"
#include "plimora/media/PromotionPlayer.h"
#include "plimora/media/VideoReport.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionObjectsTesting.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/world/SceneChangeArea.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using Mode = SessionManager::SessionMode;

// The shipped media room, entered by the signed-in user; a session with a guest's phone is joined
// where a test needs one.
class MediaRoomTest : public Testing::SessionObjectsTest {
 protected:
  void SetUp() override {
    UI::PanelBlueprints::Register();
    SessionObjectsTest::SetUp();
    Engine::Screen::SetResolution(320, 180);
    MediaRoomScene::Register();
    SignInWith(AvatarSave{});
  }
  // Loads the room as the user of the mode comes in, once its record request (if any) has ended; the
  // requests recorded before are cleared.
  void Enter(Mode mode) {
    // The mode must be set before the load, since the sign reads it in Start to decide whether it
    // can be tapped.
    SessionManager::Instance()->SetMode(mode);
    // A request left from an earlier case has to end before the record is cleared, or it would be
    // counted for this one.
    ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
    backend.ClearRecorded();
    Engine::SceneManager::LoadScene(MediaRoomScene::kSceneName);
    engine.Frames(2);
    room = Engine::FindObjectOfType<MediaRoomBase>();
    ASSERT_NE(room, nullptr);
    sign = Engine::FindObjectOfType<MediaRoomTextBoxUI>();
    ASSERT_NE(sign, nullptr);
    // The record's request, and what its answer starts, have ended.
    if (mode != Mode::Guest) {
      // Waiting for an empty line alone could succeed before the request was even sent, so its
      // arrival is awaited first. A guest sends none, and waiting for it would fail.
      ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Space/GetMediaRoom").empty(); }));
    }
    ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
  }
  void JoinWithGuest() {
    // The signed-in user is made the host, so the joining peer is a visitor in this user's room.
    SessionManager::Instance()->SetHostUserSeqNo(OwnUser());
    JoinApp();
    ASSERT_NE(OnlyOn<SessionGuestManager>(JoinPeer(kGuest)), nullptr);
  }
  // Types on the sign's keyboard and ends the typing.
  void Type(const std::string& text) {
    sign->OnClickTextBoxUI();
    ASSERT_NE(sign->Keyboard(), nullptr);
    sign->Keyboard()->SetText(text);
    sign->Keyboard()->Finish(Engine::TouchScreenKeyboard::Status::Done);
    // The sign polls the keyboard in Update, so one frame is needed for it to take the finished
    // text.
    engine.Frames(1);
  }
  std::string Stored() {
    const auto sent = backend.Requests("Space/SetMediaRoom");
    // The word for no request keeps "nothing was saved" apart from "an empty text was saved",
    // which comes back as an empty string.
    return sent.empty() ? "(none)" : sent.back().Field("mediaTextContent").value_or("");
  }
  static int Relays(const Engine::LogCapture& log) {
    int count = 0;
    // One relayed text writes this line once on each phone that hears it, and both peers log into
    // the same capture, so a single send counts as 2.
    for (const Engine::LogEntry& entry : log.Entries())
      count += entry.message.find("[PlimoraSceneManager] UpdateMediaRoomTextBox") != std::string::npos;
    return count;
  }

  static constexpr std::int32_t kGuest = 7301;
  MediaRoomBase* room = nullptr;
  MediaRoomTextBoxUI* sign = nullptr;
};

TEST_F(MediaRoomTest, TheOwnersRecordIsLoadedAndTheRoomIsMadeOnlyWhenTheBackendHasNone) {
  struct Case {
    const char* name;
    Mode mode;
    std::optional<Dev::Reply> reply;  // none: the backend's own answer, no room yet
    bool asked, created;
    const char* shown;
  };
  // Creating the room is tied to the backend's answer that there is none. A failed request must
  // not create one, and a record without its slots is not used at all: its text "x" is not shown.
  const Case cases[] = {
      {"no room yet", Mode::Single, std::nullopt, true, true, MediaRoomTextBoxUI::kPlaceholder},
      {"a stored text", Mode::Host,
       Dev::Reply::Envelope(200, "ok",
                            {{"media1AssetSeqNo", 3}, {"media2AssetSeqNo", 0}, {"media3AssetSeqNo", 0},
                             {"media4AssetSeqNo", 0}, {"media5AssetSeqNo", 0}, {"media6AssetSeqNo", 0},
                             {"mediaTextContent", "우리집 TV"}}),
       true, false, "우리집 TV"},
      {"a record without slots", Mode::Single, Dev::Reply::Envelope(200, "ok", {{"mediaTextContent", "x"}}), true, false,
       MediaRoomTextBoxUI::kPlaceholder},
      {"the backend is down", Mode::Single, Dev::Reply::HttpError(500, 500, "down"), true, false,
       MediaRoomTextBoxUI::kPlaceholder},
      {"a guest", Mode::Guest, std::nullopt, false, false, MediaRoomTextBoxUI::kPlaceholder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted before the load, because entering the room already sends the request.
    if (c.reply) backend.Script("Space/GetMediaRoom", *c.reply);
    Enter(c.mode);
    EXPECT_EQ(backend.Requests("Space/GetMediaRoom").size(), c.asked ? 1u : 0u);
    EXPECT_EQ(backend.Requests("Space/CreateMediaRoom").size(), c.created ? 1u : 0u);
    EXPECT_EQ(sign->_text->text(), c.shown);
    EXPECT_EQ(sign->_button->interactable(), c.mode != Mode::Guest) << "only the owner edits";
    // Called directly, past the disabled button, to show that the method itself refuses a guest.
    sign->OnClickTextBoxUI();
    EXPECT_EQ(sign->Keyboard() != nullptr, c.mode != Mode::Guest);
  }
}

TEST_F(MediaRoomTest, TheHostsSignIsCutToTwelveStoredAndReachesTheGuest) {
  Enter(Mode::Single);
  // The guest has to be in the session before the typing, or the relay would be heard on one phone
  // only.
  JoinWithGuest();
  SessionManager::Instance()->SetMode(Mode::Host);
  // The limit counts UTF-16 units. The first text has 14 and loses two, the second has exactly 12
  // and stays whole, and the third has 11 plus a pair, 13 in all, and is cut to 11 so that the
  // pair is not split.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"가나다라마바사아자차카타파하", "가나다라마바사아자차카타"},
      {"가나다라마바사아자차카타", "가나다라마바사아자차카타"},
      {"가나다라마바사아자차카😀", "가나다라마바사아자차카"},  // the pair would be the 12th and 13th unit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new capture for each text, so that the count starts again from zero.
    Engine::LogCapture log;
    Type(c.typed);
    EXPECT_EQ(sign->_text->text(), c.kept);
    EXPECT_EQ(sign->_text->color(), MediaRoomTextBoxUI::kTextColor);
    ASSERT_TRUE(TickUntil([&] { return Stored() == c.kept; }));
    EXPECT_TRUE(TickUntil([&] { return Relays(log) == 2; })) << "heard here and on the guest's phone";
  }
  sign->OnClickTextBoxUI();
  EXPECT_EQ(sign->Keyboard()->text(), "가나다라마바사아자차카") << "the keyboard starts from the sign";

  Engine::LogCapture log;
  Type("");
  EXPECT_EQ(sign->_text->text(), MediaRoomTextBoxUI::kPlaceholder);
  EXPECT_EQ(sign->_text->color(), MediaRoomTextBoxUI::kPlaceholderColor);
  // The last save before this one held a text, so an empty result means that the clearing itself
  // was stored.
  ASSERT_TRUE(TickUntil([&] { return Stored().empty(); }));
  // The blank at once and the stored empty text after the save, each heard here and on the guest's phone.
  ASSERT_TRUE(TickUntil([&] { return Relays(log) == 4; }));
  // The blank also comes back to the host. SetContent ignores it when the sign already shows the
  // placeholder and nothing is to be saved; without that rule the placeholder would give way to a
  // blank.
  EXPECT_EQ(sign->_text->text(), MediaRoomTextBoxUI::kPlaceholder) << "the host's own sign keeps the placeholder";
  sign->OnClickTextBoxUI();
  EXPECT_EQ(sign->Keyboard()->text(), "") << "reopened on the placeholder, the keyboard starts empty";
}

TEST_F(MediaRoomTest, ASignFromTheSessionIsCutAgainAndShownAsText) {
  Enter(Mode::Single);
  JoinWithGuest();
  // From here on this phone counts as a visitor's, so texts that arrive must change the sign
  // without being saved.
  SessionManager::Instance()->SetMode(Mode::Guest);
  // The cut comes before the escaping: "<b>" takes 3 of the 12 units and leaves room for 9
  // syllables. The order of the cases matters, as the blank replaces the text of the first and the
  // empty text must then leave that blank in place.
  const struct {
    const char* sent;
    const char* shown;
  } cases[] = {
      {"<b>가나다라마바사아자차카타파하</b>", "<b>가나다라마바사아자"},
      {" ", " "},   // a host's cleared sign
      {"", " "},    // an empty text leaves the sign as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    Engine::LogCapture log;
    // The call is made on the manager directly, so the text has not passed through a sender's
    // sign, and its length and markup are the receiver's to handle.
    SessionManager::Instance()->GuestManager()->OnUpdateGuestMediaRoomTextBoxRpc(c.sent);
    ASSERT_TRUE(TickUntil([&] { return Relays(log) == 2; }));
    EXPECT_EQ(sign->_text->text(), Engine::RichTextMarkup::Escape(c.shown)) << "no markup of the sender's";
  }
  EXPECT_EQ(Stored(), "(none)") << "a relayed text is not stored again";
}

TEST_F(MediaRoomTest, ChangingFloorsFadesReportsAndMovesThePlayerWithTheOtherFloorSilent) {
  Enter(Mode::Single);
  auto* fade = room->_transitionAnimator->GetComponent<Engine::CanvasGroup>();
  Player* player = Client::Instance()->Player();
  int upstairs = 0;
  // Listens to the second floor's event alone. The count must be 1 after going up and still 1
  // after coming down, which shows that the way down does not raise it.
  room->OnMoveToSecondFloorEvent.Add([&] { ++upstairs; });
  struct Case {
    const char* name;
    bool up;
    const char* code;
    int silentClip;
  };
  for (const Case& c : {Case{"up", true, "2112", 0}, Case{"down", false, "2111", 1}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each direction, so that the last code found below belongs to this move.
    backend.ClearRecorded();
    const double started = Engine::Time::time();
    c.up ? room->MoveToSecondFloor() : room->MoveToFirstFloor();
    // Checked without a frame in between: the clip falls silent when the move starts, not when the
    // fade ends.
    EXPECT_EQ(room->_videoPlayerHandler->CurrentMuteIdx(), c.silentClip);
    const Engine::Transform* spawn = c.up ? room->_secondFloorSpawn.get() : room->_firstFloorSpawn.get();
    // The states are awaited in the order they occur: opaque, then the player at the spawn, then
    // clear again. The opaque phase lasts about half a second, long enough to be caught.
    ASSERT_TRUE(TickUntil([&] { return fade->alpha() > 0.99f; }, 10s)) << "faded out";
    ASSERT_TRUE(TickUntil([&] {
      return Engine::Vector3::Distance(player->transform()->position(), spawn->position()) < 0.1f;
    }, 10s));
    // The player must not arrive before the wait is over; the 0.05 s allows for the coarseness of
    // frame times.
    EXPECT_GE(Engine::Time::time() - started, MediaRoomBase::WAIT_FOR_TRANSITION - 0.05);
    EXPECT_EQ(upstairs, 1) << "the second floor's event, once";
    ASSERT_TRUE(TickUntil([&] { return fade->alpha() < 0.01f; }, 10s)) << "and back in";
    // The floor's code comes last: a change first closes the floor the player was on.
    ASSERT_TRUE(TickUntil([&] {
      const auto sent = backend.Requests("Usage/CreateUserSpaceUsage");
      return !sent.empty() && sent.back().Field("spaceCode") == c.code;
    }));
  }
}

TEST_F(MediaRoomTest, TheRoomsPointsShowTheirButtonsWhileThePlayerIsThere) {
  Enter(Mode::Single);
  auto* control = Engine::FindObjectOfType<MediaRoomController>();
  ASSERT_NE(control, nullptr);
  ASSERT_EQ(control->uploadButtons.size(), 3u);
  auto shown = [&] {
    int count = 0;
    for (const auto& button : control->uploadButtons) count += button->activeSelf();
    return count;
  };
  // Hidden right after the load, which shows that the control had its buttons when it woke.
  EXPECT_EQ(shown(), 0);
  control->Interaction(true);
  EXPECT_EQ(shown(), 3);
  control->Interaction(false);
  EXPECT_EQ(shown(), 0);

  auto* point = Engine::FindObjectOfType<MediaRoomPlayer>();
  ASSERT_NE(point, nullptr);
  Engine::Toggle* volume = UI::HomeInteractionBtnGroup::Instance()->_volumeToggle.get();
  ASSERT_NE(volume, nullptr);
  AVVideoPlayerHandler* clips = room->_videoPlayerHandler.get();
  point->OnStartInteraction();
  EXPECT_TRUE(volume->gameObject()->activeSelf());
  // The toggle takes over the clip's state when it appears, instead of imposing one of its own.
  EXPECT_EQ(volume->isOn(), clips->GetCurrentVideoPlayerState());
  const bool before = clips->GetCurrentVideoPlayerState();
  // Set to the opposite of the present value, so that the change is a real one whichever state the
  // clip began in.
  volume->SetIsOn(!before);
  EXPECT_EQ(clips->GetCurrentVideoPlayerState(), !before) << "the toggle switches the clip's sound";
  point->OnFinshInteraction();
  EXPECT_FALSE(volume->gameObject()->activeSelf());
}

TEST_F(MediaRoomTest, TheLiveChannelOpensOnlyAnHttpsAddress) {
  Enter(Mode::Single);
  PromotionPlayer* channel = room->_promotionPlayer.get();
  ASSERT_NE(channel, nullptr);
  // The accepted address comes last, so the refused ones are checked on a player that has not
  // loaded anything yet.
  const struct {
    const char* name;
    Engine::JsonValue reply;
    bool loaded;
  } cases[] = {
      {"no data", Engine::JsonValue::object(), false},
      {"a local file", {{"DATA", {{"VOD_CHANNEL_URL", "/etc/hosts"}}}}, false},
      {"plain http", {{"DATA", {{"VOD_CHANNEL_URL", "http://127.0.0.1:9/live.m3u8"}}}}, false},
      // Nothing listens there: the player opens it and fails on loopback, not out on the network.
      {"an https channel", {{"DATA", {{"VOD_CHANNEL_URL", "https://127.0.0.1:9/live.m3u8"}}}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    channel->OnPromotionInfoReceived(c.reply);
    EXPECT_EQ(channel->IsPromotionLoaded(), c.loaded);
  }
}

TEST_F(MediaRoomTest, TheRoomIsDrawnAroundThePlayerAtItsSpawn) {
  Enter(Mode::Single);
  Client::Instance()->ApplySpawnSetting();
  // Some frames for the camera and the room to settle at the spawn before the picture is taken.
  engine.Frames(30);
  std::shared_ptr<Engine::Texture2D> shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_NE(shot, nullptr);
  std::set<std::uint32_t> colours;
  // At 320 by 180, every fifth pixel both ways gives 64 times 36, or 2304 samples.
  for (int y = 0; y < shot->height(); y += 5)
    for (int x = 0; x < shot->width(); x += 5) {
      const Engine::Color p = shot->GetPixel(x, y);
      // A channel is reduced to the steps 0 to 8, which fit in four bits, so near shades fall
      // together. The wall's 0.86, 0.84 and 0.8 each become 6, giving the key 0x666.
      colours.insert(static_cast<std::uint32_t>(p.r * 8) << 8 | static_cast<std::uint32_t>(p.g * 8) << 4 |
                     static_cast<std::uint32_t>(p.b * 8));
    }
  EXPECT_GE(colours.size(), 6u) << "walls, floor, screens and seats, not one colour";
}

}  // namespace
}  // namespace Plimora

namespace Plimora {
namespace {

// The way in: a home's door into the TV room enters the host's TV-room session.
TEST_F(MediaRoomTest, AHomesDoorIntoTheRoomEntersItsSession) {
  // The door is made the way a layout makes it, a blueprint with fields applied, so the field
  // "scene" is what leads it to the room.
  Engine::PlaceNode door;
  door.name = "ToMediaRoom";
  door.blueprint = TownPlaceBlueprints::kSceneChangeArea;
  door.fields.emplace("scene", MediaRoomScene::kSceneName);
  Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(door.blueprint));
  TownPlaceBlueprints::ApplyFields(*made, door);
  Engine::LogCapture log;
  // The event is raised by hand in place of a player walking in, and the session's log line shows
  // where the door led.
  made->GetComponent<SceneChangeArea>()->OnTriggerEnterEvent.Invoke();
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[SessionManager] GoToMediaRoom"));
}

}  // namespace
}  // namespace Plimora

namespace Plimora {
namespace {

// A visitor's report on the room's screen opens the room's report panel and goes against the host.
TEST_F(MediaRoomTest, AVisitorReportsTheRoomsPictureAgainstTheRoomsHost) {
  // Before Enter, because the scene's builder gives the indoor panel its report blueprint only if
  // it is registered by then.
  VideoReport::RegisterTemplate();
  Testing::MediaShelf shelf;
  shelf.Serve(backend, served.path());
  const std::vector<std::uint8_t> png = Engine::Texture2D(4, 4).EncodeToPNG();
  Engine::TestTempFolder::Write(served.path() / "pic.png", std::string(png.begin(), png.end()));
  // The picture is put on the shelf before the room opens, so the screen finds it on loading; 90
  // is the number the report must name.
  shelf.Put(90, static_cast<int>(SpaceState::MediaRoom), 1, 791, "pic.png");
  // The host's number is set apart from the visitor's own, and the report must carry it as the
  // owner.
  SessionManager::Instance()->SetHostUserSeqNo(4321);
  Enter(Mode::Guest);
  // A report names the picture on the screen, so the screen must have its data before the button
  // is pressed.
  ASSERT_TRUE(TickUntil([&] { return room->_mediaScreen->mediaData().has_value(); }));
  Engine::FindObjectOfType<MediaRoomController>()->OnClickReportButton();
  engine.Frames(1);
  auto* report = Engine::FindObjectOfType<VideoReport>();
  ASSERT_NE(report, nullptr) << "the room's indoor panel made the report panel";
  // The second reason is chosen by a real click, and the code checked at the end belongs to it.
  ASSERT_TRUE(Engine::UIDriver::Click(report->toggles[1]->gameObject()));
  ASSERT_TRUE(Engine::UIDriver::Click(report->transform()->Find("ReportButton")->gameObject()));
  // The popup opens after the backend has answered, so by then the request has been recorded and
  // can be counted.
  ASSERT_TRUE(TickUntil([&] { return UI::PopupUI::Instance() && UI::PopupUI::Instance()->GetState(); }));
  EXPECT_EQ(UI::PopupUI::Instance()->_popupContent->text(), VideoReport::kReportedMessage);
  const auto sent = backend.Requests("Asset/SetMediaAssetReport");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("mediaAssetSeqNo"), "90");
  EXPECT_EQ(sent[0].Field("ownerUserSeqNo"), "4321");
  EXPECT_EQ(sent[0].Field("reportTypeCode"), "4802");
}

}  // namespace
}  // namespace Plimora
