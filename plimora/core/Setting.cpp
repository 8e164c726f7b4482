/*
 * Runs one settings panel at a time, built from a blueprint on demand and held in a shared static
 * reference until it is closed. Page handlers swap which child object is active, and some also
 * report entering or leaving a menu to the network client. Documents open in the shared web view,
 * which may be given an action to run for a consent. Toggles are filled from stored state without
 * notifying, so only a real change reaches the handlers that write that state back. Instance()
 * must come before ShowSetting(), since the panel is built inactive.
 */
#include "plimora/core/Setting.h"

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/QualitySettingUI.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/education/SchoolInfoDetailUI.h"
#include "plimora/lobby/AccountDetailUI.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/lobby/PlimoraUIAdPermissionResultPopup.h"
#include "plimora/media/MiboWebView.h"
#include "plimora/social/NoticeUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

// ---- lifetime ---------------------------------------------------------------------------------

Setting* Setting::Instance() {
  if (_instance) return _instance.get();
  // Registration must precede Load, which looks the blueprint up by the same name. The check
  // matters because this path runs again after each close.
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
  const Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kBlueprint, ".blueprint");
  if (!blueprint) {
    Engine::Debug::LogError(std::string("Setting: no template ") + kBlueprint);
    return nullptr;
  }
  Engine::GameObject* root = Engine::Instantiate(blueprint, Engine::Vector3::zero(), Engine::Quaternion::identity());
  // The panel sits inactive below the canvas root, so the search has to include inactive children.
  // Storing the result here makes the panel available before Awake has run.
  _instance = root->GetComponentInChildren<Setting>(true);
  if (!_instance) Engine::Debug::LogError(std::string("Setting: the template ") + kBlueprint + " has no Setting");
  return _instance.get();
}

AccountManagerUI* Setting::GetAccountManagerUI() const { return _accountManagerUI.get(); }

void Setting::Start() {
  // Any other stored text leaves the toggle as the template has it.
  const std::string soundOff = Engine::PlayerPrefs::GetString(SoundManager::kSoundOffKey);
  if (!_soundMuteToggle) return;
  // The key stores "sound off" while the toggle shows "sound on", so the two are opposites: "Y"
  // unticks it, "N" or nothing stored ticks it.
  if (soundOff == "Y") {
    _soundMuteToggle->SetIsOnWithoutNotify(false);
  } else if (soundOff.empty() || soundOff == "N") {
    _soundMuteToggle->SetIsOnWithoutNotify(true);
  }
}

// Reads the push setting at every enable, not once as Start does, so a value changed while the
// panel was hidden shows up.
void Setting::OnEnable() {
  if (_fcmToggle) _fcmToggle->SetIsOnWithoutNotify(CloudServicesManager::GetActiveFCMPushBell());
}

// Reports a leave for each listed code, whether or not that page was opened or has already been
// left by its back button. License is absent because the web page's hide action reports it.
void Setting::OnDisable() {
  for (std::string_view code : {MenuCode::Main, MenuCode::AccountManager, MenuCode::Permission, MenuCode::QnA,
                                MenuCode::Notice, MenuCode::Controller})
    LeaveMenu(code);
}

void Setting::ShowSetting() {
  gameObject()->SetActive(true);
  SetActive(_settingObj, true);
  SetActive(_permissionObj, false);
  if (_versionText) _versionText->SetText("v" + Engine::Application::version());
  EnterMenu(MenuCode::Main);
}

void Setting::OnClickCloseBtn() {
  SetActive(_settingObj, true);
  SetActive(_permissionObj, false);
  SetActive(_accountManagerUI, false);
  SetActive(_accountDetailUI, false);
  // Instantiate copied the whole canvas, so the root goes, not just the panel. If the panel were
  // ever parented under another object, that object's root would be destroyed instead.
  Engine::Destroy(transform()->root()->gameObject());
  // Dropping the reference here makes the next Instance() build a fresh panel.
  _instance = nullptr;
}

// ---- pages ------------------------------------------------------------------------------------

void Setting::OnClickShowPermissionBtn() {
  SetActive(_settingObj, false);
  SetActive(_permissionObj, true);
  EnterMenu(MenuCode::Permission);
}

void Setting::OnClickPermissionBackBtn() {
  SetActive(_settingObj, true);
  SetActive(_permissionObj, false);
  LeaveMenu(MenuCode::Permission);
}

void Setting::OnClickAccountManagerBtn() {
  SetActive(_settingObj, false);
  SetActive(_accountManagerUI, true);
  EnterMenu(MenuCode::AccountManager);
}

void Setting::OnClickAccountManagerBackBtn() {
  SetActive(_settingObj, true);
  SetActive(_accountManagerUI, false);
  LeaveMenu(MenuCode::AccountManager);
}

// The detail and school pages report no menu of their own; the account manager stays the entered
// menu until its back button or OnDisable.
void Setting::OnClickAccountDetailBtn() {
  SetActive(_accountManagerUI, false);
  SetActive(_accountDetailUI, true);
}

void Setting::OnClickAccountDetailBackBtn() {
  SetActive(_accountManagerUI, true);
  SetActive(_accountDetailUI, false);
}

void Setting::OnClickSchoolInfoDetailBtn() {
  SetActive(_accountManagerUI, false);
  SetActive(_schoolInfoDetailUI, true);
}

void Setting::OnClickSchoolDetailBackBtn() {
  SetActive(_accountManagerUI, true);
  SetActive(_schoolInfoDetailUI, false);
}

void Setting::OnClickQualitySetting() {
  SetActive(_settingObj, false);
  SetActive(_qualitySettingUI, true);
}

void Setting::OnClickQualitySettingBackButton() {
  SetActive(_settingObj, true);
  SetActive(_qualitySettingUI, false);
}

void Setting::OnClickShowQnA() {
  // Reported even when no form template is set. The matching leave comes from OnDisable, as the
  // form opens over the panel without switching pages.
  EnterMenu(MenuCode::QnA);
  if (_qnaObj) Engine::Instantiate(_qnaObj.get());
}

void Setting::OnClickChangeController() {
  EnterMenu(MenuCode::Controller);
  if (_controllerObj) Engine::Instantiate(_controllerObj.get());
}

// ---- documents --------------------------------------------------------------------------------

std::optional<std::string> Setting::DocumentUrl(const Document& document) {
  std::string base = AppSettings::Current().documentBaseUrl;
  // Must stay ahead of pop_back, which is undefined on an empty string.
  if (base.empty()) {
    Engine::Debug::LogError("[Setting] no document address is configured (documentBaseUrl)");
    return std::nullopt;
  }
  // Works on a local copy, so the configured value keeps its slash: "base/" becomes "base", and
  // "/Document/a.html" then gives "base/Document/a.html".
  base.pop_back();  // kept with a trailing "/", and every path starts with one
  return base + std::string(document.path);
}

void Setting::ShowDocument(const Document& document, std::function<void()> action) {
  std::optional<std::string> url = DocumentUrl(document);
  if (!url) return;
  MiboWebView* page = MiboWebView::Instance();
  // The web view is shared, so a hide action left by the license page would otherwise fire when
  // another document closes.
  page->onHideAction = {};
  page->ShowWebPage(std::move(*url), std::string(document.title), false, std::move(action));
}

void Setting::OnClickLicensePermission() {
  EnterMenu(MenuCode::License);
  ShowDocument(kLicense, {});
  // Has to follow ShowDocument, which clears the hide action.
  MiboWebView::Instance()->onHideAction = [] { LeaveMenu(MenuCode::License); };
}

void Setting::OnClickServicePermission() { ShowDocument(kService, {}); }

void Setting::OnClickMainPermission() { ShowDocument(kPrivacy, {}); }

void Setting::OnClickPersonalPermission() {
  // Withdrawing this consent means leaving the service.
  Engine::Ref<AccountDetailUI> detail = _accountDetailUI;
  // The reference is copied into the action and tested when it runs, because the panel may be gone
  // by then.
  ShowDocument(kPersonal, [detail] {
    if (detail) detail->OnClickLeavePlimoraButton();
  });
}

void Setting::OnClickMarketingReceivePermission() {
  Engine::Ref<Setting> self(this);
  ShowDocument(kMarketingReceive, [self] {
    // The flag is read when the action runs, not when the page opens, and is then inverted: a user
    // who has consented (true) asks for false.
    const bool current = Network::MiboNetworkManager::Instance().GetUserData().userMarketingReceiveYn();
    if (self) self->OnChangeMarketingReceivePermission(!current).Forget();
  });
}

void Setting::OnClickMarketingCollectPermission() {
  Engine::Ref<Setting> self(this);
  ShowDocument(kMarketingCollect, [self] {
    const bool current = Network::MiboNetworkManager::Instance().GetUserData().userMarketingCollectYn();
    if (self) self->OnChangeMarketingCollectPermission(!current).Forget();
  });
}

// ---- toggles ----------------------------------------------------------------------------------

void Setting::OnChangeSoundMuteToggle(bool isOn) {
  // Ticked means audible: isOn true unmutes and stores "N", which Start reads back as ticked. The
  // mute applies at once, and a failed save is only logged.
  SoundManager::Instance()->SetSettingVolMute(!isOn);
  Engine::PlayerPrefs::SetString(SoundManager::kSoundOffKey, isOn ? "N" : "Y");
  if (Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("[Setting] " + saved.ToString());
}

void Setting::OnChangeFCMToggle(bool isOn) {
  // The backend hears of it at the next pause or quit.
  if (isOn != CloudServicesManager::GetActiveFCMPushBell()) CloudServicesManager::SetActiveFCMPushBell(isOn);
}

// ---- usage reports ----------------------------------------------------------------------------

void Setting::EnterMenu(std::string_view code) {
  Network::NetworkManager::Instance()->CreateUserMenuUsage(std::string(code));
}

// Without a client nothing is current, so there is nothing to leave; a panel closing while the
// services are torn down must not make one.
void Setting::LeaveMenu(std::string_view code) {
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance())
    client->CreateUserMenuOut(std::string(code));
}

// Skips parts that are not set, so page handlers need no null checks of their own. The template
// overload in the header does the same for page components.
void Setting::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace Plimora
