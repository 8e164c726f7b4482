// HomeManager: building the home of the scene's kind and setting the scene up around it.
#include "plimora/editing/HomeManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/Door.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/floorplan/Floorplan3dMeta.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/UtilIO.h"
#include "plimora/space/XRSpaceStructure.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

// Where the player is sent when the home's file can't be read or written.
constexpr const char* kTownScene = "MiboTown";

SessionManager& Sessions() { return *SessionManager::Instance(); }

// Null when the scene holds no such object; with several, the first one found is taken.
template <class T>
T* FirstInScene() {
  std::vector<T*> found = Engine::FindObjectsOfType<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace

// Copies only the references to scene objects. The home kind, the edit list, the spawn point and
// the progress flags start fresh, and Awake and InitRoutine fill them for the copy.
HomeManager::HomeManager(const HomeManager& other)
    : Engine::Behaviour(other),
      _homeRoot(other._homeRoot),
      _furnitureEditor(other._furnitureEditor),
      _homeBuilder(other._homeBuilder),
      _townSpawn(other._townSpawn),
      _memoListUI(other._memoListUI) {}

// Must run before Start: BuildHome picks its file by _homeKind, and SetFurnitures uses _fm without
// a null test. The kind is read once, so a later change in the scene changer does not alter this
// home.
void HomeManager::Awake() {
  _instance = this;
  _fm = std::make_shared<FurnitureManager>();
  _homeKind = SceneChangeManager::Instance()->HomeKind();
  _sm.SetStyleType(kStyleType);
  if (SpaceMemoListUI* list = _memoListUI.get()) list->memoPanel = [this] { return spaceMemoUI(); };
}

void HomeManager::Start() {
  BuildHome();
  SoundManager::Instance()->PlayBGM(kBgmPath, SoundGroupKeys::BGM, 0.2f, true, 3, 0, true);
}

// Another manager may have registered itself in Awake before this one is destroyed; the test keeps
// its registration.
void HomeManager::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

// The height check runs from the first frame but does nothing until FirstSpawn has made
// _homeSpawn. Memos wait until the first InitRoutine has set _isinitialize.
void HomeManager::Update() {
  CheckPlayerHeight();
  if (_isinitialize) MaybeUpdateSpaceMemo();
}

// The host's numbers decide the folder: while visiting host 2000, ground 3 gives
// SpaceMap/Visited/2000/2000GR3.json. SingleHome and Cnt both end in the default branch.
std::optional<std::filesystem::path> HomeManager::KindFilePath() const {
  switch (_homeKind) {
    case HomeKind::DreamHome:
      return HomeJsonManager::GetGroundJsonFilePath(Sessions().HostUserSeqNo(),
                                                    SceneChangeManager::Instance()->EnterGroundIdx());
    case HomeKind::FamilyHome:
      return HomeJsonManager::FamilyHomeJsonFilePath(Sessions().HostFamilySeqNo());
    default:
      return HomeJsonManager::TwinHomeJsonFilePath();
  }
}

// Only asks for the scene change and then returns, so the caller has to stop building by itself.
void HomeManager::LeaveUnbuiltHome(const std::string& why) {
  Engine::Debug::LogError("[HomeManager] no home to build: " + why);
  SceneChangeManager::Instance()->StartLoadScene(kTownScene, true, false, {});
}

// The kind's file holds either a fresh floor plan, which is assembled from tiles, or a saved home,
// which is loaded. Text that does not parse as a plan record takes the second way too. True means
// the build has begun: InitRoutine finishes it over later frames.
bool HomeManager::BuildHome() {
  const std::optional<std::filesystem::path> path = KindFilePath();
  Engine::Result<std::string> text =
      path ? Utility::ReadFile(*path) : Engine::Status(Engine::StatusCode::NotFound, "no file name");
  if (!text) {
    LeaveUnbuiltHome(text.status().ToString());
    return false;
  }
  Engine::Result<Floorplan3dMeta> meta = Engine::Json::FromJson<Floorplan3dMeta>(*text);
  if (meta && meta->IsFreshPlan()) {
    // AssembleTiles reads from a path, so the plan inside the record must replace the record in
    // the file first. After a failed write the file would not hold the bare plan, so the build
    // stops.
    if (Engine::Status written = HomeJsonManager::OverwriteJsonFile(*path, meta->plf_content.value_or(""));
        !written.ok()) {
      LeaveUnbuiltHome(written.ToString());
      return false;
    }
    // Save is handed on as the last step of InitRoutine, so a newly assembled home is saved only
    // once its exit, doors and edit objects are set up. A loaded home gets no such step.
    StartAssembleTiles(*path, [this] { _initRoutine = StartCoroutine(InitRoutine([this] { Save(); })); });
    return true;
  }
  LoadHome();
  _initRoutine = StartCoroutine(InitRoutine({}));
  return true;
}

// Copies the kind's file to Home.json and loads that copy, so the load context names the same file
// for every kind of home.
void HomeManager::LoadHome() {
  const std::optional<std::filesystem::path> path = KindFilePath();
  Engine::Result<std::string> text =
      path ? Utility::ReadFile(*path) : Engine::Status(Engine::StatusCode::NotFound, "no file name");
  if (!text) return;
  if (Engine::Status written = HomeJsonManager::OverwriteHomeJson(*text); !written.ok())
    Engine::Debug::LogError("[HomeManager] Home.json: " + written.ToString());
  auto context = std::make_shared<ZARARezaz::LoadContext>(
      HomeJsonManager::HomeFolderPath().string(), "", std::string(HomeJsonManager::kHomeFile), _homeRoot.get(),
      ZARARezaz::LoadType::VR, std::nullopt, nullptr, nullptr, nullptr, false, false);
  LoadToJson(context);
}

// Sets the parent itself, so whatever context a caller passes, the space is built under this
// home's root. The spawn setting is applied after the load.
void HomeManager::LoadToJson(const std::shared_ptr<ZARARezaz::LoadContext>& loadContext) {
  if (!loadContext) return;
  loadContext->parent = _homeRoot;
  ZARARezaz::UtilIO::Load(loadContext);
  if (Client* client = Client::GetInstance()) client->ApplySpawnSetting();
}

// The callback runs before this method returns, and also when assembly failed or there is no
// builder, because InitRoutine is started from it.
void HomeManager::StartAssembleTiles(const std::filesystem::path& twinFilePath,
                                     std::function<void()> OnFinishAssembleTiles) {
  if (TileAssembly* builder = _homeBuilder.get()) {
    Engine::Status built = builder->AssembleTiles(twinFilePath, _sm.GetStyleRoot(), std::nullopt);
    if (!built.ok()) Engine::Debug::LogError("[HomeManager] AssembleTiles: " + built.ToString());
    SetFurnitures();
  }
  if (OnFinishAssembleTiles) OnFinishAssembleTiles();
}

// Does nothing without a plan. The rooms come before the symbols, and if the rooms fail no symbols
// are placed.
void HomeManager::SetFurnitures() {
  TileAssembly* builder = _homeBuilder.get();
  if (!builder || !builder->plf) return;
  const Floorplan3DInfo& plan = *builder->plf;
  _fm->InitializePlf(builder->plf, builder->movedCenter);
  if (Engine::Status rooms = _fm->SetRoomsInfo(plan.rooms, plan.walls); !rooms.ok()) {
    Engine::Debug::Trace("SetSymbols(): " + rooms.ToString());
    return;
  }
  Engine::Result<Engine::Vector3> symbols = _fm->SetSymbols(plan.symbols);
  if (!symbols) Engine::Debug::Trace("SetSymbols(): " + symbols.status().ToString());
}

// Runs after every build, the rebuild for family editing included. _isinitialize separates the
// two: the first run wires the editor and places the player, a later one only gives the editor its
// new root. The steps wait for the space and then for the player, as each needs what came before.
Engine::Routine HomeManager::InitRoutine(std::function<void()> finishAction) {
  co_await Engine::WaitUntil([] { return Engine::GameObject::Find("XRSpace") != nullptr; });
  Engine::GameObject* space = Engine::GameObject::Find("XRSpace");
  _xrSpaceStructure = space->GetComponent<ZARARezaz::XRSpaceStructure>();
  space->transform()->SetLocalScale(Engine::Vector3::one());
  _defaultMemoSpawn = space->GetComponentInChildren<DefaultSpaceMemoSpawn>();
  Engine::GameObject* furnitures = Engine::GameObject::Find("Furnitures");
  Engine::Transform* createRoot = furnitures ? furnitures->transform() : nullptr;
  if (FurnitureEditor* editor = _furnitureEditor.get()) {
    if (!_isinitialize) {
      // The editor gets the address of _editObjects, so that vector must stay the same object;
      // ClearHome empties it in place. The save handler is added only here, since adding it at
      // each rebuild would save several times per event.
      editor->Init(&_editObjects, createRoot);
      editor->OnSaveEvent.Add([this] { Save(); });
    } else {
      editor->SetCreateRoot(createRoot);
    }
  }
  co_await Engine::NextFrame();
  OnFinishBuild();
  MaybeCreateCalendarIcon();
  AssignEditObj();
  // LoadPet gives up when there is no player, so the pet and the first spawn have to wait for one.
  co_await Engine::WaitUntil([] { return IsLocalPlayerSpawned(); });
  // Has to come before _isinitialize is set, because it returns at once when the flag is true.
  CheckFirstHomeIn();
  if (!_isinitialize) FirstSpawn();
  _isinitialize = true;
  _familyEditPrepared = true;
  co_await Engine::NextFrame();
  if (finishAction) finishAction();
}

// Takes the first place it finds: the builder's entrance, then a HomeExit in the scene, then a
// point worked out from the space root. With none of them the spawn stays at the origin. It is
// made first because SetHomeSpawn does nothing without it.
void HomeManager::FirstSpawn() {
  const TileAssembly* builder = _homeBuilder.get();
  Engine::Transform* entrance = builder ? builder->EntranceTransform() : nullptr;
  _homeSpawn = SpawnSetting::CreateSpawnSetting(Engine::Vector3::zero(), Engine::Quaternion::identity());
  if (entrance) {
    SetHomeSpawn(*entrance);
  } else if (HomeExit* exit = FirstInScene<HomeExit>()) {
    SetHomeSpawn(*exit->transform());
  } else if (Engine::GameObject* root = SpaceRoot()) {
    const Engine::Vector3 at = root->transform()->position();
    // Mirrors the root's position on the ground plane: a root at (3, 1, 5) gives (-3, 0, -5).
    _homeSpawn->transform()->SetPosition({-at.x, 0, -at.z});
  }
  _homeSpawn->SetCameraRotation(2, 135, 0);
  if (Client* client = Client::GetInstance()) client->ApplySpawnSetting(_homeSpawn.get());
  RefreshHighlightCamera();
  OpenAllDoor();
}

// Stands the player 4 units from the door against its right axis, turned by -90 degrees. A door at
// the origin with right (1, 0, 0) and no rotation gives (-4, 0, 0) and a yaw of -90.
void HomeManager::SetHomeSpawn(const Engine::Transform& spawnTransform) {
  if (!_homeSpawn) return;
  Engine::Transform* node = _homeSpawn->PlayerSettingTransform();
  if (!node) node = _homeSpawn->transform();
  node->SetPosition(spawnTransform.position() - spawnTransform.right() * 4);
  Engine::Vector3 euler = spawnTransform.eulerAngles();
  euler.y -= 90;
  node->SetEulerAngles(euler);
}

// Null before InitRoutine has found the space and again after ClearHome, so callers must test it.
Engine::GameObject* HomeManager::SpaceRoot() const {
  ZARARezaz::XRSpaceStructure* space = _xrSpaceStructure.get();
  return space ? space->gameObject() : nullptr;
}

void HomeManager::OnFinishBuild() {
  SetHomeLimite();
  SetExit();
  InitDoor();
}

// Links each object in the space to its catalogue item by comparing the object's name with
// BlueprintPath. An object without a match gets no Init but still joins the edit list.
void HomeManager::AssignEditObj() {
  Engine::GameObject* root = SpaceRoot();
  if (!root) return;
  auto catalogue = ResourceManager::Load<FurnitureItemGroup>(kCatalogue, ".asset");
  for (EditableObject* object : root->GetComponentsInChildren<EditableObject>()) {
    if (catalogue)
      for (const std::shared_ptr<FurnitureItem>& item : catalogue->Furnitures)
        if (item && item->BlueprintPath == object->gameObject()->name())
          object->Init(object->transform()->parent(), item);
    // Done for unmatched objects too, so nothing starts out as being moved or edited.
    object->CompleteFirstMove();
    object->EndEdit();
    // The editor shares this list, so an object already in it must not be added twice.
    if (std::find(_editObjects.begin(), _editObjects.end(), Engine::Ref<EditableObject>(object)) == _editObjects.end())
      _editObjects.emplace_back(object);
  }
}

// The mark is written once per user, for example "user_12_FirstHomeIn", and not for a DreamHome or
// without sign-in. The pet is loaded in all these cases.
void HomeManager::CheckFirstHomeIn() {
  if (_isinitialize) return;
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  if (client->IsSignIn() && _homeKind != HomeKind::DreamHome) {
    const std::string key = "user_" + client->UserSeqNo() + "_FirstHomeIn";
    if (!Engine::PlayerPrefs::HasKey(key)) Engine::PlayerPrefs::SetString(key, "Y");
  }
  LoadPet();
}

void HomeManager::LoadPet() {
  if (TutorialManager::IsRunning()) return;
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  if (!player) return;
  // A guest's pet is loaded only if it is already active. The load is not waited for, so the
  // home's set-up goes on meanwhile.
  if (Sessions().Mode() != SessionManager::SessionMode::Guest || player->IsPetActivate()) player->LoadPet().Forget();
}

// Brings back a player who fell below kFallHeight: first to the home spawn, then 10 units up, so
// that they come down from above.
void HomeManager::CheckPlayerHeight() {
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  if (!player || player->transform()->position().y >= kFallHeight || !_homeSpawn) return;
  client->ApplySpawnSetting(_homeSpawn.get());
  player->transform()->SetPosition(player->transform()->position() + Engine::Vector3::up() * 10);
}

// The list is emptied first, as its entries point into the space being destroyed. Destruction must
// be immediate: the rebuild follows in the same call, and InitRoutine looks up "XRSpace" by name
// and could find the old one.
void HomeManager::ClearHome() {
  _editObjects.clear();
  if (Engine::GameObject* root = SpaceRoot()) Engine::DestroyImmediate(root);
  _xrSpaceStructure = nullptr;
}

// Fetches the ground list, then downloads the family home, and only then replaces the shown home.
// If either request fails, the old home stays and _familyEditPrepared remains false; after success
// InitRoutine sets it again.
void HomeManager::PrepareFamilyEdit(std::function<void()> onFailed) {
  _familyEditPrepared = false;
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  // Takes any arguments, so one handler fits both requests whatever their failure callbacks pass.
  // An empty onFailed is allowed.
  auto failed = [onFailed](auto&&...) {
    if (onFailed) onFailed();
  };
  client->GetGroundList(
      client->UserSeqNo(),
      [this, client, failed](const Network::GetGroundListResult&) {
        client->DownloadFamilyTwinHome([this] { OnPreparedFamilyEdit(); }, failed);
      },
      failed);
}

// The old space must be gone before BuildHome reads the file again. _homeKind has not changed, so
// the same kind of home is rebuilt.
void HomeManager::OnPreparedFamilyEdit() {
  ClearHome();
  BuildHome();
}

}  // namespace Plimora
