// PetShoes: the component on the root of a shoes item: one shoe per paw as its four children, of
// which each copy on a paw shows only its own. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class PetShoes : public Engine::Behaviour {
 public:
  enum class ShoesType { None = 0, FrontL = 1, FrontR = 2, RearL = 3, RearR = 4 };

  // Set on the item's template.
  Engine::Ref<Engine::GameObject> frontL;
  Engine::Ref<Engine::GameObject> frontR;
  Engine::Ref<Engine::GameObject> rearL;
  Engine::Ref<Engine::GameObject> rearR;

  PetShoes() = default;
  PetShoes(const PetShoes& other) = default;

  // Shows exactly the shoe of that paw (None hides all four).
  void SetShoesType(ShoesType type);
  ShoesType Type() const { return _type; }

 private:
  ShoesType _type = ShoesType::None;
};

}  // namespace Plimora
