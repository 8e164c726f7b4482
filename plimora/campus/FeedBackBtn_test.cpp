#include "plimora/campus/FeedBackBtn.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {
namespace {

using Target = FeedBackBtn::FeedbackTarget;

class FeedBackBtnTest : public Testing::ZurIduzTest {
 protected:
  void SetUp() override {
    ZurIduzTest::SetUp();
    ASSERT_NE(Plimora::Client::Instance(), nullptr);
    PlaceDoor({0, 0, 5})->MoveToZurIduz();
    ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
    group = ZurIduzInteractionBtnGroup::Instance();
    ASSERT_TRUE(group && group->_feedbackBtn);
  }
  // A counter's point of the shipped blueprint, the player walked up to it and its panel opened by
  // the HUD's button.
  FeedBackBtn* OpenPoint(Target target) {
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(FeedBackBtn::kTemplate));
    auto* point = made->GetComponent<FeedBackBtn>();
    point->_feedBackTarget = target;
    EXPECT_FALSE(point->worldCanvasBtn->activeSelf());
    WalkInto(made->GetComponent<TriggerArea>());
    EXPECT_TRUE(point->worldCanvasBtn->activeSelf());
    group->_feedbackBtn->onClick.Invoke();
    EXPECT_TRUE(point->feedBackCanvas->activeSelf());
    return point;
  }
  static bool JoystickShown() { return Plimora::Client::Instance()->PlayerControlUI()->gameObject()->activeSelf(); }
  // The last popup's text once one is open.
  std::string PopupText() {
    EXPECT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    const auto popups = OpenPopups();
    if (popups.empty()) return {};
    const std::string text = ContentOf(popups.back());
    popups.back()->confirmButton->onClick.Invoke();
    EXPECT_TRUE(TickUntil([&] { return OpenPopups().empty(); }));
    return text;
  }
  std::vector<Dev::RecordedRequest> Posts() const { return backend.Requests("Board/CreatePost"); }

  ZurIduzInteractionBtnGroup* group = nullptr;
};

// Each counter posts to its own board, the text as typed and without a notice.
TEST_F(FeedBackBtnTest, ACountersPostGoesToItsBoardAndEmptiesTheFields) {
  const struct Case {
    Target target;
    const char* board;
  } cases[] = {{Target::Cafe, "4"}, {Target::Restaurant, "5"}, {Target::Store, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    FeedBackBtn* point = OpenPoint(c.target);
    EXPECT_FALSE(JoystickShown()) << "the panel covers the HUD";
    point->titleInput->SetText(" 메뉴 ");
    point->messageInput->SetText("국이 짜요\n조금만 싱겁게");
    const std::size_t before = Posts().size();
    point->SendFeedBackMessage();
    EXPECT_TRUE(JoystickShown());
    EXPECT_EQ(PopupText(), "고객의 소리가 전달되었습니다.");
    ASSERT_EQ(Posts().size(), before + 1);
    const Dev::RecordedRequest post = Posts().back();
    EXPECT_EQ(post.Field("boardSeqNo"), c.board);
    EXPECT_EQ(post.Field("postTitleName"), " 메뉴 ") << "nothing trimmed";
    EXPECT_EQ(post.Field("postDetailContent"), "국이 짜요\n조금만 싱겁게");
    EXPECT_EQ(post.Field("postNotificationYn"), "N");
    EXPECT_EQ(point->titleInput->text(), "");
    EXPECT_EQ(point->messageInput->text(), "");
    EXPECT_TRUE(point->feedBackCanvas->activeSelf()) << "sending leaves the panel open";
    point->OnClickClose();
    Engine::Destroy(point->gameObject());
  }
}

// A refused post says so and keeps the text for another try; a counter set to no board sends nothing.
TEST_F(FeedBackBtnTest, ARefusedPostKeepsTheTextAndACounterOfNoBoardSendsNothing) {
  FeedBackBtn* point = OpenPoint(Target::Cafe);
  point->messageInput->SetText("제목 없는 의견");
  point->SendFeedBackMessage();  // the board takes no post without a title
  EXPECT_EQ(PopupText(), FeedBackBtn::kFailedMessage);
  EXPECT_EQ(point->messageInput->text(), "제목 없는 의견");
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts().back().Field("postTitleName"), "") << "an empty title goes as it is";

  Engine::Destroy(point->gameObject());
  FeedBackBtn* nowhere = OpenPoint(Target::Cnt);
  nowhere->titleInput->SetText("어디로");
  const std::size_t before = Posts().size();
  nowhere->SendFeedBackMessage();
  EXPECT_TRUE(JoystickShown());
  EXPECT_EQ(nowhere->titleInput->text(), "");
  // A post sent after it is the next one the backend sees.
  FeedBackBtn* cafe = OpenPoint(Target::Cafe);
  cafe->titleInput->SetText("다음");
  cafe->SendFeedBackMessage();
  EXPECT_EQ(PopupText(), "고객의 소리가 전달되었습니다.");
  ASSERT_EQ(Posts().size(), before + 1);
  EXPECT_EQ(Posts().back().Field("postTitleName"), "다음");
}

// The last counter entered holds the HUD's button; walking away from either hides it and closes
// the panel with the HUD back.
TEST_F(FeedBackBtnTest, TheLastCounterEnteredHoldsTheHudButtonAndLeavingClosesThePanel) {
  FeedBackBtn* first = OpenPoint(Target::Cafe);
  first->OnClickClose();
  FeedBackBtn* second = OpenPoint(Target::Store);
  second->OnClickClose();
  group->_feedbackBtn->onClick.Invoke();
  EXPECT_FALSE(first->feedBackCanvas->activeSelf());
  EXPECT_TRUE(second->feedBackCanvas->activeSelf());
  EXPECT_FALSE(JoystickShown());

  Engine::GameObject* walker = Engine::GameObject::Create("PlayerCollider");
  walker->SetTag(TriggerArea::kPlayerColliderTag);
  first->GetComponent<TriggerArea>()->OnTriggerExit(*walker->AddComponent<Engine::BoxCollider>());
  EXPECT_FALSE(group->_feedbackBtn->gameObject()->activeSelf());
  EXPECT_FALSE(first->worldCanvasBtn->activeSelf());
  EXPECT_FALSE(first->feedBackCanvas->activeSelf());
  EXPECT_TRUE(JoystickShown()) << "walking away brings the HUD back";
}

}  // namespace
}  // namespace Plimora
