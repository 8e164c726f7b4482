/*
 * Characters are handed out by a round trip through the master client. The owner's Spawned sets
 * the team name; on the master that change requests a character from the Tandem and announces it
 * with the static call. The handler, run on each client, checks sender and index, records the
 * assignment and switches the character only where the named player is local. The owner's Render
 * then copies the outcome from the Tandem into the networked fields.
 */
#include "plimora/world/SessionStudioMiboMIRTTandemController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/core/Client.h"
#include "plimora/world/Tandem.h"

namespace Plimora {

Engine::StaticRpc<Engine::PlayerRef, std::int32_t> SessionStudioMiboMIRTTandemController::sharedTandemCharacterRpc{
    "SessionStudioMiboMIRTTandemController.Rpc_SharedTandemCharacter",
    &SessionStudioMiboMIRTTandemController::OnSharedTandemCharacter};

void SessionStudioMiboMIRTTandemController::Rpc_SharedTandemCharacter(Engine::NetworkRunner& runner,
                                                                      Engine::PlayerRef player,
                                                                      std::int32_t tandemCharacterIndex) {
  sharedTandemCharacterRpc(runner, player, tandemCharacterIndex);
}

void SessionStudioMiboMIRTTandemController::OnSharedTandemCharacter(Engine::NetworkRunner& runner,
                                                                    const Engine::PlayerRef& player,
                                                                    const std::int32_t& tandemCharacterIndex,
                                                                    Engine::RpcInfo info) {
  // Characters are the master's to give: anyone else could dress players as they like.
  const bool fromMaster = info.IsInvokeLocal ? !runner.IsRunning() || runner.IsSharedModeMasterClient()
                                             : info.Source == runner.MasterClient();
  if (!fromMaster) {
    Engine::Debug::LogWarning("Rpc_SharedTandemCharacter from player " + std::to_string(info.Source.PlayerId()) +
                              ", who is not the master client; dropped");
    return;
  }
  Tandem* tandem = Tandem::Find(&runner);
  if (!tandem) return;
  // The index came over the network, so it is checked before the Tandem uses it; with 4
  // characters, 0 to 3 pass.
  if (tandemCharacterIndex < 0 || tandemCharacterIndex >= tandem->CharacterCount()) {
    Engine::Debug::LogWarning("Rpc_SharedTandemCharacter: no character " + std::to_string(tandemCharacterIndex) +
                              " in the cast; dropped");
    return;
  }
  tandem->AssignTandemCharacter(player, tandemCharacterIndex);
  // Every client records who plays what, but only the player's own client changes its character.
  if (player == runner.LocalPlayer()) tandem->ChangeCharacter(tandemCharacterIndex);
}

void SessionStudioMiboMIRTTandemController::Spawned() {
  if (HasStateAuthority()) {
    Client* client = Client::GetInstance();
    // Without a Client the player counts as team 0 and gets the female team name.
    const bool first = !client || client->MultiSessionTeamIndex() == 0;
    TeamName.Set(Text16(first ? Tandem::kFemale : Tandem::kMale));
  }
  // Runs on copies without authority too, so each client's Tandem learns of the new player object.
  if (Tandem* found = FindTandem()) found->RefreshPlayerControllers();
}

void SessionStudioMiboMIRTTandemController::Render() {
  if (!HasStateAuthority()) return;
  Tandem* place = FindTandem();
  // Writes happen only on a change; both sides being equal, -1 included, leaves the networked
  // fields alone.
  if (!place || TandemCharacterIndex.Get() == place->MyCharacterIndex()) return;
  PlayerName.Set(Text16(place->GetPlayerName(place->MyCharacterIndex())));
  TandemCharacterIndex.Set(place->MyCharacterIndex());
}

void SessionStudioMiboMIRTTandemController::OnTeamNameChanged(const Text16& previous) {
  // Only the first team name after the spawn asks for a character.
  if (!previous.Value().empty()) return;
  Engine::NetworkRunner* runner = Runner();
  if (!runner || !runner->IsSharedModeMasterClient()) return;
  Tandem* place = FindTandem();
  if (!place) return;
  // The room cells read the counts: the new name counts from now on.
  place->RefreshPlayerControllers();
  const std::int32_t index = place->RequestTandemCharacter(TeamName.Get().Value());
  // An index of -1 means no character was given, and nothing is announced. StateAuthority is the
  // player who owns this object, not the master running this line.
  if (index != -1) Rpc_SharedTandemCharacter(*runner, StateAuthority(), index);
}

Tandem* SessionStudioMiboMIRTTandemController::FindTandem() {
  if (!tandem) tandem = Tandem::Find(Runner());
  return tandem.get();
}

}  // namespace Plimora
