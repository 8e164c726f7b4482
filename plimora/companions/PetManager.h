// PetManager: the pet-data service. So far only the pet record taken from the sign-in answer, which
// the sign-in service registers; loading, creating and decorating pets come with the pets' own
// work. One per process (ISingleton); main thread only.
//
//   co_await PetManager::Instance()->SetPetData(signIn->petInfo);
//   if (PetManager::Instance()->isRegistered) { ... }
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "plimora/backend/ResSignIn.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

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

 private:
  std::optional<PetData> _petData;
};

}  // namespace Plimora
