// DwellprintManager: writing the chosen home as the target home file, and its upload.
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/floorplan/TemplateSelectUI.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

// The move is passed on as the finish action, so it runs only once the file step is through; a
// template whose text can't be loaded ends the call without moving.
void DwellprintManager::CreateTemplateFileAndMoveToHome() {
  SetLoading(true);
  CreateTemplateFile([this] { MoveToHome(); });
}

// The empty Action selects the overload that does the work, where a call without arguments would
// call this method again. The joystick comes back even when that overload stops early.
void DwellprintManager::CreateTemplateFile() {
  SetLoading(true);
  CreateTemplateFile(Action());
  SetJoystick(true);
}

// With no template selected the write is skipped but FinishTwin still runs, so the events fire and
// the upload sends the file as it stands.
void DwellprintManager::CreateTemplateFile(Action OnFinishTwin) {
  const std::optional<TemplateHomeData> data =
      _templateSelectUI ? _templateSelectUI->SelectedHomeData() : std::nullopt;
  if (data) {
    auto text = ResourceManager::Load<Engine::TextAsset>(data->JsonPath, ".json");
    if (!text) {
      // Nothing was written, so there is nothing to upload or to move into.
      Engine::Debug::LogError("[DwellprintManager] no template home text: " + data->JsonPath);
      // Both callers switched the overlay on beforehand, and FinishTwin, which normally hides it,
      // is not reached from here.
      SetLoading(false);
      return;
    }
    (void)WriteTargetHomeFile(text->text());  // logged; the upload then sends what the file holds
  }
  FinishTwin(OnFinishTwin);
}

void DwellprintManager::OverwriteDecoratedHomeToTwinHome(const std::string& homeJson, Action OnFinishTwin) {
  InActiveAllUI();
  SetLoading(true);
  (void)WriteTargetHomeFile(homeJson);
  FinishTwin(OnFinishTwin);
}

// Runs synchronously in a fixed order: the finish action and both events come before the upload is
// requested. Members are still read after them, so the flow has to outlive whatever the action and
// the listeners do.
void DwellprintManager::FinishTwin(const Action& OnFinishTwin) {
  if (OnFinishTwin) OnFinishTwin();
  OnCreateTemplateStaticEvent.Invoke();
  OnCreateTemplateEvent.Invoke();
  SetLoading(false);
  Network::NetworkManager::Instance()->CreateUserMenuOut(std::string(kMenuCode));
  SaveTwinHome();
  HandleGroundTwin();
}

// The kind picks the file. A ground's file depends on the user number and _enterGroundIdx, so
// index 2 gives a name ending in GR2.json. HomeKind::Cnt falls to the default and returns without
// writing or logging.
Engine::Status DwellprintManager::WriteTargetHomeFile(std::string_view json) {
  Engine::Status status;
  switch (_targetHomeKind) {
    case HomeKind::SingleHome:
      status = HomeJsonManager::OverwriteTwinHomeJson(json);
      break;
    case HomeKind::DreamHome:
      status = HomeJsonManager::OverwriteGroundJson(Network::NetworkManager::Instance()->UserSeqNoToInt(),
                                                    _enterGroundIdx, json);
      break;
    case HomeKind::FamilyHome:
      status = HomeJsonManager::OverwriteFamilyHomeJson(json);
      break;
    default:
      return status;
  }
  if (!status.ok()) Engine::Debug::LogError("[DwellprintManager] home file: " + status.ToString());
  return status;
}

void DwellprintManager::SaveTwinHome() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  const std::string user = client->UserSeqNo();
  // Holds a copy of the user id and no pointer to the flow, because the upload may finish after
  // the flow's canvas is gone. ShowUploadFailed is static and needs no flow either.
  auto refreshGrounds = [user] {
    Network::NetworkManager::Instance()->GetGroundList(user, {}, {});
  };
  // The ground uploads report a plot list without grounds as a failure before they create the first
  // one, so only the twin home's failure is a failed upload.
  switch (_targetHomeKind) {
    case HomeKind::SingleHome:
      client->UpdateTwinHome({}, ShowUploadFailed);
      break;
    case HomeKind::DreamHome: {
      const std::int32_t number = client->UserSeqNoToInt();
      client->UpdateGround(HomeJsonManager::GetGroundJsonFileName(number, _enterGroundIdx),
                           HomeJsonManager::GetGroundJsonFilePath(number, _enterGroundIdx), refreshGrounds, {});
      break;
    }
    case HomeKind::FamilyHome:
      // The family file's path is optional; without one no request is made.
      if (const std::optional<std::filesystem::path> file = HomeJsonManager::FamilyHomeJsonFilePath())
        client->UpdateFamilyGround(HomeJsonManager::FamilyHomeJsonFileName(), *file, refreshGrounds, {});
      break;
    default:
      // A flow that was never given a target has no home of its own to upload.
      break;
  }
}

// Called as soon as the upload has been requested, without waiting for its result.
void DwellprintManager::HandleGroundTwin() {
  if (_targetHomeKind != HomeKind::SingleHome && _targetMiboGround) _targetMiboGround->ShowStateUI();
}

// Showing may create the overlay, while hiding uses only one that exists, so a hide never builds
// an overlay just to switch it off.
void DwellprintManager::SetLoading(bool shown) {
  if (Engine::GameObject* overlay = shown ? DwellprintLoadingObj() : _dwellprintLoadingObj.get())
    overlay->SetActive(shown);
}

void DwellprintManager::ShowUploadFailed() {
  Engine::Debug::LogError("[DwellprintManager] the home upload failed");
  if (UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup()) {
    UI::setContent(popup, kUploadFailedText);
    popup->Show();
  }
}

}  // namespace Plimora
