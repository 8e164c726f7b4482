#include "plimora/companions/PetDecorateEditUI.h"

#include "engine/core/Objects.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PreviewPetController.h"
#include "plimora/lobby/MiboLobbyManager.h"

namespace Plimora {

Pet* PetDecorateEditUI::PreviewPet() const {
  return _previewPetController ? _previewPetController->previewPet.get() : nullptr;
}

void PetDecorateEditUI::BindEvent() {
  Base::BindEvent();
  CreatePreviewPetObject().Forget();
}

void PetDecorateEditUI::UnbindEvent() {
  Base::UnbindEvent();
  DestroyPreviewPetObject();
}

// Only the lobby has a stage for the pet so far: its decorate anchor.
Engine::Task<> PetDecorateEditUI::CreatePreviewPetObject() {
  DestroyPreviewPetObject();
  MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  if (!lobby || !lobby->PreviewDecoPetRoot()) co_return;
  Engine::Ref<PreviewPetController> controller = gameObject()->AddComponent<PreviewPetController>();
  controller->PetRoot = lobby->PreviewDecoPetRoot();
  _previewPetController = controller;
  co_await controller->CreatePreviewPet();
}

void PetDecorateEditUI::DestroyPreviewPetObject() {
  PreviewPetController* controller = _previewPetController.get();
  _previewPetController = nullptr;
  if (!controller) return;
  if (controller->previewPet) Engine::Destroy(controller->previewPet->gameObject());
  Engine::Destroy(controller);
}

Engine::Task<> PetDecorateEditUI::RefreshPreviewPet() {
  Engine::Ref<PetDecorateEditUI> self(this);
  if (!_previewPetController) co_await CreatePreviewPetObject();
  if (!self) co_return;
  if (Engine::Ref<PreviewPetController> controller = _previewPetController) co_await controller->CreatePreviewPet();
  if (!self) co_return;
  if (MiboLobbyManager* lobby = MiboLobbyManager::GetInstance()) co_await lobby->RefreashPreveiwPet();
}

}  // namespace Plimora
