/*
 * Reads the button's kind and count from their texts at each call and keeps no parsed copy.
 */
#include "plimora/backend/InterestValue.h"

#include "plimora/backend/DecimalText.h"

namespace Plimora::Network {

InterestType InterestValue::interestButtonType() const {
  const std::optional<std::int32_t> code = DecimalText::Parse(interestButtonTypeCode);
  // Both bounds are inclusive; a kind added above Money reads as None until the upper bound moves.
  if (!code || *code < static_cast<std::int32_t>(InterestType::None) ||
      *code > static_cast<std::int32_t>(InterestType::Money))
    return InterestType::None;
  return static_cast<InterestType>(*code);
}

std::int32_t InterestValue::interestButtonTotalClickCountValue() const {
  return DecimalText::ToInt(interestButtonTotalClickCount);
}

}  // namespace Plimora::Network
