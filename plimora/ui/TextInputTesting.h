// TextInputTesting: what the input widgets' tests share: a fixed-step engine with a 1000 x 800
// canvas, fields placed in rows (a field, its label, a background that takes the touch) on objects
// built inactive so a widget added to them wakes with its settings in place, and buttons. The
// platform goes back to the desktop after each test. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"
#include "plimora/ui/TouchScreenKeyboardInputFieldSimulator.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI::Testing {

class TextInputTest : public ::testing::Test {
 protected:
  void TearDown() override { Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer); }

  // An inactive row at height `y` with a field of type F and its label ("Text").
  template <class F>
  F* Field(const std::string& name, float y, const std::string& text = "") {
    Engine::RectTransform* rt = Engine::UITestScene::MakeRect(name, canvas->transform(), {400, 60}, {0, y});
    rt->gameObject()->SetActive(false);
    rt->gameObject()->AddComponent<Engine::Image>();
    F* field = rt->gameObject()->template AddComponent<F>();
    Engine::TextGraphic* label = nullptr;
    Engine::GameObject* labelObject = Engine::UITestScene::MakeRect("Text", rt, {400, 60})->gameObject();
    if constexpr (std::is_base_of_v<Engine::RichInputField, F>) {
      label = labelObject->AddComponent<Engine::RichTextLabel>();
    } else {
      label = labelObject->AddComponent<Engine::Text>();
    }
    label->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetText(text);
    return field;
  }
  Engine::Button* Button(const std::string& name, Engine::Vector2 position) {
    return UIBuild::MakeButton(name, canvas->transform(), name, {100, 50}, position);
  }
  static void Show(Engine::Component* c) { c->gameObject()->SetActive(true); }

  // The masked keyboard line's template ("KeyboardLine", kept under an inactive holder): a light
  // and a dark record (background "Light"/"Dark" with its "Line" field and "Clear" button) and the
  // "CloseArea", "OK" and "Cancel" buttons, bound to the simulator's click handlers.
  Engine::GameObject* SimulatorTemplate() {
    Engine::GameObject* holder = Engine::GameObject::Create("Templates");
    holder->SetActive(false);
    Engine::GameObject* root = Engine::GameObject::Create("KeyboardLine", holder->transform());
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 800});
    auto* sim = root->AddComponent<TouchScreenKeyboardInputFieldSimulator>();
    sim->_canvas = root->AddComponent<Engine::Canvas>();
    sim->_canvas->SetSortingOrder(10);
    Engine::Ref<TouchScreenKeyboardInputFieldSimulator> self = sim;
    auto bind = [&](Engine::Button* b, void (TouchScreenKeyboardInputFieldSimulator::*handler)()) {
      b->onClick.AddPersistentListener([self, handler] {
        if (self) (self.get()->*handler)();
      });
    };
    for (auto* record : {&sim->lightMode, &sim->darkMode}) {
      const char* name = record == &sim->lightMode ? "Light" : "Dark";
      Engine::RectTransform* bg =
          Engine::UITestScene::MakeRect(name, root->transform(), {1000, 80}, {}, {0.5f, 0}, {0.5f, 0});
      record->_background = bg;
      auto* line = Engine::UITestScene::MakeRect("Line", bg, {800, 80}, {-100, 0})->gameObject();
      record->_inputField = line->AddComponent<Engine::RichInputField>();
      record->_inputField->SetTextComponent(line->AddComponent<Engine::RichTextLabel>());
      record->_clearButton = UIBuild::MakeButton("Clear", bg, "x", {80, 80}, {450, 0});
      bind(record->_clearButton.get(), &TouchScreenKeyboardInputFieldSimulator::OnClearButtonClicked);
    }
    bind(UIBuild::MakeButton("CloseArea", root->transform(), "", {1000, 100}, {0, 350}),
         &TouchScreenKeyboardInputFieldSimulator::OnCloseAreaClicked);
    bind(UIBuild::MakeButton("OK", root->transform(), "OK", {100, 50}, {-100, 250}),
         &TouchScreenKeyboardInputFieldSimulator::OnOKButtonClicked);
    bind(UIBuild::MakeButton("Cancel", root->transform(), "Cancel", {100, 50}, {100, 250}),
         &TouchScreenKeyboardInputFieldSimulator::OnCancelButtonClicked);
    return root;
  }

  Engine::TestEngine engine{0.02};
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1000, 800);
};

}  // namespace Plimora::UI::Testing
