/*
 * Connects an interaction to its named button on the overlay's action strip. ActiveButton finds
 * the strip and keeps it in _actionUI; the hiding and lookup methods use that reference and do
 * nothing or return null until then. Showing and hiding pass the same name and stored click
 * action.
 */
#include "plimora/world/ActionUICanvasButtonInteraction.h"

#include "plimora/core/ResourceManager.h"
#include "plimora/ui/ActionUIButtonsData.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {

std::shared_ptr<Engine::Sprite> ActionUICanvasButtonInteraction::ButtonIcon() const {
  const std::string name = actionButtonName();
  if (name.empty()) return nullptr;
  // As on the action strip, a button the data gives no icon shows the skin's picture of its name.
  if (std::shared_ptr<Engine::Sprite> icon = UI::ActionUIButtonsData::GetButtonIcon(name)) return icon;
  return ResourceManager::FindSprite(UI::UISkin::ActionIconPath(name));
}

UI::ActionUIButton* ActionUICanvasButtonInteraction::ActionUIButton() const {
  return _actionUI ? _actionUI->Item(actionButtonName()) : nullptr;
}

UI::ActionUIButtonGuideHandler* ActionUICanvasButtonInteraction::GuideHandler() const {
  UI::ActionUIButton* button = ActionUIButton();
  return button ? button->GuideHandler() : nullptr;
}

void ActionUICanvasButtonInteraction::Init() {
  WorldCanvasButtonInteraction::Init();
  FinishWorldCanvases();
}

// Made once and kept, because a lambda built anew for each call would be a different listener. It
// holds a Ref, so a click that comes after the interaction is destroyed does nothing. A copied
// object starts with an empty action and makes its own.
const UI::UIAction& ActionUICanvasButtonInteraction::ClickAction() {
  if (!_clickAction) {
    _clickAction = [self = Engine::Ref<ActionUICanvasButtonInteraction>(this)] {
      if (self) self->OnButtonClicked();
    };
  }
  return _clickAction;
}

void ActionUICanvasButtonInteraction::ActiveButton() {
  if (!_actionUI)
    if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
      _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  if (_actionUI) _actionUI->ActiveButton(actionButtonName(), ClickAction());
}

void ActionUICanvasButtonInteraction::DeactiveButton() {
  if (_actionUI) _actionUI->DeactiveButton(actionButtonName(), ClickAction());
}

}  // namespace Plimora
