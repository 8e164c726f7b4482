/*
 * Runs the lobby scene from waking up to the closing of the lobby panel. Start launches one
 * coroutine, Process, which awaits the sign panel, then the avatar and pet previews, then swaps
 * the backgrounds and awaits the lobby panel. The download panel runs alongside and reports back
 * through a flag. Process and the two loading steps hold a Ref to the manager and test it before
 * they use members again, since the object can be destroyed while they are suspended.
 */
#include "plimora/lobby/MiboLobbyManager.h"

#include <exception>
#include <string>

#include "engine/async/TaskErrors.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/PetDecorateEditUI.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/PreviewPetController.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/LobbyDecorateModes.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/lobby/SignUI.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/AvatarPreviewPlace.h"

namespace Plimora {

void MiboLobbyManager::Awake() {
  // Set first, so that code reached from the calls below already finds IsNull false.
  _instance = this;
  // The lobby has no client root; the town makes a new one.
  Client::ClearNow();
  SessionManager::Instance();
  Engine::Application::SetTargetFrameRate(kLobbyFrameRate);
}

void MiboLobbyManager::Start() {
  ChatManager::Instance();
  SoundManager::Instance()->PlayBGM(kLobbyBgm, SoundGroupKeys::BGM, kLobbyBgmVolume, true, kLobbyBgmFadeSeconds, 0,
                                    true);
  // The task is dropped here, so no caller could see an exception from it; RunProcess therefore
  // catches everything itself.
  RunProcess(Engine::Ref<MiboLobbyManager>(this)).Forget();
}

void MiboLobbyManager::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) Utility::ConfirmAndQuitApp();
}

void MiboLobbyManager::OnDestroy() {
  // Cleared only while it still points here: if another lobby manager has woken before this one is
  // destroyed, its registration must survive.
  if (_instance.get() == this) _instance = nullptr;
}

// The return type needs its namespace because inside the class the plain name AssetDownloadUI
// means this method. The same holds for SignUI and LobbyUI.
Plimora::AssetDownloadUI* MiboLobbyManager::AssetDownloadUI() const {
  return UI::PlimoraUIManager::Instance().PeekUI<Plimora::AssetDownloadUI>();
}

Plimora::SignUI* MiboLobbyManager::SignUI() const { return UI::PlimoraUIManager::Instance().PeekUI<Plimora::SignUI>(); }

Plimora::LobbyUI* MiboLobbyManager::LobbyUI() const {
  return UI::PlimoraUIManager::Instance().PeekUI<Plimora::LobbyUI>();
}

UI::AvatarPreviewPlace* MiboLobbyManager::PreviewObject() const {
  if (!_lobbyBackgroundCanvas) return nullptr;
  // LoadAvatarData asks for the preview while the lobby background is still inactive, so the
  // search passes true to take in inactive children.
  return _lobbyBackgroundCanvas->GetComponentInChildren<UI::AvatarPreviewPlace>(true);
}

Player* MiboLobbyManager::PreviewPlayer() const {
  UI::AvatarPreviewPlace* place = PreviewObject();
  return place ? place->PreviewPlayer() : nullptr;
}

// Null until the first RefreashPreveiwPet, which creates the controller.
Pet* MiboLobbyManager::PreviewPetFromLobby() const {
  return _previewPetController ? _previewPetController->previewPet.get() : nullptr;
}

Pet* MiboLobbyManager::PreviewPetFromDecorateUI() {
  // A panel never made has no pet: finding it makes none.
  auto* panel = UI::PlimoraUIManager::Instance().FindUI<AvatarAndPetDecorateEditUIPanel>();
  PetDecorateEditUI* petTab = panel ? panel->GetPetDecorateEditUI() : nullptr;
  return petTab ? petTab->PreviewPet() : nullptr;
}

// The Ref is taken by value, so the coroutine frame keeps its own copy after Start returns.
// Cancellation is caught first, before the broader handlers could log it as an error.
Engine::Task<> MiboLobbyManager::RunProcess(Engine::Ref<MiboLobbyManager> self) {
  try {
    co_await self->Process();
  } catch (const Engine::OperationCanceledException&) {
    // A panel that went with its scene ends the road; nothing went wrong.
  } catch (const std::exception& error) {
    Engine::Debug::LogException(std::string("MiboLobbyManager: the lobby road stopped: ") + error.what());
  } catch (...) {
    Engine::Debug::LogException("MiboLobbyManager: the lobby road stopped");
  }
}

Engine::Task<> MiboLobbyManager::Process() {
  Engine::Ref<MiboLobbyManager> self(this);
  UI::PlimoraUIManager& ui = UI::PlimoraUIManager::Instance();
  if (auto* gate = ui.RequestGetUI<Plimora::AssetDownloadUI>(true)) {
    // Subscribed before the gate's Process starts, so a download that completes at once is not
    // missed. The event may outlive the manager, hence the test inside.
    gate->OnDownloadCompleted.Add([self] {
      if (self) self->OnDownloadCompleted();
    });
    gate->Process().Forget();
  }
  SetBackgrounds(false);
  // Without a sign panel this step is skipped and the previews still load; without a lobby panel,
  // further down, the road ends.
  if (auto* sign = ui.RequestGetUI<Plimora::SignUI>(true)) {
    Engine::Ref<Plimora::SignUI> signRef(sign);
    co_await sign->Process();
    // The panel may have been destroyed during the await, so it is closed only if its Ref still
    // holds.
    if (signRef) ui.CloseUI(signRef.get());
  }
  if (!self) co_return;
  co_await PostSignIn();
  if (!self) co_return;
  // Swapped only after PostSignIn, so the previews are set up before the lobby background becomes
  // visible.
  SetBackgrounds(true);
  auto* lobby = ui.RequestGetUI<Plimora::LobbyUI>(true);
  if (!lobby) co_return;
  Engine::Ref<Plimora::LobbyUI> lobbyRef(lobby);
  co_await lobby->Process();
  if (lobbyRef) ui.CloseUI(lobbyRef.get());
}

void MiboLobbyManager::SetBackgrounds(bool lobby) {
  if (_signBackgroundCanvas) _signBackgroundCanvas->SetActive(!lobby);
  if (_lobbyBackgroundCanvas) _lobbyBackgroundCanvas->SetActive(lobby);
}

Engine::Task<> MiboLobbyManager::PostSignIn() {
  LoadingUI::Instance()->DeferShowHideNetworkLoading(true);
  co_await LoadAvatarData();
  co_await RefreashPreveiwPet();
  LoadingUI::Instance()->DeferShowHideNetworkLoading(false);
}

Engine::Task<> MiboLobbyManager::LoadAvatarData() {
  Engine::Ref<MiboLobbyManager> self(this);
  co_await AvatarManager::Instance()->WaitForInitialized();
  if (!self) co_return;
  // Looked up after the wait, not before, so no raw pointer is held across it. Without a lobby
  // background there is no player and the avatar step does nothing.
  if (Player* player = PreviewPlayer()) player->ApplyChanges(AvatarManager::Instance()->GetAvatarInfo());
}

Engine::Task<> MiboLobbyManager::RefreashPreveiwPet() {
  Engine::Ref<MiboLobbyManager> self(this);
  co_await PetManager::Instance()->GetPetData();
  if (!self) co_return;
  if (!_previewPetController) {
    _previewPetController = gameObject()->AddComponent<PreviewPetController>();
    _previewPetController->PetRoot = _previewPetRoot;
  }
  const Pet* previous = PreviewPetFromLobby();
  // Read before the new pet is made, because CreatePreviewPet replaces the old one. No previous
  // pet counts as shown, so a first pet stays visible; a previous pet with petAppeared false gives
  // false here, and its replacement is hidden below.
  const bool wasShown = !previous || previous->petAppeared;
  Engine::Ref<PreviewPetController> controller = _previewPetController;
  co_await controller->CreatePreviewPet();
  if (!self || wasShown) co_return;
  // Fetched again, since the controller now holds the new pet.
  if (Pet* pet = PreviewPetFromLobby()) co_await pet->DisappearAnimationForDecorate(false);
}

void MiboLobbyManager::OnClickDecorateAvatar() {
  if (LobbyDecorateModes* modes = LobbyDecorateModes::GetInstance()) {
    modes->OnClickDecorateAvatar();
    return;
  }
  UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true);
}

}  // namespace Plimora
