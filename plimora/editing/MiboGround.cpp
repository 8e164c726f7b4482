// The plot's state: its record inside the custom name, its door and name tag, and the way in.
#include "plimora/editing/MiboGround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/JsonUtilities.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/GroundBlueTitleUI.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/world/GroundInteraction.h"
#include "plimora/world/SceneChangeArea.h"

namespace Plimora {
namespace {

// Init compares the current scene with this name: in any other scene the plot is for show only.
constexpr const char* kTownSceneName = "MiboTown";

void ShowCommonPopup(const std::string& content) {
  using namespace UI;
  if (PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content))
    popup->Show();
}

}  // namespace

void MiboGround::Awake() {
  // A reference that is already set wins over the search, which also covers inactive children. The
  // owner is likewise set only where none is present.
  if (!_groundIntercation) _groundIntercation = GetComponentInChildren<GroundInteraction>(true);
  if (_groundIntercation && !_groundIntercation->_owner) _groundIntercation->_owner = this;
}

void MiboGround::Start() {
  // A plot that already has its tag keeps it. If the blueprint does not load, the plot goes
  // without, which is why the methods that use the tag check it first.
  if (_groundStateUI) return;
  const Engine::GameObject* tag =
      ResourceManager::Load<Engine::GameObject>(GroundBlueTitleUI::kBlueprintPath, ".blueprint");
  if (!tag) return;
  Engine::GameObject* made = Engine::Instantiate(tag, transform(), false);
  _groundStateUI = made->GetComponent<GroundBlueTitleUI>();
  if (_groundStateUI) _groundStateUI->Init(this);
}

void MiboGround::Update() {
  // Without this return, the next frame could open the door again that Init closed outside the
  // town.
  if (_showOnly) return;
  // A user who left the family keeps the plot in the town, but it no longer leads into that home.
  if (SessionManager::Instance()->IsShutdown() && !MemberManager::Instance()->HasFamily() && _isFamilyGround)
    SetFamilyGround(false);
  // Checked every frame, so the door appears once the home's file exists and goes when it no
  // longer does.
  if (Network::NetworkManager::HasSignIn()) SetDoorActive(CanEnterGround());
}

void MiboGround::Init(EditableObject* editableObject) {
  _editableObject = editableObject;
  if (SceneChangeManager::Instance()->CurrentSceneName() != kTownSceneName) {
    if (_groundIntercation) _groundIntercation->SetEnabled(false);
    SetDoorActive(false);
    _showOnly = true;
    return;
  }
  ReadCustomName();
}

void MiboGround::ReadCustomName() {
  const std::string text = _editableObject ? _editableObject->CustomName() : std::string();
  if (text.empty()) return;
  GroundData data;
  // Parsed into a local record, so a failed attempt leaves nothing half-filled in _groundData.
  if (JsonUtilities::FromJsonWithAddedObjectValue(text, kGroundKey, data)) {
    _groundData = std::move(data);
    return;
  }
  // The older form held the bare name.
  _groundData = GroundData{.groundName = text, .isNew = true};
  // Written back at once, so the next read finds a record. A custom name "Hill" becomes groundName
  // "Hill" with isNew true.
  WriteCustomName();
}

void MiboGround::WriteCustomName() {
  if (!_editableObject) return;
  // No earlier text: the custom name holds the plot's record alone.
  Engine::Result<std::string> text = JsonUtilities::ToJsonWithAddObjectValue(kGroundKey, _groundData, "");
  // On failure the custom name keeps its former text.
  if (!text) {
    Engine::Debug::LogError("[MiboGround] the ground record was not written: " + text.status().ToString());
    return;
  }
  _editableObject->SetCustomName(std::move(*text));
}

SpawnSetting* MiboGround::ReturnSpawn() const { return _miboGroundDoor ? _miboGroundDoor->ReturnSpawn() : nullptr; }

// Gives -1 when no editable object is attached. Otherwise this id names the plot's file and is
// what GoToHome passes on as the plot to enter.
std::int32_t MiboGround::BuildedIdx() const { return _editableObject ? _editableObject->PlacedId() : -1; }

// Both setters write the record back immediately, so the custom name follows each change without a
// separate save call.
void MiboGround::SetGroundName(std::string name) {
  _groundData.groundName = std::move(name);
  WriteCustomName();
}

void MiboGround::SetIsNew(bool isNew) {
  _groundData.isNew = isNew;
  WriteCustomName();
}

// Asks for the files of the session's host and not of the local user. The family flag decides
// whether the family's file or the one for this plot index counts.
bool MiboGround::CanEnterGround() const {
  const SessionManager* sessions = SessionManager::Instance();
  if (_isFamilyGround) return HomeJsonManager::IsExistUserFamilyHomeJson(sessions->HostFamilySeqNo());
  return HomeJsonManager::IsExistGroundJsonFile(sessions->HostUserSeqNo(), BuildedIdx());
}

void MiboGround::SetFamilyGround(bool isFamilyGround) {
  _isFamilyGround = isFamilyGround;
  SetDoorActive(CanEnterGround());
}

void MiboGround::SetDoorActive(bool active) {
  // Compares first because Update calls this every frame; SetActive runs only on a real change.
  if (_miboGroundDoor && _miboGroundDoor->gameObject()->activeSelf() != active)
    _miboGroundDoor->gameObject()->SetActive(active);
}

void MiboGround::ShowGroundSettingUI(std::function<void()> onFinish) {
  if (_groundStateUI) _groundStateUI->ShowGroundSettingUI(std::move(onFinish));
}

void MiboGround::ShowStateUI() {
  if (_groundStateUI) _groundStateUI->gameObject()->SetActive(true);
}

void MiboGround::HideStateUI() {
  if (_groundStateUI) _groundStateUI->gameObject()->SetActive(false);
}

void MiboGround::ShowNoFaimlyGroundPopup() { ShowCommonPopup(kNoFamilyGround); }

void MiboGround::EnterToHome() {
  if (!_isFamilyGround) {
    GoToHome();
    return;
  }
  // The way into a family home from here is open only in single mode; otherwise a popup explains
  // and nothing is requested.
  if (SessionManager::Instance()->Mode() != SessionManager::SessionMode::Single) {
    ShowCommonPopup(kEnterFromFamilyHome);
    return;
  }
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  // The answer may arrive after the plot or the manager has been destroyed. The callbacks hold
  // Refs and test them, where a captured `this` would dangle.
  Engine::Ref<MiboGround> self(this);
  network->GetGroundList(
      network->UserSeqNo(),
      [self, network = Engine::Ref<Network::NetworkManager>(network)](const Network::GetGroundListResult&) {
        if (!self || !network) return;
        // The list passed to the callback is ignored: by now the manager holds the family's own
        // record, and an empty one means there is no family plot.
        const std::optional<Network::GroundServerData>& family = network->MyFamilyGroundData();
        if (!family) {
          self->ShowNoFaimlyGroundPopup();
          return;
        }
        if (family->groundSeqNo.value_or("").empty()) return;
        // The move starts only from the success callback, so the downloaded file is in place
        // before the home scene needs it.
        network->DownloadGround(
            family->groundFilePath.value_or(""), family->groundName.value_or(""),
            [self] { if (self) self->GoToHome(); },
            [self] { if (self) self->ShowNoFaimlyGroundPopup(); });
      },
      {});
}

void MiboGround::GoToHome() {
  // Set before the door starts the move, because the home scene reads the index later;
  // HomeManager::UploadByKind builds the plot's file name from it.
  SceneChangeManager::Instance()->SetEnterGround(BuildedIdx());
  if (!_miboGroundDoor) {
    Engine::Debug::LogError("[MiboGround] the plot has no door");
    return;
  }
  // Outside single mode the door's "User" variants are used; the family flag then picks the
  // destination within each pair.
  if (SessionManager::Instance()->Mode() != SessionManager::SessionMode::Single) {
    if (_isFamilyGround) {
      _miboGroundDoor->MoveToUserFamilyHome();
    } else {
      _miboGroundDoor->MoveToUserDreamHome();
    }
  } else if (_isFamilyGround) {
    _miboGroundDoor->MoveToFamilyHome();
  } else {
    _miboGroundDoor->MoveToDreamHome();
  }
}

}  // namespace Plimora
