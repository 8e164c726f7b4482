// PetManager: the pet-data service. So far the pet record taken from the sign-in answer, which the
// sign-in service registers, and the making of a pet from its built-in template; loading the record
// from the backend and decorating pets come with the pets' own work. One per process (ISingleton);
// main thread only.
//
//   co_await PetManager::Instance()->SetPetData(signIn->petInfo);
//   if (PetManager::Instance()->isRegistered) { ... }
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "plimora/backend/ResSignIn.h"
#include "plimora/core/ISingleton.h"

namespace Engine {
class Transform;
}

namespace Plimora {

class Pet;

struct PetDecorationInfo {
  std::int32_t necklase = 0;
  std::int32_t cap = 0;
  std::int32_t cloth = 0;
  std::int32_t shoes = 0;
};

struct PetData {
  // A PetTypes value (7301 to 7314); -1 when none.
  std::int32_t petType = -1;
  bool petActivate = false;
  PetDecorationInfo decorationInfo;
};

class PetManager : public ISingleton<PetManager> {
 public:
  PetManager() = default;
  PetManager(const PetManager& other) = default;

  bool isRegistered = false;

  // A pet part with a name becomes the record; one without keeps an empty record.
  Engine::Task<void> SetPetData(Network::ResSignIn::PetInfo petInfo);
  // Null when the user has no pet.
  const std::optional<PetData>& PetRecord() const { return _petData; }
  // The held record (none without a pet).
  Engine::Task<std::optional<PetData>> GetPetData();
  // A pet of the type's built-in template "Essentials/Blueprints/Pets/<type name>", its local pose
  // reset, under parent when one is given; null for a negative type or a type without template.
  static Pet* CreatePet(std::int32_t petIndex, Engine::Transform* parent);

 private:
  std::optional<PetData> _petData;
};

}  // namespace Plimora
