// AvatarCostumeSet: a fixed outfit as a data asset: one optional object template per part slot,
// which the body puts on all at once. Addressed by a path below "DataAssets/AvatarCostumeData/" and
// loaded through the resource manager. Held by std::shared_ptr; templates are engine-owned. Main
// thread only.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

struct AvatarCostumeSet : Engine::DataAsset {
  static constexpr const char* kFolder = "DataAssets/AvatarCostumeData/";

  Engine::Ref<Engine::GameObject> hair, top, bottom, shoes, glasses, neck, mask, backpack, belt, cap, earing_l,
      earing_r, bracelet_l, bracelet_r, hairpin, secretmask;

  Engine::GameObject* Hair() const { return hair.get(); }
  Engine::GameObject* Top() const { return top.get(); }
  Engine::GameObject* Bottom() const { return bottom.get(); }
  Engine::GameObject* Shoes() const { return shoes.get(); }
  Engine::GameObject* Glasses() const { return glasses.get(); }
  Engine::GameObject* Neck() const { return neck.get(); }
  Engine::GameObject* Mask() const { return mask.get(); }
  Engine::GameObject* Backpack() const { return backpack.get(); }
  Engine::GameObject* Belt() const { return belt.get(); }
  Engine::GameObject* Cap() const { return cap.get(); }
  Engine::GameObject* Earing_L() const { return earing_l.get(); }
  Engine::GameObject* Earing_R() const { return earing_r.get(); }
  Engine::GameObject* Bracelet_L() const { return bracelet_l.get(); }
  Engine::GameObject* Bracelet_R() const { return bracelet_r.get(); }
  Engine::GameObject* Hairpin() const { return hairpin.get(); }
  Engine::GameObject* Secretmask() const { return secretmask.get(); }
};

}  // namespace Plimora
