/*
 * Ties one chat canvas to its pet panel: InitPetPanel subscribes to the close event before
 * starting the panel, and a close turns the screen to landscape, reopens the pet UI's root and
 * destroys the canvas, in that order.
 */
#include "plimora/companions/aichat/AINPCCanvas.h"

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"

namespace Plimora {

bool AINPCCanvas::IsAnyPanelActive() const { return petPanel && petPanel->IsAnyPanelActive(); }

void AINPCCanvas::InitPetPanel(AINPCPetPanelState state) {
  if (!petPanel) return;
  const Engine::Ref<AINPCCanvas> self(this);
  petPanel->onClickCloseEvent.Add([self] {
    if (self) self->OnClickCloseButton().Forget();
  });
  petPanel->Init(state).Forget();
}

Engine::Task<> AINPCCanvas::OnClickCloseButton() {
  const Engine::Ref<AINPCCanvas> self(this);
  // Only a device held in LandscapeRight ends on that side; any other pose, portrait included,
  // goes to LandscapeLeft.
  const Engine::ScreenOrientation side = Engine::Input::deviceOrientation() == Engine::DeviceOrientation::LandscapeRight
                                             ? Engine::ScreenOrientation::LandscapeRight
                                             : Engine::ScreenOrientation::LandscapeLeft;
  co_await Utility::ChangeToLandscape(side, {});
  if (!self) co_return;
  if (Client* client = Client::GetInstance())
    if (PetUI* hud = client->PetUI()) hud->OnOpenRoot();
  Engine::Destroy(gameObject());
}

}  // namespace Plimora
