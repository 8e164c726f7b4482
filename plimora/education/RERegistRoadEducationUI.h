// RERegistRoadEducationUI: the class sign-up wizard: a new school member signs up (SignUp: role,
// nickname, school, then the account ID and password it forms) or a signed-in user joins a school
// (Regist: role and school only). The pages fill one sign-up record and hand it to the caller that
// started the wizard, never sending it themselves. A managed panel, owned by its GameObject; main
// thread only.
//
//   auto* panel = PlimoraUIManager::Instance().RequestGetUI<RERegistRoadEducationUI>(true);
//   panel->StartService(RERegistRoadEducationUI::Modes::SignUp, [](AuthHelper::SignUpInfo info) { ... });
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/education/RECharacterNameTextInputUI.h"
#include "plimora/education/RESchoolNameTextInputUI.h"
#include "plimora/education/RESchoolSearchResult.h"
#include "plimora/education/RESignUpIntroUI.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/NimbiAnimationController.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class RERegistRoadEducationUI : public UI::PlimoraUIPanelBase {
 public:
  enum class PanelState { None = 0, Intro = 1, CharacterName = 2, SchoolName = 3, SchoolSearchResult = 4, CompleteIntro = 5 };
  enum class Modes { SignUp = 0, Regist = 1 };
  using CompleteAction = std::function<void(AuthHelper::SignUpInfo)>;
  // (previous page, next page); None before closes, None after completes.
  using StateInfo = std::pair<PanelState, PanelState>;

  static constexpr const char* kNetworkProblem = "네트워크에 문제가 있습니다.";
  static constexpr const char* kNicknameTaken = "이미 다른 사람이 사용하고 있는 닉네임입니다.";
  static constexpr const char* kNicknamePopupName = "AutoSizeConfirmCancelPopup";
  static constexpr const char* kNicknameQuestion = "닉네임을 {0}(으)로 결정 하시겠습니까?";

  // Set on the template.
  Engine::Ref<NimbiAnimationController> nimbiAnimationController;
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> confirmRegistButton;
  // The page objects by PanelState; None's is never shown.
  std::array<Engine::Ref<Engine::GameObject>, 6> PanelList;

  RERegistRoadEducationUI() = default;
  // The running service belongs to the original.
  RERegistRoadEducationUI(const RERegistRoadEducationUI& other)
      : UI::PlimoraUIPanelBase(other), nimbiAnimationController(other.nimbiAnimationController),
        backButton(other.backButton), confirmRegistButton(other.confirmRegistButton), PanelList(other.PanelList) {}

  static void BuildTemplate(Engine::GameObject& root);
  // The teacher-code popup's template, under the folder of the education popups.
  static void RegisterVerifyTeacherPopup(const std::string& folder);

  // Starts a new record in the mode on the intro page; the caller opens the panel first. A service
  // still running is replaced and its caller never hears back.
  void StartService(Modes mode, CompleteAction completeAction);
  // The last page's end: the caller gets the record, once, and the panel closes.
  void Complete();

  Modes Mode() const { return _mode; }
  PanelState State() const { return _state; }
  StateInfo CurrentStateInfo() const;
  bool IsRunning() const { return static_cast<bool>(OnRegistComplete); }
  // The record the pages fill.
  AuthHelper::SignUpInfo& SignUpInfo() { return signUpInfo; }

  void SetPanel(PanelState state);
  void NextPanel();
  void OnClickBackButton();
  void SetNimbiAnimation();

  void OnClickIntroConfirmButton();
  void OnClickCharacterNameConfirmButton();
  void OnClickSchoolNameConfrimButton();
  void OnSelectedSchool(const std::string& schoolId, const std::string& schoolName);
  Engine::Task<> CheckDuplicateNickName();
  void SubmitCharacterName();

  RESignUpIntroUI* IntroPage() const { return signUpIntroUI.get(); }
  RECharacterNameTextInputUI* CharacterNamePage() const { return characterNameInputUI.get(); }
  RESchoolNameTextInputUI* SchoolNamePage() const { return schoolNameInputUI.get(); }
  RESchoolSearchResult* SchoolSearchResultPage() const { return schoolSearchResult.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // A closed panel forgets its caller and record and empties its pages.
  void OnCloseUI() override;

 private:
  static Engine::Task<> CheckNickname(Engine::Ref<RERegistRoadEducationUI> self, std::string nickname);
  static Engine::Task<> SearchSchools(Engine::Ref<RERegistRoadEducationUI> self, std::string schoolName);

  PanelState _state = PanelState::None;
  Modes _mode = Modes::SignUp;
  static std::map<PanelState, StateInfo> SignUpOrder();
  static std::map<PanelState, StateInfo> RegistOrder();

  std::map<PanelState, StateInfo> _signUpState = SignUpOrder();
  std::map<PanelState, StateInfo> _registState = RegistOrder();
  Engine::Ref<RESignUpIntroUI> signUpIntroUI;
  Engine::Ref<RECharacterNameTextInputUI> characterNameInputUI;
  Engine::Ref<RESchoolNameTextInputUI> schoolNameInputUI;
  Engine::Ref<RESchoolSearchResult> schoolSearchResult;
  CompleteAction OnRegistComplete;
  AuthHelper::SignUpInfo signUpInfo;
  std::array<Engine::EventHandle, 7> _listeners{};
};

}  // namespace Plimora
