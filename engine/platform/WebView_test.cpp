/*
 * Runs the view against WebViewDriver as an app would: a coroutine opens a page while the test
 * plays the phone and steps frames by hand. The cases cover opening with set-up immediate or held,
 * destruction in the middle of a load, and routing of navigations by scheme. Each answer needs one
 * engine.Frames(1) before its effect can be checked.
 */
#include "engine/platform/WebView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/platform/WebViewDriver.h"

namespace Engine {
namespace {

// What the app's pages do: wait for the view, load, wait for the page, show it when it came.
Task<bool> OpenPage(WebView* view, std::string url) {
  // The coroutine stops here until set-up is done, so neither the drag mode nor the address is set
  // on a view still held back.
  co_await view->WaitUntilInitialized();
  view->SetDragMode(WebViewDragMode::DragToScroll);
  view->Load(std::move(url));
  const bool loaded = co_await view->WaitForPageLoad();
  if (loaded) view->Show();
  co_return loaded;
}

class WebViewTest : public ::testing::Test {
 protected:
  WebView* NewView() { return GameObject::Create("WebView")->AddComponent<WebView>(); }
  TestEngine engine;
};

TEST_F(WebViewTest, APageOpensAfterTheViewIsSetUpAndShowsOnlyWhenItsLoadFinished) {
  struct Case {
    const char* name;
    bool hold;      // the phone holds the view's set-up back
    bool finishes;  // the page loads, or its load fails
  };
  const Case cases[] = {{"loaded", false, true}, {"failed", false, false}, {"held set-up", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetForTests();
    // Set after the reset, which clears the driver's hold flag, and before the view is made,
    // because Awake reads the flag once.
    WebViewDriver::HoldInitialization(c.hold);
    WebView* view = NewView();
    Task<bool> open = OpenPage(view, "https://docs.test/terms");
    engine.Frames(1);
    EXPECT_EQ(view->IsInitialized(), !c.hold);
    if (c.hold) {
      // Still parked at its first wait, OpenPage has not called Load.
      EXPECT_FALSE(view->IsLoading());
      EXPECT_EQ(WebViewDriver::InitializeHeld(), 1);
      engine.Frames(1);
    }
    ASSERT_TRUE(view->IsLoading());
    EXPECT_EQ(view->Url(), "https://docs.test/terms");
    EXPECT_EQ(view->DragMode(), WebViewDragMode::DragToScroll);
    ASSERT_TRUE(c.finishes ? WebViewDriver::FinishLoad(*view) : WebViewDriver::FailLoad(*view, -1009));
    EXPECT_FALSE(open.IsCompleted()) << "the load's end arrives in the next frame";
    engine.Frames(1);
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_EQ(open.Result(), c.finishes);
    EXPECT_EQ(view->IsVisible(), c.finishes);
    // EndLoad cleared the loading flag, so the driver refuses to end a load twice.
    EXPECT_FALSE(WebViewDriver::FinishLoad(*view)) << "no load is under way";
  }
}

TEST_F(WebViewTest, AViewDestroyedWhileItsPageLoadsCancelsTheWaitAndHearsNoLaterAnswer) {
  WebView* view = NewView();
  Task<bool> open = OpenPage(view, "https://docs.test/terms");
  engine.Frames(1);
  // Queues the answer while the view still lives; destroying the view before the next frame leaves
  // that answer pending with an empty reference.
  ASSERT_TRUE(WebViewDriver::FinishLoad(*view));
  DestroyImmediate(view->gameObject());
  // No frame is needed: OnDestroy drops the completion sources, and that cancels the task.
  EXPECT_TRUE(open.IsCanceled());
  engine.Frames(1);  // the answer finds the view gone
  EXPECT_TRUE(WebViewDriver::Views().empty());
}

TEST_F(WebViewTest, NavigationsToARegisteredSchemeReachTheAppAndOthersLoadInTheView) {
  WebView* view = NewView();
  // Registered in mixed case and navigated to in lower case below, so the match also proves that
  // case is ignored.
  view->AddUrlScheme("PlimoraAuth");
  std::vector<std::string> messages;
  view->OnMessageReceived.Add([&](std::string url) { messages.push_back(url); });
  engine.Frames(1);

  WebViewDriver::Navigate(*view, "plimoraauth://getdata?enc_data=abc");
  WebViewDriver::Navigate(*view, "https://docs.test/next");
  // Both navigations are only queued so far; the next frame delivers them.
  EXPECT_TRUE(messages.empty());
  engine.Frames(1);
  EXPECT_EQ(messages, std::vector<std::string>{"plimoraauth://getdata?enc_data=abc"});
  // Only the second address went through Load; the first became a message and left the view's
  // address alone.
  EXPECT_EQ(view->Url(), "https://docs.test/next");
  EXPECT_TRUE(view->IsLoading());
}

}  // namespace
}  // namespace Engine
