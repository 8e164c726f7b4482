// MiboPhotoInteraction: a photo spot of the studio building: while the player stands at it, a
// "Capture" button (an extra button of the town row, else the overlay's action strip) opens the
// studio in the spot's mode. MiboGalleryInteraction is the same spot with "MiboGallery", opening
// the studio without a mode. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class MiboPhotoInteraction : public InteractionBase {
 public:
  static constexpr const char* kCaptureButton = "Capture";

  MiboPhotoType type = MiboPhotoType::TextToGlimmet;  // set in the scene

  MiboPhotoInteraction() = default;
  MiboPhotoInteraction(const MiboPhotoInteraction& other) : InteractionBase(other), type(other.type) {}

  void Awake() override;
  void OnStartInteraction() override { Interaction(true); }
  void OnFinshInteraction() override { Interaction(false); }
  virtual void Interaction(bool value);
  virtual void InteractionToCapture();

 protected:
  virtual const char* ButtonName() const { return kCaptureButton; }

 private:
  const UI::UIAction& Capture();

  Engine::Ref<UI::ActionUI> _actionUI;
  UI::UIAction _capture;
};

class MiboGalleryInteraction : public MiboPhotoInteraction {
 public:
  static constexpr const char* kGalleryButton = "MiboGallery";

  void InteractionToCapture() override;

 protected:
  const char* ButtonName() const override { return kGalleryButton; }
};

}  // namespace Plimora
