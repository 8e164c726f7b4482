// PetAPIHelper: the pet requests of the backend client, read into and out of pet records. Stateless;
// main thread.
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "plimora/companions/PetManager.h"

namespace Plimora {

class PetAPIHelper {
 public:
  // The signed-in user's pet as the backend holds it; none without one or when the request fails.
  static Engine::Task<std::optional<PetData>> GetPetInfo();
  // Registers the record's name, type and call name (a default record's without one); true when the
  // backend created the pet.
  static Engine::Task<bool> CreatePetInfo(std::optional<PetData> pet);
  // Name, type, call name and both flags; false without a record or when the backend refuses.
  static Engine::Task<bool> SetPetInfo(std::optional<PetData> pet);
  // The worn items; an empty slot is left out, and a decoration without any item is not sent (false).
  static Engine::Task<bool> SetPetFashion(std::optional<PetDecorationInfo> decoration);
};

}  // namespace Plimora
