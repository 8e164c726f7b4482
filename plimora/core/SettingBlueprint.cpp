// The settings panel's template: its own canvas holding the inactive panel, whose pages (main,
// permissions and documents, account manager, account detail, school information, quality) lie on
// top of each other, only one shown at a time. Buttons and toggles call the panel through
// listeners set here, which every copy keeps, pointed at its own panel.
#include <functional>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/core/QualitySettingUI.h"
#include "plimora/core/Setting.h"
#include "plimora/education/SchoolInfoDetailUI.h"
#include "plimora/lobby/AccountDetailUI.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/social/QnAManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

constexpr int kSortingOrder = 10;
// Slots are 600 by 110 apart, so controls of this size leave gaps of 80 between columns and 20
// between rows.
constexpr Engine::Vector2 kButtonSize{520, 90};
// Anchor x 0, y 1 is the parent's top left corner with y pointing up, so Slot goes down with
// negative values: Slot(2, 1) is {320 + 600, -120 - 220} = {920, -340}. At the reference height of
// 1080, row 8 lies at -1000 and row 9 at -1110, already below the edge.
constexpr Engine::Vector2 kTopLeft{0, 1};

using Action = std::function<void(Setting*)>;

// The n-th control of a page's column, from the top.
Engine::Vector2 Slot(int row, int column = 0) { return {320.0f + 600.0f * column, -120.0f - 110.0f * row}; }

// Each page fills its parent with opaque white. The active flag sets only the starting state;
// afterwards the panel's handlers switch the returned object.
Engine::GameObject* Page(const char* name, Engine::Transform* parent, bool active) {
  Engine::RectTransform* page = UIBuild::StretchChild(name, parent);
  UIBuild::Fill(*page->gameObject(), Engine::Color::white());
  page->gameObject()->SetActive(active);
  return page->gameObject();
}

void Button(Setting* setting, const char* name, Engine::GameObject* page, const char* caption, Engine::Vector2 at,
            Action action) {
  Engine::Button* button = UIBuild::MakeButton(name, page->transform(), caption, kButtonSize);
  auto* rect = button->GetComponent<Engine::RectTransform>();
  // Equal minimum and maximum anchors pin the button to one point, so its size stays fixed when
  // the page stretches. They are set before the position, which is measured from them.
  rect->SetAnchorMin(kTopLeft);
  rect->SetAnchorMax(kTopLeft);
  rect->SetAnchoredPosition(at);
  button->onClick.AddPersistentListener([self = Engine::Ref<Setting>(setting), action] {
    if (self) action(self.get());
  });
}

// Builds the control only: the starting value, the listener and any group are left to the caller.
Engine::Toggle* Toggle(const char* name, Engine::GameObject* page, const char* caption, Engine::Vector2 at) {
  Engine::RectTransform* rect = UIBuild::Child(name, page->transform(), kButtonSize, at, kTopLeft, kTopLeft);
  Engine::Image* box = UIBuild::Fill(*rect->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
  Engine::RectTransform* mark = UIBuild::Child("Checkmark", rect, {50, 50}, {-210, 0});
  Engine::Image* check = UIBuild::Fill(*mark->gameObject(), Engine::Color::black());
  UIBuild::MakeLabel("Label", rect, caption, {400, 90}, 32)->SetColor(Engine::Color::black());
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(box);
  // The check mark is the graphic that follows the on state, while the box behind it is the target
  // for interaction feedback.
  toggle->SetGraphic(check);
  return toggle;
}

void BuildMainPage(Setting* setting, Engine::GameObject* main) {
  // Left empty here; ShowSetting writes the version each time the panel is shown.
  setting->_versionText = UIBuild::MakeLabel("VersionText", main->transform(), "", {300, 60}, 28);
  setting->_versionText->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -480});
  setting->_versionText->SetColor(Engine::Color::black());
  setting->_soundMuteToggle = Toggle("SoundToggle", main, "사운드", Slot(0));
  // This is the value that remains when Start finds stored text it does not recognise. It is set
  // without notifying, so building the template never writes the sound preference.
  setting->_soundMuteToggle->SetIsOnWithoutNotify(true);
  setting->_soundMuteToggle->onValueChanged.AddPersistentListener([self = Engine::Ref<Setting>(setting)](bool on) {
    if (self) self->OnChangeSoundMuteToggle(on);
  });
  // Gets no starting value, because OnEnable sets it from the push setting.
  setting->_fcmToggle = Toggle("PushToggle", main, "알림", Slot(1));
  setting->_fcmToggle->onValueChanged.AddPersistentListener([self = Engine::Ref<Setting>(setting)](bool on) {
    if (self) self->OnChangeFCMToggle(on);
  });
  // A pointer to a member function fits Action, since std::function calls it on the Setting
  // pointer it is given.
  Button(setting, "QualityButton", main, "그래픽 품질", Slot(2), &Setting::OnClickQualitySetting);
  Button(setting, "ControllerButton", main, "조작 설정", Slot(3), &Setting::OnClickChangeController);
  Button(setting, "AccountManagerButton", main, "계정 관리", Slot(0, 1), &Setting::OnClickAccountManagerBtn);
  Button(setting, "PermissionButton", main, "약관 및 정책", Slot(1, 1), &Setting::OnClickShowPermissionBtn);
  // Needs a lambda because the handler returns a task. A bare member pointer would compile too,
  // but its result would be dropped without the Forget() call.
  Button(setting, "NoticeButton", main, "이벤트", Slot(2, 1), [](Setting* s) { s->OnClickShowNotice().Forget(); });
  Button(setting, "QnAButton", main, "문의하기", Slot(3, 1), &Setting::OnClickShowQnA);
  // Row 5 of the right column is also where the other pages put their back button, so the way out
  // stays in one place.
  Button(setting, "CloseButton", main, "닫기", Slot(5, 1), &Setting::OnClickCloseBtn);
}

// The two marketing entries are plain buttons, not toggles: consent changes only through the
// action handed to the web page that each one opens.
void BuildPermissionPage(Setting* setting, Engine::GameObject* page) {
  Button(setting, "ServiceButton", page, "서비스 이용약관", Slot(0), &Setting::OnClickServicePermission);
  Button(setting, "PrivacyButton", page, "개인정보 처리 방침", Slot(1), &Setting::OnClickMainPermission);
  Button(setting, "PersonalButton", page, "개인정보 수집 및 이용", Slot(2), &Setting::OnClickPersonalPermission);
  Button(setting, "MarketingReceiveButton", page, "광고성 정보 수신", Slot(0, 1),
         &Setting::OnClickMarketingReceivePermission);
  Button(setting, "MarketingCollectButton", page, "광고성 정보 수집", Slot(1, 1),
         &Setting::OnClickMarketingCollectPermission);
  Button(setting, "LicenseButton", page, "오픈소스 라이선스", Slot(2, 1), &Setting::OnClickLicensePermission);
  Button(setting, "BackButton", page, "뒤로", Slot(5, 1), &Setting::OnClickPermissionBackBtn);
}

// Three sibling pages, all starting hidden. Detail and school are opened from the manager page and
// their back buttons return to it, not to the main page.
void BuildAccountPages(Setting* setting, Engine::Transform* panel) {
  Engine::GameObject* manager = Page("AccountManager", panel, false);
  setting->_accountManagerUI = manager->AddComponent<AccountManagerUI>();
  // BuildInto fills the same object that receives the buttons below, so the slots used here must
  // stay free in its layout.
  AccountManagerUI::BuildInto(*manager, setting->_accountManagerUI.get());
  Button(setting, "AccountDetailButton", manager, "계정 정보", Slot(0), &Setting::OnClickAccountDetailBtn);
  Button(setting, "SchoolInfoButton", manager, "학교 정보", Slot(1), &Setting::OnClickSchoolInfoDetailBtn);
  Button(setting, "BackButton", manager, "뒤로", Slot(5, 1), &Setting::OnClickAccountManagerBackBtn);

  Engine::GameObject* detail = Page("AccountDetail", panel, false);
  setting->_accountDetailUI = detail->AddComponent<AccountDetailUI>();
  AccountDetailUI::BuildInto(*detail, setting->_accountDetailUI.get());
  Button(setting, "BackButton", detail, "뒤로", Slot(5, 1), &Setting::OnClickAccountDetailBackBtn);

  Engine::GameObject* school = Page("SchoolInfoDetail", panel, false);
  setting->_schoolInfoDetailUI = school->AddComponent<SchoolInfoDetailUI>();
  SchoolInfoDetailUI::BuildInto(*school, setting->_schoolInfoDetailUI.get());
  Button(setting, "BackButton", school, "뒤로", Slot(5, 1), &Setting::OnClickSchoolDetailBackBtn);
}

void BuildQualityPage(Setting* setting, Engine::Transform* panel) {
  Engine::GameObject* page = Page("QualitySetting", panel, false);
  // Sharing one group makes the three levels exclude each other.
  auto* group = page->AddComponent<Engine::ToggleGroup>();
  // A stored level outside the three ticks none.
  group->SetAllowSwitchOff(true);
  // No listener is attached to these toggles here, unlike those on the main page; the component
  // receives them through its fields.
  auto* quality = page->AddComponent<QualitySettingUI>();
  quality->low = Toggle("Low", page, "낮음", Slot(0));
  quality->medium = Toggle("Medium", page, "중간", Slot(1));
  quality->high = Toggle("High", page, "높음", Slot(2));
  for (Engine::Toggle* toggle : {quality->low.get(), quality->medium.get(), quality->high.get()}) toggle->SetGroup(group);
  setting->_qualitySettingUI = quality;
  Button(setting, "BackButton", page, "뒤로", Slot(5, 1), &Setting::OnClickQualitySettingBackButton);
}

}  // namespace

// Serves as the builder Instance registers for the blueprint. The canvas and scaler sit on the
// root, and the Setting component one level below, which is why closing destroys the root.
void Setting::BuildTemplate(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // All sizes and positions in this template are in 1920 by 1080 units: on a 3840 by 2160 screen
  // the scale is 2, and a 520 by 90 button covers 1040 by 180 pixels.
  scaler->SetReferenceResolution({1920, 1080});

  // Inactive until shown: Instance registers it, ShowSetting wakes it.
  Engine::RectTransform* panel = UIBuild::StretchChild("Setting", root.transform());
  panel->gameObject()->SetActive(false);
  // Added once the object is inactive, so Awake, which sets the shared instance, does not run for
  // the template itself. It must exist before the pages, whose builders fill its fields and bind
  // their buttons to it.
  auto* setting = panel->gameObject()->AddComponent<Setting>();
  // The one page that starts active, so it is what appears when the panel is first woken.
  Engine::GameObject* main = Page("Main", panel, true);
  setting->_settingObj = main;
  BuildMainPage(setting, main);
  Engine::GameObject* permission = Page("Permission", panel, false);
  setting->_permissionObj = permission;
  BuildPermissionPage(setting, permission);
  BuildAccountPages(setting, panel);
  BuildQualityPage(setting, panel);
  // These two are kept as templates outside the panel's pages, and the panel copies them when
  // their buttons are clicked.
  setting->_qnaObj = QnAManager::Template();
  setting->_controllerObj = ControllerManager::Template();
}

}  // namespace Plimora
