// ExhibitionType: the exhibition rooms; a member's value is also the room's number on the backend.
// Constants; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

enum class ExhibitionType : std::int32_t {
  NonType = 0,
  ZurIduz = 1,
  ContentHall = 2,
  Tivra = 3,
  Pairquest = 4,
  ESG1F = 5,
  NQPLAZA = 6,
};

// Empty for a value that is no member.
constexpr std::string_view MemberName(ExhibitionType type) {
  switch (type) {
    case ExhibitionType::NonType: return "NonType";
    case ExhibitionType::ZurIduz: return "ZurIduz";
    case ExhibitionType::ContentHall: return "ContentHall";
    case ExhibitionType::Tivra: return "Tivra";
    case ExhibitionType::Pairquest: return "Pairquest";
    case ExhibitionType::ESG1F: return "ESG1F";
    case ExhibitionType::NQPLAZA: return "NQPLAZA";
  }
  return {};
}

}  // namespace Plimora
