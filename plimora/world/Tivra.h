// Tivra: the Tivra drama house, a networked place of the studio: its lobby and three drama sets that
// the players of one room share. Entering a set reports the set's usage and leaves the house lobby as
// the place the go-out button steps back to. The house's object carries the `MissionGiver` of the
// place's missions, which it gives on its first frame. Owned by its GameObject in the house's scene; main
// thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/world/IndoorBase.h"

namespace Plimora {

class Tivra : public IndoorBase {
 public:
  static constexpr const char* StudioMiboLobby = "2117";
  static constexpr const char* TivraHouse = "2118";
  static constexpr const char* Osgard = "2119";
  static constexpr const char* Tavrin = "2120";
  static constexpr const char* TIVRA_LOBBY = "세라데세라관 로비";

  // Set in the scene: where the house lobby is entered.
  Engine::Ref<Engine::Transform> spawnPoint;

  Tivra() = default;
  Tivra(const Tivra& other) : IndoorBase(other), spawnPoint(other.spawnPoint) {}

  void Start() override;
  // Bound in the scene to the moves into the drama sets.
  void OnGoDramaSetPlace(const std::string& name);
};

}  // namespace Plimora
