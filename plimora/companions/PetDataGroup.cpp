/*
 * Registers a loader that builds the pet base asset in code from the type names and the trick
 * list.
 */
#include "plimora/companions/PetDataGroup.h"

#include "engine/assets/Resources.h"
#include "plimora/companions/PetTypes.h"

namespace Plimora {

const std::vector<std::string>& PetDataGroup::Tricks() {
  static const std::vector<std::string> tricks = {"friendly", "sit", "roll", "shake"};
  return tricks;
}

void PetDataGroup::Register() {
  Engine::Resources::RegisterAsset(kPath, [] {
    auto group = std::make_shared<PetDataGroup>();
    group->SetName("BasePetGroup");
    // Stops at the first value without a name, so the type values must run without gaps.
    for (std::int32_t type = PetTypes::First; !PetTypes::Name(type).empty(); ++type)
      group->Blueprints.push_back({std::string(PetTypes::Name(type)), type, nullptr});
    for (const std::string& trick : Tricks()) group->Animations.push_back({trick});
    return group;
  });
}

}  // namespace Plimora
