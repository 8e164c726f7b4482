#include "plimora/ui/TabAndSubmitableUI.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichInputField.h"

namespace Plimora::UI {

TabAndSubmitableUI::TabAndSubmitableUI(const TabAndSubmitableUI& other)
    : Engine::Behaviour(other), previous(other.previous), next(other.next), submitButton(other.submitButton) {}

void TabAndSubmitableUI::Awake() { _selectable = GetComponent<Engine::Selectable>(); }

void TabAndSubmitableUI::OnEnable() {
  auto* rich = dynamic_cast<Engine::RichInputField*>(_selectable.get());
  if (!submitButton || !rich) return;
  statusHandle_ = rich->onTouchScreenKeyboardStatusChanged.AddListener(
      [this](Engine::TouchScreenKeyboard::Status s) { OnTouchScreenKeyboardStatusChanged(s); });
}

void TabAndSubmitableUI::OnDisable() {
  if (auto* rich = dynamic_cast<Engine::RichInputField*>(_selectable.get()))
    rich->onTouchScreenKeyboardStatusChanged.RemoveListener(statusHandle_);
  statusHandle_ = 0;
}

bool TabAndSubmitableUI::SubmitTakesClicks() const { return submitButton && submitButton->IsInteractable(); }

void TabAndSubmitableUI::OnTouchScreenKeyboardStatusChanged(Engine::TouchScreenKeyboard::Status status) {
  // Done only ends the editing: the user confirms with the button itself.
  if (status == Engine::TouchScreenKeyboard::Status::Done && SubmitTakesClicks())
    Engine::EventSystem::current()->SetSelectedGameObject(nullptr);
}

bool TabAndSubmitableUI::HandleTab() {
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Tab)) return false;
  if (arrivedFrame_ == Engine::Time::frameCount()) return true;
  Engine::Selectable* target = (Engine::Input::GetKey(Engine::KeyCode::LeftShift) ? previous : next).get();
  if (!target) return true;
  // The element it moves to must not take the same key press and move on again.
  if (auto* there = target->GetComponent<TabAndSubmitableUI>()) there->arrivedFrame_ = Engine::Time::frameCount();
  target->Select();
  return true;
}

void TabAndSubmitableUI::Update() {
  Engine::EventSystem* events = Engine::EventSystem::current();
  if (events->currentSelectedGameObject() != gameObject()) return;
  if (HandleTab() || !SubmitTakesClicks()) return;
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Return)) {
    events->SetSelectedGameObject(nullptr);
    submitButton->onClick.Invoke();
    return;
  }
  // The plain field's keyboard has no status event: read its status here (it stays readable
  // after the field closed it).
  if (auto* plain = dynamic_cast<Engine::InputField*>(_selectable.get()))
    if (Engine::TouchScreenKeyboard* kb = plain->touchScreenKeyboard())
      OnTouchScreenKeyboardStatusChanged(kb->status());
}

}  // namespace Plimora::UI
