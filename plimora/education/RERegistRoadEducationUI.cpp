/*
 * Leads a user through registration page by page and gathers the answers in signUpInfo.
 * StartService picks the mode and shows the intro; the pages' handlers store answers or query the
 * backend and, when satisfied, lead to NextPanel. That takes the next page from the mode's order
 * table, or completes when there is none. Back follows the same table and closes the panel from
 * the first page. Completing hands the record to the caller's action, while closing early drops
 * both. Steps that wait hold a Ref to the panel and test it afterwards.
 */
#include "plimora/education/RERegistRoadEducationUI.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/education/SchoolRoleCodes.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

using RegistPage = RERegistRoadEducationUI::PanelState;

// Serves the log line in NextPanel; a value outside the enum reads as "None".
const char* StateName(RegistPage state) {
  switch (state) {
    case RegistPage::None: return "None";
    case RegistPage::Intro: return "Intro";
    case RegistPage::CharacterName: return "CharacterName";
    case RegistPage::SchoolName: return "SchoolName";
    case RegistPage::SchoolSearchResult: return "SchoolSearchResult";
    case RegistPage::CompleteIntro: return "CompleteIntro";
  }
  return "None";
}

}  // namespace

// Maps each page to its previous and next page. None as the previous page makes back close the
// panel; None as the next page makes NextPanel complete.
std::map<RegistPage, RERegistRoadEducationUI::StateInfo> RERegistRoadEducationUI::SignUpOrder() {
  return {{RegistPage::Intro, {RegistPage::None, RegistPage::CharacterName}},
          {RegistPage::CharacterName, {RegistPage::Intro, RegistPage::SchoolName}},
          {RegistPage::SchoolName, {RegistPage::CharacterName, RegistPage::SchoolSearchResult}},
          {RegistPage::SchoolSearchResult, {RegistPage::SchoolName, RegistPage::CompleteIntro}},
          // Back from the end skips the result list.
          {RegistPage::CompleteIntro, {RegistPage::SchoolName, RegistPage::None}}};
}

// Has no nickname page and no closing page, so picking a school in the result list completes at
// once.
std::map<RegistPage, RERegistRoadEducationUI::StateInfo> RERegistRoadEducationUI::RegistOrder() {
  return {{RegistPage::Intro, {RegistPage::None, RegistPage::SchoolName}},
          {RegistPage::SchoolName, {RegistPage::Intro, RegistPage::SchoolSearchResult}},
          {RegistPage::SchoolSearchResult, {RegistPage::SchoolName, RegistPage::None}}};
}

void RERegistRoadEducationUI::Awake() {
  signUpIntroUI = GetComponentInChildren<RESignUpIntroUI>(true);
  characterNameInputUI = GetComponentInChildren<RECharacterNameTextInputUI>(true);
  schoolNameInputUI = GetComponentInChildren<RESchoolNameTextInputUI>(true);
  schoolSearchResult = GetComponentInChildren<RESchoolSearchResult>(true);
}

// Every listener has a fixed slot from 0 to 6, and OnDisable removes it by the same number. A new
// listener needs a slot of its own in both methods.
void RERegistRoadEducationUI::OnEnable() {
  using Self = Engine::Ref<RERegistRoadEducationUI>;
  const Self self(this);
  if (Engine::Button* back = backButton.get()) _listeners[0] = back->onClick.AddListener([self] {
      if (self) self->OnClickBackButton();
    });
  if (RESignUpIntroUI* intro = signUpIntroUI.get()) _listeners[1] = intro->confirmButtonEvent.Add([self] {
      if (self) self->OnClickIntroConfirmButton();
    });
  if (RECharacterNameTextInputUI* name = characterNameInputUI.get()) _listeners[2] = name->confirmButtonEvent.Add([self] {
      if (self) self->OnClickCharacterNameConfirmButton();
    });
  if (RESchoolNameTextInputUI* school = schoolNameInputUI.get()) _listeners[3] = school->confirmButtonEvent.Add([self] {
      if (self) self->OnClickSchoolNameConfrimButton();
    });
  if (RESchoolSearchResult* list = schoolSearchResult.get()) {
    // Searching again is the same step as back: both tables lead from the result list to the
    // school name page, where SetPanel clears the old search.
    if (Engine::Button* again = list->ResearchButton()) _listeners[4] = again->onClick.AddListener([self] {
        if (self) self->OnClickBackButton();
      });
    _listeners[5] = list->OnSelectedItem.Add([self](std::string id, std::string name) {
      if (self) self->OnSelectedSchool(id, name);
    });
  }
  if (Engine::Button* confirm = confirmRegistButton.get()) _listeners[6] = confirm->onClick.AddListener([self] {
      if (self) self->NextPanel();
    });
}

void RERegistRoadEducationUI::OnDisable() {
  if (Engine::Button* back = backButton.get()) back->onClick.RemoveListener(_listeners[0]);
  if (RESignUpIntroUI* intro = signUpIntroUI.get()) intro->confirmButtonEvent.Remove(_listeners[1]);
  if (RECharacterNameTextInputUI* name = characterNameInputUI.get()) name->confirmButtonEvent.Remove(_listeners[2]);
  if (RESchoolNameTextInputUI* school = schoolNameInputUI.get()) school->confirmButtonEvent.Remove(_listeners[3]);
  if (RESchoolSearchResult* list = schoolSearchResult.get()) {
    if (Engine::Button* again = list->ResearchButton()) again->onClick.RemoveListener(_listeners[4]);
    list->OnSelectedItem.Remove(_listeners[5]);
  }
  if (Engine::Button* confirm = confirmRegistButton.get()) confirm->onClick.RemoveListener(_listeners[6]);
  _listeners = {};
}

// The record is emptied first, so that answers from an earlier run do not carry over into this
// one.
void RERegistRoadEducationUI::StartService(Modes mode, CompleteAction completeAction) {
  OnRegistComplete = std::move(completeAction);
  signUpInfo = {};
  signUpInfo.userAccountTypeCode = "7702";
  _mode = mode;
  SetPanel(RegistPage::Intro);
}

void RERegistRoadEducationUI::Complete() {
  // The action and the record are moved out before CloseUI, because OnCloseUI resets both. The
  // action is called last, after the panel has closed, and the exchange leaves none behind to be
  // called twice.
  CompleteAction done = std::exchange(OnRegistComplete, {});
  AuthHelper::SignUpInfo record = std::move(signUpInfo);
  CloseUI();
  if (done) done(std::move(record));
}

RERegistRoadEducationUI::StateInfo RERegistRoadEducationUI::CurrentStateInfo() const {
  const std::map<RegistPage, StateInfo>& order = _mode == Modes::SignUp ? _signUpState : _registState;
  auto it = order.find(_state);
  // A page missing from the mode's table gets None on both sides, so next completes and back
  // closes.
  return it == order.end() ? StateInfo{RegistPage::None, RegistPage::None} : it->second;
}

void RERegistRoadEducationUI::SetPanel(PanelState state) {
  _state = state;
  // None is only recorded; the pages and the animation stay as they are.
  if (state == RegistPage::None) return;
  // All pages go off before one goes on, so an object listed for two states still ends up shown.
  for (const Engine::Ref<Engine::GameObject>& page : PanelList)
    if (page) page->SetActive(false);
  // The state's numeric value is the index, so PanelList must follow the order of the enum.
  if (Engine::GameObject* page = PanelList[static_cast<std::size_t>(state)].get()) page->SetActive(true);
  switch (state) {
    case RegistPage::Intro:
      if (signUpIntroUI) signUpIntroUI->SetIntroMode();
      break;
    case RegistPage::CharacterName:
      if (characterNameInputUI) characterNameInputUI->Clear();
      break;
    case RegistPage::SchoolName:
      if (schoolNameInputUI) schoolNameInputUI->Clear();
      // The results go with the typed name, so coming back to this page never leaves schools from
      // an earlier search.
      if (schoolSearchResult) schoolSearchResult->Clear();
      break;
    case RegistPage::CompleteIntro:
      // The same component serves as the first and the last sign-up page, in a different mode for
      // each.
      if (signUpIntroUI) signUpIntroUI->SetCompleteIntroMode();
      break;
    default: break;
  }
  SetNimbiAnimation();
}

// Chooses by _state, so SetPanel calls it after setting the state. A missing controller only means
// no animation.
void RERegistRoadEducationUI::SetNimbiAnimation() {
  using Position = NimbiAnimationController::NimbiPositions;
  NimbiAnimationController* nimbi = nimbiAnimationController.get();
  if (!nimbi) return;
  switch (_state) {
    case RegistPage::Intro: nimbi->SetAnimation(Position::Center, "Nimbi_Ani_05"); break;
    case RegistPage::CharacterName: nimbi->SetAnimation(Position::Right, "Nimbi_Ani_03"); break;
    case RegistPage::SchoolName: nimbi->SetAnimation(Position::Center, "Nimbi_Ani_04"); break;
    case RegistPage::SchoolSearchResult: nimbi->SetAnimation(Position::Center, "Idle"); break;
    case RegistPage::CompleteIntro: nimbi->SetAnimation(Position::Center, "Nimbi_Ani_05"); break;
    case RegistPage::None: break;
  }
}

void RERegistRoadEducationUI::NextPanel() {
  // From the result list, sign-up goes on to CompleteIntro. In the other mode the next page is
  // None, so the same call logs and completes.
  const StateInfo info = CurrentStateInfo();
  if (info.second != RegistPage::None) {
    SetPanel(info.second);
    return;
  }
  Engine::Debug::Log(TextFormat::Format("마지막 Panel State {0}",
                                        {std::string("(") + StateName(info.first) + ", " + StateName(info.second) + ")"}));
  Complete();
}

void RERegistRoadEducationUI::OnClickBackButton() {
  const StateInfo info = CurrentStateInfo();
  if (info.first != RegistPage::None) {
    SetPanel(info.first);
    return;
  }
  CloseUI();
}

void RERegistRoadEducationUI::OnClickIntroConfirmButton() {
  const bool teacher = signUpIntroUI && signUpIntroUI->IsTeacher();
  signUpInfo.userSchoolRoleCode = teacher ? SchoolRoleCodes::Teacher : SchoolRoleCodes::Student;
  NextPanel();
}

void RERegistRoadEducationUI::OnClickCharacterNameConfirmButton() {
  signUpInfo.nickname = characterNameInputUI ? characterNameInputUI->CharacterName() : std::string();
  // The nickname is already in the record here, but the page turns only after the backend check
  // and the confirm popup.
  CheckDuplicateNickName().Forget();
}

Engine::Task<> RERegistRoadEducationUI::CheckDuplicateNickName() { return CheckNickname(this, signUpInfo.nickname); }

// The nickname is taken by value, so the coroutine owns it across the wait; a reference could
// dangle by then.
Engine::Task<> RERegistRoadEducationUI::CheckNickname(Engine::Ref<RERegistRoadEducationUI> self, std::string nickname) {
  auto showInfo = [self](const char* text) {
    // The Ref is tested on every call, since the backend may report a problem after the panel is
    // gone.
    RECharacterNameTextInputUI* page = self ? self->characterNameInputUI.get() : nullptr;
    if (UI::PlimoraTextInputUI* input = page ? page->InputUI() : nullptr) input->SetInfoText(text);
  };
  std::optional<bool> taken = co_await Network::MiboNetworkManager::Instance().DuplicateNicknameYn(
      std::move(nickname), [showInfo] { showInfo(kNetworkProblem); });
  if (!self) co_return;
  // No value means the request failed, true that the name is in use. Only false, a free name, goes
  // on to the question.
  if (!taken) {
    showInfo(kNetworkProblem);
  } else if (*taken) {
    showInfo(kNicknameTaken);
  } else {
    self->SubmitCharacterName();
  }
}

void RERegistRoadEducationUI::SubmitCharacterName() {
  auto* popup = dynamic_cast<UI::PlimoraUIConfirmCancelPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(kNicknamePopupName));
  // Null when the popup is missing or of another type; the user then stays on the nickname page.
  if (!popup) return;
  // Escaped, so that a nickname like <b>a</b> appears as typed and is not read as markup.
  popup->SetContent(TextFormat::Format(kNicknameQuestion, {Engine::RichTextMarkup::Escape(signUpInfo.nickname)}));
  // Only the confirm button turns the page; no action is added here for a cancel.
  popup->AddConfirmButtonClicked(UI::UIAction([self = Engine::Ref<RERegistRoadEducationUI>(this)] {
    if (self) self->NextPanel();
  }));
  popup->Show();
}

void RERegistRoadEducationUI::OnClickSchoolNameConfrimButton() {
  SearchSchools(this, schoolNameInputUI ? schoolNameInputUI->SchoolName() : std::string()).Forget();
}

// A failed search fills an empty list under the typed name.
Engine::Task<> RERegistRoadEducationUI::SearchSchools(Engine::Ref<RERegistRoadEducationUI> self, std::string schoolName) {
  std::vector<RESchoolItemInfo> schools = co_await RESchoolSearchResult::Search(schoolName);
  if (!self) co_return;
  // Filled before NextPanel, so the result page opens with this search's schools. SetPanel does
  // not clear the list when it enters that page.
  if (RESchoolSearchResult* list = self->schoolSearchResult.get()) list->Init(schoolName, schools);
  self->NextPanel();
}

void RERegistRoadEducationUI::OnSelectedSchool(const std::string& schoolId, const std::string& schoolName) {
  signUpInfo.userSchoolId = schoolId;
  signUpInfo.id = schoolName + signUpInfo.nickname;
  signUpInfo.password = signUpInfo.id;
  NextPanel();
}

// Resets the pages, the action and the record, so the next opening starts without old answers and
// an early close does not call the action. When Complete closes the panel, it has already taken
// the action and the record.
void RERegistRoadEducationUI::OnCloseUI() {
  if (signUpIntroUI) signUpIntroUI->Clear();
  if (characterNameInputUI) characterNameInputUI->Clear();
  if (schoolNameInputUI) schoolNameInputUI->Clear();
  if (schoolSearchResult) schoolSearchResult->Clear();
  _state = RegistPage::None;
  OnRegistComplete = {};
  signUpInfo = {};
  PlimoraUIPanelBase::OnCloseUI();
}

}  // namespace Plimora
