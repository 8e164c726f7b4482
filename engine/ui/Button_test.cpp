/*
 * Clicks buttons through the UI and input drivers on a 1000 by 800 test canvas and watches what
 * onClick raises. The tests cover the two kinds of listeners, the states in which a click is
 * ignored, and submitting the selected button.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

class ButtonTest : public ::testing::Test {
 protected:
  Button* MakeButton(const char* name, Transform* parent) {
    RectTransform* rt = UITestScene::MakeRect(name, parent, {200, 80});
    rt->gameObject()->AddComponent<Image>();
    return rt->gameObject()->AddComponent<Button>();
  }

  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  std::string log;
};

// RemoveAllListeners must drop the listeners added in code and keep the persistent one. After two
// calls of setAction a click therefore logs "hide;second;", with the persistent listener first and
// no trace of "first".
TEST_F(ButtonTest, TemplateListenersStayWhenCodeListenersAreReplaced) {
  // A popup template whose button hides the popup; code sets the action anew each time.
  GameObject* popup = UITestScene::MakeRect("Popup", canvas->transform(), {400, 300})->gameObject();
  Button* ok = MakeButton("Ok", popup->transform());
  ok->onClick.AddPersistentListener([&, p = Ref<GameObject>(popup)] {
    log += "hide;";
    p->SetActive(false);
  });
  auto setAction = [&](std::string name) {
    ok->onClick.RemoveAllListeners();
    // The name is copied into the listener, because setAction's parameter is gone by the time the
    // click comes.
    ok->onClick.AddListener([&, name] { log += name + ";"; });
  };
  setAction("first");
  setAction("second");
  EXPECT_TRUE(UIDriver::Click("Canvas/Popup/Ok"));
  EXPECT_EQ(log, "hide;second;");
  EXPECT_FALSE(popup->activeSelf());
}

// One button goes through all the steps, and expected is the running total: the two refused clicks
// leave it at 1, and the last step, with both flags on again, makes it 2.
TEST_F(ButtonTest, ClicksOnlyWhileActiveEnabledAndInteractable) {
  Button* b = MakeButton("B", canvas->transform());
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  struct Step {
    const char* name;
    bool interactable, enabled;
    int expected;
  } steps[] = {{"plain", true, true, 1}, {"not interactable", false, true, 1}, {"disabled", true, false, 1}, {"again", true, true, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    b->SetInteractable(s.interactable);
    b->SetEnabled(s.enabled);
    UIDriver::Click(b->gameObject());
    EXPECT_EQ(clicks, s.expected);
  }
}

// Return alone clicks nothing, even with a button on the canvas; the button has to be selected
// before a submit reaches it.
TEST_F(ButtonTest, ReturnClicksTheSelectedButton) {
  Button* b = MakeButton("B", canvas->transform());
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  InputDriver::TapKey(KeyCode::Return);
  engine.Frames(2);
  EXPECT_EQ(clicks, 0) << "nothing selected";
  EventSystem::current()->SetSelectedGameObject(b->gameObject());
  UIDriver::Submit();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine
