// PetManager: the one holder of the user's pet record on the device: taken from the sign-in answer,
// loaded from, created on and saved to the backend (every save ends with a reload), with the three
// care stats kept in memory, and the making of a pet model from its built-in template. One per
// process (ISingleton); main thread only. Overlapping operations interleave at their awaits: callers
// keep the record they were given rather than re-reading it after an await.
//
//   co_await PetManager::Instance()->SetPetData(signIn->petInfo);
//   std::optional<PetData> pet = co_await PetManager::Instance()->GetOrCreatePetData();
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/backend/PetRecords.h"
#include "plimora/backend/ResSignIn.h"
#include "plimora/core/ISingleton.h"

namespace Engine {
class Transform;
}

namespace Plimora {

class Pet;

// The item seq nos of the four slots; 0 is an empty slot.
struct PetDecorationInfo {
  std::int32_t necklase = 0;  // the backend's collar
  std::int32_t cap = 0;
  std::int32_t cloth = 0;
  std::int32_t shoes = 0;  // one item dresses all four paws

  bool IsEmpty() const { return necklase == 0 && cap == 0 && cloth == 0 && shoes == 0; }
  bool operator==(const PetDecorationInfo&) const = default;
};

struct PetData {
  std::int32_t id = 0;  // the owner's user seq no
  std::string petName;
  std::string petUserCallName;  // what the pet calls its owner
  std::int32_t petType = -1;    // a PetTypes value
  PetDecorationInfo decorationInfo;
  // The care stats; only in memory, no request carries them.
  double petIntimacyScore = 0;
  double petCuriosityScore = 0;
  double petHealthScore = 0;
  bool petActivate = false;  // walks with its owner
  bool petInitialTalk = false;

  // The signed-in user's pet before there is one: "펫" of the first type, calling the user by nickname.
  static PetData Default();
  // Each reply by its own wire names. A type code that is not a whole number throws from a pet
  // reply and gives no type (-1) from the sign-in.
  static PetData FromSignIn(const Network::ResSignIn::PetInfo& info);
  static PetData FromPetInfo(const Network::ResGetPetInfo& info);
};

class PetManager : public ISingleton<PetManager> {
 public:
  PetManager() = default;
  PetManager(const PetManager& other) = default;

  // The user has a pet on the backend. Only SetPetData clears it.
  bool isRegistered = false;
  bool IsRegistered() const { return isRegistered; }
  // Set when the pet chat renames the pet, cleared when it greets.
  bool ChangedPetName = false;
  // The model the pet chat shows as a preview, or none.
  Engine::Ref<Pet> previewPet;

  // The pet of a fresh sign-in; a pet without a name is the unregistered default. Sends nothing.
  Engine::Task<void> SetPetData(Network::ResSignIn::PetInfo petInfo);
  // The held record; none before the first load and after a failed one.
  const std::optional<PetData>& PetRecord() const { return _petData; }
  // The held record to change in place (the HUD's stroll flag, the editor's decoration); null when none.
  PetData* HeldRecord() { return _petData ? &*_petData : nullptr; }
  // The held record, loaded when none is held.
  Engine::Task<std::optional<PetData>> GetPetData();
  // Always asks the backend and holds its answer (none when it fails). The care stats in memory
  // stay with a reloaded record of the same owner.
  Engine::Task<std::optional<PetData>> LoadPetData();
  // Registers a default pet and loads it; none, still unregistered, when the backend made none.
  Engine::Task<std::optional<PetData>> CreatePetData();
  Engine::Task<std::optional<PetData>> GetOrCreatePetData();
  // Each sends nothing and yields none while unregistered; otherwise saves, then reloads.
  Engine::Task<std::optional<PetData>> SavePetData(std::optional<PetData> pet);
  Engine::Task<std::optional<PetData>> SaveDecoratedData(std::optional<PetDecorationInfo> decoration);
  Engine::Task<std::optional<PetData>> SaveAll(std::optional<PetData> pet);
  // Into the held record; with shouldSave the whole record is saved too.
  Engine::Task<void> SetStats(std::int32_t intimacy, std::int32_t curiosity, std::int32_t healthEnergy,
                              bool shouldSave);

  // A pet of the type's built-in template "Essentials/Blueprints/Pets/<type name>", its local pose
  // reset, under parent when one is given; null for a negative type or a type without template.
  static Pet* CreatePet(std::int32_t petType, Engine::Transform* parent);

 private:
  std::optional<PetData> _petData;
};

}  // namespace Plimora
