/*
 * Keeps a marker's world point and turns it into a place on whichever minimap view is current.
 */
#include "plimora/ui/MinimapElement.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/MinimapUI.h"

namespace Plimora::UI {

void MinimapElement::Awake() { rectTransform = Engine::RectTransform::Of(transform()); }

void MinimapElement::SyncPosition(Engine::Vector3 worldPoint) {
  // Stored before any check, so a marker that cannot be placed yet still has its point for the
  // next OnMinimapScreenChanged().
  worldPosition = worldPoint;
  SyncPosition_Internal();
}

void MinimapElement::SyncPosition_Internal() {
  MinimapController* controller = MinimapController::Instance();
  Engine::RectTransform* rect = rectTransform.get();
  if (!controller || !rect || !controller->MinimapCamera()) return;
  MinimapUI* panel = controller->MinimapUI();
  Engine::RawImage* screen = panel ? panel->MinimapScreen() : nullptr;
  if (!screen) return;
  const Engine::Vector3 onScreen = controller->MinimapCamera()->WorldToScreenPoint(worldPosition);
  const Engine::Rect view = Engine::RectTransform::Of(screen->transform())->rect();
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // Screen pixels become a fraction of the screen, are shifted so that the centre is 0, and are
  // then scaled to the view. On a 1920 x 1080 screen, pixel (1392, 810) gives (0.225, 0.25), which
  // is (90, 75) in a 400 x 300 view.
  rect->SetAnchoredPosition({(onScreen.x / width - 0.5f) * view.width, (onScreen.y / height - 0.5f) * view.height});
}

}  // namespace Plimora::UI
