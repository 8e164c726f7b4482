/*
 * Switches on the shoe whose slot matches the given type and switches off the others: FrontR
 * leaves only frontR showing, None matches no slot, and unset references are skipped.
 */
#include "plimora/companions/PetShoes.h"

namespace Plimora {

void PetShoes::SetShoesType(ShoesType type) {
  _type = type;
  const std::pair<Engine::GameObject*, ShoesType> paws[] = {{frontL.get(), ShoesType::FrontL},
                                                            {frontR.get(), ShoesType::FrontR},
                                                            {rearL.get(), ShoesType::RearL},
                                                            {rearR.get(), ShoesType::RearR}};
  for (const auto& [shoe, paw] : paws)
    if (shoe) shoe->SetActive(paw == type);
}

}  // namespace Plimora
