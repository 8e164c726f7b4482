/*
 * Drives a letter box through its button, cells and reading panels against a dev backend, and
 * checks both what the box shows and which requests it sends. The fixture builds by hand the scene
 * parts the box relies on: registered templates, a popup and the button with its mark. Tests
 * mostly write letters first, then open the box by the button and wait for the backend to go quiet
 * before they read cells. Anything set in an Update needs an engine frame before it can be
 * checked.
 */
#include "plimora/social/LetterBoxUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/core/Client.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/social/FriendMemoManager.h"
#include "plimora/social/LetterBtnUI.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/MemoConfirmUI.h"
#include "plimora/social/MemoUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora {
namespace {

// The letter box made by its button from the shipped templates, against the dev backend's letters:
// the signed-in developer (1001) writes to themself, so each letter is both received and sent.
class LetterBoxUITest : public Network::NetworkManagerSocialTest {
 protected:
  // Templates are registered before any test opens the box, because the button loads the box by
  // its template name and opens nothing when that load fails.
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    FriendMemoManager::Register();
    MemoBlueprints::Register();
    MiboPhotoUI::RegisterBlueprints();
    UI::Testing::LoadDefaultBundle();
    Client::Instance();
    // The box tells the user things through the scene's popup, which ScenePopup reads, so one must
    // exist before a test runs.
    Engine::GameObject* popups = Engine::GameObject::Create("PopupCanvas");
    popups->AddComponent<Engine::RectTransform>();
    popups->AddComponent<Engine::Canvas>()->SetSortingOrder(90);
    UI::UIBlueprints::BuildPopupUI(*Engine::GameObject::Create("PopupUI", popups->transform()));
    Engine::GameObject* hud = Engine::GameObject::Create("LetterButton");
    button = hud->AddComponent<LetterBtnUI>();
    // The button is added bare rather than made from a template, so its mark is set by hand;
    // without one its Update has nothing to switch.
    button->_alertPoint = Engine::GameObject::Create("AlertPoint", hud->transform());
  }
  void TearDown() override {
    // The receivers are set without an instance, so they are cleared by hand before the base tears
    // down, to keep one test's receivers out of the next.
    Network::NetworkManager::SetLetterListReceivers({});
    NetworkManagerSocialTest::TearDown();
  }
  void Write(int letters) {
    // Each letter is awaited before the next is sent, so numbers rise in writing order: after
    // Write(5) the newest letter is number 5.
    for (int i = 0; i < letters; ++i)
      ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().CreateMessageV2(R"(["1001"])", "편지 " + std::to_string(i))));
  }
  LetterBoxUI* Open() {
    button->OnClickLetterBtn();
    EXPECT_TRUE(Quiet());
    return button->LetterBox();
  }
  // Gives an empty text both without a popup and with a hidden one, so a match with a message also
  // proves that the popup is showing.
  static std::string ScenePopup() {
    UI::PopupUI* popup = UI::PopupUI::Instance();
    return popup && popup->GetState() ? popup->_popupContent->text() : std::string();
  }
  static std::vector<bool> Ticks(const LetterBoxUI* box) {
    std::vector<bool> ticks;
    for (const auto& cell : box->Cells()) ticks.push_back(cell->IsSelect());
    return ticks;
  }

  Engine::Ref<LetterBtnUI> button;
};

TEST_F(LetterBoxUITest, TheBoxPagesItsLettersAndItsButtonMarksAnUnreadOne) {
  LetterBoxUI* box = Open();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Cells().empty());
  EXPECT_TRUE(box->emptyLetterPanel->gameObject()->activeSelf());
  EXPECT_EQ(box->emptyLetterPanel->text(), LetterBoxUI::kNoReceivedText);
  // The mark changes only in the button's Update, so a frame must run before it is checked.
  engine.Frames(1);
  EXPECT_FALSE(button->_alertPoint->activeSelf());

  Write(5);
  // The box is already open and empty here; the update must reach it and redraw the cells without
  // another click.
  FriendMemoManager::Instance()->UpdateMessageList();
  ASSERT_TRUE(Quiet());
  engine.Frames(1);
  EXPECT_TRUE(button->_alertPoint->activeSelf()) << "unread letters";
  ASSERT_EQ(box->Cells().size(), 5u) << "redrawn after the merge";
  EXPECT_EQ(box->Cells()[0]->Info().messageSeqNo, "5") << "newest first";
  EXPECT_TRUE(box->Cells()[0]->newLetterImg->activeSelf());
  EXPECT_EQ(box->MaxPage(), 2);
  EXPECT_EQ(box->pageNo->text(), "1/2");
  EXPECT_FALSE(box->leftBtn->interactable());
  box->ListRightPage();
  EXPECT_EQ(box->pageNo->text(), "2/2");
  // The second page comes into view by moving the cells' parent to the left, which gives its
  // offset a negative x.
  EXPECT_EQ(box->cellParent->offsetMin().x, -1066);
  EXPECT_FALSE(box->rightBtn->interactable());

  box->OnClickSentMailBox();
  ASSERT_EQ(box->Cells().size(), 5u);
  EXPECT_EQ(box->Cells()[0]->userName->text(), "To. 개발자");
  // These letters were not opened, yet the mark is off: InitCell never shows it on a sent letter.
  EXPECT_FALSE(box->Cells()[0]->newLetterImg->activeSelf());
  // Child 1 of a tab is its dimming, so it is inactive on the chosen tab and active on the other.
  EXPECT_FALSE(box->sentMailBox->transform()->GetChild(1)->gameObject()->activeSelf()) << "the chosen tab is not dimmed";
  EXPECT_TRUE(box->receivedMailBox->transform()->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(LetterBoxUITest, TickedLettersAreDeletedPastOneTheServerRefusesAndNothingTickedIsTold) {
  Write(4);
  LetterBoxUI* box = Open();
  ASSERT_EQ(box->Cells().size(), 4u);
  box->OnClickEditLetter();
  box->OnClickDeleteLetter();
  EXPECT_EQ(ScenePopup(), LetterBoxUI::kNothingTickedText);
  EXPECT_TRUE(box->IsEdit()) << "edit mode stays";
  UI::PopupUI::Instance()->Hide();

  box->selectAllToggle->SetIsOn(true);
  EXPECT_EQ(Ticks(box), (std::vector<bool>{true, true, true, true}));
  // Unticking one cell must clear the select-all toggle without that toggle passing its own off
  // state to the remaining cells, which would untick all four.
  box->Cells()[3]->checkBoxToggle->SetIsOn(false);
  EXPECT_FALSE(box->selectAllToggle->isOn());
  EXPECT_EQ(Ticks(box), (std::vector<bool>{true, true, true, false})) << "the others stay ticked";

  // The second ticked letter is gone from the server already: its deletion is refused.
  ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().DeleteMessage(box->Cells()[1]->Info().messageSeqNo, "1001", "1001")));
  // Drops the direct deletion of letter 3 from the record, so that the count of 3 below covers
  // just the box's own requests, for letters 4, 3 and 2.
  backend.ClearRecorded();
  box->OnClickDeleteLetter();
  EXPECT_FALSE(box->IsEdit());
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(Sent("Communication/DeleteMessage"), 3u) << "every ticked letter was asked for";
  // The refused letter leaves the box too: of 4, 3, 2 and 1 only the unticked 1 remains.
  ASSERT_EQ(box->Cells().size(), 1u);
  EXPECT_EQ(box->Cells()[0]->Info().messageSeqNo, "1");
}

TEST_F(LetterBoxUITest, OnlyOpeningAnUnreadReceivedLetterReportsItRead) {
  Write(1);
  LetterBoxUI* box = Open();
  ASSERT_EQ(box->Cells().size(), 1u);
  struct Case {
    const char* name;
    bool sentTab;
    std::size_t reports;
  };
  // The cases share one letter and depend on their order: opening it in the first case makes it
  // read, which is why the second expects no report.
  for (const Case& c : {Case{"unread received", false, 1}, Case{"read received", false, 0}, Case{"sent", true, 0}}) {
    SCOPED_TRACE(c.name);
    if (c.sentTab) box->OnClickSentMailBox();
    backend.ClearRecorded();
    ASSERT_EQ(box->Cells().size(), 1u);
    box->Cells()[0]->OnClickCell();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(Sent("Communication/UpdateMessageReadYN"), c.reports);
  }
  EXPECT_FALSE(FriendMemoManager::Instance()->IsExistNewMessage());
}

TEST_F(LetterBoxUITest, ItsReadingPanelsCloseBackToTheLetterSelectionWithTheEmojiCameraOff) {
  LetterBoxUI* box = Open();
  ASSERT_NE(box->memoConfirmUI.get(), nullptr);
  ASSERT_NE(box->glimmetConfirmUI.get(), nullptr);
  // Both reading panels are put by hand into the state of showing a letter, so closing each has
  // the selection, the camera object and the canvas camera to restore.
  for (Engine::GameObject* reader : {box->memoConfirmUI->gameObject(), box->glimmetConfirmUI->gameObject()}) {
    SCOPED_TRACE(reader->name());
    EXPECT_FALSE(reader->activeSelf()) << "hidden until a letter is read";
    // A letter as a reading panel shows it: the selection away, an emoji drawn through the camera.
    box->selectMessagePanel->SetActive(false);
    box->glimmetCamera->gameObject()->SetActive(true);
    box->mainCanvas->SetWorldCamera(box->glimmetCamera.get());
    reader->SetActive(true);
    engine.Frames(1);
    ASSERT_TRUE(Engine::UIDriver::Click(reader->transform()->Find("ConfirmButton")->gameObject()));
    EXPECT_FALSE(reader->activeSelf());
    EXPECT_TRUE(box->selectMessagePanel->activeSelf());
    EXPECT_FALSE(box->glimmetCamera->gameObject()->activeSelf());
    EXPECT_EQ(box->mainCanvas->worldCamera(), nullptr);
    EXPECT_TRUE(box->gameObject()->activeSelf()) << "the box stays open";
  }
}

TEST_F(LetterBoxUITest, AReplyToOneselfIsRefusedAndAReplyToAFriendOpensTheWriterToThem) {
  Network::GetFriendInfoResult friends;
  // The reader is given a sender's nickname, not a number, so the friend must be known to the
  // member manager for the reply to reach 1002.
  friends.userFriendList.resize(1);
  friends.userFriendList[0].userSeqNo = "1002";
  friends.userFriendList[0].nickname = "개발자2";
  friends.userFriendList[0].userFriendStatusCode = MemberManager::FRIEND_NORMAL_CODE;
  MemberManager::Instance()->OnGetGuestData(friends);
  LetterBoxUI* box = Open();
  MemoConfirmUI* reader = box->memoConfirmUI.get();
  ASSERT_NE(reader, nullptr);
  const auto replyTo = [&](const std::string& sender) {
    reader->ConfirmTextMemo(sender, "안녕", true);
    engine.Frames(1);
    ASSERT_TRUE(Engine::UIDriver::Click(reader->_replyBtn.get()));
  };

  // The sender carries the user's own nickname, which is what makes this a reply to oneself.
  replyTo(Network::NetworkManager::Instance()->UserNickname());
  EXPECT_EQ(ScenePopup(), LetterBoxUI::kSelfReplyText);
  EXPECT_TRUE(box->gameObject()->activeSelf()) << "no writer opens";
  EXPECT_TRUE(reader->gameObject()->activeSelf());
  UI::PopupUI::Instance()->Hide();

  replyTo("개발자2");
  EXPECT_FALSE(reader->gameObject()->activeSelf());
  MemoUI* writer = box->FriendMessageUI();
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(writer->sendMessageType, SendType::Message);
  EXPECT_TRUE(writer->gameObject()->activeSelf());
  EXPECT_FALSE(box->gameObject()->activeSelf());
  // The writer must open with the friend already chosen, found from the nickname alone.
  const std::vector<MemberData> chosen = writer->_selectMemoReceiverUI->SelectedUserData();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].userSeqNo, "1002");
}

}  // namespace
}  // namespace Plimora
