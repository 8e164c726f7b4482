/*
 * Drives two submit fields on one canvas with simulated typing and key presses and checks which of
 * them raises its event. The listeners append to one shared list, so its contents show both which
 * field fired and how many times. The fixture builds each field inactive, attaches its listener
 * and then activates it.
 */
#include "plimora/ui/SubmitInputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

// A screen with two submit-on-Return fields (the chat line and a search line).
class SubmitInputFieldTest : public Testing::TextInputTest {
 protected:
  void SetUp() override {
    for (const char* name : {"Chat", "Search"}) {
      auto* field = Field<SubmitInputField>(name, name[0] == 'C' ? 100 : -100);
      // The captured name points to a string literal, so it stays valid after the loop ends.
      field->OnSubmitEvent.AddListener([this, name] { submitted.push_back(name); });
      Show(field);
    }
  }
  std::vector<std::string> submitted;
};

TEST_F(SubmitInputFieldTest, ReturnSubmitsOnlyTheFocusedField) {
  Engine::InputDriver::TapKey(Engine::KeyCode::Return);
  engine.Frames(2);
  EXPECT_TRUE(submitted.empty()) << "no field has the focus";
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Chat", "hi"));
  Engine::UIDriver::Submit();
  engine.Frames(3);
  EXPECT_EQ(submitted, std::vector<std::string>{"Chat"});
}

TEST_F(SubmitInputFieldTest, KeyboardDoneSubmitsOnceNotEveryFrameAfter) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Search", "town"));
  Engine::UIDriver::Submit();
  // Extra frames pass after Done so that a repeated event would add a second "Search".
  engine.Frames(5);
  EXPECT_EQ(submitted, std::vector<std::string>{"Search"});
}

TEST_F(SubmitInputFieldTest, ACopyRaisesItsOwnEvent) {
  auto* chat = Engine::UIDriver::Find("Canvas/Chat")->GetComponent<SubmitInputField>();
  Engine::GameObject* copy = Engine::Instantiate(chat->gameObject(), canvas->transform());
  copy->SetName("Copy");
  copy->transform()->SetLocalPosition({0, -300, 0});
  // The original's listener would add "Chat"; a list holding just "Copy" shows that the copy did
  // not fire it.
  copy->GetComponent<SubmitInputField>()->OnSubmitEvent.AddListener([this] { submitted.push_back("Copy"); });
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Copy", "x"));
  Engine::UIDriver::Submit();
  EXPECT_EQ(submitted, std::vector<std::string>{"Copy"});
}

}  // namespace
}  // namespace Plimora::UI
