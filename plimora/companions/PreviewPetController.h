// PreviewPetController: the user's pet shown as a still, dressed model outside the world (the lobby's
// pet view, the decorate editor): the record's pet type made under the pet root with its physics
// frozen, wearing the record's decoration, and then whatever decoration the editor tries on it.
// Owned by its GameObject; main thread only.
//
//   controller->PetRoot = anchor;
//   co_await controller->CreatePreviewPet();
//   controller->SetPreviewPet(tried);
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/companions/Pet.h"
#include "plimora/ui/PreviewObjectController.h"

namespace Plimora {

class PreviewPetController : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> PetRoot;
  Engine::Ref<UI::PreviewObjectController> PreviewObjectController;
  Engine::Ref<Pet> previewPet;
  // Raised with the model after every decoration change.
  Engine::Event<Pet*> OnPreviewPetChanged;

  PreviewPetController() = default;
  PreviewPetController(const PreviewPetController& other) = default;

  Pet* PreviewPet() const { return previewPet.get(); }
  // Makes the held (or loaded) record's pet and adopts it; without a record there is none after.
  Engine::Task<> CreatePreviewPet();
  // Replaces the model by pet, frozen and dressed as the record says.
  Engine::Task<> AssignPreviewPet(Pet* pet);
  // Dresses the model; nothing without one.
  void SetPreviewPet(const PetDecorationInfo& decoration);
  const PetDecorationInfo& CurrentPreviewInfo() const { return _currentPreviewInfo; }
  // A copy: changing it leaves the model alone.
  PetDecorationInfo GetCurrentPetInfo() const { return _currentPreviewInfo; }
  void DestroyPreviewPet();

 private:
  PetDecorationInfo _currentPreviewInfo;
};

}  // namespace Plimora
