#include "plimora/companions/PetManager.h"

#include <charconv>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetTypes.h"

namespace Plimora {
namespace {

std::int32_t TypeOf(const Network::OptionalText& code) {
  const std::string text = code.value_or("");
  std::int32_t value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

Engine::Task<void> PetManager::SetPetData(Network::ResSignIn::PetInfo petInfo) {
  if (petInfo.petName.value_or("").empty()) {
    _petData.reset();
    isRegistered = false;
    co_return;
  }
  PetData data;
  data.petType = TypeOf(petInfo.petTypeCode);
  data.petActivate = petInfo.petActiveYn.value_or("") == "Y";
  data.decorationInfo = {petInfo.petCollarAssetSeqNo.value_or(0), petInfo.petCapAssetSeqNo.value_or(0),
                         petInfo.petClothAssetSeqNo.value_or(0), petInfo.petShoesAssetSeqNo.value_or(0)};
  _petData = data;
  isRegistered = true;
  co_return;
}

Engine::Task<std::optional<PetData>> PetManager::GetPetData() { co_return _petData; }

Pet* PetManager::CreatePet(std::int32_t petIndex, Engine::Transform* parent) {
  if (petIndex < 0) return nullptr;
  const std::string path = "Essentials/Blueprints/Pets/" + std::string(PetTypes::Name(petIndex));
  auto* blueprint = Engine::Resources::Load<Pet>(path);
  if (!blueprint) {
    Engine::Debug::LogError("[PetManager] no pet template " + path);
    return nullptr;
  }
  Pet* pet = Engine::Instantiate(blueprint, parent);
  pet->transform()->SetLocalPosition(Engine::Vector3::zero());
  pet->transform()->SetLocalRotation(Engine::Quaternion::identity());
  return pet;
}

}  // namespace Plimora
