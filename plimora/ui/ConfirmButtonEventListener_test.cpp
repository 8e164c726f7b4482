/*
 * Takes one listener through enabled, disabled and enabled again, clicking the button in each
 * state and counting how often the event is raised.
 */
#include "plimora/ui/ConfirmButtonEventListener.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

using ConfirmButtonEventListenerTest = Testing::TextInputTest;

TEST_F(ConfirmButtonEventListenerTest, ClicksRaiseTheEventOnlyWhileEnabled) {
  Engine::Button* ok = Button("Ok", {0, 0});
  Engine::GameObject* form = Engine::GameObject::Create("Form", canvas->transform());
  // Kept inactive while it is filled in: OnEnable reads confirmButton, so the button must be set
  // before the object is activated.
  form->SetActive(false);
  auto* listener = form->AddComponent<ConfirmButtonEventListener>();
  listener->confirmButton = ok;
  int raised = 0;
  listener->confirmButtonEvent.Add([&] { ++raised; });
  form->SetActive(true);
  EXPECT_TRUE(Engine::UIDriver::Click(ok->gameObject()));
  EXPECT_EQ(raised, 1);
  listener->SetEnabled(false);
  // The click itself still succeeds because the button stays on; only the listener is disabled, so
  // the count holds at 1.
  EXPECT_TRUE(Engine::UIDriver::Click(ok->gameObject()));
  EXPECT_EQ(raised, 1);
  listener->SetEnabled(true);
  EXPECT_TRUE(Engine::UIDriver::Click(ok->gameObject()));
  // A count of 2, not 3, shows that enabling again leaves one subscription rather than two.
  EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace Plimora::UI
