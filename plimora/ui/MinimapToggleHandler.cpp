/*
 * Ties the toggle to the minimap in both directions: a change by the user shows or hides it, and
 * each LateUpdate() copies its real state back.
 */
#include "plimora/ui/MinimapToggleHandler.h"

#include "plimora/ui/MinimapController.h"

namespace Plimora::UI {

void MinimapToggleHandler::Awake() {
  toggle = GetComponent<Engine::Toggle>();
  image = GetComponent<Engine::Image>();
}

void MinimapToggleHandler::OnEnable() {
  if (Engine::Toggle* t = toggle.get()) _handle = t->onValueChanged.AddListener([this](bool on) { OnToggleChanged(on); });
}

void MinimapToggleHandler::OnDisable() {
  Engine::Toggle* t = toggle.get();
  if (!t) return;
  // Must come before the listener is removed, or the change would reach nobody.
  t->SetIsOn(false);  // raised, so a shown minimap is hidden
  t->onValueChanged.RemoveListener(_handle);
}

void MinimapToggleHandler::LateUpdate() {
  const bool showable = MinimapController::IsShowable();
  if (Engine::Image* i = image.get()) i->SetEnabled(showable);
  Engine::Toggle* t = toggle.get();
  if (!t) return;
  t->SetEnabled(showable);
  MinimapController* controller = MinimapController::Instance();
  // Set without notifying, since this only mirrors the state. A teleport that closes the minimap
  // thus turns the toggle off without another Hide().
  t->SetIsOnWithoutNotify(showable && controller && controller->IsShow());
}

void MinimapToggleHandler::OnToggleChanged(bool isOn) {
  if (!MinimapController::IsShowable()) return;
  MinimapController* controller = MinimapController::Instance();
  isOn ? controller->Show() : controller->Hide();
}

}  // namespace Plimora::UI
