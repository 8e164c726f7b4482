/*
 * Builds the preview model in two coroutines: one fetches the record and creates the pet, the
 * other adopts, freezes and dresses it. The controller or the model can be destroyed during a
 * wait, so their references are checked again before any member is touched.
 */
#include "plimora/companions/PreviewPetController.h"

#include "engine/core/Objects.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/companions/PetManager.h"

namespace Plimora {

Engine::Task<> PreviewPetController::CreatePreviewPet() {
  Engine::Ref<PreviewPetController> self(this);
  const std::optional<PetData> record = co_await PetManager::Instance()->GetPetData();
  if (!self) co_return;
  if (!record) {
    DestroyPreviewPet();
    co_return;
  }
  co_await AssignPreviewPet(PetManager::CreatePet(record->petType, nullptr));
}

Engine::Task<> PreviewPetController::AssignPreviewPet(Pet* pet) {
  Engine::Ref<PreviewPetController> self(this);
  Engine::Ref<Pet> adopted(pet);
  // The old model goes before the wait, so it is not shown while the record loads.
  DestroyPreviewPet();
  const std::optional<PetData> record = co_await PetManager::Instance()->GetPetData();
  if (!self || !adopted) co_return;
  previewPet = adopted;
  if (PetRoot) adopted->transform()->SetParent(PetRoot.get(), false);
  adopted->SetIsPreviewPet(true);
  if (auto* body = adopted->GetComponent<Engine::Rigidbody>()) {
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
  if (record) {
    SetPreviewPet(record->decorationInfo);
  } else {
    // Without a record the pet stays as created and no change event is raised.
    _currentPreviewInfo = PetDecorationInfo{};
  }
  if (PreviewObjectController) PreviewObjectController->SetPreviewObject(adopted->gameObject());
}

void PreviewPetController::SetPreviewPet(const PetDecorationInfo& decoration) {
  if (!previewPet) return;
  previewPet->ApplyChanges(decoration);
  _currentPreviewInfo = decoration;
  if (PreviewObjectController) PreviewObjectController->SetPreviewObject(previewPet->gameObject());
  OnPreviewPetChanged.Invoke(previewPet.get());
}

void PreviewPetController::DestroyPreviewPet() {
  if (previewPet) Engine::Destroy(previewPet->gameObject());
  // Cleared at once, so PreviewPet() gives null without waiting for the destruction.
  previewPet = nullptr;
}

}  // namespace Plimora
