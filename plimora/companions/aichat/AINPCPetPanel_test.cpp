/*
 * Plays the pet chat on a real canvas against a scripted backend, checking which step follows
 * which action, what is sent and how the category tags are laid out. Host opens a canvas and waits
 * for the wanted step; a test then acts through buttons, events or toggles and ticks until the
 * next step or the close. The end of a series shows as the canvas Ref turning empty, after which
 * the raw host and panel pointers must not be used.
 */
#include "plimora/companions/aichat/AINPCPetPanel.h"

#include <gtest/gtest.h>

#include "plimora/companions/aichat/AINPCPetCategotyPanel.h"
#include "plimora/companions/aichat/AINPCPetCreateNamePanel.h"
#include "plimora/companions/aichat/AINPCPetEvalutionPanel.h"
#include "plimora/companions/aichat/AINPCTesting.h"

namespace Plimora {
namespace {

using State = AINPCPetPanelState;

class AINPCPetPanelTest : public Testing::AINPCTest {
 protected:
  // Gives a raw pointer that is usable only as long as canvas is alive. The check is an EXPECT
  // because a fatal ASSERT returns without a value and cannot stand in a function that returns
  // one.
  AINPCPetPanel* Host(State start) {
    canvas = OpenCanvas(start);
    AINPCPetPanel* host = canvas->petPanel.get();
    EXPECT_TRUE(ReachStep(host, start));
    return host;
  }
  // Ticks until the series ended: the close event destroys the canvas.
  bool Closed() { return TickUntil([&] { return !canvas; }); }

  Engine::Ref<AINPCCanvas> canvas;
};

TEST_F(AINPCPetPanelTest, EveryStepMovesByTheTable) {
  enum class Action { Confirm, Cancel, Back };
  struct Case {
    const char* name;
    State start;
    bool nameShownFirst;  // the series came through the name step
    Action action;
    State to;             // None: the series ends
  };
  // The paired Category rows differ only in nameShownFirst: the host's prevState is then
  // CreateName instead of None, so the same action goes back to naming rather than ending the
  // series. Cancel and back share one handler in that step.
  const Case cases[] = {
      {"name confirm", State::CreateName, false, Action::Confirm, State::Category},
      {"name back", State::CreateName, false, Action::Back, State::None},
      {"category confirm", State::Category, false, Action::Confirm, State::Chat},
      {"category cancel, no name step", State::Category, false, Action::Cancel, State::None},
      {"category back, no name step", State::Category, false, Action::Back, State::None},
      {"category back after naming", State::Category, true, Action::Back, State::CreateName},
      {"category cancel after naming", State::Category, true, Action::Cancel, State::CreateName},
      {"chat close", State::Chat, false, Action::Confirm, State::Evaluation},
      {"chat back", State::Chat, false, Action::Back, State::Category},
      {"rating back", State::Evaluation, false, Action::Back, State::Chat},
      {"rating confirm", State::Evaluation, false, Action::Confirm, State::None},
      {"rating cancel", State::Evaluation, false, Action::Cancel, State::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AINPCPetPanel* host = Host(c.nameShownFirst ? State::CreateName : c.start);
    if (c.nameShownFirst && c.start != State::CreateName) {
      // Going through the name step first is what sets prevState; a canvas opened straight at
      // Category leaves it None.
      host->SetState(c.start).Forget();
      ASSERT_TRUE(ReachStep(host, c.start));
    }
    AINPCPanelBase* step = nullptr;
    for (const auto& panel : host->panelList)
      if (panel->state == host->panelState) step = panel.get();
    ASSERT_NE(step, nullptr);
    switch (c.action) {
      case Action::Confirm:
        // The chat step is confirmed through its close button. For the other steps the event is
        // raised directly, which skips the panel's own work, such as saving a name or sending a
        // rating, and tests the host's move alone.
        if (auto* chat = dynamic_cast<AINPCChatPanelBase*>(step)) {
          chat->closeBtn->onClick.Invoke();
        } else {
          step->OnClickConfirmEvent.Invoke(step->state);
        }
        break;
      case Action::Cancel: step->OnClickCancelButton(); break;
      case Action::Back: host->backBtn->onClick.Invoke(); break;
    }
    // The canvas is already gone here, so step and host dangle and there is nothing left to
    // destroy.
    if (c.to == State::None) {
      EXPECT_TRUE(Closed());
      continue;
    }
    ASSERT_TRUE(ReachStep(host, c.to));
    EXPECT_EQ(ShownSteps(host).size(), 1u) << "exactly the panel of the step";
    // step still points to the panel that was left, which must now be hidden.
    EXPECT_EQ(step->gameObject()->activeSelf(), false);
    // This series has not ended by itself, so its canvas is removed before the next row opens
    // another.
    Engine::Destroy(canvas->gameObject());
    engine.Frames(1);
  }
}

TEST_F(AINPCPetPanelTest, WithoutCategoriesTheSeriesEndsBeforeAnyStepShows) {
  // An error reply in place of the code list leaves Init without categories, so it raises the
  // close event and never calls SetState.
  backend.Script("Common/GetCodeList", Dev::Reply::Envelope(10001, "no such group"));
  canvas = OpenCanvas(State::Category);
  AINPCPetPanel* host = canvas->petPanel.get();
  bool shown = false;
  ASSERT_TRUE(TickUntil([&] {
    // Sampled on every tick, since a panel shown only briefly would be missed by a check after the
    // close. canvas is tested first because host dies with it.
    shown = shown || (canvas && host->IsAnyPanelActive());
    return !canvas;
  }));
  EXPECT_FALSE(shown);
}

TEST_F(AINPCPetPanelTest, TheNameStepSavesATypedOrRandomNameBeforeMovingOn) {
  AINPCPetPanel* host = Host(State::CreateName);
  auto* naming = Step<AINPCPetCreateNamePanel>(host);
  EXPECT_FALSE(naming->confirmButton->interactable()) << "no name yet";
  naming->inputField->SetText("콩이");
  EXPECT_TRUE(naming->confirmButton->interactable());
  naming->confirmButton->onClick.Invoke();
  ASSERT_TRUE(ReachStep(host, State::Category));
  // The request is looked up only after Category is reached: the panel moves on when its save has
  // ended, so the request must exist by then.
  EXPECT_EQ(backend.LastRequest("Pet/SetPetInfo")->Field("petName"), "콩이");
  EXPECT_TRUE(PetManager::Instance()->ChangedPetName);

  // Back leads to naming here because this series came through the name step.
  host->backBtn->onClick.Invoke();
  ASSERT_TRUE(ReachStep(host, State::CreateName));
  naming->cancelButton->onClick.Invoke();
  ASSERT_TRUE(ReachStep(host, State::Category));
  // A request without the field yields a text that is none of the eight names, so the search below
  // fails.
  const std::string random = backend.LastRequest("Pet/SetPetInfo")->Field("petName").value_or("");
  EXPECT_NE(std::find_if(AINPCPetCreateNamePanel::RANDOM_PETNAMES.begin(), AINPCPetCreateNamePanel::RANDOM_PETNAMES.end(),
                         [&](const char* name) { return random == name; }),
            AINPCPetCreateNamePanel::RANDOM_PETNAMES.end())
      << random;
}

TEST_F(AINPCPetPanelTest, TheTagCloudFillsRowsByRunningLengthWidestRowFirst) {
  ServeCategories({"연애", "관심사", "대나무", "연애"});
  AINPCPetPanel* host = Host(State::Category);
  auto* categories = Step<AINPCPetCategotyPanel>(host);
  ASSERT_TRUE(TickUntil([&] { return categories->categoryCellList.size() == 3; }));
  // Keys 2, 5 and 8 of a total of 8: rows 3, 1 and 0; the repeated name makes no second cell.
  const std::vector<Engine::Ref<Engine::Transform>> rows = categories->contentTransformList;
  // The keys are running sums of the name lengths in letters: 2 for 연애, 2 + 3 = 5 for 관심사 and 5 +
  // 3 = 8 for 대나무.
  const std::pair<const char*, int> placed[] = {{"연애", 3}, {"관심사", 1}, {"대나무", 0}};
  for (const auto& [name, row] : placed) {
    SCOPED_TRACE(name);
    const auto cell = std::find_if(categories->categoryCellList.begin(), categories->categoryCellList.end(),
                                   [&](const Engine::Ref<CategoryCell>& c) { return c->Category() == name; });
    ASSERT_NE(cell, categories->categoryCellList.end());
    EXPECT_EQ((*cell)->transform()->parent(), rows[static_cast<std::size_t>(row)].get());
  }
  EXPECT_EQ(categories->petName->text(), "뭉치");
  // A frame later the rows are ordered by width: the two one-tag rows of three letters first.
  engine.Frames(2);
  // Every row has to be a RectTransform, as the result of the cast is used unchecked.
  auto width = [](const Engine::Ref<Engine::Transform>& row) {
    return dynamic_cast<Engine::RectTransform*>(row.get())->rect().width;
  };
  // Compares the rows at sibling indexes i and i + 1, so the falling order is proved pair by pair
  // whatever order the vector has. Equal widths are allowed, since several rows may be equally
  // wide.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const Engine::Transform* upper = nullptr;
    const Engine::Transform* lower = nullptr;
    for (const auto& row : rows) {
      if (row->GetSiblingIndex() == static_cast<int>(i)) upper = row.get();
      if (row->GetSiblingIndex() == static_cast<int>(i + 1)) lower = row.get();
    }
    ASSERT_TRUE(upper && lower);
    EXPECT_GE(width(Engine::Ref<Engine::Transform>(const_cast<Engine::Transform*>(upper))),
              width(Engine::Ref<Engine::Transform>(const_cast<Engine::Transform*>(lower))));
  }
  EXPECT_GT(width(rows[0]), width(rows[3])) << "대나무 is wider than 연애";

  // Choosing a tag enables confirm and stores the category; a second opening builds nothing new.
  EXPECT_FALSE(categories->confirmButton->interactable());
  // Cell 1 is the second distinct name, as the category stored after the confirm shows.
  categories->categoryCellList[1]->selectToggle->SetIsOn(true);
  EXPECT_TRUE(categories->confirmButton->interactable());
  categories->confirmButton->onClick.Invoke();
  ASSERT_TRUE(ReachStep(host, State::Chat));
  EXPECT_EQ(PetTalkDataManager::Instance().category, "관심사");
  host->backBtn->onClick.Invoke();
  ASSERT_TRUE(ReachStep(host, State::Category));
  engine.Frames(2);
  EXPECT_EQ(categories->categoryCellList.size(), 3u);
  // The children are counted besides the list, because cells built a second time could hang under
  // the rows without being listed.
  int cells = 0;
  for (const auto& row : rows) cells += row->childCount();
  EXPECT_EQ(cells, 3);
}

TEST_F(AINPCPetPanelTest, TheRatingSendsTheCodeOfItsMarksAndCompletesTheMission) {
  const std::pair<int, const char*> ratings[] = {{0, "6401"}, {2, "6403"}, {4, "6405"}, {5, "6406"}};
  // Runs on over all rounds, as the backend keeps earlier requests: each rating must add exactly
  // one.
  std::size_t sent = 0;
  for (const auto& [marks, code] : ratings) {
    SCOPED_TRACE(code);
    AINPCPetPanel* host = Host(State::Evaluation);
    auto* rating = Step<AINPCPetEvalutionPanel>(host);
    ASSERT_EQ(rating->toggleList.size(), 5u);
    // For two marks, switching on index 4 fills all five; switching off index 1 then counts as a
    // touch of that mark and leaves 0 and 1 on. For five, index 4 is switched off and the handler
    // turns it on again. For zero no mark is touched.
    if (marks > 0) {
      rating->toggleList[4]->SetIsOn(true);  // all on, then touch the last one kept
      rating->toggleList[static_cast<std::size_t>(marks - 1)]->SetIsOn(false);
    }
    EXPECT_EQ(rating->MarksOn(), marks);
    // Called directly, so the round does not depend on the confirm button being interactable.
    rating->OnClickConfirmButton();
    ASSERT_TRUE(Closed());
    ASSERT_EQ(backend.Requests("Glimmet/SetAiNpcFeedback").size(), ++sent);
    EXPECT_EQ(backend.LastRequest("Glimmet/SetAiNpcFeedback")->Field("feedbackTypeCode"), code);
    // The first rating of the day completes the rating mission; it is done after that.
    ASSERT_TRUE(TickUntil([&] { return backend.Requests("Mission/SetUserMissionV3").size() == 1; }));
  }
}

TEST_F(AINPCPetPanelTest, CancellingTheRatingSendsNone) {
  AINPCPetPanel* host = Host(State::Evaluation);
  // The host ties this cancel straight to its close event, so SendRating never runs.
  Step<AINPCPetEvalutionPanel>(host)->cancelButton->onClick.Invoke();
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(backend.Requests("Glimmet/SetAiNpcFeedback").empty());
}

}  // namespace
}  // namespace Plimora
