// TivraPhotoBoothInteraction: the photo booth of the studio lobby: while the player stands at it, the
// action strip's "Capture" button opens the Tivra shorts screen. Owned by its GameObject; main thread
// only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class TivraPhotoBoothInteraction : public InteractionBase {
 public:
  static constexpr const char* kCaptureButton = "Capture";

  TivraPhotoBoothInteraction() = default;
  TivraPhotoBoothInteraction(const TivraPhotoBoothInteraction& other) : InteractionBase(other) {}

  void Awake() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void InteractionToCapture();

 private:
  const UI::UIAction& Capture();

  Engine::Ref<UI::ActionUI> _actionUI;
  UI::UIAction _capture;
};

}  // namespace Plimora
