// StudioMiboMIRTTivraUI: the studio booth's panel: it opens the shorts maker, which mutes the lobby's
// media screen, or starts the photo zone; both stay hidden until asked for. A managed panel owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/media/OLU_MediaPlayerSoundManager.h"
#include "plimora/media/PhotoZone.h"
#include "plimora/media/TivraShortsUI.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class StudioMiboMIRTTivraUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<Plimora::TivraShortsUI> tivraShorts;
  Engine::Ref<PhotoZone> photoZone;

  StudioMiboMIRTTivraUI() = default;
  StudioMiboMIRTTivraUI(const StudioMiboMIRTTivraUI& other) = default;

  Plimora::TivraShortsUI* TivraShortsUI() const { return tivraShorts.get(); }
  PhotoZone* PhotoZoneUI() const { return photoZone.get(); }

  void Awake() override {
    if (tivraShorts) tivraShorts->gameObject()->SetActive(false);
    if (photoZone) photoZone->gameObject()->SetActive(false);
  }
  void ShowTivraShortsUI() {
    if (tivraShorts) tivraShorts->Create();
    if (OLU_MediaPlayerSoundManager* sound = OLU_MediaPlayerSoundManager::Instance()) sound->MediaSoundMute(true);
  }
  void ShowPhotoZone() {
    if (photoZone) photoZone->OnPhoto();
  }
  bool IsShortsShown() const { return tivraShorts && tivraShorts->gameObject()->activeSelf(); }
  bool IsPhotoZoneShown() const { return photoZone && photoZone->gameObject()->activeSelf(); }
};

}  // namespace Plimora
