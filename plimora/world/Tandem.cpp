/*
 * Keeps track of which characters of the cast are taken, from two sources: the controllers present
 * in the session and the assignments announced but perhaps not yet shown by a controller.
 * RefreshPlayerControllers rebuilds the controller list, then the taken flags, then the team
 * counts, and the later steps read what the earlier ones left. A character is drawn with
 * RequestTandemCharacter, recorded with AssignTandemCharacter and put on with ChangeCharacter,
 * which runs on over several seconds.
 */
#include "plimora/world/Tandem.h"

#include <algorithm>
#include <random>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/SessionStudioMiboMIRTTandemController.h"

namespace Plimora {

namespace {

// Holds the places between their Awake and OnDestroy, so Find does not return a destroyed one.
std::vector<Tandem*>& Alive() {
  static std::vector<Tandem*> alive;
  return alive;
}

}  // namespace

Tandem* Tandem::Find(const Engine::NetworkRunner* runner) {
  // Without this check, null would match a place that has no runner yet.
  if (!runner) return nullptr;
  for (Tandem* place : Alive())
    if (place->Runner() == runner) return place;
  return nullptr;
}

void Tandem::Awake() {
  IndoorBase::Awake();
  Alive().push_back(this);
  _tandemCostumeSets = ResourceManager::Load<TandemCostumeSetCollection>(Tandem_CostumeSetsCollection,
                                                                         TandemCostumeSetCollection::kExtension);
  // The size of this vector is the cast size used in every range check. If the collection fails to
  // load it is 0, so no index is valid and each request for a character gives -1.
  usingTandemCharacter.assign(_tandemCostumeSets ? _tandemCostumeSets->TandemCostumeSets().size() : 0, false);
}

void Tandem::OnDestroy() {
  IndoorBase::OnDestroy();
  std::erase(Alive(), this);
  // Undoes the switch made in Start. GetInstance may give null here, when the session manager is
  // already gone.
  if (SessionManager* sessions = SessionManager::GetInstance()) sessions->RestoreAutoReconnect();
}

void Tandem::Start() {
  IndoorBase::Start();
  SessionManager::Instance()->SetAutoReconnect(false);
  Network::NetworkManager::Instance()->CreateUserSpaceUsage(OLULobby);
}

void Tandem::OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef player) {
  IndoorBase::OnPlayerLeft(runner, player);
  // Must come before the refresh, which marks every remembered assignment as taken: the other way
  // round, the leaver's character would stay taken until the next refresh.
  _assignedCharacters.erase(player.PlayerId());
  RefreshPlayerControllers();
}

void Tandem::OnSceneLoadDone(Engine::NetworkRunner* runner) {
  IndoorBase::OnSceneLoadDone(runner);
  _myController = SpawnController(runner);
}

TandemController* Tandem::SpawnController(Engine::NetworkRunner* runner) {
  if (!runner) return nullptr;
  Engine::NetworkObject* object = runner->Spawn(Engine::NetworkPrefabTable::Find(SessionStudioMiboMIRTTandemController),
                                                std::nullopt, std::nullopt, runner->LocalPlayer());
  // Null when the spawn gives no object or the template lacks the controller, so MyController can
  // be null even after the scene has loaded.
  return object ? object->GetComponent<TandemController>() : nullptr;
}

TandemController* Tandem::MyController() const { return _myController.get(); }

// Starts from an empty list each time. Without a runner the list stays empty and the session
// properties are left alone, but the flags are still rebuilt from the assignments.
void Tandem::RefreshPlayerControllers() {
  _playerControllers.clear();
  if (Engine::NetworkRunner* runner = Runner()) {
    const std::vector<Engine::PlayerRef> present = runner->ActivePlayers();
    for (Engine::NetworkObject* object : runner->Objects()) {
      auto* controller = object ? object->GetComponent<TandemController>() : nullptr;
      // A leaver's controller may outlive the leave by a message: it plays no more.
      if (!controller || !controller->isActiveAndEnabled() || !controller->IsSpawned()) continue;
      if (std::find(present.begin(), present.end(), controller->StateAuthority()) == present.end()) continue;
      _playerControllers.emplace_back(controller);
    }
  }
  UpdateTandemCharacters();
  UpdateSessionProperties();
}

// Clearing first is what frees a character, as marking only ever sets a flag. With one controller
// showing 2 and another player assigned 4, exactly 2 and 4 end up taken; a controller still at -1
// adds nothing.
void Tandem::UpdateTandemCharacters() {
  std::fill(usingTandemCharacter.begin(), usingTandemCharacter.end(), false);
  for (const Engine::Ref<TandemController>& controller : _playerControllers)
    if (controller && controller->TandemCharacterIndex.Get() != -1)
      UseTandemCharacter(controller->TandemCharacterIndex.Get());
  // Handed out and not yet shown by the player's own controller: still taken.
  for (const auto& [player, index] : _assignedCharacters) UseTandemCharacter(index);
}

void Tandem::UpdateSessionProperties() {
  Engine::NetworkRunner* runner = Runner();
  // Only the master client writes the counts, so clients with differing views do not overwrite
  // each other.
  if (!runner || !runner->IsSharedModeMasterClient()) return;
  std::int32_t red = 0;
  std::int32_t blue = 0;
  for (const Engine::Ref<TandemController>& controller : _playerControllers) {
    if (!controller) continue;
    const std::string team = controller->TeamName.Get().Value();
    // A team that has not arrived yet holds no place on either side.
    if (team == kFemale)
      ++red;
    else if (!team.empty())
      ++blue;
  }
  // Controllers with the teams "Female", "Female", "Male" and an empty one give red 2 and blue 1.
  // The room index is copied from the current properties, so that it goes out along with the
  // counts.
  std::map<std::string, std::int32_t> properties = {{kTeamRed, red}, {kTeamBlue, blue}};
  if (std::optional<std::int32_t> room = runner->SessionInfo().Property(kRoomIndex)) properties[kRoomIndex] = *room;
  runner->UpdateSessionProperties(properties);
}

void Tandem::UseTandemCharacter(std::int32_t index) {
  if (index >= 0 && index < CharacterCount()) usingTandemCharacter[static_cast<std::size_t>(index)] = true;
}

// An index outside the cast counts as not in use, so false alone does not mean that the character
// can be handed out.
bool Tandem::IsUsingTandemCharacter(std::int32_t index) const {
  return index >= 0 && index < CharacterCount() && usingTandemCharacter[static_cast<std::size_t>(index)];
}

std::string Tandem::GetPlayerName(std::int32_t index) const {
  if (!_tandemCostumeSets || index < 0 || index >= CharacterCount()) return {};
  return _tandemCostumeSets->TandemCostumeSets()[static_cast<std::size_t>(index)].Name;
}

// With a cast of six, half is 3: "Male" draws from 3 to 5, any other name from 0 to 2. The draw
// reserves nothing, so AssignTandemCharacter has to follow before the next request, or two players
// may get the same character.
std::int32_t Tandem::RequestTandemCharacter(const std::string& teamName) const {
  const std::int32_t half = CharacterCount() / 2;
  const std::int32_t first = teamName == kMale ? half : 0;
  std::vector<std::int32_t> free;
  for (std::int32_t index = first; index < first + half; ++index)
    if (!IsUsingTandemCharacter(index)) free.push_back(index);
  if (free.empty()) return -1;
  static std::mt19937 random{std::random_device{}()};
  // The upper bound is inclusive, hence size() - 1; the return above keeps an empty list from
  // wrapping it round.
  return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
}

void Tandem::AssignTandemCharacter(Engine::PlayerRef player, std::int32_t index) {
  _assignedCharacters[player.PlayerId()] = index;
  // Marked at once, so a request made before the next refresh already passes over it; the map
  // entry keeps the mark through later rebuilds.
  UseTandemCharacter(index);
}

void Tandem::ChangeCharacter(std::int32_t index) {
  // Changes right away, while the costume follows about three seconds later. The index is stored
  // unchecked; the routine does the range check.
  _myCharacterIndex = index;
  ChangeCharacterRoutine(index).Forget();
}

Engine::Task<> Tandem::ChangeCharacterRoutine(std::int32_t index) {
  // The place can be destroyed during either wait, so the routine goes through this reference and
  // tests it after each one.
  Engine::Ref<Tandem> self(this);
  co_await Engine::Delay(kScrollDelaySeconds);
  if (!self || !self->_tandemCostumeSets || index < 0 || index >= self->CharacterCount()) co_return;
  // A copy, so the costume path is still at hand after the second wait.
  const TandemChangeOfCharacterInfo info =
      self->_tandemCostumeSets->TandemCostumeSets()[static_cast<std::size_t>(index)];
  if (self->tandemScrollHandler) self->tandemScrollHandler->Show(info.Scroll.get());
  co_await Engine::Delay(kScrollShownSeconds);
  if (!self) co_return;
  if (self->tandemScrollHandler) self->tandemScrollHandler->Hide();
  // Looked up only after the waits, so the costume goes to the player who is there now; with no
  // player or client it is skipped.
  Player* player = self->localPlayer.get();
  if (!player)
    if (Client* client = Client::GetInstance()) player = client->Player();
  if (player) player->ChangeAvatarCostumeSet(info.CostumeSetPath);
}

}  // namespace Plimora
