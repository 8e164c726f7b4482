// CodeGetter: the code getters of server records — a number a record stores, offered as a member of
// its enumeration, or as the enumeration's zero member (None, NonType) when it has no member of that
// value. An enumeration takes part by naming its members with MemberName (found by argument-dependent
// lookup; empty for a value that is no member). Compile-time helpers; any thread.
//
//   AssetTypeCode assetType() const { return CodeOf<AssetTypeCode>(assetTypeCode); }
#pragma once

#include <cstdint>

namespace Plimora {

template <class E>
constexpr E CodeOf(std::int32_t code) {
  const E member = static_cast<E>(code);
  return MemberName(member).empty() ? E{} : member;
}

}  // namespace Plimora
