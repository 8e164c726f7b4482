// PetWearTesting: what the tests of a dressed pet check on its model. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetShoes.h"

namespace Plimora::Testing {

// The four paw points with the shoe each must show.
inline std::pair<Engine::Transform*, PetShoes::ShoesType> PetPaw(const Pet& pet, int index) {
  const std::pair<Engine::Transform*, PetShoes::ShoesType> paws[] = {
      {pet._shoesFrontLRoot.get(), PetShoes::ShoesType::FrontL},
      {pet._shoesFrontRRoot.get(), PetShoes::ShoesType::FrontR},
      {pet._shoesRearLRoot.get(), PetShoes::ShoesType::RearL},
      {pet._shoesRearRRoot.get(), PetShoes::ShoesType::RearR}};
  return paws[index];
}

// Dressed: one model under the necklace, cap and cloth points, and a shoes copy on every paw that
// shows only that paw's shoe. Undressed: every point empty.
inline void ExpectPetWearing(const Pet& pet, bool dressed) {
  for (Engine::Transform* slot : {pet._necklaceRoot.get(), pet._capRoot.get(), pet._clothRoot.get()})
    EXPECT_EQ(slot->childCount(), dressed ? 1 : 0) << slot->gameObject()->name();
  for (int i = 0; i < 4; ++i) {
    const auto [paw, type] = PetPaw(pet, i);
    SCOPED_TRACE(paw->gameObject()->name());
    ASSERT_EQ(paw->childCount(), dressed ? 1 : 0);
    if (!dressed) continue;
    auto* shoes = paw->GetChild(0)->gameObject()->GetComponent<PetShoes>();
    ASSERT_NE(shoes, nullptr);
    EXPECT_EQ(shoes->Type(), type);
    int shown = 0;
    for (Engine::GameObject* shoe : {shoes->frontL.get(), shoes->frontR.get(), shoes->rearL.get(), shoes->rearR.get()}) {
      EXPECT_TRUE(shoe->transform()->IsChildOf(paw)) << "the copy's own shoes, not the template's";
      shown += shoe->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1) << "only its own paw's shoe";
  }
}

}  // namespace Plimora::Testing
