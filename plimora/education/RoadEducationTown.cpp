/*
 * Downloads an education town, enters its scene, and loads, checks and saves what is placed there.
 * An entry fetches the town file first, then for decorating or a class records the town, the mode
 * and a raised entry number in the shared state before the scene changes. The scene's component
 * reads that state in Awake and loads the file from the data folder into the editor. Saving goes
 * back through the editor's delegate to SaveTown. Decorating also brings the placed mission points
 * and the backend's missions into agreement, both after a load and before a save.
 */
#include "plimora/education/RoadEducationTown.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/store/DataFolder.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/Client.h"
#include "plimora/core/SoundManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/StartClassMissionObject.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUICountdownConfirmPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

constexpr float kTownMusicVolume = 0.05f;

// The town file's name inside the persistent data folder.
std::string_view TownFileLeaf() { return std::string_view(RoadEducationTown::kTownFileName).substr(1); }

void ShowTownDownloadFailed() {
  using namespace UI;
  if (auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                    setContent(std::string(RoadEducationTown::kDownloadFailedMessage)))
    popup->Show();
}

// One backend mission still waiting for a point in the scene; the entry is erased once a point
// claims it.
struct MissionCheck {
  std::int32_t id = 0;
  bool endPoint = false;
};

}  // namespace

// ---- state ----

RoadEducationTown::TownState& RoadEducationTown::State() {
  static TownState state;
  // The static initializer runs once, so the reset hook is registered a single time however often
  // the state is read.
  static const bool hooked = [] {
    Engine::AddResetHook([] { ResetState(); });
    return true;
  }();
  (void)hooked;
  return state;
}

// Remembers the last decorate request apart from the town state. It is set before the download, so
// it remains even when that fails.
std::optional<RoadEducationDecorateInfo>& RoadEducationTown::DecorateRequest() {
  static std::optional<RoadEducationDecorateInfo> request;
  static const bool hooked = [] {
    Engine::AddResetHook([] { request.reset(); });
    return true;
  }();
  (void)hooked;
  return request;
}

std::string RoadEducationTown::TownFileName() {
  // The path and the name are joined directly: kTownFileName brings its own leading separator,
  // which TownFileLeaf cuts off for use inside the folder.
  return Engine::Application::persistentDataPath().string() + kTownFileName;
}

// ---- scene ----

void RoadEducationTown::Awake() {
  Client::Instance();
  // Keeps the number of the entry that led to this scene, to compare with the state later. For
  // example, a town of entry 2 replaces one of entry 1 as the instance even while the old one
  // still exists.
  _entry = State().entry;
  // A town of a newer entry takes over from one whose scene has not gone yet.
  if (!_instance || _instance->_entry < _entry) _instance = this;
}

void RoadEducationTown::Start() {
  if (!bgmSoundPath.empty())
    SoundManager::Instance()->PlayBGM(bgmSoundPath, SoundGroupKeys::BGM, kTownMusicVolume, false, 3, 0, true);
  // From here on the editor's upload goes through SaveTown.
  if (MiboTownEditor* editor = MiboTownEditor::Instance())
    editor->SetUploadTownSaveDataDelegate(&RoadEducationTown::SaveTown);
  OnSceneLoaded();
}

// Moving from one town into another sets the new entry before the old town goes: that state stays.
void RoadEducationTown::OnDestroy() {
  if (_instance.get() != this) return;
  _instance = nullptr;
  // If the state already says entry 2 when the town of entry 1 goes, it belongs to the next town
  // and is kept. If the numbers are equal, no other town was entered and the state is reset.
  if (State().entry == _entry) ResetState();
}

void RoadEducationTown::OnSceneLoaded() {
  MiboTownEditor* editor = MiboTownEditor::Instance();
  // Clearing comes before the checks below, so objects left from another town go even when no town
  // is loaded.
  if (editor) editor->ClearObjectsWithoutDefaultObjects();
  const Network::NetworkManager* network = Network::NetworkManager::Instance();
  if (!network || !network->IsSignIn() || PlayMode() == PlayModeType::None) return;
  LoadData(Engine::Ref<RoadEducationTown>(this)).Forget();
}

Engine::Task<> RoadEducationTown::LoadData(Engine::Ref<RoadEducationTown> self) {
  MiboTownEditor* editor = MiboTownEditor::Instance();
  if (!editor) co_return;
  const Engine::DataFolder folder(Engine::Application::persistentDataPath());
  // No file means an empty town is loaded. A file that cannot be read or parsed is logged instead
  // and nothing is placed, so a damaged town does not pass for an empty one.
  if (!folder.Exists(TownFileLeaf())) {
    editor->LoadPlacedObjects(Network::MiboTownServerData{});
    co_return;
  }
  Engine::Result<std::string> text = folder.ReadFile(TownFileLeaf());
  Engine::Result<Network::MiboTownServerData> town =
      text ? Engine::Json::FromJson<Network::MiboTownServerData>(*text)
           : Engine::Result<Network::MiboTownServerData>(text.status());
  if (!town) {
    Engine::Debug::LogError("[RoadEducationTown] " + TownFileName() + ": " + town.status().ToString());
    co_return;
  }
  if (!editor->LoadPlacedObjects(*town)) co_return;
  switch (PlayMode()) {
    case PlayModeType::Decorate:
      // Has to follow LoadPlacedObjects, since the mission points it compares are looked up in the
      // scene.
      if (!co_await SyncClassMissionBeforeLoadOrSave()) co_return;
      break;
    case PlayModeType::Class:
      // The scene may have been left while the load was pending, hence the test of self.
      if (self) self->_classMissionManager = self->gameObject()->AddComponent<Plimora::ClassMissionManager>();
      break;
    case PlayModeType::None: break;
  }
  if (!self) co_return;
  Engine::Debug::Log("교실 시퀀스 : " + std::to_string(ClassSeqNo()));
  Engine::Debug::Log("타운 시퀀스 : " + std::to_string(TownSeqNo()));
}

// ---- save and mission agreement ----

Engine::Task<bool> RoadEducationTown::SaveTown(Network::MiboTownServerData saveData,
                                               std::shared_ptr<Engine::Texture2D> thumbnail) {
  if (PlayMode() != PlayModeType::Decorate) co_return false;
  // The missions are settled first; if they cannot be fetched, the save ends before the file or
  // the backend is touched.
  if (!co_await SyncClassMissionBeforeLoadOrSave()) co_return false;
  const std::string json = Engine::Json::ToJson(saveData);
  const Engine::DataFolder folder(Engine::Application::persistentDataPath());
  // A failed local write is logged but does not stop the upload, and the result depends on the
  // backend alone. The JSON is made before saveData is moved into that call.
  if (Engine::Status written = folder.WriteFile(TownFileLeaf(), json); !written.ok())
    Engine::Debug::LogError("[RoadEducationTown] " + TownFileName() + ": " + written.ToString());
  const std::int32_t seqNo = co_await MiboNetworkManager::Instance().SetEducationTown(
      TownSeqNo(), std::nullopt, std::move(saveData), std::move(thumbnail));
  co_return seqNo > 0;
}

// Matches scene points to backend missions by ID, then by end point. Say the backend has 5 with an
// end point, 7 without and 9 with, and the scene has 5 connected, 7 connected and 12. Point 5
// agrees, 7 is disconnected, 12 is reset to 0, and mission 9 is removed from the backend because
// no point claimed it.
Engine::Task<bool> RoadEducationTown::SyncClassMissionBeforeLoadOrSave() {
  if (PlayMode() != PlayModeType::Decorate) co_return true;
  const std::int32_t town = TownSeqNo();
  std::optional<Network::ResGetEducationMission> missions =
      co_await MiboNetworkManager::Instance().GetEducationMission(town);
  // No answer is a failure, unlike an empty list: going on with no missions would reset every
  // point in the scene.
  if (!missions) co_return false;
  std::vector<MissionCheck> checks;
  for (const auto& mission : missions->educationMissionList)
    checks.push_back({mission.educationMissionSeqNo,
                      Network::PlimoraDataBaseExtension::StringToBool(mission.educationMissionEndPointYn, false)});

  // The points are collected as Refs because the loop below waits on the backend, and a point may
  // be destroyed in that time.
  std::vector<Engine::Ref<StartClassMissionObject>> points;
  for (StartClassMissionObject* point : StartClassMissionObject::AllInScene())
    if (point->isActiveAndEnabled()) points.emplace_back(point);
  for (const Engine::Ref<StartClassMissionObject>& ref : points) {
    StartClassMissionObject* point = ref.get();
    if (!point) continue;
    point->LoadData();
    const std::int32_t id = point->MissionID();
    // ID 0 marks a point without a mission, so there is nothing to compare.
    if (id == 0) continue;
    auto found = std::ranges::find_if(checks, [id](const MissionCheck& c) { return c.id == id; });
    if (found == checks.end()) {
      Engine::Debug::LogWarning("미션 목록에 없는 미션 (초기화) - 미션 ID  : " + std::to_string(id));
      point->SetMissionID(0);
      continue;
    }
    // Copied out first, since erasing invalidates found. With the entry gone, a second point that
    // carries the same ID finds no match and is reset to 0, so a mission stays with one point.
    const bool endPoint = found->endPoint;
    checks.erase(found);
    if (point->IsConnected() != endPoint) {
      Engine::Debug::LogWarning("미션 연결 상태 불일치(모두 Disconnect) - 미션 ID : " + std::to_string(id) + " " +
                                (point->IsConnected() ? "True" : "False") + " " + (endPoint ? "True" : "False"));
      co_await point->RequestDisconnectEndClassMissionObject();
    }
  }
  for (const MissionCheck& orphan : checks) {
    Engine::Debug::LogWarning("미션 목록에 없는 미션 (삭제) - 미션 ID : " + std::to_string(orphan.id));
    co_await MiboNetworkManager::Instance().RemoveEducationMission(town, orphan.id);
  }
  co_return true;
}

// ---- entries ----

Engine::Task<bool> RoadEducationTown::DownloadTown(const RoadEducationMultiSessionInfo& info) {
  // The numbers are zeroed before the file is replaced, so after a failed download they do not
  // name a town whose file may be gone. The shared-town entry leaves them at 0.
  SetTownSeqNo(0);
  SetClassSeqNo(0);
  const bool downloaded =
      co_await MiboNetworkManager::Instance().RequestFile(info.educationTownFilePath, TownFileName());
  if (downloaded) co_return true;
#ifndef NDEBUG
  Engine::Debug::LogError("Failed to download " + info.educationTownFilePath + " to " + TownFileName());
#endif
  ShowTownDownloadFailed();
  co_return false;
}

void RoadEducationTown::StartDecorate(const RoadEducationDecorateInfo& info) {
  DecorateRequest() = info;
  RunDecorate(info).Forget();
}

// The started task takes info by value: it outlives this call, and a reference could dangle by
// then.
void RoadEducationTown::StartClass(const RoadEducationClassInfo& info) { RunClass(info).Forget(); }

void RoadEducationTown::StartMultiSession(const RoadEducationMultiSessionInfo& info) {
  RunMultiSession(info).Forget();
}

Engine::Task<> RoadEducationTown::RunDecorate(RoadEducationDecorateInfo info) {
  if (!co_await DownloadTown(info)) co_return;
  TownState& state = State();
  // Written after the download succeeded and before the scene change, because the new scene's
  // Awake reads it. The right side still uses the old entry, so 3 becomes 4.
  state = {info.educationTownSeqNo, 0, PlayModeType::Decorate, state.entry + 1};
  ChangeSceneHelper::CleanupSessionAndChangeScene(info.educationTownSceneName);
}

Engine::Task<> RoadEducationTown::RunClass(RoadEducationClassInfo info) {
  if (!co_await DownloadTown(info)) co_return;
  TownState& state = State();
  state = {info.educationTownSeqNo, info.classSeqNo, PlayModeType::Class, state.entry + 1};
  SessionManager::Instance()->GoToRoadEducationTown(info);
}

// The shared-town entry leaves the mode as it is, so the scene start does not load the file.
Engine::Task<> RoadEducationTown::RunMultiSession(RoadEducationMultiSessionInfo info) {
  if (!co_await DownloadTown(info)) co_return;
  SessionManager::Instance()->GoToMultiSessionTown(info.educationTownSceneName);
}

// ---- call to the teacher ----

void RoadEducationTown::MoveToTeacher() {
  Engine::Debug::Log("[RoadEducationTown] MoveToTeacher");
  const SessionManager* sessions = SessionManager::Instance();
  const Engine::Ref<SessionAvatarController> teacher(SessionAvatarController::GetHostController());
  if (!sessions || !teacher) return;
  if (sessions->HostUserSeqNo() == MiboNetworkManager::Instance().GetUserData().userSeqNo()) return;
  UI::PlimoraUIManager& ui = UI::PlimoraUIManager::Instance();
  // A repeated call while the popup is open does not put a second one on top.
  for (const auto& open : ui.ActivePopups())
    if (open && open->gameObject()->name() == kComeToTeacherPopupName) return;
  UI::PlimoraUIPopupBase* placed = ui.RequestGetPopup(kComeToTeacherPopupName);
  auto* popup = dynamic_cast<UI::PlimoraUICountdownConfirmPopup*>(placed);
  if (!popup) {
    // The request has already placed this popup, so one of the wrong type must be closed or it
    // would stay on screen.
    if (placed) placed->ClosePopup();
    Engine::Debug::LogWarning(std::string("[RoadEducationTown] ") + kComeToTeacherPopupName +
                              " is not a countdown confirm popup");
    return;
  }
  popup->SetCountdownTime(kComeToTeacherSeconds);
  // The teacher's position is read at the confirmation, not at the call, so the user arrives where
  // the teacher stands by then. If the teacher or the user's player has gone meanwhile, confirming
  // moves nobody.
  popup->AddConfirmButtonClicked(UI::UIAction([teacher] {
    SessionAvatarController* host = teacher.get();
    Client* client = Client::GetInstance();
    Player* player = client ? client->Player() : nullptr;
    if (host && player && player->playerController) player->playerController->MovePosition(*host->transform(), true);
  }));
  popup->Show();
}

}  // namespace Plimora
