/*
 * Checks when the listener raises its event and with which value, using real text inputs and a
 * confirm button. Input makes a widget that needs a number of characters, and Form wires the
 * widgets and the button to a listener. Each raised value is recorded in order, so a test sees
 * repeated events as well as wrong ones.
 */
#include "plimora/ui/RequirableUIPassListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/PlimoraTextInputUI.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

class RequirableUIPassListenerTest : public Testing::TextInputTest {
 protected:
  PlimoraTextInputUI* Input(const std::string& name, float y, int count) {
    auto* widget = Field<Engine::InputField>(name, y)->gameObject()->AddComponent<PlimoraTextInputUI>();
    widget->RequireTextCount = count;
    Show(widget);
    return widget;
  }
  // A form whose confirm button follows the listener, as the sign-up screens use it.
  RequirableUIPassListener* Form(std::vector<Engine::Ref<RequirableUI>> widgets) {
    Engine::GameObject* go = Engine::GameObject::Create("Form", canvas->transform());
    // The form stays inactive while it is put together, so Start can't run before the widgets and
    // the callback are set; otherwise the first event would be missed or computed from an empty
    // set.
    go->SetActive(false);
    auto* listener = go->AddComponent<RequirableUIPassListener>();
    listener->_requirables = std::move(widgets);
    confirm = Button("Confirm", {0, -300});
    listener->OnPassStateChanged.Add([this](bool pass) {
      raised.push_back(pass);
      confirm->SetInteractable(pass);
    });
    go->SetActive(true);
    return listener;
  }

  Engine::Button* confirm = nullptr;
  std::vector<bool> raised;
};

// An empty set meets the requirement because all_of is true for no elements. Start raises that
// value without comparing, and later frames find no change.
TEST_F(RequirableUIPassListenerTest, NoWidgetsPassOnceAtStartAndNeverAgain) {
  Form({});
  engine.Frames(3);
  EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(RequirableUIPassListenerTest, ConfirmButtonFollowsEveryFlipOfTheWholeForm) {
  PlimoraTextInputUI* id = Input("Id", 200, 4);
  PlimoraTextInputUI* name = Input("Name", 100, 1);
  Form({id, name});
  engine.Frames(1);
  // Start reports the state even though it equals the initial false of _isPass, so the button is
  // disabled from the beginning.
  EXPECT_EQ(raised, std::vector<bool>{false});
  EXPECT_FALSE(confirm->interactable());

  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Id", "abc"));
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Name", "홍"));
  // The name needs 1 character and has it, but the id needs 4 and has 3.
  EXPECT_EQ(raised, std::vector<bool>{false}) << "the id is one short";
  // Typing appends, so the id becomes "abcd" with 4 characters and the whole form flips to true.
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Id", "d"));
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
  EXPECT_TRUE(confirm->interactable());
  EXPECT_TRUE(Engine::UIDriver::Click(confirm->gameObject()));

  name->Clear();
  engine.Frames(1);
  EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(confirm->interactable());
}

TEST_F(RequirableUIPassListenerTest, ADestroyedWidgetCountsAsNotMet) {
  PlimoraTextInputUI* id = Input("Id", 200, 1);
  id->SetText("a");
  Form({id});
  engine.Frames(1);
  Engine::Destroy(id->gameObject());
  engine.Frames(2);
  // Start raises true for the filled input; after the destruction its Ref is empty, AllPass fails
  // and LateUpdate raises false.
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Plimora::UI
