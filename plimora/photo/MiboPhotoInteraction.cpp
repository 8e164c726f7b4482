/*
 * Shows a button while a spot's interaction lasts and opens the photo studio when it is pressed.
 * Start and end both go through Interaction(), which prefers the town row and falls back to the
 * overlay strip fetched in Awake(). The row identifies the button by icon and the strip by name,
 * so ButtonName() must stay the same between adding and removing.
 */
#include "plimora/photo/MiboPhotoInteraction.h"

#include "plimora/ui/ActionUIButtonsData.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {

void MiboPhotoInteraction::Awake() {
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
    _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
}

void MiboPhotoInteraction::Interaction(bool value) {
  if (TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance()) {
    const auto icon = UI::ActionUIButtonsData::GetButtonIcon(ButtonName());
    if (value)
      row->AddInteractionBtn(icon, Capture());
    else
      row->RemoveInteractionButton(icon);
  } else if (_actionUI) {
    if (value)
      _actionUI->GetOrAddActionButton(ButtonName(), Capture());
    else
      _actionUI->RemoveButton(ButtonName());
  }
}

void MiboPhotoInteraction::InteractionToCapture() {
  if (auto* studio = UI::PlimoraUIManager::Instance().RequestGetUI<MiboPhotoUI>(true)) studio->Show(type);
}

void MiboGalleryInteraction::InteractionToCapture() {
  if (auto* studio = UI::PlimoraUIManager::Instance().RequestGetUI<MiboPhotoUI>(true)) studio->ShowGallery();
}

const UI::UIAction& MiboPhotoInteraction::Capture() {
  // Built on first use, then reused; the action tests its Ref at the press, so a spot that is gone
  // by then is not called.
  if (!_capture) {
    _capture = [self = Engine::Ref<MiboPhotoInteraction>(this)] {
      if (self) self->InteractionToCapture();
    };
  }
  return _capture;
}

}  // namespace Plimora
