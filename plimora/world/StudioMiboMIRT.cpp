#include "plimora/world/StudioMiboMIRT.h"

#include "engine/store/PlayerPrefs.h"
#include "plimora/core/LoadingUI.h"

namespace Plimora {

void StudioMiboMIRT::OnStart() {
  MiboTownStore::OnStart();
  const auto& entered = CurrentEnteredStoreID();
  if (entered && *entered == ID()) {
    // The entry moves the client's own player, which is who left the hall through the scene change.
    if (LoadingUI* loading = LoadingUI::Instance()) loading->ShowTempLoadingImage(kReturnLoadingSeconds).Forget();
    OnGoInsideStore();
  }
  if (!Engine::PlayerPrefs::HasKey(kVisitedStudioKey)) {
    Engine::PlayerPrefs::SetString(kVisitedStudioKey, "Y");
    (void)Engine::PlayerPrefs::Save();
  }
}

}  // namespace Plimora
