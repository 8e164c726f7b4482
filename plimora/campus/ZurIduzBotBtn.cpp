/*
 * Builds the park-bot button, shows and hides it, and places it for the controller layout. The
 * template starts at the position of layout 0; Show activates the button and then reads the
 * controller type again, so a layout changed while it was hidden takes effect. A click is passed
 * on to the hub.
 */
#include "plimora/campus/ZurIduzBotBtn.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Over the campus canvas, under the popups.
constexpr int kBotBtnSortingOrder = 11;

}  // namespace

Engine::Vector2 ZurIduzBotBtn::PositionFor(std::int32_t controllerType) {
  static constexpr std::array<Engine::Vector2, 4> kPositions = {
      Engine::Vector2{-389, 199}, Engine::Vector2{-389, 333}, Engine::Vector2{-389, 355}, Engine::Vector2{-166, 326}};
  // The negative test must come before the cast, which would turn -1 into a huge index. Type 3
  // gives (-166, 326), while -1 and 4 both give (-389, 199).
  if (controllerType < 0 || controllerType >= static_cast<std::int32_t>(kPositions.size())) return kPositions[0];
  return kPositions[static_cast<std::size_t>(controllerType)];
}

void ZurIduzBotBtn::Show() {
  if (!_btnObj) return;
  _btnObj->SetActive(true);
  RefreshPosition();
}

void ZurIduzBotBtn::Hide() {
  // Only the button object is switched, so the canvas and this component stay active.
  if (_btnObj) _btnObj->SetActive(false);
}

void ZurIduzBotBtn::RefreshPosition() {
  if (!_btnObj) return;
  if (auto* rect = _btnObj->GetComponent<Engine::RectTransform>())
    rect->SetAnchoredPosition(PositionFor(ControllerManager::GetControllerType()));
}

void ZurIduzBotBtn::BuildTemplate(Engine::GameObject& root) {
  namespace Build = UI::UIBuild;
  Build::Place(root, {1920, 1080});
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kBotBtnSortingOrder);
  auto* self = root.AddComponent<ZurIduzBotBtn>();
  // Anchored at the bottom right, as the layout table's positions count from there.
  Engine::Button* button = Build::MakeButton("ParkBotButton", root.transform(), "파크봇", {150, 150});
  auto* rect = button->gameObject()->GetComponent<Engine::RectTransform>();
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetAnchoredPosition(PositionFor(0));
  button->onClick.AddPersistentListener([] {
    // Looked up at each click, so the template keeps no pointer to a hub and a click without one
    // does nothing.
    if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->CallParkBotBtn(true);
  });
  self->_btnObj = button->gameObject();
}

}  // namespace Plimora
