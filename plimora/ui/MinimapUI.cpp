/*
 * Keeps one list of markers in step with whichever of the two views is in use. Changing mode flips
 * isFullScreen first and then refreshes, because MinimapScreen and ElementScale read that flag to
 * pick the parent and scale for each marker.
 */
#include "plimora/ui/MinimapUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/ui/MinimapController.h"

namespace Plimora::UI {
namespace {

void ShowParent(Engine::RawImage* view, bool shown) {
  if (!view) return;
  // The parent is switched so that whatever shares the holder with the view goes with it; a view
  // without a parent is switched itself.
  Engine::Transform* parent = view->transform()->parent();
  (parent ? parent->gameObject() : view->gameObject())->SetActive(shown);
}

}  // namespace

void MinimapUI::ChangeSmallScreen() {
  isFullScreen = false;
  UpdateScreenAndElements();
}

void MinimapUI::ChangeFullScreen() {
  isFullScreen = true;
  UpdateScreenAndElements();
}

void MinimapUI::OnCloseButtonClicked() {
  if (MinimapController* controller = MinimapController::Instance()) controller->Hide();
}

void MinimapUI::SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture) {
  _screenRenderTexture = std::move(texture);
  for (Engine::RawImage* view : {smallScreen.get(), fullScreen.get()})
    if (view) view->SetTexture(_screenRenderTexture);
}

void MinimapUI::AddMinimapElement(MinimapElement* element) {
  if (!element) return;
  UpdateElement(*element);
  minimapElements.emplace_back(element);
}

void MinimapUI::RemoveMinimapElement(MinimapElement* element) {
  if (!element) return;
  // Leaves the list before its object is destroyed, and drops repeated entries of the same marker
  // too.
  std::erase_if(minimapElements, [element](const Engine::Ref<MinimapElement>& e) { return e.get() == element; });
  Engine::Destroy(element->gameObject());
}

void MinimapUI::UpdateScreenAndElements() {
  ShowParent(smallScreen.get(), !isFullScreen);
  ShowParent(fullScreen.get(), isFullScreen);
  // Markers destroyed elsewhere leave empty references, which the loop below would dereference.
  std::erase_if(minimapElements, [](const Engine::Ref<MinimapElement>& e) { return !e; });
  for (const Engine::Ref<MinimapElement>& element : minimapElements) UpdateElement(*element);
}

void MinimapUI::UpdateElement(MinimapElement& element) {
  if (Engine::RawImage* view = MinimapScreen()) element.transform()->SetParent(view->transform(), false);
  const float s = ElementScale();
  element.transform()->SetLocalScale({s, s, s});
  element.OnMinimapScreenChanged();
}

}  // namespace Plimora::UI
