/*
 * Keeps one farm in step with the backend. Loading runs in stages: LoadData asks for the farm
 * record, OnFarmFound downloads the file it names, and LoadFarmData parses that into the tree list
 * shared with the registry. Saving goes the other way: SaveFarmData marks the farm as pending,
 * Update waits until an upload may start, and Upload reports back through OnUploaded. The flags
 * _farmKnown, _savePending and _uploading tie the two paths together. Reply handlers check their
 * reference to the farm, so a reply that outlives it is dropped.
 */
#include "plimora/games/MiboFarm.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

using Network::NetworkManager;

// Takes a JSON integer, or a string that is a decimal number from end to end: "12" gives 12, while
// "12a", " 12", an empty string and a string number too large for 32 bits give nothing.
std::optional<std::int32_t> FarmWholeNumber(const Engine::JsonValue& value) {
  if (value.is_number_integer()) return value.get<std::int32_t>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  std::int32_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops without an error at the first character it cannot use: "12a" yields 12 with
  // the end at 'a', so the end has to be compared too.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The count of one seed in an inventory list: the first entry of that item, decrypted; 0 without one.
std::int32_t FarmSeedCount(const Engine::JsonValue* inventory, SeedType seed) {
  if (!inventory || !inventory->is_array()) return 0;
  for (const Engine::JsonValue& entry : *inventory) {
    const Engine::JsonValue* item = Engine::Json::Find(entry, "itemSeqNo");
    // An item number that does not parse compares unequal to every seed, so such an entry is
    // passed over.
    if (!item || FarmWholeNumber(*item) != static_cast<std::int32_t>(seed)) continue;
    const Engine::JsonValue* count = Engine::Json::Find(entry, "itemCount");
    if (!count || !count->is_string()) return 0;
    Engine::Result<std::string> clear =
        Network::StringUtility::AesDecrypt(count->get_ref<const std::string&>(), Network::StringUtility::DEFAULT_AES_KEY());
    if (!clear) {
      Engine::Debug::LogError("[MiboFarm] a seed count does not decrypt: " + clear.status().message());
      return 0;
    }
    // The decrypted text is wrapped as JSON so that the same strict parsing applies; text that is
    // no number counts as 0.
    return FarmWholeNumber(Engine::JsonValue(*clear)).value_or(0);
  }
  return 0;
}

// The first record of every id, in the order the ids first appear.
MiboFarm::TreeList FirstRecordPerId(const MiboFarm::TreeList& trees) {
  MiboFarm::TreeList kept;
  // Inserting succeeds only for an id not yet in the set: ids 4, 7, 4 keep the first 4 and the 7,
  // and the second 4 is dropped.
  std::set<std::int32_t> seen;
  for (const MiboFarmTreeData& tree : trees)
    if (seen.insert(tree.Id).second) kept.push_back(tree);
  return kept;
}

}  // namespace

MiboFarm::MiboFarm(const MiboFarm& other) = default;
MiboFarm::~MiboFarm() = default;

MiboFarmTreeManager* MiboFarm::CoffeeTreeManager() const { return _coffeeTreeManager.get(); }

bool MiboFarm::IsGuest() const {
  const SessionManager* sessions = SessionManager::GetInstance();
  return sessions && sessions->Mode() == SessionManager::SessionMode::Guest;
}

void MiboFarm::OnStart() {
  MiboTownStore::OnStart();
  LoadData();
  GetServerSeedCount();
}

void MiboFarm::OnEnable() {
  MiboTownStore::OnEnable();
  Engine::Ref<MiboFarm> self(this);
  // A held handle means already subscribed, so a repeated enable adds no second listener.
  if (Client* client = Client::GetInstance(); client && !_sceneLoadedHandle)
    _sceneLoadedHandle = client->OnSessionSceneLoaded().Add([self] {
      if (self) self->LoadData();
    });
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance(); scenes && !_movedToTownHandle)
    _movedToTownHandle = scenes->OnMoveToTownEvent.Add([self] {
      if (self) self->LoadData();
    });
  if (!_outsideDoneHandle)
    _outsideDoneHandle = OnGoOutsideDoneEvent.Add([] {
      if (Client* client = Client::GetInstance(); client && client->Player() && client->Player()->playerController)
        client->Player()->playerController->SetPrevSkateState();
    });
  // The overlay stands while the player is inside: the registry comes with the interior.
  if (!_insideDoneHandle)
    _insideDoneHandle = OnGoInsideDoneEvent.Add([self] {
      if (!self) return;
      self->FindCoffeeTreeManager();
      self->ActivateCoffeeFarmUI();
    });
  if (!_outsideStartHandle)
    _outsideStartHandle = OnGoOutsideStartEvent.Add([self] {
      if (self && self->_coffeeTreeManager) self->_coffeeTreeManager->OnDeactivateHealthStateUI();
    });
}

void MiboFarm::OnDisable() {
  if (Client* client = Client::GetInstance(); client && _sceneLoadedHandle)
    client->OnSessionSceneLoaded().Remove(*_sceneLoadedHandle);
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance(); scenes && _movedToTownHandle)
    scenes->OnMoveToTownEvent.Remove(*_movedToTownHandle);
  if (_outsideDoneHandle) OnGoOutsideDoneEvent.Remove(*_outsideDoneHandle);
  if (_insideDoneHandle) OnGoInsideDoneEvent.Remove(*_insideDoneHandle);
  if (_outsideStartHandle) OnGoOutsideStartEvent.Remove(*_outsideStartHandle);
  // OnEnable subscribes only where no handle is held, so without these resets the farm would hear
  // nothing after being enabled again.
  _insideDoneHandle.reset();
  _outsideStartHandle.reset();
  _sceneLoadedHandle.reset();
  _movedToTownHandle.reset();
  _outsideDoneHandle.reset();
  MiboTownStore::OnDisable();
}

void MiboFarm::OnGoInsideStore() {
  MiboTownStore::OnGoInsideStore();
  if (Client* client = Client::GetInstance(); client && client->Player() && client->Player()->playerController)
    client->Player()->playerController->OnSkateBoard(false, true);
}

void MiboFarm::LoadData() {
  NetworkManager* network = NetworkManager::GetInstance();
  if (!network || !network->IsSignIn()) return;
  Engine::Ref<MiboFarm> self(this);
  auto found = [self](const Engine::JsonValue& result) {
    if (self) self->OnFarmFound(result);
  };
  if (IsGuest()) {
    // IsGuest is true only when a session manager exists, so it is used here without a check.
    network->GetFarm(std::to_string(SessionManager::GetInstance()->HostUserSeqNo()), std::move(found), {});
    return;
  }
  network->GetFarmOrNotFound(network->UserSeqNo(), std::move(found), [self](bool notFound) {
    NetworkManager* live = NetworkManager::GetInstance();
    if (!self || !live) return;
    // Only the backend's word that there is no farm makes one: after a time-out the stored farm stands.
    if (!notFound) return Engine::Debug::LogError("[MiboFarm] the farm could not be read; it is not saved this visit");
    // A save asked for in the meantime stays pending and can go out once the creation has
    // succeeded.
    live->CreateFarm(
        [self] {
          if (self) self->_farmKnown = true;
        },
        {});
  });
}

void MiboFarm::OnFarmFound(const Engine::JsonValue& result) {
  const Engine::JsonValue* path = Engine::Json::Find(result, "userFarmFilePath");
  NetworkManager* network = NetworkManager::GetInstance();
  if (!network || !path || !path->is_string()) return Engine::Debug::LogError("[MiboFarm] the farm names no file");
  Engine::Ref<MiboFarm> self(this);
  network->DownloadBuffer<MiboFarmServerData>(
      path->get<std::string>(),
      [self](const MiboFarmServerData& data) {
        if (self) self->LoadFarmData(data);
      },
      {}, {});
}

void MiboFarm::LoadFarmData(const std::optional<MiboFarmServerData>& data) {
  if (_treesData) _treesData->clear();
  _lastSavedTime.clear();
  // Set before the check for missing data: a farm record without a save is a known farm with no
  // trees, and may be uploaded to.
  _farmKnown = true;
  if (!data || !data->SaveData) return;
  Engine::Result<MiboFarmData> farm = Engine::Json::FromJson<MiboFarmData>(*data->SaveData);
  if (!farm) {
    // Bars Update from uploading, so the emptied list cannot replace the save that failed to
    // parse.
    _farmKnown = false;
    return Engine::Debug::LogError("[MiboFarm] the farm save is unreadable: " + farm.status().ToString());
  }
  // In place: a tree registry made before the load holds this list too.
  *SharedTreesData() = FirstRecordPerId(farm->CoffeeTrees);
  _lastSavedTime = farm->LastSavedTime;
}

const std::shared_ptr<MiboFarm::TreeList>& MiboFarm::SharedTreesData() {
  if (!_treesData) _treesData = std::make_shared<TreeList>();
  return _treesData;
}

void MiboFarm::SaveFarmData(std::optional<TreeList> trees) {
  if (IsGuest()) return;
  if (trees) {
    *SharedTreesData() = std::move(*trees);
    // The stamp moves only with a new list; sending the held farm again keeps the old time.
    _lastSavedTime = Engine::WallClock::LocalNow().ToString();
  }
  _savePending = true;
}

void MiboFarm::SaveMiboFarmData() {
  if (!_coffeeTreeManager) return;
  const std::shared_ptr<TreeList>& trees = _coffeeTreeManager->TempTreesData();
  // Passed as a copy because SaveFarmData moves from its argument, and the registry's own list
  // must keep its records.
  SaveFarmData(trees ? std::optional<TreeList>(*trees) : std::nullopt);
}

void MiboFarm::Update() {
  // While a condition fails the save stays pending and is looked at again next frame. Unscaled
  // time lets the retry pause run out whatever the game's time scale.
  if (_savePending && !_uploading && _farmKnown && Engine::Time::unscaledTime() >= _retryAt) Upload();
}

void MiboFarm::Upload() {
  NetworkManager* network = NetworkManager::GetInstance();
  if (!network || IsGuest()) return;
  // Cleared before the request goes out: a save made while it runs sets the flag again and is sent
  // after it.
  _savePending = false;
  _uploading = true;
  const MiboFarmData farm(_treesData ? *_treesData : TreeList{}, _lastSavedTime);
  Engine::Ref<MiboFarm> self(this);
  network->UpdateFarm(
      Engine::Json::ToJson(farm, Engine::JsonFormat::Indented),
      [self] {
        if (self) self->OnUploaded(true);
      },
      [self] {
        if (self) self->OnUploaded(false);
      });
}

void MiboFarm::OnUploaded(bool succeeded) {
  _uploading = false;
  if (succeeded) {
    _failedUploads = 0;
    return;
  }
  // The newest state goes again after a pause that grows with every failure in a row.
  _savePending = true;
  // _failedUploads does not count this failure yet: 0 gives 1 s, the next ones 2, 4, 8 and 16, and
  // the sixth in a row gives 32, cut to 30. The exponent stops at 8, so a long row of failures
  // cannot overflow the shift.
  const float pause = std::min(kLongestRetrySeconds, kFirstRetrySeconds * float(1 << std::min(_failedUploads, 8)));
  ++_failedUploads;
  _retryAt = Engine::Time::unscaledTime() + pause;
  Engine::Debug::LogError("[MiboFarm] the farm upload failed; it is retried");
}

void MiboFarm::GetServerSeedCount() {
  NetworkManager* network = NetworkManager::GetInstance();
  if (!network) return;
  Engine::Ref<MiboFarm> self(this);
  network->GetUserInventory(
      [self](const Engine::JsonValue& result) {
        if (self) self->Success(result);
      },
      {});
}

void MiboFarm::Success(const Engine::JsonValue& result) {
  const Engine::JsonValue* inventory = Engine::Json::Find(result, "userInventoryList");
  // A reply replaces all three counts at once; without an inventory list they are 0, and SeedData
  // then holds a value rather than nothing.
  _seedData = MiboFarmSeedData(FarmSeedCount(inventory, SeedType::Apple), FarmSeedCount(inventory, SeedType::Grape),
                               FarmSeedCount(inventory, SeedType::Peach));
}

void MiboFarm::FindCoffeeTreeManager() {
  _coffeeTreeManager = GetComponentInChildren<MiboFarmTreeManager>(true);
  if (_coffeeTreeManager) _coffeeTreeManager->OnDeactivateHealthStateUI();
}

void MiboFarm::ActivateCoffeeFarmUI() {
  if (_coffeeTreeManager) _coffeeTreeManager->OnActivateMiboFarmUI();
}

}  // namespace Plimora
