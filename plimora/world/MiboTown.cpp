/*
 * Brings the town scene up and fills it from the backend. Start sets up music, intro, usage report
 * and the editor's upload, then starts the town load, which runs on as a coroutine. A town that is
 * found goes to SuccessGetTown, which publishes the interest state, downloads the town file and
 * passes it to the editor and the gates; an own town the backend denies having goes to
 * InitializeMiboTown. The coroutines hold a Ref to the town and test it after an await, since the
 * scene may be gone by then.
 */
#include "plimora/world/MiboTown.h"

#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/MiboNetworkManagerTyped.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/backend/SpaceCode.h"
#include "plimora/backend/TownRecords.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/Intro.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

// Accepts null, so the callers can pass canvases that were never found.
void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// The editor's upload: the town file alone, the thumbnail is not sent.
const MiboTownEditor::UploadTownSaveDataDelegate& UploadTownSaveData() {
  // One delegate is built on first use and lives until the program ends, so the returned reference
  // stays valid.
  static const MiboTownEditor::UploadTownSaveDataDelegate upload =
      [](Network::MiboTownServerData townData, std::shared_ptr<Engine::Texture2D>) -> Engine::Task<bool> {
    return MiboNetworkManager::Instance().SetTown(std::move(townData));
  };
  return upload;
}

// Only the backend's own word that there is no town may create one: a refused code in a reply, or an
// error reply carrying its envelope. A missing network or a time-out says nothing about the town.
struct LookupOutcome {
  bool called = false;
  bool answeredByBackend = false;
  // Judges a lookup that gave no town. An error with an envelope counts as "none", and a time-out,
  // being an error without one, does not. With no error reported at all, the answer is "none"
  // unless the device is offline.
  bool BackendSaysNone() const {
    if (called) return answeredByBackend;
    return Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable;
  }
};

}  // namespace

// The first town to wake becomes the instance; a second one leaves it alone.
void MiboTown::Awake() {
  AssginNecessaryObj();
  if (!_instance) _instance = this;
}

void MiboTown::OnDestroy() {
  // Only the registered town clears the instance, so destroying a duplicate does not unregister
  // the live one.
  if (_instance.get() == this) _instance = nullptr;
}

void MiboTown::AssginNecessaryObj() {
  Client* client = Client::GetInstance();
  if (!client) return;
  _mainCanvas = client->MainCanvas();
  if (Plimora::PlayerControlUI* controls = client->PlayerControlUI()) {
    // The canvas to switch is the parent of the player controls, not the controls' own object.
    Engine::Transform* parent = controls->transform()->parent();
    _playerControlCanvas = parent ? parent->gameObject() : nullptr;
  }
}

void MiboTown::Start() {
  SoundManager::Instance()->PlayBGM(kMusic, SoundGroupKeys::BGM, 0.05f, false, 3, 0, true);
  // The started flag is set once an intro has played, so later entries skip it.
  if (!SceneChangeManager::Instance()->IsStartPlimora()) Intro::Play();
  CreateUsageSpace();
  // The upload is handed over before the town load starts, so the editor has it by the time placed
  // objects arrive.
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->_uploadTownSaveDataDelegate = UploadTownSaveData();
  OnSceneLoaded();
}

void MiboTown::CreateUsageSpace() {
  Network::NetworkManager::Instance()->CreateUserSpaceUsage(std::string(Network::SpaceCode::MiboTown));
}

void MiboTown::OnSceneLoaded() {
  // Clearing comes before the sign-in check, so a signed-out user also starts without objects left
  // in the editor.
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->ClearObjectsWithoutDefaultObjects();
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  if (!network->IsSignIn()) return;
  SessionManager* sessions = SessionManager::Instance();
  const std::string host = std::to_string(sessions->HostUserSeqNo());
  // Outside single mode the host's number is passed explicitly, which marks the town as not the
  // own one: a failed lookup there never creates a town.
  if (sessions->Mode() != SessionManager::SessionMode::Single) {
    LoadTownData(this, host).Forget();
  } else {
    LoadTownData(this, std::nullopt).Forget();
  }
  // Does not wait for the town load above, which may still be running.
  network->GetGroundList(host, {}, {});
}

Engine::Task<> MiboTown::LoadTownData(Engine::Ref<MiboTown> self, std::optional<std::string> userSeqNo) {
  const bool isOwnTown = !userSeqNo.has_value();
  LookupOutcome outcome;
  // Captures the outcome by reference. It lives in the coroutine's frame, so it is there for as
  // long as the lookup is awaited.
  Network::OnErrorWithException onError = [&outcome](std::exception_ptr error) {
    outcome.called = true;
    std::optional<Network::PlimoraDataBase<>> envelope;
    outcome.answeredByBackend = Network::PlimoraExceptionExtensions::TryGetPlimoraError(error, envelope);
  };
  std::optional<Network::ResGetTown> res = co_await MiboNetworkManager::Instance().GetTown(userSeqNo, onError);
  if (!self) co_return;
  if (res) {
    co_await SuccessGetTown(self, std::move(*res));
  } else if (isOwnTown && outcome.BackendSaysNone()) {
    // Reached only for the own town. A visited town that cannot be loaded leaves the scene as it
    // is.
    self->InitializeMiboTown();
  }
}

void MiboTown::InitializeMiboTown() {
  // The creation is not awaited; the gates and the editor are set up without knowing its result.
  MiboNetworkManager::Instance().CreateTown().Forget();
  if (barrierGateManager) barrierGateManager->InitAllElements();
  // The new town is the scene's own: its default objects join the editor, or a first save would
  // write them all as removed.
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->LoadPlacedObjects(Network::MiboTownServerData{});
}

// The interest state is published first, so listeners get it even when the town has no file or the
// download fails.
Engine::Task<> MiboTown::SuccessGetTown(Engine::Ref<MiboTown> self, Network::ResGetTown res) {
  Network::OptionalText count;
  // A missing count stays empty instead of turning into "0".
  if (res.InterestButtonTotalClickCount) count = std::to_string(*res.InterestButtonTotalClickCount);
  self->SetInterestValue(res.InterestButtonTypeCode, std::move(count));
  std::optional<Network::MiboTownServerData> townFile;
  if (res.userTownFilePath)
    townFile =
        co_await MiboNetworkManager::Instance().RequestObject<Network::MiboTownServerData>(*res.userTownFilePath);
  if (!self) co_return;
  if (townFile) {
    // The order matters: a gate's first Init puts it in the locked state, so the zone flags have
    // to be applied after it or they would be overwritten. Without a town file neither step runs.
    if (self->barrierGateManager) self->barrierGateManager->InitAllElements();
    if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->LoadPlacedObjects(*townFile);
    self->ApplyZoneFlags(res);
  }
  if (auto* decorate = UI::PlimoraUIManager::Instance().PeekUI<PlimoraDecorateEditUI>();
      decorate && decorate->TownDecorateUI())
    decorate->TownDecorateUI()->InitOpenMiboTownUI(Network::PlimoraDataBaseExtension::ToBool(res.userTownOpenYn));
}

void MiboTown::ApplyZoneFlags(const Network::ResGetTown& res) {
  MiboTownBarrierGateManager* gates = barrierGateManager.get();
  if (!gates) return;
  // This host's town shows every zone open, whatever the flags in the reply say.
  if (SessionManager::Instance()->RawHostUserSeqNo() == SessionManager::BEST_USERSEQNO) {
    gates->UnlockAllElements();
    return;
  }
  const char flags[] = {res.userTownArea1OpenYn, res.userTownArea2OpenYn, res.userTownArea3OpenYn,
                        res.userTownArea4OpenYn};
  // Flag i belongs to gate i. With only the first flag set, gate 0 is unlocked and gates 1 to 3
  // are locked.
  for (int i = 0; i < 4; ++i) {
    MiboTownBarrierGate* gate = gates->Item(i);
    if (!gate) continue;
    if (Network::PlimoraDataBaseExtension::ToBool(flags[i])) {
      // Passing false marks this as no purchase: once the intro is finished the cloud vanishes at
      // once instead of fading.
      gate->Unlock(false);
    } else {
      gate->Lock();
    }
  }
}

void MiboTown::SetInterestValue(Network::OptionalText typeCode, Network::OptionalText totalClickCount) {
  // Stored before the event fires, so a listener that reads interestValue sees the new state. The
  // event fires even when the values have not changed.
  interestValue.emplace(std::move(typeCode), std::move(totalClickCount));
  OnInterestValueChanged.Invoke(*interestValue);
}

// Sends all four zones, read from the gates as they stand now. A purchase therefore marks its gate
// open before calling: with gate 0 open and gate 1 being bought, the request says open, open,
// closed, closed. A gate that is not there is sent as closed.
Engine::Task<bool> MiboTown::SaveAreaData() {
  Network::ReqSetTownArea request;
  bool* flags[] = {&request.userTownArea1OpenYn, &request.userTownArea2OpenYn, &request.userTownArea3OpenYn,
                   &request.userTownArea4OpenYn};
  for (int k = 0; k < 4; ++k) {
    const MiboTownBarrierGate* gate = barrierGateManager ? barrierGateManager->Item(k) : nullptr;
    *flags[k] = gate && gate->IsUnlocked();
  }
  // Rethrowing carries the backend's error out through the await, so the caller can read its code
  // instead of getting a bare false.
  Network::OnErrorWithException raise = [](std::exception_ptr error) { std::rethrow_exception(error); };
  co_return co_await MiboNetworkManager::Instance().SetTownArea(request, raise);
}

// The two canvases are switched even without a client; only the points display and the recording
// buttons need one.
void MiboTown::SetCanvasesActive(bool active) {
  SetActive(_mainCanvas.get(), active);
  SetActive(_playerControlCanvas.get(), active);
  Client* client = Client::GetInstance();
  if (!client) return;
  SetActive(client->UserPointUI(), active);
  if (ScreenRecorder* recorder = client->Recorder()) {
    if (active) {
      recorder->OnActivateRecordingButtons();
    } else {
      recorder->OnDeactivateRecordingButtons();
    }
  }
}

void MiboTown::ActivateAllCanvases() { SetCanvasesActive(true); }
void MiboTown::DeactivateAllCanvases() { SetCanvasesActive(false); }
// This one and the next touch a single canvas each, leaving the points display and the recording
// buttons as they were.
void MiboTown::DeactivateMainCanvas() { SetActive(_mainCanvas.get(), false); }
void MiboTown::ActivatePlayerControlCanvas() { SetActive(_playerControlCanvas.get(), true); }

}  // namespace Plimora
