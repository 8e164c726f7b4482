// SpaceState: the kinds of space a media screen stands in, valued by their backend space codes; the
// spaces the usage logs also report take their codes from SpaceCode. Member names are also part of
// uploaded asset names and folder names of the media cache. Constants; any thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "plimora/backend/SpaceCode.h"

namespace Plimora {

namespace SpaceStateDetail {

constexpr std::int32_t Code(std::string_view digits) {
  std::int32_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace SpaceStateDetail

enum class SpaceState : std::int32_t {
  None = 0,
  MiboTown = SpaceStateDetail::Code(Network::SpaceCode::MiboTown),
  MiboHome = SpaceStateDetail::Code(Network::SpaceCode::MiboHome),
  Ground = SpaceStateDetail::Code(Network::SpaceCode::Ground),
  NQPlaza = SpaceStateDetail::Code(Network::SpaceCode::NQPlaza),
  NQLounge = SpaceStateDetail::Code(Network::SpaceCode::NQLounge),
  EventHall = SpaceStateDetail::Code(Network::SpaceCode::EventHall),
  KidsLand = SpaceStateDetail::Code(Network::SpaceCode::KidsLand),
  MiboFarm = SpaceStateDetail::Code(Network::SpaceCode::MiboFarm),
  JumpUp = SpaceStateDetail::Code(Network::SpaceCode::JumpUp),
  MiboBeans = SpaceStateDetail::Code(Network::SpaceCode::MiboBeans),
  MediaRoom = SpaceStateDetail::Code(Network::SpaceCode::MediaRoom),
  MediaRoom2 = SpaceStateDetail::Code(Network::SpaceCode::MediaRoom2),
  MiboShop1F = SpaceStateDetail::Code(Network::SpaceCode::MiboShop1F),
  MiboShop2F = SpaceStateDetail::Code(Network::SpaceCode::MiboShop2F),
  FamilyGround = SpaceStateDetail::Code(Network::SpaceCode::FamilyGround),
  StudioMiboMIRTLobby = 2116,
  StudioMiboLobby = 2117,
  TivraHouse = 2118,
  Osgard = 2119,
  Tavrin = 2120,
  OLULobby = 2121,
  ESG1F = 2122,
  ZuRIduzOutdoor = 4516,
  ZuRIduzIndoor1F = 4517,
  ZuRIduzIndoor2F = 4528,
  ZuRIduzIndoor3F = 4534,
  ZuRIduzIndoor4F = 4546,
  ZuRIduzIndoor5F = 4566,
  ZuRIduzSecretRoom = 4639,
  Normal_Ground = SpaceStateDetail::Code(Network::SpaceCode::Normal_Ground),
  Family_Ground = SpaceStateDetail::Code(Network::SpaceCode::Family_Ground),
};

// Empty for a value that is no member.
constexpr std::string_view MemberName(SpaceState state) {
#define PLIMORA_SPACE_STATE_(name) \
  case SpaceState::name:           \
    return #name;
  switch (state) {
    PLIMORA_SPACE_STATE_(None)
    PLIMORA_SPACE_STATE_(MiboTown)
    PLIMORA_SPACE_STATE_(MiboHome)
    PLIMORA_SPACE_STATE_(Ground)
    PLIMORA_SPACE_STATE_(NQPlaza)
    PLIMORA_SPACE_STATE_(NQLounge)
    PLIMORA_SPACE_STATE_(EventHall)
    PLIMORA_SPACE_STATE_(KidsLand)
    PLIMORA_SPACE_STATE_(MiboFarm)
    PLIMORA_SPACE_STATE_(JumpUp)
    PLIMORA_SPACE_STATE_(MiboBeans)
    PLIMORA_SPACE_STATE_(MediaRoom)
    PLIMORA_SPACE_STATE_(MediaRoom2)
    PLIMORA_SPACE_STATE_(MiboShop1F)
    PLIMORA_SPACE_STATE_(MiboShop2F)
    PLIMORA_SPACE_STATE_(FamilyGround)
    PLIMORA_SPACE_STATE_(StudioMiboMIRTLobby)
    PLIMORA_SPACE_STATE_(StudioMiboLobby)
    PLIMORA_SPACE_STATE_(TivraHouse)
    PLIMORA_SPACE_STATE_(Osgard)
    PLIMORA_SPACE_STATE_(Tavrin)
    PLIMORA_SPACE_STATE_(OLULobby)
    PLIMORA_SPACE_STATE_(ESG1F)
    PLIMORA_SPACE_STATE_(ZuRIduzOutdoor)
    PLIMORA_SPACE_STATE_(ZuRIduzIndoor1F)
    PLIMORA_SPACE_STATE_(ZuRIduzIndoor2F)
    PLIMORA_SPACE_STATE_(ZuRIduzIndoor3F)
    PLIMORA_SPACE_STATE_(ZuRIduzIndoor4F)
    PLIMORA_SPACE_STATE_(ZuRIduzIndoor5F)
    PLIMORA_SPACE_STATE_(ZuRIduzSecretRoom)
    PLIMORA_SPACE_STATE_(Normal_Ground)
    PLIMORA_SPACE_STATE_(Family_Ground)
  }
#undef PLIMORA_SPACE_STATE_
  return {};
}

}  // namespace Plimora
