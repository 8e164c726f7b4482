/*
 * Puts the capture button on the shared action strip while an interaction lasts. The strip is
 * fetched once in Awake, and the start and finish handlers pass it the same stored action; without
 * a strip both do nothing.
 */
#include "plimora/world/TivraPhotoBoothInteraction.h"

#include "plimora/media/StudioMiboMIRTTivraUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/BoardInteraction.h"

namespace Plimora {

void TivraPhotoBoothInteraction::Awake() {
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
    _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(BoardInteraction::kActionUIPath);
}

void TivraPhotoBoothInteraction::OnStartInteraction() {
  if (_actionUI) _actionUI->ActiveButton(kCaptureButton, Capture());
}

void TivraPhotoBoothInteraction::OnFinshInteraction() {
  if (_actionUI) _actionUI->DeactiveButton(kCaptureButton, Capture());
}

void TivraPhotoBoothInteraction::InteractionToCapture() {
  if (auto* tivra = UI::PlimoraUIManager::Instance().RequestGetUI<StudioMiboMIRTTivraUI>(true))
    tivra->ShowTivraShortsUI();
}

const UI::UIAction& TivraPhotoBoothInteraction::Capture() {
  // Built on first use and then kept, so activating and deactivating refer to one action object.
  // The reference is tested at the press, in case the booth is gone by then.
  if (!_capture) {
    _capture = [self = Engine::Ref<TivraPhotoBoothInteraction>(this)] {
      if (self) self->InteractionToCapture();
    };
  }
  return _capture;
}

}  // namespace Plimora
