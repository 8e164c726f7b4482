#include "plimora/companions/PreviewPetController.h"

#include "engine/core/Objects.h"
#include "plimora/companions/PetManager.h"

namespace Plimora {

Engine::Task<> PreviewPetController::CreatePreviewPet() {
  Engine::Ref<PreviewPetController> self(this);
  const std::optional<PetData> record = co_await PetManager::Instance()->GetPetData();
  if (!self) co_return;
  if (previewPet) Engine::Destroy(previewPet->gameObject());
  previewPet = nullptr;
  if (!record) co_return;
  previewPet = PetManager::CreatePet(record->petType, PetRoot.get());
}

}  // namespace Plimora
