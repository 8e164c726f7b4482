// InterestValue: the interest button state the town holds for the town on show, made from the two
// texts the town record carries (kind code and total count); the town replaces it whole when they
// change. A value; main thread, like the town that holds it.
//
//   InterestValue value(town->InterestButtonTypeCode, std::to_string(town->InterestButtonTotalClickCount.value_or(0)));
//   if (value.interestButtonType() != InterestType::None) ShowButton(value.interestButtonType());
#pragma once

#include <cstdint>

#include "plimora/backend/OptionalText.h"
#include "plimora/social/InterestType.h"

namespace Plimora::Network {

class InterestValue {
 public:
  InterestValue(OptionalText interestButtonTypeCode, OptionalText interestButtonTotalClickCount)
      : interestButtonTypeCode(std::move(interestButtonTypeCode)),
        interestButtonTotalClickCount(std::move(interestButtonTotalClickCount)) {}

  // None for an empty, unlisted or non-decimal code.
  InterestType interestButtonType() const;
  // 0 for a null, empty or non-decimal count.
  std::int32_t interestButtonTotalClickCountValue() const;

  OptionalText interestButtonTypeCode;
  OptionalText interestButtonTotalClickCount;
};

}  // namespace Plimora::Network
