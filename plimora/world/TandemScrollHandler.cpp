/*
 * Shows one scroll object at a time under the holder, and turns the camera, holder and panel on
 * and off around it.
 */
#include "plimora/world/TandemScrollHandler.h"

#include "engine/core/Objects.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void TandemScrollHandler::Show(const Engine::GameObject* scrollBlueprint) {
  // Empties the holder, so a second Show replaces the scroll instead of adding to it.
  Hide();
  if (scrollBlueprint && scrollTransform) Engine::Instantiate(scrollBlueprint, scrollTransform.get());
  SetShown(true);
  if (!scrollUI) scrollUI = UI::PlimoraUIManager::Instance().RequestGetUI(kScrollUI, true);
}

void TandemScrollHandler::Hide() {
  // Counts down so that a child leaving the list does not shift those still to come.
  if (scrollTransform)
    for (int i = scrollTransform->childCount() - 1; i >= 0; --i)
      Engine::Destroy(scrollTransform->GetChild(i)->gameObject());
  SetShown(false);
  if (scrollUI) UI::PlimoraUIManager::Instance().CloseUI(scrollUI.get());
}

bool TandemScrollHandler::IsShown() const { return scrollTransform && scrollTransform->gameObject()->activeSelf(); }

void TandemScrollHandler::SetShown(bool shown) {
  if (scrollCamera) scrollCamera->gameObject()->SetActive(shown);
  if (scrollTransform) scrollTransform->gameObject()->SetActive(shown);
}

}  // namespace Plimora
