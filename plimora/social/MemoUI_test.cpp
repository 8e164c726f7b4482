/*
 * Drives the memo panel through writing, sending, reading, confirming and replying, against a
 * scripted backend and real panel objects. The tests put notes on the server or type into the
 * writer, click or call the panel's handlers, wait with Quiet for the requests and then check both
 * the panel and what the backend holds. Destruction is checked after one more engine frame, since
 * a destroyed object is still there until then. The panel reports its own end through panelRoot,
 * which turns false once the template is gone.
 */
#include "plimora/social/MemoUI.h"

#include <gtest/gtest.h>

#include "engine/store/TestTempFolder.h"
#include "engine/ui/UIDriver.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/photo/emoji/GlimmetFile.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/photo/emoji/GlimmetUI.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/social/FriendData.h"
#include "plimora/social/MemoTesting.h"

namespace Plimora {
namespace {

class MemoUITest : public Testing::MemoTest {
 protected:
  static void Type(MemoUI* panel, const std::string& text) { panel->_memoInputUI->_contentInput->SetText(text); }
  // Builds a post-it by hand with a "ReadMe" child, which gives ShowMemo a marker to switch off
  // and the test one to look at.
  static SpaceMemoBtn* PostIt(Engine::Vector3 at) {
    Engine::GameObject* object = Engine::GameObject::Create("PostIt");
    object->transform()->SetPosition(at);
    auto* memo = object->AddComponent<SpaceMemoBtn>();
    memo->_readMeUI = Engine::GameObject::Create("ReadMe", object->transform());
    return memo;
  }
  // The answer is written into a local by reference, so Quiet has to finish before the function
  // returns.
  Network::GetMemoInfomationResult Details(const std::string& seqNo) {
    Network::GetMemoInfomationResult details;
    Client().GetMemoInfomation(seqNo, [&](const auto& result) { details = result; }, {});
    EXPECT_TRUE(Quiet());
    return details;
  }
  PlayerController* Movement() { return Plimora::Client::Instance()->Player()->playerController.get(); }
};

// CanSend is tried with text alone, with text and receiver, and with the text removed again, so
// that each of the two conditions is seen to block the send by itself.
TEST_F(MemoUITest, TheWriterSendsOnlyATypedTextToChosenReceiversAndIsGoneAfterTheSend) {
  MemoUI* panel = MakePanel(Family());
  panel->ViewSpaceMemoUI(nullptr);
  engine.Frames(1);
  std::vector<std::string> offered;
  for (const MemberData& member : panel->_selectMemoReceiverUI->Offered()) offered.push_back(*member.nickname);
  EXPECT_EQ(offered, (std::vector<std::string>{"엄마", "아빠", "동생"})) << "never the user";
  EXPECT_FALSE(panel->CanSend());
  Type(panel, "저녁 뭐 먹어요?");
  EXPECT_FALSE(panel->CanSend()) << "no receiver yet";
  // The cells are sorted by nickname, unlike the offered list, which starts with 엄마. The front
  // cell is therefore 동생, and the note must reach the sibling and not the mother.
  panel->_selectMemoReceiverUI->ShownCells().front()->_selectToggle->SetIsOn(true);
  EXPECT_TRUE(panel->CanSend());
  Type(panel, "");
  EXPECT_FALSE(panel->CanSend()) << "no text";
  Type(panel, "저녁 뭐 먹어요?");

  ASSERT_TRUE(Engine::UIDriver::Click(panel->_memoSendBtn->gameObject()));
  ASSERT_TRUE(Quiet());
  const Engine::JsonValue received = ReceivedBy(Sibling());
  ASSERT_EQ(received.size(), 1u) << "the first cell in nickname order: 동생";
  EXPECT_EQ(received[0].value("memoTextContent", ""), "저녁 뭐 먹어요?");
  EXPECT_TRUE(ReceivedBy(Mom()).empty());
  EXPECT_EQ(Popups(), std::vector<std::string>{MemoUI::kSentText});
  EXPECT_EQ(SpaceMemoManager::Instance()->SentMemoList().size(), 1u) << "the lists are asked again";
  engine.Frames(1);
  EXPECT_FALSE(panelRoot) << "the template is destroyed; the next use makes a new one";
}

// Runs the same steps for both kinds of receiver: family members must lead to SendType::Memo,
// friends to SendType::Message.
TEST_F(MemoUITest, TheEmojiButtonHandsTheTextAndTheChosenNumbersToThePhotoStudioWithTheSendType) {
  MiboPhotoUI::RegisterBlueprints();
  struct Case {
    bool letters;
    SendType type;
  };
  for (const Case& c : {Case{false, SendType::Memo}, Case{true, SendType::Message}}) {
    SCOPED_TRACE(c.letters);
    MemoUI* panel = MakePanel({});
    if (c.letters) {
      std::vector<FriendData> friends(2);
      friends[0].userSeqNo = Mom().seqNo, friends[0].nickname = "엄마";
      friends[1].userSeqNo = Dad().seqNo, friends[1].nickname = "아빠";
      panel->Init(friends, SpaceMemoManager::Instance());
    } else {
      panel->Init(Family(), SpaceMemoManager::Instance(), nullptr);
    }
    panel->Show();
    engine.Frames(1);
    Type(panel, "생일 축하해");
    EXPECT_FALSE(panel->CanSendGlimmet()) << "no receiver yet";
    // 아빠 is chosen before 엄마, the reverse of the order in which the friends were filled in. The
    // expected numbers therefore show that the order of choosing is kept, not that of the list.
    panel->_selectMemoReceiverUI->SelectReceiver("아빠");
    panel->_selectMemoReceiverUI->SelectReceiver("엄마");
    EXPECT_TRUE(panel->CanSendGlimmet());

    ASSERT_TRUE(Engine::UIDriver::Click(panel->_glimmetBtn->gameObject()));
    const MiboPhotoDataManager& studio = MiboPhotoDataManager::Instance();
    EXPECT_EQ(studio.MessgeType(), c.type);
    EXPECT_EQ(studio.InputText(), "생일 축하해");
    ASSERT_TRUE(studio.SendTargetList());
    EXPECT_EQ(*studio.SendTargetList(), (std::vector<std::int32_t>{std::stoi(Dad().seqNo), std::stoi(Mom().seqNo)}))
        << "in the order chosen";
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the writer stays behind the studio";
    // The writer is still open behind the studio, so it is closed and given a frame before the
    // next round makes its own panel.
    panel->OnClickCloseBtn();
    engine.Frames(1);
  }
}

TEST_F(MemoUITest, TheEmojiComposerReadsTheWritersTextAndItsCloseButtonResetsAndHidesIt) {
  MemoUI* panel = MakePanel(Family());
  panel->ViewSpaceMemoUI(nullptr);
  GlimmetUI* composer = panel->_glimmetEditUI.get();
  ASSERT_NE(composer, nullptr);
  EXPECT_FALSE(composer->gameObject()->activeSelf());
  EXPECT_EQ(composer->_memoTextField.get(), panel->_memoInputUI->_contentInput.get());
  // Each state is first set to the opposite of what the close button should leave: list hidden,
  // composer shown with text, camera on. Otherwise the checks after the click could pass without
  // the button doing anything.
  panel->_selectMemoReceiverUI->gameObject()->SetActive(false);
  composer->gameObject()->SetActive(true);
  composer->_recommandInputField->SetText("생일 축하해");
  panel->_glimmetCamera->gameObject()->SetActive(true);
  engine.Frames(1);

  ASSERT_TRUE(Engine::UIDriver::Click(composer->transform()->Find("GlimmetCloseButton")->gameObject()));
  EXPECT_FALSE(composer->gameObject()->activeSelf());
  EXPECT_EQ(composer->_recommandInputField->text(), "");
  EXPECT_TRUE(panel->_selectMemoReceiverUI->gameObject()->activeSelf());
  EXPECT_FALSE(panel->_glimmetCamera->gameObject()->activeSelf());
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the writer stays open";
}

TEST_F(MemoUITest, ARefusedSendIsToldAndKeepsTheWriterWithItsTextAndReceivers) {
  // The first send is answered with an HTTP 500, the later one with success. The same panel is
  // used for both, which shows that a refusal leaves it fit for another try.
  backend.Script("Communication/CreateMemoV2", Dev::Reply::HttpError(500, 10100, "down"));
  Engine::GameObject* hud = Engine::GameObject::Create("Hud");
  MemoUI* panel = MakePanel(Family(), hud);
  panel->ViewSpaceMemoUI(nullptr);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(Movement()->enabled());
  Type(panel, "안녕");
  panel->_selectMemoReceiverUI->SelectReceiver("아빠");
  panel->OnClickSendTextMemoBtn();
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(Popups(), std::vector<std::string>{MemoUI::kSendFailedText});
  // An ASSERT, because the lines below go on using the panel and would touch a destroyed object if
  // the send had closed it.
  ASSERT_TRUE(panelRoot) << "nothing typed is lost";
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->_memoInputUI->Content(), "안녕");
  ASSERT_EQ(panel->_selectMemoReceiverUI->SelectedUserData().size(), 1u);
  EXPECT_TRUE(panel->CanSend()) << "the user can send again";
  EXPECT_FALSE(hud->activeSelf());

  backend.Script("Communication/CreateMemoV2", Dev::Reply::Envelope(200, "ok"));
  panel->OnClickSendTextMemoBtn();
  ASSERT_TRUE(Quiet());
  // The HUD and the player's movement come back with the successful send; after the refused one
  // the HUD was still hidden.
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(Movement()->enabled());
  engine.Frames(1);
  EXPECT_FALSE(panelRoot);
}

TEST_F(MemoUITest, AReadPostItIsReportedOnceAndItsConfirmationClosesTheObjectAndThePanel) {
  const std::string seqNo = PostItFrom(Mom(), "숙제 했니?");
  SpaceMemoManager::Instance()->UpdateMemoList();
  ASSERT_TRUE(Quiet());
  Engine::GameObject* hud = Engine::GameObject::Create("Hud");
  MemoUI* panel = MakePanel(Family(), hud);
  SpaceMemoBtn* memo = PostIt({1, 1.5f, 2});
  memo->SetMemo(seqNo, "엄마");
  // Switched on first, so that the later check proves ShowMemo turned the marker off.
  memo->SetActiveReadMeUI(true);
  int closed = 0, confirmedClose = 0, shown = 0;
  memo->onClosed = [&] { ++closed; };
  panel->OnClickConfirmClose = [&] { ++confirmedClose; };

  panel->ShowMemo(Details(seqNo), memo, [&] { ++shown; });
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(memo->IsReadMeShown());
  EXPECT_EQ(panel->_memoConfirmUI->_sendUserNickName->text(), "From. 엄마");
  EXPECT_EQ(panel->_memoConfirmUI->_content->text(), "숙제 했니?");
  EXPECT_TRUE(panel->_memoConfirmUI->_replyBtn->activeSelf());
  EXPECT_FALSE(hud->activeSelf());
  ASSERT_TRUE(Quiet());
  // The list is asked for with the mother's token: the read flag must have reached the server, not
  // just the reader's own copy. The request count below makes sure it was sent once.
  EXPECT_EQ(ListOf(Mom().token, Mom().seqNo, false)[0].value("memoReadYN", ""), "Y") << "as its sender sees it";
  EXPECT_EQ(backend.Requests("Communication/UpdateMemoReadYN").size(), 1u);

  panel->OnClickMemoConfirmBtn();
  // Both counters are checked without a frame in between, so closing the post-it and the handler
  // after it finish within the click. Only the panel's destruction needs the extra frame.
  EXPECT_EQ(confirmedClose, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(memo->IsWritedMemo()) << "the object is cleared after its close";
  EXPECT_TRUE(hud->activeSelf());
  engine.Frames(1);
  EXPECT_FALSE(panelRoot);
}

TEST_F(MemoUITest, AReplyPlacesANewPostItAtTheAnsweredOneAndOpensTheWriterToItsSender) {
  const std::string seqNo = PostItFrom(Dad(), "주말에 등산?");
  SpaceMemoManager::Instance()->UpdateMemoList();
  ASSERT_TRUE(Quiet());
  MemoUI* panel = MakePanel(Family());
  SpaceMemoBtn* memo = PostIt({3, 1.5f, -1});
  memo->SetMemo(seqNo, "아빠");
  Engine::Vector3 placedAt;
  SpaceMemoBtn* reply = nullptr;
  // Stands in for the scene's placing of a new post-it and records where it was asked to go. The
  // assignment in the return hands the same object to the panel and to the checks below.
  panel->placeReplyMemo = [&](Engine::Vector3 at) {
    placedAt = at;
    return reply = PostIt(at);
  };
  int replyClose = 0;
  panel->OnClickReplyClose = [&] { ++replyClose; };
  panel->ShowMemo(Details(seqNo), memo, {});
  panel->OnClickReplyTextMemoBtn();

  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(placedAt, memo->transform()->position());
  // The selection has moved from the answered post-it to the new one, so what the writer does next
  // concerns the reply.
  EXPECT_EQ(panel->SelectedBtn(), reply);
  EXPECT_EQ(replyClose, 1);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(panel->_memoConfirmUI->gameObject()->activeSelf());
  const std::vector<MemberData> chosen = panel->_selectMemoReceiverUI->SelectedUserData();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].nickname, "아빠");
}

TEST_F(MemoUITest, AnEmojiPostItOpensTheEmojiViewerWithTheServersMemoAndOtherFilesShowTheirText) {
  const std::string seqNo = PostItFrom(Mom(), "밥 먹자");
  SpaceMemoManager::Instance()->UpdateMemoList();
  ASSERT_TRUE(Quiet());
  GlimmetData record;
  // The file names another sender and another text than the server does. Seeing the server's
  // values in the viewer proves that the memo part was replaced, while "Happy_03" proves that the
  // animation still comes from the file.
  record.memoData.emplace().info.memoSendUserNickName = "파일 속 이름";
  record.memoData->info.memoTextContent = "파일 속 글";
  record.animationData = GlimmetAnimationData{"Happy_03", std::nullopt};
  Engine::TestTempFolder served;
  Engine::TestTempFolder::Write(served.path() / "emoji.glimmet", GlimmetFile::Write(record));
  Engine::TestTempFolder::Write(served.path() / "emoji.png", "\x89PNG");
  backend.ServeFiles("files/", served.path());
  MemoUI* panel = MakePanel(Family());
  GlimmetConfirmUI* viewer = panel->_glimmetConfirmUI.get();
  ASSERT_NE(viewer, nullptr);
  Network::GetMemoInfomationResult details = Details(seqNo);

  struct Case {
    const char* path;
    bool emoji;
  };
  // Two different ways lead to the text. The upper-case path passes the extension test and then
  // fails to download; the .png, .mp4 and empty paths are turned away by the extension and never
  // reach the download.
  const Case cases[] = {
      {"/files/emoji.glimmet", true},
      {"/files/EMOJI.GLIMMET", false},  // no such file: the text is shown
      {"/files/emoji.png", false},
      {"/files/emoji.mp4", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    details.memo.glimmetFilePath = c.path;
    // Shown without a post-it, so the cases differ in nothing but the path.
    panel->ShowMemo(details, nullptr, {});
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(viewer->gameObject()->activeSelf(), c.emoji);
    EXPECT_EQ(panel->_memoConfirmUI->gameObject()->activeSelf(), !c.emoji);
    if (c.emoji) {
      EXPECT_EQ(viewer->_sendUserNickName->text(), "From. 엄마") << "the sender comes from the server";
      ASSERT_TRUE(viewer->Studio()->GlimmetData());
      EXPECT_EQ(viewer->Studio()->GlimmetData()->memoData->info.memoTextContent, "밥 먹자");
      EXPECT_EQ(viewer->Studio()->GlimmetData()->animationData->animationID, "Happy_03");
      EXPECT_TRUE(viewer->_replyBtn->activeSelf());
      EXPECT_TRUE(panel->_glimmetCamera->gameObject()->activeSelf());
      EXPECT_EQ(Engine::Canvas::Of(panel->transform())->rootCanvas()->worldCamera(), panel->_glimmetCamera.get());
    } else {
      EXPECT_EQ(panel->_memoConfirmUI->_content->text(), "밥 먹자");
    }
    // Puts both readers away, so the next case cannot pass on a reader left open by this one. The
    // camera must be off afterwards for text notes as well.
    panel->HideTextMemo();
    EXPECT_FALSE(panel->_glimmetCamera->gameObject()->activeSelf());
  }
  // The name must end in a real extension: letters without the dot are not enough.
  EXPECT_TRUE(MemoUI::IsGlimmetRecordPath("a/b.Glimmet"));
  EXPECT_FALSE(MemoUI::IsGlimmetRecordPath("a/glimmet"));
}

}  // namespace
}  // namespace Plimora
