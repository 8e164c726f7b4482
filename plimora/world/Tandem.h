// Tandem: the Tandem studio, a networked place in which every player plays one character of the
// studio's cast: the first half of the cast for the "Female" team, the second half for the "Male"
// team. The session's master client hands each newcomer a free character of its team and announces
// it to everyone; the chosen player sees the character's scroll and then wears its costume. The
// master also keeps the team counts in the session properties for the lobby's room cells. While the
// player is here the session does not reconnect by itself. Owned by its GameObject in the studio's
// scene; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/TandemCostumeSetCollection.h"
#include "plimora/world/IndoorBase.h"
#include "plimora/world/TandemScrollHandler.h"

namespace Plimora {

class SessionStudioMiboMIRTTandemController;
// The constant of the controller's template path below takes the class's name inside Tandem.
using TandemController = SessionStudioMiboMIRTTandemController;

class Tandem : public IndoorBase {
 public:
  static constexpr const char* OLULobby = "2121";
  static constexpr const char* Tandem_CostumeSetsCollection = TandemCostumeSetCollection::kPath;
  static constexpr const char* SessionStudioMiboMIRTTandemController =
      "Essentials/Blueprints/SessionStudioMiboMIRTTandemController";
  static constexpr const char* kFemale = "Female";
  static constexpr const char* kMale = "Male";
  static constexpr const char* kTeamRed = "TeamRed";
  static constexpr const char* kTeamBlue = "TeamBlue";
  static constexpr const char* kRoomIndex = "roomIndex";
  static constexpr double kScrollDelaySeconds = 1.0;
  static constexpr double kScrollShownSeconds = 2.0;

  // Set in the scene; the player is the client root's unless set.
  Engine::Ref<TandemScrollHandler> tandemScrollHandler;
  Engine::Ref<Player> localPlayer;

  Tandem() = default;
  Tandem(const Tandem& other)
      : IndoorBase(other), tandemScrollHandler(other.tandemScrollHandler), localPlayer(other.localPlayer) {}

  // The studio whose runner that is, or null.
  static Tandem* Find(const Engine::NetworkRunner* runner);

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnSceneLoadDone(Engine::NetworkRunner* runner) override;

  TandemController* SpawnController(Engine::NetworkRunner* runner);
  void RefreshPlayerControllers();
  void UpdateTandemCharacters();
  void UpdateSessionProperties();
  void UseTandemCharacter(std::int32_t index);
  // Empty for an index outside the cast.
  std::string GetPlayerName(std::int32_t index) const;
  // A free character of the team, drawn at random; -1 when the team is full.
  std::int32_t RequestTandemCharacter(const std::string& teamName) const;
  // The character handed to a player, remembered until that player leaves.
  void AssignTandemCharacter(Engine::PlayerRef player, std::int32_t index);
  void ChangeCharacter(std::int32_t index);

  std::int32_t MyCharacterIndex() const { return _myCharacterIndex; }
  std::int32_t CharacterCount() const { return static_cast<std::int32_t>(usingTandemCharacter.size()); }
  bool IsUsingTandemCharacter(std::int32_t index) const;
  TandemController* MyController() const;
  const std::vector<Engine::Ref<TandemController>>& PlayerControllers() const { return _playerControllers; }

 private:
  Engine::Task<> ChangeCharacterRoutine(std::int32_t index);

  std::vector<Engine::Ref<TandemController>> _playerControllers;
  Engine::Ref<TandemController> _myController;
  std::shared_ptr<TandemCostumeSetCollection> _tandemCostumeSets;
  std::vector<bool> usingTandemCharacter;
  // What the master announced, kept until the player's own controller shows it.
  std::map<std::int32_t, std::int32_t> _assignedCharacters;
  std::int32_t _myCharacterIndex = -1;
};

}  // namespace Plimora
