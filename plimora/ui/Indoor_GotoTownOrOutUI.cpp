#include "plimora/ui/Indoor_GotoTownOrOutUI.h"

#include "plimora/core/SceneChangeManager.h"
#include "plimora/world/MiboTownIndoor.h"

namespace Plimora::UI {

void Indoor_GotoTownOrOutUI::Init(MiboTownIndoor* indoorRef) { _indoorRef = indoorRef; }

MiboTownIndoor* Indoor_GotoTownOrOutUI::IndoorRef() const { return _indoorRef.get(); }

void Indoor_GotoTownOrOutUI::ActiveButton(bool active) {
  if (goTownButton) goTownButton->gameObject()->SetActive(active);
}

void Indoor_GotoTownOrOutUI::OnGoTownButtonClicked() {
  // A store interior lies inside the town scene, so the active scene is the town.
  const std::string town = SceneChangeManager::Instance()->CurrentSceneName();
  Engine::Ref<MiboTownIndoor> indoor = _indoorRef;
  ShowPopup(town, [indoor] {
    if (indoor) indoor->OnGoOutsideStore();
  });
}

}  // namespace Plimora::UI
