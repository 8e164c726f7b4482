/*
 * Checks when the detail guide appears and what a press or a hidden button does. MakeButton wires
 * a button with both guide views, Show starts the wait, and DetailAt moves the clock and runs
 * frames so that FixedUpdate can decide.
 */
#include "plimora/world/InteractionBtn.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "plimora/lobby/GuideUITesting.h"

namespace Plimora {
namespace {

class InteractionBtnTest : public Testing::GuideTest {
 protected:
  static constexpr Engine::LocalDateTime kTen{2026, 3, 15, 10, 0};

  InteractionBtn* MakeButton(const std::string& key) {
    Engine::GameObject* object = Engine::GameObject::Create("TownEditBtn");
    auto* button = object->AddComponent<Engine::Button>();
    Engine::GameObject* bubble = GuideObject("Guide");
    bubble->transform()->SetParent(object->transform());
    auto* guide = bubble->AddComponent<NewGuideUI>();
    guide->_guideKey = key;
    guide->normalGuide = Engine::GameObject::Create("Normal", bubble->transform());
    guide->detailGuide = Engine::GameObject::Create("Detail", bubble->transform());
    guide->Hide();
    // Kept inactive until _btn is set, because Awake leaves the click unhooked when it finds no
    // button.
    object->SetActive(false);
    auto* btn = object->AddComponent<InteractionBtn>();
    btn->_btn = button;
    btn->_guideUI = guide;
    object->SetActive(true);
    return btn;
  }
  // Whether the detail view is up after a few fixed steps at that local time.
  bool DetailAt(InteractionBtn* btn, const Engine::LocalDateTime& at) {
    SetNow(at);
    engine.Frames(2);
    return btn->GuideUI()->detailGuide->activeSelf();
  }
};

TEST_F(InteractionBtnTest, TheDetailGuideComesInTheFirstFixedStepStrictlyAfterTheWait) {
  SetNow(kTen);
  InteractionBtn* btn = MakeButton("TOWN_EDIT");
  int clicks = 0;
  btn->Show([&] { ++clicks; });
  EXPECT_FALSE(DetailAt(btn, {2026, 3, 15, 10, 4, 59}));
  // The elapsed 300 s equal the wait of 5 minutes and are refused; 301 s pass.
  EXPECT_FALSE(DetailAt(btn, {2026, 3, 15, 10, 5, 0})) << "exactly five minutes is not more";
  EXPECT_TRUE(DetailAt(btn, {2026, 3, 15, 10, 5, 1}));
  // The yes inside FixedUpdate cleared the show time, and only another Show sets it again.
  EXPECT_FALSE(btn->CanShowDetailGuide()) << "one detail guide per wait";
  EXPECT_EQ(clicks, 0);
}

TEST_F(InteractionBtnTest, APressedButtonNeverGetsTheDetailGuideAndAHiddenOneRunsNoAction) {
  SetNow(kTen);
  InteractionBtn* btn = MakeButton("INTEREST");
  int clicks = 0;
  btn->Show([&] { ++clicks; });
  btn->Btn()->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(btn->IsClicked());
  // Thirty minutes exceed the wait, but the click flag stops FixedUpdate first.
  EXPECT_FALSE(DetailAt(btn, {2026, 3, 15, 10, 30}));
  btn->Hide();
  EXPECT_FALSE(btn->gameObject()->activeSelf());
  // The listener is still hooked, but Hide has cleared the action it would run.
  btn->Btn()->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Plimora
