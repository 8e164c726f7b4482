// MiboPhotoEditSideBackgroundScrollUI: the background list: categories as in the category list,
// plus a cropped gallery picture or the AI background page, either of which switches the list's
// items off. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "plimora/photo/MiboPhotoEditSideToggleScrollUI.h"

namespace Plimora {

class MiboPhotoEditSideBackgroundScrollUI : public MiboPhotoEditSideToggleScrollUI {
 public:
  Engine::Ref<Engine::Button> galleryButton;
  Engine::Ref<Engine::Button> aiButton;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ActiveAlbum();

 protected:
  bool ItemsStartOff() const override;

 private:
  void OnExternalBackground(bool selected);
  void Crop(std::string path);

  Engine::EventHandle externalHandle_ = 0;
};

}  // namespace Plimora
