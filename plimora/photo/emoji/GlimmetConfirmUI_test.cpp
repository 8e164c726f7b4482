/*
 * Takes the viewer instantiated from its template through showing, replacing, resetting and
 * deleting a memo and checks the texts, buttons and studio contents it ends up with. The first
 * fixture runs on a bare TestEngine; the second builds on the network fixture, because the name
 * tag has to wait for a backend answer. In both, SetUp adds the studio content and registers the
 * blueprints before the template is loaded. Records come from one helper, so a test spells out
 * just the fields it is about.
 */
#include "plimora/photo/emoji/GlimmetConfirmUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduz_Desk_NameTag.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/photo/emoji/GlimmetStudioTesting.h"
#include "plimora/photo/emoji/GlimmetUI.h"

namespace Plimora {
namespace {

std::shared_ptr<GlimmetData> Received(const std::string& nickname, const std::string& seqNo, const std::string& animation) {
  // memoData starts out empty, so emplace() has to come before the writes to info. The animation
  // gets no item list, so these emojis carry no objects.
  auto record = std::make_shared<GlimmetData>();
  record->memoData.emplace();
  record->memoData->info.memoSendUserNickName = nickname;
  record->memoData->info.memoSendUserSeqNo = seqNo;
  record->memoData->info.memoTextContent = "안녕";
  record->animationData = GlimmetAnimationData{animation, std::nullopt};
  return record;
}

// The viewer made from its shipped template.
class GlimmetConfirmUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT here ends SetUp and keeps the test body from running with viewer still null.
    ASSERT_TRUE(EmojiTesting::AddStudioContent());
    GlimmetUI::RegisterBlueprints();
    viewer = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(GlimmetConfirmUI::kTemplate))
                 ->GetComponent<GlimmetConfirmUI>();
  }
  // Relies on the button being the first child of the nickname text in the template; another child
  // put before it would be returned instead.
  Engine::GameObject* NameButton() const { return viewer->_sendUserNickName->transform()->GetChild(0)->gameObject(); }

  Engine::TestEngine engine;
  GlimmetConfirmUI* viewer = nullptr;
};

TEST_F(GlimmetConfirmUITest, TheViewerShowsTheSenderAndTheButtonsOfItsMemoKind) {
  struct Case {
    const char* name;
    std::string nickname;
    bool workMemo;
    std::string line;
  };
  // The markup row expects the escaped nickname in the visible line, while SendUserNickName() must
  // still return it raw.
  const Case cases[] = {
      {"an ordinary memo", "민지", false, "From. 민지"},
      {"no nickname", "", false, "From. "},
      {"a nickname with markup", "<b>민지</b>", false, "From. " + Engine::RichTextMarkup::Escape("<b>민지</b>")},
      {"a work memo", "김과장", true, "From. 김과장"},
  };
  // One viewer serves all rows, so the work memo at the end also proves that the buttons switch
  // over after ordinary memos.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    viewer->CheckWorkMemo(c.workMemo);
    // The last argument is the opposite of workMemo. An ordinary memo expects the reply button
    // alone; a work memo expects the delete and name buttons instead.
    viewer->ConfirmGlimmet(Received(c.nickname, "2001", "Happy_03"), !c.workMemo);
    EXPECT_TRUE(viewer->gameObject()->activeSelf());
    EXPECT_EQ(viewer->_sendUserNickName->text(), c.line);
    EXPECT_EQ(viewer->SendUserNickName(), c.nickname) << "a reply goes to the sender";
    EXPECT_EQ(viewer->_replyBtn->activeSelf(), !c.workMemo);
    EXPECT_EQ(viewer->_deleteBtn->activeSelf(), c.workMemo);
    EXPECT_EQ(NameButton()->activeSelf(), c.workMemo);
    EXPECT_TRUE(viewer->Studio()->hasAvatar());
  }
  // With a name passed explicitly, the line shows that name and not the record's own "x".
  viewer->ConfirmGlimmet(Received("x", "2001", "Idle"), "다른 이름", true);
  EXPECT_EQ(viewer->_sendUserNickName->text(), "From. 다른 이름");
}

TEST_F(GlimmetConfirmUITest, ASecondEmojiReplacesTheFirstAndResetKeepsTheNickname) {
  auto first = Received("민지", "2001", "Happy_03");
  first->memoData->info.memoTextContent = "첫 번째";
  viewer->ConfirmGlimmet(first, true);
  auto second = Received("준호", "2002", "Idle");
  viewer->ConfirmGlimmet(second, true);
  // Compares shared pointers, so the studio must hold this very record and not an equal copy.
  EXPECT_EQ(viewer->Studio()->GlimmetData(), second);
  // One child means the first avatar is gone, not merely joined by the second.
  EXPECT_EQ(viewer->Studio()->avatarParent->childCount(), 1);
  // The helper's default text; a leftover from the first record would read "첫 번째".
  EXPECT_EQ(viewer->Studio()->_glimmetMessage->text(), "안녕");
  EXPECT_EQ(viewer->SenderSeqNo(), "2002");

  viewer->ResetUI();
  EXPECT_FALSE(viewer->Studio()->hasAvatar());
  EXPECT_EQ(viewer->SenderSeqNo(), "");
  EXPECT_EQ(viewer->SendUserNickName(), "준호");
}

TEST_F(GlimmetConfirmUITest, DeleteRunsTheCampusListsAction) {
  viewer->CheckWorkMemo(true);
  viewer->ConfirmGlimmet(Received("민지", "2001", "Idle"), false);
  viewer->OnClickDeleteBtn();  // outside the campus: nothing to run
  auto* campus = Engine::GameObject::Create("ZurIduzCanvas")->AddComponent<ZurIduzCanvas>();
  campus->_orgMemoListUI = Engine::GameObject::Create("OrgMemoListUI")->AddComponent<OrgMemoListUI>();
  int deleted = 0;
  // Hooked up after the first click, so the expected count of 1 comes from the second click alone.
  campus->_orgMemoListUI->OnClickCellDelete = [&deleted] { ++deleted; };
  viewer->OnClickDeleteBtn();
  EXPECT_EQ(deleted, 1);
  ZurIduzCanvas::DestroyZurIduzCanvas();
}

// The viewer of a work memo from its shipped template, its name tag asking the dev backend for the
// sender: the default profile's employee 2001.
class GlimmetConfirmUINameTagTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the sign-in further down depends on what it sets up.
    NetworkManagerTest::SetUp();
    ASSERT_TRUE(EmojiTesting::AddStudioContent());
    GlimmetUI::RegisterBlueprints();
    viewer = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(GlimmetConfirmUI::kTemplate))
                 ->GetComponent<GlimmetConfirmUI>();
    SignInAndSettle();
    viewer->CheckWorkMemo(true);
  }

  GlimmetConfirmUI* viewer = nullptr;
};

// The record says "하나" but the tag must read "김하나", which shows that the name comes from the
// backend's answer and not from the memo.
TEST_F(GlimmetConfirmUINameTagTest, AWorkMemosNameTagShowsTheSenderForFourSeconds) {
  viewer->ConfirmGlimmet(Received("하나", "2001", "Idle"), false);
  ZurIduz_Desk_NameTag* tag = viewer->_nameTag.get();
  viewer->OnClickDetailNameBtn(tag);
  ASSERT_TRUE(TickUntil([&] { return tag->IsShowing(); }));
  EXPECT_EQ(tag->tagName->text(), "김하나");
  EXPECT_EQ(tag->tagInfo->text(), "플랫폼팀");
  const double shownAt = Engine::Time::time();
  ASSERT_TRUE(engine.FramesUntil([&] { return !tag->IsShowing(); }, 1000));
  // Hiding is noticed only between frames, hence the tolerance of 0.1 around showTime.
  EXPECT_NEAR(Engine::Time::time() - shownAt, ZurIduz_Desk_NameTag::showTime, 0.1);

  viewer->ConfirmGlimmet(Received("누구", "9999", "Idle"), false);
  viewer->OnClickDetailNameBtn(tag);
  // Waits until the request for 9999 has gone out. Without this, the check below would pass simply
  // because nothing had been asked yet.
  ASSERT_TRUE(TickUntil([&] {
    const auto asked = backend.LastRequest("Organization/GetUserOrgInformation");
    return asked && asked->Field("userSeqNo") == "9999";
  }));
  SettleRequests();
  EXPECT_FALSE(tag->IsShowing()) << "no employee of that number";
}

}  // namespace
}  // namespace Plimora
