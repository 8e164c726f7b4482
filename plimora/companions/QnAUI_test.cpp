/*
 * Drives the partner's panel through its own methods and button events, checking paging, the
 * answer view, reopening and the opening of web pages. The fixture builds two pages and hands the
 * panel five questions, so slots 0 to 4 are filled and 5 to 7 are not. Opened links are read back
 * from NativePhone's list.
 */
#include "plimora/companions/QnAUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/platform/NativePhone.h"
#include "engine/ui/UITestScene.h"
#include "plimora/companions/QnAUIBlueprint.h"

namespace Plimora {
namespace {

// The partner's panel, two pages of four, centred on a 1920 x 1080 screen, with five questions.
class QnAUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
    Engine::GameObject* root = Engine::UITestScene::MakeRect("QnA", canvas->transform(), {1000, 900})->gameObject();
    qna = QnAUIBlueprint::BuildReadwell(*root, 2);
    auto models = std::make_shared<QnAModels>();
    for (int slot = 0; slot < 5; ++slot)
      models->models[slot] = {"질문 " + std::to_string(slot), "답 " + std::to_string(slot),
                              {{"ButtonName", "보기 " + std::to_string(slot)}, {"URL", "https://plimora.example/" +
                                                                                           std::to_string(slot)}}};
    models->models[1].title = "둘째\n질문\n셋째 줄";
    qna->_qnaModels = models;
  }
  bool OnPages() const { return qna->_pageContent->gameObject()->activeSelf(); }
  std::string NextLabel() const { return qna->_pageContent->NextButtonText()->text(); }
  bool PageShown(int page) const { return qna->_pageContent->pages[page]->activeSelf(); }

  Engine::TestEngine engine;
  ReadwellQnAUI* qna = nullptr;
};

TEST_F(QnAUITest, PagesCarryTheTitlesAndTheNextButtonWrapsAround) {
  qna->Appear("readwellNPC");
  EXPECT_EQ(qna->_pageContent->_pageTitles[4]->text(), "질문 4");
  EXPECT_EQ(qna->_pageContent->_pageTitles[1]->text(), "둘째\n질문\n셋째 줄");
  EXPECT_EQ(qna->_pageContent->_pageTitles[5]->text(), "-") << "a slot without a question keeps the template's";
  EXPECT_TRUE(PageShown(0));
  EXPECT_FALSE(PageShown(1));
  EXPECT_EQ(NextLabel(), QnAPageContentUI::BTN_NEXT_PAGE);
  qna->_pageContent->_nextButton->onClick.Invoke();
  EXPECT_TRUE(PageShown(1));
  EXPECT_EQ(NextLabel(), QnAPageContentUI::BTN_PREV_PAGE);
  qna->_pageContent->_nextButton->onClick.Invoke();
  EXPECT_TRUE(PageShown(0));
  EXPECT_EQ(NextLabel(), QnAPageContentUI::BTN_NEXT_PAGE);

  // A single page has no next button.
  qna->_pageContent->pages.resize(1);
  // Only the list of pages was cut; Appear leads to ShowCurrentPage, which hides the button for
  // fewer than two.
  qna->Appear("readwellNPC");
  EXPECT_FALSE(qna->_pageContent->_nextButton->gameObject()->activeSelf());
}

TEST_F(QnAUITest, TheDetailSharesItsHeightByTheTitlesLineFeeds) {
  qna->Appear("readwellNPC");
  // The two line feeds of slot 1 move 100 from the answer to the title, with the sum kept at 604.
  // Slot 3 comes after it to show that the heights go back.
  const struct Case {
    int slot;
    float title, content;
  } cases[] = {{0, 102, 502}, {1, 202, 402}, {3, 102, 502}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    qna->OnItemClicked(c.slot);
    EXPECT_FALSE(OnPages());
    EXPECT_EQ(qna->_detailContent->rtTitle->sizeDelta().y, c.title);
    EXPECT_EQ(qna->_detailContent->rtContent->sizeDelta().y, c.content);
    EXPECT_EQ(qna->_detailContent->rtTitle->sizeDelta().x, 1000) << "widths stay";
    EXPECT_EQ(qna->_detailContent->textContent->text(), "답 " + std::to_string(c.slot));
    EXPECT_EQ(qna->_detailOtherButtonText->text(), "보기 " + std::to_string(c.slot));
  }
  // Emptied so that any write by the click on the missing slot would show.
  qna->_detailOtherButtonText->SetText("");
  qna->ShowPageContentUI();
  // Returning to the pages dropped the choice, so the override finds no selected question and
  // leaves the label alone.
  qna->OnItemClicked(7);
  EXPECT_TRUE(OnPages()) << "an id the data lacks does nothing";
  EXPECT_EQ(qna->SelectedModel(), nullptr);
  EXPECT_EQ(qna->_detailOtherButtonText->text(), "");
}

TEST_F(QnAUITest, ReopeningStartsOnTheFirstPageWithNothingChosen) {
  qna->Appear("readwellNPC");
  // Leaves both kinds of state behind, the second page and a chosen question, for reopening to
  // clear.
  qna->_pageContent->OnNextPageButtonClicked();
  qna->OnItemClicked(4);
  ASSERT_FALSE(OnPages());
  bool closed = false;
  // The panel and the flag are parameters, not captures: a coroutine keeps its parameters in its
  // frame, while captures would be gone with this temporary lambda. The flag is bound by reference
  // and outlives the wait.
  [](QnAUI* panel, bool& done) -> Engine::Task<> {
    co_await panel->Disappear();
    done = true;
  }(qna, closed).Forget();
  ASSERT_TRUE(engine.FramesUntil([&] { return closed; }, 60));
  qna->Appear("readwellNPC");
  EXPECT_TRUE(OnPages());
  EXPECT_TRUE(PageShown(0));
  EXPECT_EQ(qna->SelectedModel(), nullptr);
}

TEST_F(QnAUITest, OnlyAWebLinkInTheAnswerOrThePartnersButtonOpensAPage) {
  qna->Appear("readwellNPC");
  // Changed before the click, because OnItemClicked copies the question.
  qna->_qnaModels->models[2].content = "https://plimora.example/faq 안내";
  qna->OnItemClicked(2);
  engine.Frames(1);
  // The answer's label is upper-left aligned, its first line's top at (460, 641), 15 a character.
  auto tap = [&](int column) {
    Engine::PointerEventData e;
    // The 4 keeps the tap inside a character 15 wide: column 3 gives 460 + 45 + 4 = 509.
    e.position = {460.0f + 15 * column + 4, 626};
    qna->_detailContent->OnClickContent(e);
  };
  const auto opened = Engine::NativePhone::OpenedUrls().size();
  // The link takes columns 0 to 26 and the space column 27, so column 29 is plain text.
  tap(29);  // "안내"
  EXPECT_EQ(Engine::NativePhone::OpenedUrls().size(), opened);
  tap(3);
  ASSERT_EQ(Engine::NativePhone::OpenedUrls().size(), opened + 1);
  EXPECT_EQ(Engine::NativePhone::OpenedUrls().back(), "https://plimora.example/faq");
  // The partner's button uses the URL entry of slot 2, not the link in its text.
  qna->OnDetailReadwellViewClicked();
  EXPECT_EQ(Engine::NativePhone::OpenedUrls().back(), "https://plimora.example/2");
}

}  // namespace
}  // namespace Plimora
