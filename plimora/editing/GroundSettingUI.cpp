/*
 * Runs the ground settings panel, a single instance that StartGroundSetting points at a plot and
 * Close hides again. Naming is handed to the nested name input. The two halves of the switch check
 * the plot, the family and the user's role, ask through the shared popup in some cases, and then
 * have the plot convert itself; the switch follows from the plot's callback. Popups and
 * conversions may answer late, so their callbacks hold the panel as a Ref and test it first.
 */
#include "plimora/editing/GroundSettingUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerGroundCodes.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/GroundNameSetUI.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {
namespace {

constexpr const char* kNameWarning = "그라운드 이름을 설정해 주세요.";
constexpr const char* kNameWarningDetail = "이름을 설정하지 않으면\n그라운드 내부를 생성할 수 없습니다.";
constexpr const char* kToNormal = "가족 그라운드를\n일반 그라운드로 설정하시겠습니까?";
constexpr const char* kToNormalDetail = "가족 그라운드가 삭제되며 가족 구성원이\n가족 그라운드를 이용하지 못합니다.";
constexpr const char* kNoFamily = "가족에 가입 되어 있지 않습니다.";
constexpr const char* kNoFamilyDetail = "가족에 가입되어있지 않아\n가족 그라운드로 지정할 수 없습니다.";
constexpr const char* kFamilyGroundExists = "가족 그라운드로 설정할 수 없습니다.";
constexpr const char* kFamilyGroundExistsDetail = "이미 타운에 가족 그라운드가 존재합니다.";
constexpr const char* kToFamily = "일반 그라운드를\n가족 그라운드로 설정하시겠습니까?";
constexpr const char* kToFamilyHostDetail = "일반 그라운드의 내부가\n 가족 그라운드 내부로 대체됩니다.";
constexpr const char* kToFamilyMemberDetail = "일반 그라운드의 내부는 삭제됩니다.";
constexpr const char* kHostMustCreate = "가족 그라운드를 설정하려면\n호스트가 가족 그라운드를 만들어야 합니다.";

// The backend knows the user's family ground: it has a ground number.
bool KnowsFamilyGround() {
  const Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  if (!network) return false;
  const std::optional<Network::GroundServerData>& family = network->MyFamilyGroundData();
  // Having the record is not enough: a missing or empty ground number counts as no family ground.
  return family && !family->groundSeqNo.value_or("").empty();
}

// Looks up a home file by the user's number and the plot's index. OnClickFamilyBtn uses the answer
// to decide whether to ask first, as the conversion replaces or deletes that home.
bool HasOwnHome(const MiboGround& ground) {
  const Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  return network && HomeJsonManager::IsExistGroundJsonFile(network->UserSeqNoToInt(), ground.BuildedIdx());
}

}  // namespace

// Makes the panel on first use and hands out the same one while it lives. Returns null when the
// template cannot be loaded, so callers must check.
GroundSettingUI* GroundSettingUI::Instance() {
  if (_instance) return _instance.get();
  const Engine::GameObject* original = ResourceManager::Load<Engine::GameObject>(kBlueprintPath, ".blueprint");
  if (!original) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(original);
  made->transform()->SetPosition(Engine::Vector3::zero());
  made->transform()->SetLocalScale(Engine::Vector3::one());
  _instance = made->GetComponent<GroundSettingUI>();
  return _instance.get();
}

void GroundSettingUI::StartGroundSetting(MiboGround* ground, std::function<void()> onFinish) {
  _targetMiboGround = ground;
  if (!ground) return;
  // The backend dropped the family ground: on this device the plot is an own ground again.
  if (MemberManager::Instance()->HasFamily() && ground->IsFamilyGround() && !KnowsFamilyGround())
    ground->SetFamilyGround(false);
  _onFinishGroundSetting = std::move(onFinish);
  // Remembered at opening, because the name may be set before the panel closes: OnClickCloseBtn
  // plays its talk only for a plot that arrived unnamed and leaves named.
  isFirstSettingName = ground->GroundName().empty();
  RefreshName();
  gameObject()->SetActive(true);
  if (_customToggle) {
    // Puts the switch where the plot stands, after the correction above, so a dropped family
    // ground opens on the normal side.
    if (ground->IsFamilyGround()) {
      _customToggle->OnButton1Clicked();
    } else {
      _customToggle->OnButton0Clicked();
    }
  }
  if (_openAni) _openAni->OpenWindow();
}

void GroundSettingUI::RefreshName() {
  if (!_groundName) return;
  const std::string name = _targetMiboGround ? _targetMiboGround->GroundName() : std::string();
  _groundName->SetText(name.empty() ? kPlaceHolder : name);
}

void GroundSettingUI::OnClickNameSetting() {
  if (!_nameSettingUI || !_targetMiboGround) return;
  Engine::Ref<GroundSettingUI> self(this);
  // Runs after both confirm and back. The label is read afresh from the plot, so going back
  // without confirming shows the name the plot already had.
  _nameSettingUI->StartGroundNameSetUI(_targetMiboGround.get(), [self] {
    if (self) self->RefreshName();
  });
}

void GroundSettingUI::OnClickCloseBtn() {
  const std::string shown = _groundName ? _groundName->text() : std::string();
  Engine::Ref<GroundSettingUI> self(this);
  // The shown text decides whether the plot is named. Confirming the warning still closes the
  // panel, so the user can leave a plot without a name.
  if (shown.empty() || shown == kPlaceHolder) {
    ShowWarning(kNameWarning, kNameWarningDetail, [self] { if (self) self->Close(); }, false);
    return;
  }
  if (isFirstSettingName) {
    // A user without a family hears one talk, a user whose family has no ground in the town hears
    // the other, and with a family ground present neither plays.
    if (!MemberManager::Instance()->HasFamily()) {
      DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "02006").Forget();
    } else if (!MiboTownEditor::IsExistFamilyGround(-1)) {
      DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "02005").Forget();
    }
  }
  Close();
}

// The callback is moved out and the target dropped before finish runs, so a callback that opens
// the panel again for another plot does not have its new state wiped.
void GroundSettingUI::Close() {
  gameObject()->SetActive(false);
  std::function<void()> finish = std::exchange(_onFinishGroundSetting, nullptr);
  _targetMiboGround = nullptr;
  if (finish) finish();
}

// Does nothing on a plot that is already normal. An admin is asked first, since the family ground
// is deleted for the whole family; a member converts at once, and another role code changes
// nothing.
void GroundSettingUI::OnClickNormalBtn() {
  if (!_targetMiboGround || !_targetMiboGround->IsFamilyGround()) return;
  const std::string role = MemberManager::Instance()->MyFamilyUserTypeCode();
  Engine::Ref<GroundSettingUI> self(this);
  if (role == MemberManager::ADMIN_CODE) {
    ShowWarning(kToNormal, kToNormalDetail, [self] { if (self) self->ChangeToNormal(); }, true);
  } else if (role == MemberManager::MEMBER_CODE) {
    ChangeToNormal();
  }
}

void GroundSettingUI::ChangeToNormal() {
  // Checked again because this may run from the popup, after the panel has closed and dropped its
  // plot.
  if (!_targetMiboGround) return;
  Engine::Ref<GroundSettingUI> self(this);
  _targetMiboGround->ChangeToNormalGround([self] {
    if (self && self->_customToggle) self->_customToggle->OnButton0Clicked();
  });
}

// The checks run in order: a family must exist, the town must not hold a family ground yet, and
// then the role picks the path. An admin converts directly, while a member goes through
// ChangeAsMember; either is asked first only if the plot has a home of its own.
void GroundSettingUI::OnClickFamilyBtn() {
  if (!_targetMiboGround || _targetMiboGround->IsFamilyGround()) return;
  const MemberManager* members = MemberManager::Instance();
  if (!members->HasFamily()) {
    ShowWarning(kNoFamily, kNoFamilyDetail, {}, false);
    return;
  }
  if (MiboTownEditor::IsExistFamilyGround(-1)) {
    ShowWarning(kFamilyGroundExists, kFamilyGroundExistsDetail, {}, false);
    return;
  }
  const std::string role = members->MyFamilyUserTypeCode();
  const bool hasHome = HasOwnHome(*_targetMiboGround);
  Engine::Ref<GroundSettingUI> self(this);
  if (role == MemberManager::ADMIN_CODE) {
    if (!hasHome) return ChangeToFamily();
    ShowWarning(kToFamily, kToFamilyHostDetail, [self] { if (self) self->ChangeToFamily(); }, true);
  } else if (role == MemberManager::MEMBER_CODE) {
    if (!hasHome) return ChangeAsMember();
    ShowWarning(kToFamily, kToFamilyMemberDetail, [self] { if (self) self->ChangeAsMember(); }, true);
  }
}

void GroundSettingUI::ChangeToFamily() {
  if (!_targetMiboGround) return;
  Engine::Ref<GroundSettingUI> self(this);
  _targetMiboGround->ChangeToFamilyGround([self] {
    if (self && self->_customToggle) self->_customToggle->OnButton1Clicked();
  });
}

// Converts at once when the backend already knows the family ground. Otherwise it requests the
// family home first and converts only when that succeeds, so a failure leaves the plot and the
// switch as they were.
void GroundSettingUI::ChangeAsMember() {
  if (KnowsFamilyGround()) return ChangeToFamily();
  Engine::Ref<GroundSettingUI> self(this);
  Network::NetworkManager::Instance()->CreateGroundFamilyHome(
      [self] { if (self) self->ChangeToFamily(); },
      [](const std::string& failure) {
        // Only the reply saying that the host must create the ground first is explained to the
        // user; other failures end here without a popup.
        if (Network::GroundCodes::ReplyCode(failure) != kFamilyHostMustCreateCode) return;
        UI::PopupUI* popup = UI::PopupUI::Instance();
        if (!popup) return;
        popup->SetContent(kHostMustCreate, "");
        popup->SetConfirmBtn(kConfirm, [] {
          // The popup is looked up again at the click instead of being captured, since it may be
          // gone by then.
          if (UI::PopupUI* shown = UI::PopupUI::Instance()) shown->Hide();
        });
        popup->Show();
      });
}

// Shows a notice, or a question when withCancel is set; cancelling runs an empty callback and so
// changes nothing. Without a popup in the scene onConfirm is not run, so a conversion that needs a
// yes does not happen.
void GroundSettingUI::ShowWarning(const std::string& title, const std::string& second,
                                  std::function<void()> onConfirm, bool withCancel) {
  UI::PopupUI* popup = UI::PopupUI::Instance();
  if (!popup) {
    Engine::Debug::LogError("[GroundSettingUI] no popup in the scene for: " + title);
    return;
  }
  popup->SetWarningContent(title, second, false);
  popup->SetConfirmBtn(kConfirm, std::move(onConfirm));
  if (withCancel) popup->SetCancelBtn(kCancel, {});
  popup->Show();
}

}  // namespace Plimora
