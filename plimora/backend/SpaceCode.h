// SpaceCode: the space codes the usage logs report ("2101" and on), with the ground kinds of the
// ground records ("4701" own, "4702" family). Constants; any thread.
//
//   NetworkManager::Instance()->CreateUserSpaceUsage(std::string(SpaceCode::MiboTown));
#pragma once

#include <string_view>

namespace Plimora::Network {

// The codes are texts and are compared as texts. Each view points at a string literal, so it stays
// valid for the whole run. A string_view does not convert to std::string by itself, hence the
// explicit std::string in the usage above.
struct SpaceCode {
  static constexpr std::string_view MiboTown = "2101";
  static constexpr std::string_view MiboHome = "2102";
  static constexpr std::string_view Ground = "2103";
  static constexpr std::string_view NQPlaza = "2104";
  static constexpr std::string_view NQLounge = "2105";
  static constexpr std::string_view EventHall = "2106";
  static constexpr std::string_view KidsLand = "2107";
  static constexpr std::string_view MiboFarm = "2108";
  static constexpr std::string_view JumpUp = "2109";
  static constexpr std::string_view MiboBeans = "2110";
  static constexpr std::string_view MediaRoom = "2111";
  static constexpr std::string_view MediaRoom2 = "2112";
  static constexpr std::string_view MiboShop1F = "2113";
  static constexpr std::string_view MiboShop2F = "2114";
  static constexpr std::string_view FamilyGround = "2115";
  // The numbering jumps here from 2115 to 2122, so a code cannot be worked out by counting on from
  // the first one.
  static constexpr std::string_view MiboLobby = "2122";
  static constexpr std::string_view DownTown = "2123";
  static constexpr std::string_view MiboPhoto = "2124";
  static constexpr std::string_view MiboInterior = "2125";
  static constexpr std::string_view MiboGarden = "2126";
  static constexpr std::string_view ESG1F = "2127";
  // Ground kinds, not spaces: Family_Ground is "4702" while FamilyGround above is the space
  // "2115", and the two must not be swapped.
  static constexpr std::string_view Normal_Ground = "4701";
  static constexpr std::string_view Family_Ground = "4702";
};

}  // namespace Plimora::Network
