// PetDataGroup: the pet base asset ("_Local/DataAssets/PetData/BasePetGroup"): the catalogue of pet
// kinds, the tricks (animator triggers the HUD's action toggles play, in toggle order), texture and
// colour sets and the starting care stats. Registered in code; held by std::shared_ptr. Main thread.
//
//   auto group = Engine::Resources::Load<PetDataGroup>(PetDataGroup::kPath);
//   pet->OnSetAnimatorState(group->Animations[i].AnimationName);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Plimora {

struct PetBlueprint {
  std::string name;
  std::int32_t id = 0;  // the PetTypes value
  std::shared_ptr<Engine::Sprite> icon;
};

struct PetAnimation {
  std::string AnimationName;
};

struct PetTexture {
  std::vector<std::shared_ptr<Engine::Texture2D>> TextureImages;
};

class PetDataGroup : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "_Local/DataAssets/PetData/BasePetGroup";

  std::vector<PetBlueprint> Blueprints;
  std::vector<PetAnimation> Animations;
  std::vector<PetTexture> TextureImageGroup;
  std::vector<std::shared_ptr<Engine::Sprite>> ColorIcons;
  std::int32_t Intimacy = 0;
  std::int32_t Curiosity = 0;
  std::int32_t HealthEnergy = 0;

  // The tricks every pet model plays, in the HUD's toggle order.
  static const std::vector<std::string>& Tricks();
  static void Register();
};

}  // namespace Plimora
