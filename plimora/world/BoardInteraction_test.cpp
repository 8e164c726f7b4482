/*
 * Checks that a board's buttons work only while the player is there, that each kind of content
 * opens, and that a talk board appears only after its replies. The first fixture places boards
 * without a backend conversation and drives them through OnStartInteraction, the strip and
 * OnFinshInteraction. The talk fixtures sign in, load the town and call ClickButtonUI directly,
 * then wait for the backend's answers. Blueprints are registered in SetUp in a set order, since
 * what is registered decides which popup a board gets.
 */
#include "plimora/world/BoardInteraction.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/UIDriver.h"
#include "plimora/media/StudioMiboMIRTTivraUI.h"
#include "plimora/social/PairquestBoardUI.h"
#include "plimora/social/TalkBoardBlueprints.h"
#include "plimora/social/TivraBoardUI.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/StudioBlueprints.h"
#include "plimora/world/TalkTesting.h"
#include "plimora/world/TownSignBlueprints.h"

namespace Plimora {
namespace {

class BoardInteractionTest : public Testing::TalkTest {
 protected:
  void SetUp() override {
    TownSignBlueprints::Register();  // the wise-saying popup, listed when the UI registers
    TalkTest::SetUp();
    StudioBlueprints::Register();
  }
  // A board as the lobby places it, with its own button when asked.
  BoardInteraction* Board(BoardUIState button, BoardState content, bool ownButton) {
    Engine::GameObject* object = Engine::GameObject::Create("Board");
    // Kept inactive until activeButton is set, because Awake is what hides that button and it does
    // nothing when the field is null.
    object->SetActive(false);
    auto* board = object->AddComponent<BoardInteraction>();
    board->screenUIState = button;
    board->boardState = content;
    if (ownButton) {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(400, 400, "BoardCanvas", 1);
      board->activeButton = UI::UIBuild::MakeButton("OnBoard", canvas->transform(), "", {200, 200}, {0, 0});
    }
    object->SetActive(true);
    return board;
  }
  static bool PopupOpen(const std::string& name) {
    // A popup counts as open only if it is listed, still alive and active in the hierarchy; being
    // listed is not enough, as a talk board is listed while it still loads.
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && popup->gameObject()->name() == name && popup->gameObject()->activeInHierarchy()) return true;
    return false;
  }
};

TEST_F(BoardInteractionTest, TheBoardsButtonOpensWhatTheBoardShowsWhileThePlayerIsThere) {
  struct Case {
    const char* name;
    BoardUIState button;
    BoardState content;
    bool ownButton;
  };
  const Case cases[] = {
      {"wise sayings, with its own button", BoardUIState::Board, BoardState::WiseSaying, true},
      {"the photo zone, on the strip only", BoardUIState::Capture, BoardState::PhotoZone, false},
      {"nothing to show", BoardUIState::Heart, BoardState::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.content == BoardState::PhotoZone) {
      // The studio's stage the photo zone shoots on.
      Engine::Instantiate(Engine::Blueprints::Get(PhotoZone::kStageBlueprint))->SetName(PhotoZone::kStageName);
    }
    BoardInteraction* board = Board(c.button, c.content, c.ownButton);
    if (c.ownButton) {
      EXPECT_FALSE(board->activeButton->gameObject()->activeSelf()) << "hidden until the player comes";
    }
    const std::string name = ButtonName(c.button);
    EXPECT_FALSE(Shown(Strip()->Item(name)));
    board->OnStartInteraction();
    engine.Frames(1);  // the strip lays its new button out
    ASSERT_TRUE(Shown(Strip()->Item(name)));
    if (c.ownButton) {
      EXPECT_TRUE(board->activeButton->gameObject()->activeSelf());
    }
    // Counted before the click, so that the board with nothing to show can be held to the same
    // number afterwards.
    const std::size_t popups = UI::PlimoraUIManager::Instance().ActivePopups().size();
    ASSERT_TRUE(Engine::UIDriver::Click(Strip()->Item(name)->gameObject()));
    engine.Frames(1);
    // Null when no case has asked for this screen yet, which is why the default branch accepts
    // either no screen or a hidden one.
    auto* tivra = UI::PlimoraUIManager::Instance().FindUI<StudioMiboMIRTTivraUI>();
    switch (c.content) {
      case BoardState::WiseSaying: EXPECT_TRUE(PopupOpen("WiseSayingUIPopup")); break;
      case BoardState::PhotoZone:
        ASSERT_NE(tivra, nullptr);
        EXPECT_TRUE(tivra->IsPhotoZoneShown());
        break;
      default:
        EXPECT_EQ(UI::PlimoraUIManager::Instance().ActivePopups().size(), popups) << "a tap opens nothing";
        EXPECT_TRUE(!tivra || !tivra->gameObject()->activeSelf());
    }
    if (c.ownButton) {
      // The popup from the strip's click is closed first, so one found open below can only come
      // from the board's own button.
      UI::PlimoraUIManager::Instance().CloseAllActivePopups();
      engine.Frames(20);
      board->activeButton->onClick.Invoke();
      engine.Frames(1);
      EXPECT_TRUE(PopupOpen("WiseSayingUIPopup")) << "the board's own button does the same";
    }
    board->OnFinshInteraction();
    EXPECT_FALSE(Shown(Strip()->Item(name)));
    if (c.ownButton) {
      EXPECT_FALSE(board->activeButton->gameObject()->activeSelf());
      UI::PlimoraUIManager::Instance().CloseAllActivePopups();
      engine.Frames(20);
      // Invoke calls the listeners directly although the button is hidden, so this shows that
      // Interaction(false) removed the listener and did not merely hide the button.
      board->activeButton->onClick.Invoke();
      engine.Frames(1);
      EXPECT_FALSE(PopupOpen("WiseSayingUIPopup")) << "its listener went with the player";
    }
    UI::PlimoraUIManager::Instance().CloseAllActivePopups();
    // The screen outlives the board that opened it. Left active, it would fail the next case,
    // which expects a tap to open nothing.
    if (tivra) tivra->gameObject()->SetActive(false);
    Engine::Destroy(board->gameObject());
    engine.Frames(20);
  }
}

// The talk boards as they ship, over the dev backend's threads, for the signed-in developer.
class BoardInteractionTalkTest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    TalkBoardBlueprints::Register();
    MiboTownTest::SetUp();
    // A failed ASSERT inside SignIn returns only from SignIn; this wrapper stops SetUp as well, so
    // the town is not loaded without a user.
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Load("MiboTown");
  }
  void TearDown() override {
    // Requests still on their way must be answered before the backend stops; a board closed early
    // can leave its reply request running.
    EXPECT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    backend.Stop();
    MiboTownTest::TearDown();
  }
  // Has no button of its own and is active from the start; these tests call ClickButtonUI
  // themselves, so neither the strip nor a visit is needed.
  static BoardInteraction* Board(BoardState content) {
    auto* board = Engine::GameObject::Create("Board")->AddComponent<BoardInteraction>();
    board->boardState = content;
    return board;
  }
  // Takes the last popup in the list, and gives null both for an empty list and for a last popup
  // that is not a talk board.
  static PlimoraUITalkBoardPopup* Newest() {
    const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
    return popups.empty() ? nullptr : dynamic_cast<PlimoraUITalkBoardPopup*>(popups.back().get());
  }
};

TEST_F(BoardInteractionTalkTest, ATalkBoardOpensOnlyOnceItsRepliesAreIn) {
  struct Case {
    BoardState content;
    const char* popup;
    const char* title;
    std::size_t cells;
  };
  const Case cases[] = {
      {BoardState::DramaTalk, TivraBoardUI::kPopupName, "드라마톡", 2},
      {BoardState::Pairquest, PairquestBoardUI::kPopupName, "탠덤톡", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    BoardInteraction* board = Board(c.content);
    board->ClickButtonUI();
    // No frame is needed here: OpenTalkBoard has already requested the popup when ClickButtonUI
    // returns, and is now waiting for the replies.
    PlimoraUITalkBoardPopup* talk = Newest();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->gameObject()->name(), c.popup);
    EXPECT_FALSE(talk->notificationManager->isOn()) << "not before its replies";
    ASSERT_TRUE(FramesUntilReply([&] { return talk->notificationManager->isOn(); }));
    EXPECT_EQ(talk->TalkInfoList().size(), c.cells);
    EXPECT_EQ(talk->titleText->text(), c.title);
    UI::PlimoraUIManager::Instance().CloseAllActivePopups();
    Engine::Destroy(board->gameObject());
    engine.Frames(20);
  }
}

TEST_F(BoardInteractionTalkTest, ATalkBoardClosedWhileItsRepliesLoadStaysClosed) {
  Board(BoardState::Pairquest)->ClickButtonUI();
  Engine::Ref<PlimoraUITalkBoardPopup> talk(Newest());
  ASSERT_TRUE(talk);
  UI::PlimoraUIManager::Instance().CloseAllActivePopups();
  // Both conditions are needed: the in-flight count is also 0 before the request goes out, so the
  // recorded request proves that the replies were really asked for.
  ASSERT_TRUE(FramesUntilReply([&] {
    return !backend.Requests("Board/GetThreadReplyListByPage").empty() && Engine::WebRequest::TEST_InFlight() == 0;
  }));
  // Gives OpenTalkBoard time to resume after the replies and reach its IsClosed check, which must
  // keep the popup from being shown.
  engine.Frames(2);
  EXPECT_TRUE(!talk || !talk->notificationManager->isOn());
  EXPECT_TRUE(UI::PlimoraUIManager::Instance().ActivePopups().empty());
}

// A template under the drama board's name that is not the drama board.
class BoardInteractionWrongTalkTest : public BoardInteractionTalkTest {
 protected:
  void SetUp() override {
    UI::UIBlueprints::AddLocalPopup(std::string(TalkBoardBlueprints::kFolder) + TivraBoardUI::kPopupName,
                                    &UI::UIBlueprints::BuildCommonPopup);
    // Calls the grandparent's SetUp on purpose: the parent's would first register the real talk
    // boards, among them the one whose name is taken here.
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Load("MiboTown");
  }
  void TearDown() override {
    BoardInteractionTalkTest::TearDown();
    // Registers the real boards again, so that the template put under the drama board's name does
    // not stay for later tests.
    TalkBoardBlueprints::Register();
  }
};

TEST_F(BoardInteractionWrongTalkTest, APopupThatIsNotTheBoardIsNotShown) {
  // Clears what sign-in and loading recorded, so the last check sees only requests made after the
  // tap.
  backend.ClearRecorded();
  Board(BoardState::DramaTalk)->ClickButtonUI();
  engine.Frames(20);
  EXPECT_TRUE(UI::PlimoraUIManager::Instance().ActivePopups().empty());
  // The list of active popups would miss one that was shown and then dropped from it, so the live
  // panels are checked too.
  for (auto* popup : LiveObjectsOfType<UI::NotificationPanel>()) EXPECT_FALSE(popup->isOn());
  EXPECT_TRUE(backend.Requests("Board/GetThreadReplyListByPage").empty());
}

}  // namespace
}  // namespace Plimora
