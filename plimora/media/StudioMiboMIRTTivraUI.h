// StudioMiboMIRTTivraUI: the Tivra drama house's media panel in the studio lobby: the shorts screen,
// which covers the lobby's media screen and so mutes it, and the photo zone. A managed panel owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/media/OLU_MediaPlayerSoundManager.h"
#include "plimora/media/PhotoZone.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class StudioMiboMIRTTivraUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> tivraShortsUI;
  Engine::Ref<PhotoZone> photoZone;

  StudioMiboMIRTTivraUI() = default;
  StudioMiboMIRTTivraUI(const StudioMiboMIRTTivraUI& other) = default;

  void Awake() override {
    if (tivraShortsUI) tivraShortsUI->SetActive(false);
    if (photoZone) photoZone->gameObject()->SetActive(false);
  }

  void ShowTivraShortsUI() {
    if (tivraShortsUI) tivraShortsUI->SetActive(true);
    if (OLU_MediaPlayerSoundManager* sound = OLU_MediaPlayerSoundManager::Instance()) sound->MediaSoundMute(true);
  }
  void ShowPhotoZone() {
    if (photoZone) photoZone->OnPhoto();
  }
  bool IsShortsShown() const { return tivraShortsUI && tivraShortsUI->activeSelf(); }
  bool IsPhotoZoneShown() const { return photoZone && photoZone->gameObject()->activeSelf(); }
};

}  // namespace Plimora
