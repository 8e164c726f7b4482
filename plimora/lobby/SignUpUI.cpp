/*
 * Runs the page chain from one table: a page's event or a popup's confirm leads to NextPanel,
 * which looks up the following state and hands it to SetPanel. Activation subscribes to the pages,
 * makes a fresh record and shows the introduction; deactivation undoes both. The pages fill the
 * record step by step, and Signin works on its own copy of it, because the panel may close or
 * disappear while the server answers. Code that resumes after a server wait therefore checks its
 * references before touching the panel.
 */
#include "plimora/lobby/SignUpUI.h"

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/TextFormat.h"
#include "plimora/lobby/PasswordInputAndConfirmUI.h"
#include "plimora/lobby/ProfileDataGroup.h"
#include "plimora/lobby/RecommenderNameUI.h"
#include "plimora/lobby/RecommenderSearchUI.h"
#include "plimora/lobby/SignUpTermsUI.h"
#include "plimora/lobby/StandardSignUpIntroUI.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora {
namespace {

using State = SignUpUI::PanelState;
using Position = NimbiAnimationController::NimbiPositions;

// A previous of None makes the back button close the panel; a next of None makes NextPanel start
// the sign-up.
struct PageRule {
  State previous, next;
  Position position;
  const char* clip;  // null: the mascot stays as it is
};

// The row number is the PanelState number, so the rows must keep the enum's order. Row 3, for
// example, is InputID: back to Permission, on to Password, mascot at Right.
constexpr std::array<PageRule, 8> kChain{{
    {State::None, State::None, Position::Center, "Idle"},
    {State::None, State::Permission, Position::Center, "Nimbi_Ani_05"},
    {State::Intro, State::InputID, Position::Center, "Nimbi_Ani_04"},
    {State::Permission, State::Password, Position::Right, "Nimbi_Ani_03"},
    {State::InputID, State::CharacterName, Position::Left, "Nimbi_Ani_01"},
    {State::Password, State::RecommenderName, Position::Right, "Nimbi_Ani_03"},
    {State::CharacterName, State::RecommenderSelect, Position::Center, "Nimbi_Ani_04"},
    {State::RecommenderName, State::None, Position::Center, nullptr},
}};

// There is no range check, so the state must be one of the enum's values.
const PageRule& RuleOf(State state) { return kChain[static_cast<std::size_t>(state)]; }

}  // namespace

// The event handles stay out because they name subscriptions made by the original. A copy starts
// in None and subscribes in its own OnEnable. A new template setting must be added to this list,
// or copies lose it.
SignUpUI::SignUpUI(const SignUpUI& other)
    : UI::PlimoraUIPanelBase(other),
      signUpIntroUI(other.signUpIntroUI),
      signUpTermsUI(other.signUpTermsUI),
      accountIDInputUI(other.accountIDInputUI),
      _passwordInputAndConfirmUI(other._passwordInputAndConfirmUI),
      characterNameInputUI(other.characterNameInputUI),
      recommenderNameUI(other.recommenderNameUI),
      recommenderSearchUI(other.recommenderSearchUI),
      nimbiAnimationController(other.nimbiAnimationController),
      backButton(other.backButton),
      PanelList(other.PanelList),
      selectedProfileImg(other.selectedProfileImg) {}

SignUpUI::StateInfo SignUpUI::StateOf(PanelState state) { return {RuleOf(state).previous, RuleOf(state).next}; }

void SignUpUI::Awake() {
  if (selectedProfileImg) return;
  std::shared_ptr<ProfileDataGroup> pictures =
      ResourceManager::Load<ProfileDataGroup>(ProfileDataGroup::kPath, ".asset");
  // A missing asset or an empty list leaves the picture null.
  if (pictures && !pictures->ProfileDatas.empty()) selectedProfileImg = pictures->ProfileDatas.front().ProfileSprite;
}

void SignUpUI::OnEnable() {
  Bind();
  // Replaces any earlier record, so the answers of a previous visit do not carry over.
  signUpInfo.emplace();
  signUpInfo->userAccountTypeCode = "7702";
  SetPanel(PanelState::Intro);
}

void SignUpUI::OnDisable() {
  Unbind();
  signUpInfo.reset();
}

// Each subscription's handle is kept so that Unbind can remove it. The two must stay paired:
// subscribed twice, a page would move the chain two steps on one confirm.
void SignUpUI::Bind() {
  Engine::Ref<SignUpUI> self(this);
  auto next = [self] {
    if (self) self->NextPanel();
  };
  auto listen = [this](Engine::Event<>& event, std::function<void()> action) {
    plainHandles_.emplace_back(&event, event.Add(std::move(action)));
  };
  if (signUpIntroUI) listen(signUpIntroUI->confirmButtonEvent, next);
  if (signUpTermsUI) listen(signUpTermsUI->OnConfirmButtonClicked, next);
  if (recommenderNameUI) {
    listen(recommenderNameUI->SearchPannelEvent, next);
    recommenderHandle_ = recommenderNameUI->OnEndedProcess.Add([self](std::optional<std::int32_t> seqNo) {
      if (self) self->EndRecommenderInput(seqNo);
    });
  }
  if (_passwordInputAndConfirmUI)
    passwordHandle_ = _passwordInputAndConfirmUI->OnConfirmedPassword.Add([self](const std::string& password) {
      if (self) self->SuccessPassword(password);
    });
}

void SignUpUI::Unbind() {
  // The pages may be gone already when the panel goes with its scene.
  for (auto& [event, handle] : plainHandles_) {
    // The stored pointer is only compared here, against the events of pages that still exist; it
    // is followed only after a match, since its page may have been destroyed.
    const bool alive = (signUpIntroUI && event == &signUpIntroUI->confirmButtonEvent) ||
                       (signUpTermsUI && event == &signUpTermsUI->OnConfirmButtonClicked) ||
                       (recommenderNameUI && event == &recommenderNameUI->SearchPannelEvent);
    if (alive) event->Remove(handle);
  }
  plainHandles_.clear();
  if (recommenderNameUI) recommenderNameUI->OnEndedProcess.Remove(recommenderHandle_);
  if (_passwordInputAndConfirmUI) _passwordInputAndConfirmUI->OnConfirmedPassword.Remove(passwordHandle_);
  recommenderHandle_ = passwordHandle_ = 0;
}

// Empties the pages so that nothing typed stays behind in the hidden panel. A sign-up already
// running goes on, as Signin holds its own copy of the record.
void SignUpUI::OnCloseUI() {
  if (signUpTermsUI) signUpTermsUI->ResetPermission();
  for (UI::TextInputUI* entry : {accountIDInputUI.get(), characterNameInputUI.get()})
    if (entry) entry->Clear();
  if (_passwordInputAndConfirmUI) _passwordInputAndConfirmUI->Clear();
  if (recommenderNameUI) recommenderNameUI->Clear();
  _state = PanelState::None;
  signUpInfo.reset();
  UI::PlimoraUIPanelBase::OnCloseUI();
}

// None only records the state and leaves the pages as they are. For other states every page is
// hidden before one is shown, so asking for the current page again turns it off and on and
// restarts what it does on activation.
void SignUpUI::SetPanel(PanelState singUpPanel) {
  _state = singUpPanel;
  if (singUpPanel == PanelState::None) return;
  for (const Engine::Ref<Engine::GameObject>& page : PanelList)
    if (page) page->SetActive(false);
  const auto index = static_cast<std::size_t>(singUpPanel);
  // A short list or an empty slot shows no page, yet the state and the mascot still change.
  if (index < PanelList.size() && PanelList[index]) PanelList[index]->SetActive(true);
  ResetPage(singUpPanel);
  TurnMascot(singUpPanel);
}

// Only the page's controls are emptied, not the record: going back from Password to InputID shows
// an empty field while the record keeps the id until the next confirm.
void SignUpUI::ResetPage(PanelState state) {
  switch (state) {
    case PanelState::Permission: if (signUpTermsUI) signUpTermsUI->ResetPermission(); break;
    case PanelState::InputID: if (accountIDInputUI) accountIDInputUI->Clear(); break;
    case PanelState::Password: if (_passwordInputAndConfirmUI) _passwordInputAndConfirmUI->Clear(); break;
    case PanelState::CharacterName: if (characterNameInputUI) characterNameInputUI->Clear(); break;
    case PanelState::RecommenderName: if (recommenderNameUI) recommenderNameUI->Clear(); break;
    default: break;
  }
}

void SignUpUI::TurnMascot(PanelState state) {
  const PageRule& rule = RuleOf(state);
  if (rule.clip && nimbiAnimationController) nimbiAnimationController->SetAnimation(rule.position, rule.clip);
}

void SignUpUI::NextPanel() {
  const PanelState next = CurrentStateInfo().next;
  if (next != PanelState::None) {
    SetPanel(next);
    return;
  }
  // Signin has to come before the close, which drops the record that Signin copies.
  Signin().Forget();
  UI::PlimoraUIManager::Instance().CloseUI(this);
}

// From RecommenderName the table gives CharacterName; from Intro it gives None, so the panel
// closes.
void SignUpUI::OnClickBackButton() {
  const PanelState previous = CurrentStateInfo().previous;
  if (previous != PanelState::None)
    SetPanel(previous);
  else
    UI::PlimoraUIManager::Instance().CloseUI(this);
}

Engine::Task<> SignUpUI::OnClickIDConfirmButton() { return CheckAndConfirm(accountIDInputUI.get(), true); }

Engine::Task<> SignUpUI::OnClickCharacterNameConfirmButton() {
  return CheckAndConfirm(characterNameInputUI.get(), false);
}

Engine::Task<> SignUpUI::CheckAndConfirm(UI::TextInputUI* entry, bool isId) {
  Engine::Ref<SignUpUI> self(this);
  Engine::Ref<UI::TextInputUI> field(entry);
  if (!entry || !signUpInfo) co_return;
  // A copy, so the popup asks about the text that was checked even if the field is edited during
  // the wait.
  const std::string text = entry->Text();
  (isId ? signUpInfo->id : signUpInfo->nickname) = text;
  Network::OnErrorAction onError = [field] {
    if (field) field->SetInfoContent(std::string(StringDefine::ERROR_NETWORK));
  };
  Network::MiboNetworkManager& client = Network::MiboNetworkManager::Instance();
  const std::optional<bool> taken = isId ? co_await client.DuplicateAccountYn(text, std::move(onError))
                                         : co_await client.DuplicateNicknameYn(text, std::move(onError));
  // The panel or the field may have been destroyed while the server answered.
  if (!self || !field) co_return;
  // No value means the check failed, true means the text is taken, and false lets the popup ask.
  if (!taken) {
    field->SetInfoContent(std::string(StringDefine::ERROR_NETWORK));
    co_return;
  }
  if (*taken) {
    field->SetInfoContent(std::string(isId ? StringDefine::DUPLICATED_ID : StringDefine::DUPLICATED_NICKNAME));
    co_return;
  }
  auto* popup = dynamic_cast<UI::PlimoraUIConfirmCancelPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup("AutoSizeConfirmCancelPopup"));
  // Without a popup of this type the page simply stays, as nothing else here moves the chain on.
  if (!popup) co_return;
  popup->SetContent(TextFormat::Format(isId ? StringDefine::CONFIRM_ID : StringDefine::CONFIRM_NICKNAME, {text}));
  popup->AddConfirmButtonClicked([self] {
    if (self) self->NextPanel();
  });
  popup->Show();
}

void SignUpUI::SuccessPassword(const std::string& password) {
  if (signUpInfo) signUpInfo->password = password;
  NextPanel();
}

// Ends the chain without NextPanel, so the panel stays open during the request until Signin hides
// it. An empty seqNo means no recommender.
void SignUpUI::EndRecommenderInput(std::optional<std::int32_t> seqNo) {
  recommenderUserSeqNo = seqNo;
  if (signUpInfo) signUpInfo->recommenderUserSeq = seqNo;
  Signin().Forget();
}

Engine::Task<> SignUpUI::Signin() {
  Engine::Ref<SignUpUI> self(this);
  if (!signUpInfo) co_return;
  // Taken now: closing the panel drops the record while the sign-up runs.
  AuthHelper::SignUpInfo info = *signUpInfo;
  const std::shared_ptr<Engine::Texture2D> picture = selectedProfileImg;
  const bool signedUp = co_await AuthHelper::SignUp(std::move(info));
  // Needs only locals and runs before the check of self, so the picture is sent even if the panel
  // was destroyed meanwhile.
  if (signedUp) Network::NetworkManager::Instance()->UploadUserProfileImg(picture, {});
  if (!self) co_return;
  if (signedUp) OnSignUpSuccessed.Invoke();
  // Also reached after a refused sign-up; listeners learn of success only through the event.
  gameObject()->SetActive(false);
}

}  // namespace Plimora
