// PreviewPetController: the pet shown on a preview stage (the lobby's background): it builds the
// pet of the user's record under its pet root, replacing the one before. Owned by its GameObject;
// main thread only.
//
//   controller->PetRoot = anchor;
//   co_await controller->CreatePreviewPet();
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/companions/Pet.h"

namespace Plimora {

class PreviewPetController : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> PetRoot;
  Engine::Ref<Pet> previewPet;

  PreviewPetController() = default;
  PreviewPetController(const PreviewPetController& other) = default;

  // Awaits the pet record and makes its pet under the pet root; without a pet there is none after.
  Engine::Task<> CreatePreviewPet();
};

}  // namespace Plimora
