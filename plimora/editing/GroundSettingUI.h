// GroundSettingUI: the one ground settings panel: the plot's name with its name input, and the
// switch between normal ground and family ground, which checks the family role and the town, asks
// with warning popups and hands the conversion to the plot. Made from its template on first use and
// only hidden when closed. Owned by its GameObject; main thread only.
//
//   GroundSettingUI::Instance()->StartGroundSetting(ground, [] { ... });
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/CustomToggle.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class GroundNameSetUI;
class MiboGround;

class GroundSettingUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/UI/GroundSettingUI";
  static constexpr const char* kPlaceHolder = "그라운드 이름";
  static constexpr const char* kConfirm = "확인";
  static constexpr const char* kCancel = "취소";
  static constexpr const char* kFamilyHostMustCreateCode = "10614";

  // Set on the template.
  Engine::Ref<Engine::Text> _groundName;
  Engine::Ref<UI::CustomToggle> _customToggle;
  Engine::Ref<GroundNameSetUI> _nameSettingUI;
  Engine::Ref<UI::NotificationPanel> _openAni;

  Engine::Ref<MiboGround> _targetMiboGround;
  std::function<void()> _onFinishGroundSetting;
  bool isFirstSettingName = false;

  GroundSettingUI() = default;
  GroundSettingUI(const GroundSettingUI& other) = default;

  // The panel, made from its template when there is none; null when the template is missing.
  static GroundSettingUI* Instance();

  void StartGroundSetting(MiboGround* ground, std::function<void()> onFinish);
  void OnClickNameSetting();
  void OnClickNormalBtn();
  void OnClickFamilyBtn();
  void OnClickCloseBtn();

  MiboGround* TargetGround() const { return _targetMiboGround.get(); }

 private:
  void RefreshName();
  void Close();
  void ChangeToNormal();
  // The host's change, and the member's once the family ground exists on the backend.
  void ChangeToFamily();
  void ChangeAsMember();
  static void ShowWarning(const std::string& title, const std::string& second, std::function<void()> onConfirm,
                          bool withCancel);

  static inline Engine::Ref<GroundSettingUI> _instance;
};

}  // namespace Plimora
