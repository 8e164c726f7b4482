/*
 * Turns sign-in and pet replies into PetData, holds one such record in _petData and keeps it in
 * step with the backend. Saves go out through PetAPIHelper, then LoadPetData replaces the held
 * record with the backend's answer. isRegistered gates the saves, while the held record alone
 * decides whether GetPetData sends a request. A Ref taken before an await tells afterwards whether
 * the manager still exists. CreatePet stands apart: it uses no record, only a type number.
 */
#include "plimora/companions/PetManager.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetAPIHelper.h"
#include "plimora/companions/PetTypes.h"

namespace Plimora {
namespace {

// Accepts a code only if the whole text is a number: "7304" gives 7304, while "73a" stops at the
// "a" and throws. Missing or empty text, leading spaces and values beyond 32 bits throw as well.
std::int32_t PetTypeOf(const Network::OptionalText& code) {
  const std::string text = code.value_or("");
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("pet type code is not a whole number: \"" + text + "\"");
  return value;
}

// Exactly "Y" counts as true; a missing value, "N" or a lower-case "y" is false.
bool PetFlag(const Network::OptionalText& yesNo) { return yesNo.value_or("") == "Y"; }

PetDecorationInfo PetItems(std::optional<std::int32_t> collar, std::optional<std::int32_t> cap,
                           std::optional<std::int32_t> cloth, std::optional<std::int32_t> shoes) {
  // Filled by position, so the arguments must keep the field order of PetDecorationInfo; a missing
  // seq no becomes 0, the empty slot.
  return {collar.value_or(0), cap.value_or(0), cloth.value_or(0), shoes.value_or(0)};
}

}  // namespace

PetData PetData::Default() {
  const Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  PetData data;
  data.id = user.userSeqNo();
  data.petName = "펫";
  data.petUserCallName = user.nickname().value_or("");
  data.petType = PetTypes::First;
  return data;
}

PetData PetData::FromSignIn(const Network::ResSignIn::PetInfo& info) {
  PetData data;
  // The sign-in's pet part is not asked for an owner, so the id comes from the signed-in user;
  // LoadPetData later compares it to decide whether the care stats carry over.
  data.id = Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
  data.petName = info.petName.value_or("");
  data.petUserCallName = info.petUsercallName.value_or("");
  // A malformed code must not fail the sign-in: the pet then has no model.
  try {
    data.petType = PetTypeOf(info.petTypeCode);
  } catch (const std::invalid_argument& error) {
    // petType keeps its -1 here, for which CreatePet returns null.
    Engine::Debug::LogError(std::string("[PetManager] ") + error.what());
  }
  data.petActivate = PetFlag(info.petActiveYn);
  data.petInitialTalk = PetFlag(info.petInitialTalkYn);
  data.decorationInfo =
      PetItems(info.petCollarAssetSeqNo, info.petCapAssetSeqNo, info.petClothAssetSeqNo, info.petShoesAssetSeqNo);
  return data;
}

PetData PetData::FromPetInfo(const Network::ResGetPetInfo& info) {
  PetData data;
  data.id = info.userSeqNo;
  data.petName = info.petName.value_or("");
  data.petUserCallName = info.petUserCallName.value_or("");
  // Unlike in FromSignIn, the exception leaves this function, so no half-filled record is
  // returned.
  data.petType = PetTypeOf(info.petTypeCode);
  data.petActivate = PetFlag(info.petActivateYn);
  data.petInitialTalk = PetFlag(info.petInitialTalkYn);
  data.decorationInfo =
      PetItems(info.petCollarAssetSeqNo, info.petCapAssetSeqNo, info.petClothAssetSeqNo, info.petShoesAssetSeqNo);
  return data;
}

Engine::Task<void> PetManager::SetPetData(Network::ResSignIn::PetInfo petInfo) {
  // An empty name discards the rest of the answer too: a nameless pet of type 7304 still becomes
  // the default of the first type.
  if (petInfo.petName.value_or("").empty()) {
    isRegistered = false;
    _petData = PetData::Default();
    co_return;
  }
  _petData = PetData::FromSignIn(petInfo);
  isRegistered = true;
}

Engine::Task<std::optional<PetData>> PetManager::GetPetData() {
  // An unregistered user's default record counts as held, so it is returned without a request.
  if (_petData) co_return _petData;
  co_return co_await LoadPetData();
}

Engine::Task<std::optional<PetData>> PetManager::LoadPetData() {
  Engine::Ref<PetManager> self(this);
  // If this throws, the assignment below is not reached and the old record stays; an empty answer,
  // by contrast, clears it.
  std::optional<PetData> loaded = co_await PetAPIHelper::GetPetInfo();
  if (!self) co_return loaded;
  // No request carries the care stats: a reload must not zero them.
  if (loaded && _petData && _petData->id == loaded->id) {
    loaded->petIntimacyScore = _petData->petIntimacyScore;
    loaded->petCuriosityScore = _petData->petCuriosityScore;
    loaded->petHealthScore = _petData->petHealthScore;
  }
  _petData = loaded;
  co_return loaded;
}

Engine::Task<std::optional<PetData>> PetManager::CreatePetData() {
  Engine::Ref<PetManager> self(this);
  const bool created = co_await PetAPIHelper::CreatePetInfo(std::nullopt);
  if (!self) co_return std::nullopt;
  // Loads even after a refused creation, because the record found decides below whether the user
  // counts as registered.
  std::optional<PetData> record = co_await LoadPetData();
  if (!self) co_return std::nullopt;
  // A refused creation registers nobody, unless the backend holds a pet all the same.
  if (!created && !record) {
    Engine::Debug::LogError("[PetManager] the pet was not created");
    co_return std::nullopt;
  }
  isRegistered = true;
  co_return record;
}

Engine::Task<std::optional<PetData>> PetManager::GetOrCreatePetData() {
  std::optional<PetData> record = co_await GetPetData();
  // Runs only when nothing is held and the load found nothing; a held default is returned as it
  // is, without registering the user.
  if (!record) co_return co_await CreatePetData();
  co_return record;
}

Engine::Task<std::optional<PetData>> PetManager::SavePetData(std::optional<PetData> pet) {
  if (!isRegistered) co_return std::nullopt;
  Engine::Ref<PetManager> self(this);
  // The result of the request is not looked at: the reload shows what the backend really holds.
  co_await PetAPIHelper::SetPetInfo(pet ? pet : _petData);
  if (!self) co_return std::nullopt;
  co_return co_await LoadPetData();
}

Engine::Task<std::optional<PetData>> PetManager::SaveDecoratedData(std::optional<PetDecorationInfo> decoration) {
  // An all-zero decoration passes this check and still leads to a reload, whereas a missing one
  // ends here.
  if (!isRegistered || !_petData || !decoration) co_return std::nullopt;
  Engine::Ref<PetManager> self(this);
  co_await PetAPIHelper::SetPetFashion(decoration);
  if (!self) co_return std::nullopt;
  co_return co_await LoadPetData();
}

Engine::Task<std::optional<PetData>> PetManager::SaveAll(std::optional<PetData> pet) {
  if (!isRegistered) co_return std::nullopt;
  Engine::Ref<PetManager> self(this);
  // A copy, since the reload inside SavePetData replaces _petData.
  const std::optional<PetData> record = pet ? pet : _petData;
  co_await SavePetData(record);
  if (!self) co_return std::nullopt;
  // Without a given record, the decoration is the one the first save's reload holds.
  const std::optional<PetData>& dressed = pet ? pet : _petData;
  // If that reload failed, nothing is held, and SaveDecoratedData returns without sending
  // anything.
  co_await SaveDecoratedData(dressed ? std::optional(dressed->decorationInfo) : std::nullopt);
  if (!self) co_return std::nullopt;
  co_return co_await LoadPetData();
}

Engine::Task<void> PetManager::SetStats(std::int32_t intimacy, std::int32_t curiosity, std::int32_t healthEnergy,
                                        bool shouldSave) {
  if (!_petData) co_return;
  // The stats go into the held record before any save, because LoadPetData copies them from there
  // into each reloaded record.
  _petData->petIntimacyScore = intimacy;
  _petData->petCuriosityScore = curiosity;
  _petData->petHealthScore = healthEnergy;
  if (shouldSave) co_await SaveAll(_petData);
}

Pet* PetManager::CreatePet(std::int32_t petType, Engine::Transform* parent) {
  if (petType < 0) return nullptr;
  // Type 7302, for example, leads to "Essentials/Blueprints/Pets/MiboPet_02_Maltese".
  const std::string path = "Essentials/Blueprints/Pets/" + std::string(PetTypes::Name(petType));
  auto* blueprint = Engine::Resources::Load<Pet>(path);
  if (!blueprint) {
    Engine::Debug::LogError("[PetManager] no pet template " + path);
    return nullptr;
  }
  Pet* pet = Engine::Instantiate(blueprint, parent);
  pet->transform()->SetLocalPosition(Engine::Vector3::zero());
  pet->transform()->SetLocalRotation(Engine::Quaternion::identity());
  // The session's spawn table keeps the templates it registers inactive: a local pet shows all the same.
  pet->gameObject()->SetActive(true);
  return pet;
}

}  // namespace Plimora
