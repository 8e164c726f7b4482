// Setting: the settings panel: sound and push toggles, graphics quality, the account pages, the
// legal documents and marketing consents shown in the in-app web page, the event notice, the
// question form and the controller layout; every page it opens is reported as a menu usage. Made
// from its built-in template on first access (Instance) and destroyed when closed; owned by its
// GameObject. Main thread only.
//
//   Plimora::Setting::Instance()->ShowSetting();
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class AccountManagerUI;
class AccountDetailUI;
class SchoolInfoDetailUI;
class QualitySettingUI;

class Setting : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Canvas/SettingUI";

  // The menu codes of the usage log.
  struct MenuCode {
    static constexpr std::string_view Main = "2213";
    static constexpr std::string_view AccountManager = "2214";
    static constexpr std::string_view License = "2215";
    static constexpr std::string_view Permission = "2216";
    static constexpr std::string_view QnA = "2217";
    static constexpr std::string_view Notice = "2220";
    static constexpr std::string_view Controller = "2221";
  };
  static constexpr std::string_view kNoEventContent = "현재 진행중인 이벤트가 없습니다.";

  // The documents: a path under the document address and the page's title, which binds.
  struct Document {
    std::string_view path;
    std::string_view title;
  };
  static constexpr Document kLicense{"/Document/Wendle_Open-source-sw-license-notice.html", "라이선스(오픈소스)"};
  static constexpr Document kService{"/Document/Wendle_Terms-of-service.html", "웬들 서비스 이용약관"};
  static constexpr Document kPrivacy{"/Document/Wendle_Privacy-policy.html", "개인정보 처리 방침"};
  static constexpr Document kPersonal{
      "/Document/Wendle_Agreement-on-the-collection-and-use-of-personal-information.html", "개인정보 수집 및 이용 동의"};
  static constexpr Document kMarketingReceive{"/Document/Wendle_Agreement-on-the-receive-advertising-information.html",
                                              "광고성 정보 수신 동의"};
  static constexpr Document kMarketingCollect{
      "/Document/Wendle_Agreement-on-the-collection-and-use-of-advertising-information.html",
      "광고성 정보 발송 목적 수집 및 이용 동의"};
  // The document's full address under the configured document address; null (logged) without one.
  static std::optional<std::string> DocumentUrl(const Document& document);

  // Parts set on the template.
  Engine::Ref<Engine::GameObject> _permissionObj;
  Engine::Ref<Engine::GameObject> _settingObj;
  Engine::Ref<Engine::GameObject> _qnaObj;         // the question form's template
  Engine::Ref<Engine::GameObject> _controllerObj;  // the controller-layout panel's template
  Engine::Ref<Engine::Text> _versionText;
  Engine::Ref<Engine::Toggle> _soundMuteToggle;  // on: sound on
  Engine::Ref<Engine::Toggle> _fcmToggle;        // on: push messages on
  Engine::Ref<AccountManagerUI> _accountManagerUI;
  Engine::Ref<AccountDetailUI> _accountDetailUI;
  Engine::Ref<SchoolInfoDetailUI> _schoolInfoDetailUI;
  Engine::Ref<QualitySettingUI> _qualitySettingUI;

  Setting() = default;
  Setting(const Setting& other) = default;

  // The live panel, made from the template when there is none (null, logged, without a template).
  static Setting* Instance();
  static bool IsNull() { return !_instance; }
  // The live panel or null; never makes one.
  static Setting* GetInstance() { return _instance.get(); }
  AccountManagerUI* GetAccountManagerUI() const;

  void ShowSetting();
  // Destroys the panel's root object with all its pages and forgets the panel.
  void OnClickCloseBtn();

  void OnClickShowPermissionBtn();
  void OnClickPermissionBackBtn();
  void OnClickAccountManagerBtn();
  void OnClickAccountManagerBackBtn();
  void OnClickAccountDetailBtn();
  void OnClickAccountDetailBackBtn();
  void OnClickSchoolInfoDetailBtn();
  void OnClickSchoolDetailBackBtn();
  void OnClickQualitySetting();
  void OnClickQualitySettingBackButton();

  void OnClickLicensePermission();
  void OnClickServicePermission();
  void OnClickMainPermission();
  void OnClickPersonalPermission();
  void OnClickMarketingReceivePermission();
  void OnClickMarketingCollectPermission();

  void OnChangeSoundMuteToggle(bool isOn);
  void OnChangeFCMToggle(bool isOn);
  Engine::Task<> OnChangeMarketingReceivePermission(bool isOn);
  Engine::Task<> OnChangeMarketingCollectPermission(bool isOn);
  void OnResultMarketingReceivePermission(bool isOn);
  void OnResultMarketingCollectPermission(bool isOn);

  Engine::Task<> OnClickShowNotice();
  void OnClickShowQnA();
  void OnClickChangeController();

  void Awake() override { _instance = this; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The template: a canvas with the main, permission, account, school and quality pages.
  static void BuildTemplate(Engine::GameObject& root);

 private:
  // Which consent flag a change takes from the toggle; the other keeps its current value.
  enum class Consent { Receive, Collect };
  Engine::Task<> ChangeMarketingPermission(Consent consent, bool isOn);
  static void ShowResultPopup(int type, bool isOn);
  static void ShowDocument(const Document& document, std::function<void()> action);
  static void EnterMenu(std::string_view code);
  static void LeaveMenu(std::string_view code);
  static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);
  template <class C>
  static void SetActive(const Engine::Ref<C>& page, bool active) {
    if (page) page->gameObject()->SetActive(active);
  }

  static inline Engine::Ref<Setting> _instance;
};

}  // namespace Plimora
