/*
 * Drives one popup through showing, closing and destruction in a loaded test scene. MakePopup
 * registers a small template and asks the UI manager under test for a popup made from it, and each
 * test chains its set-up steps with "|" before Show. The tests pin down three things: when a close
 * takes effect, which listeners survive it, and how the task of ShowAsync ends.
 */
#include "plimora/ui/PlimoraUIPopupBase.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class PlimoraUIPopupBaseTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Town");
  }
  // A base popup with a close button and both content labels.
  PlimoraUIPopupBase* MakePopup() {
    // Registers the template again on each call under the same path, then fetches it by that path,
    // so one test may call MakePopup repeatedly, as the ShowAsync cancellation loop does.
    Engine::Blueprints::Register("_Local/Blueprints/UI/Test/BasePopup", [](Engine::GameObject& root) {
      UIBuild::Stretch(root);
      auto* popup = root.AddComponent<PlimoraUIPopupBase>();
      popup->closeButton = UIBuild::MakeButton("CloseButton", root.transform(), "X", {100, 100});
      popup->content = UIBuild::MakeLabel("Content", root.transform(), "", {600, 100});
      Engine::GameObject* rich = Engine::GameObject::Create("Rich", root.transform());
      rich->AddComponent<Engine::RectTransform>();
      popup->contentRich = rich->AddComponent<Engine::RichTextLabel>();
      popup->contentRich->SetRaycastTarget(false);
    });
    return ui().RequestGetPopupBlueprint(Engine::Blueprints::Get("_Local/Blueprints/UI/Test/BasePopup"));
  }
};

TEST_F(PlimoraUIPopupBaseTest, ClosesOnceAndIsDestroyedAFewFramesLater) {
  PlimoraUIPopupBase* popup = MakePopup() | setContent("내용");
  EXPECT_EQ(popup->content->text(), "내용");
  EXPECT_EQ(popup->contentRich->text(), "내용");
  int closes = 0;
  popup->OnClose.AddPersistentListener([&] { ++closes; });
  popup->Show();
  EXPECT_FALSE(popup->IsClosed());

  // The Ref turns false once the popup is destroyed, so the end of its life can be checked without
  // touching the raw pointer.
  Engine::Ref<PlimoraUIPopupBase> alive(popup);
  popup->ClosePopup();
  popup->ClosePopup();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(popup->IsClosed());
  EXPECT_TRUE(ui().ActivePopups().empty());
  // At 0.02 s a frame the popup must outlive 13 frames (0.26 s) and be gone after 16 (0.32 s),
  // which puts its destruction between those two times.
  engine.Frames(13);  // 0.26 s
  EXPECT_TRUE(alive);
  engine.Frames(3);
  EXPECT_FALSE(alive);
}

TEST_F(PlimoraUIPopupBaseTest, CloseButtonClosesBeforeTheCallersActionsRun) {
  std::vector<std::string> order;
  // Records whether the popup had already left the active list when the caller's action ran.
  UIAction mine = [&] { order.push_back(ui().ActivePopups().empty() ? "after close" : "before close"); };
  UIAction removed = [&] { order.push_back("removed"); };
  PlimoraUIPopupBase* popup =
      MakePopup() | addCloseButtonClicked(mine) | addCloseButtonClicked(removed) | removeCloseButtonClicked(removed);
  popup->Show();
  engine.Frames(1);
  EXPECT_TRUE(Engine::UIDriver::Click(popup->closeButton->gameObject()));
  EXPECT_EQ(order, std::vector<std::string>{"after close"});
  EXPECT_TRUE(popup->IsClosed());
}

TEST_F(PlimoraUIPopupBaseTest, CloseListenersOfCodeAreDroppedAfterTheClose) {
  int closes = 0;
  UIAction counted = [&] { ++closes; };
  // Adds 100 so that a failed removal shows clearly: closes would read 101 instead of 1.
  UIAction dropped = [&] { closes += 100; };
  PlimoraUIPopupBase* popup =
      MakePopup() | addPopupClosed(counted) | addPopupClosed(dropped) | removePopupClosed(dropped);
  popup->Show();
  popup->ClosePopup();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(popup->OnClose.GetRuntimeListenerCount(), 0);
  popup->Show();  // a closed popup shown again can close again, with nobody left listening
  EXPECT_FALSE(popup->IsClosed());
  popup->ClosePopup();
  EXPECT_EQ(closes, 1);
}

TEST_F(PlimoraUIPopupBaseTest, ShowAsyncEndsWhenThePopupCloses) {
  PlimoraUIPopupBase* popup = MakePopup();
  Engine::Task<> shown = popup->ShowAsync({});
  engine.Frames(5);
  EXPECT_FALSE(shown.IsCompleted());
  popup->ClosePopup();
  // No frame runs between ClosePopup and this check, so the close itself must complete the task.
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

TEST_F(PlimoraUIPopupBaseTest, ShowAsyncEndsCancelledByTheTokenOrByDestruction) {
  struct Case {
    const char* what;
    bool destroy;
  };
  for (const Case c : {Case{"token", false}, Case{"destroyed", true}}) {
    SCOPED_TRACE(c.what);
    PlimoraUIPopupBase* popup = MakePopup();
    Engine::CancellationTokenSource cts;
    Engine::Task<> shown = popup->ShowAsync(cts.Token());
    if (c.destroy) {
      // The popup pointer is dead after this line, so IsClosed is read in the token branch only.
      // No frame follows either, so destruction alone has to end the task.
      Engine::DestroyImmediate(popup->gameObject());
    } else {
      cts.Cancel();
      engine.Frames(1);
      EXPECT_FALSE(popup->IsClosed());  // the popup stays open
    }
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.IsCanceled());
  }
}

}  // namespace
}  // namespace Plimora::UI
