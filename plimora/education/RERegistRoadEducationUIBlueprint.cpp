// The shipped template of the class sign-up wizard: the mascot, the intro/completion page with the
// teacher toggle, the nickname page with its consents, the school-name page and the result list, the
// back and close buttons; and the teacher-code popup.
#include "engine/ui/InputField.h"
#include "plimora/education/PlimoraUIRoadEducationVerifyTeacherPopup.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/education/SchoolSearchBlueprints.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace WizardBuild = LobbyUIBuild;
using WizardState = RERegistRoadEducationUI::PanelState;

// Hides the page and files it under its state's number, so SchoolName lands at index 3 and index 0
// (None) stays empty. The cast is not range-checked: PanelList has six slots for states 0 to 5, so
// a new state needs a larger array.
void PutWizardPage(RERegistRoadEducationUI* panel, WizardState state, Engine::GameObject* page) {
  page->SetActive(false);
  panel->PanelList[static_cast<std::size_t>(state)] = page;
}

// One page serves both the greeting and the completion. It carries two text blocks, and the
// template starts with the greeting active and the completion block off.
void BuildWizardIntro(Engine::Transform* at, RERegistRoadEducationUI* panel) {
  Engine::GameObject* page = WizardBuild::Page("Intro", at);
  auto* intro = page->AddComponent<RESignUpIntroUI>();
  Engine::Text* hello = WizardBuild::Label("NimbiTextIntro", page->transform(),
                                           "안녕! 나는 님비야.\n교실에 함께 가 볼까?", {-450, 220}, {500, 160});
  intro->_nimbiTextIntro = hello->gameObject();
  Engine::RectTransform* done = UI::UIBuild::Child("NimbiTextCompleteIntro", page->transform(), {600, 360}, {-400, 160});
  // Left blank because the text depends on the account name formed during sign-up.
  intro->_nimbiTextCompleteIntroDesc = WizardBuild::Label("Desc", done, "", {0, 0}, {600, 360}, 28);
  done->gameObject()->SetActive(false);
  intro->_nimbiTextCompleteIntro = done->gameObject();
  // Starts at the greeting, the block that is active in the template.
  intro->nimbiTalk = hello->gameObject();
  // Parented to the greeting rather than to the page, so hiding the greeting hides the toggle too,
  // and its offset is measured from the greeting.
  intro->_isTeacherToggle = WizardBuild::Toggle("IsTeacherToggle", hello->transform(), "선생님이에요", {650, -250});
  intro->confirmButton = WizardBuild::Button("ConfirmButton", page->transform(), "다음", {200, -300}, {400, 100});
  PutWizardPage(panel, WizardState::Intro, page);
  // The same object sits at index 1 and index 5. Code that switches between these two states must
  // hide the old page before it shows the new one; in the other order the page would end up
  // hidden.
  PutWizardPage(panel, WizardState::CompleteIntro, page);
}

// Builds one consent row: a toggle with its wrapper component, and a button beside it that opens
// the matching document. The caller chooses the document by passing the page's show method as a
// member pointer.
UI::PlimoraToggleUI* WizardConsent(const char* name, Engine::Transform* parent, const char* caption, Engine::Vector2 at,
                                   RECharacterNameTextInputUI* page, void (RECharacterNameTextInputUI::*show)()) {
  Engine::Toggle* toggle = WizardBuild::Toggle(name, parent, caption, at);
  auto* consent = toggle->gameObject()->AddComponent<UI::PlimoraToggleUI>();
  // The lambda copies the member pointer, since the binding is used long after this function has
  // returned.
  WizardBuild::Bind(WizardBuild::Button("DocumentButton", toggle->transform(), "보기", {330, 0}, {140, 70}), page,
                    [show](RECharacterNameTextInputUI& p) { (p.*show)(); });
  return consent;
}

// Builds the nickname field, its error line and the two consents, then hands them to the page
// component, which reads them from its own fields.
void BuildWizardNickname(Engine::Transform* at, RERegistRoadEducationUI* panel) {
  Engine::GameObject* page = WizardBuild::Page("CharacterName", at);
  auto* name = page->AddComponent<RECharacterNameTextInputUI>();
  WizardBuild::Label("Question", page->transform(), "닉네임을 정해 줘!", {200, 300}, {900, 90}, 40);
  Engine::InputField* field = WizardBuild::PlainField("CharacterNameInput", page->transform(), "닉네임 입력", {200, 150});
  auto* input = field->gameObject()->AddComponent<UI::PlimoraTextInputUI>();
  input->SetInputField(field);
  Engine::Text* info = WizardBuild::Label("InfoText", page->transform(), "", {200, 80}, {900, 50}, 26);
  info->SetColor(Engine::Color(0.9f, 0.2f, 0.2f, 1));
  // Hidden while there is nothing to report. The input gets both the label, to write the message,
  // and its object, to show or hide it.
  info->gameObject()->SetActive(false);
  input->SetInfoTextLabel(info);
  input->SetInfoObj(info->gameObject());
  name->_characterName = input;
  name->_agreeService = WizardConsent("AgreeService", page->transform(), "서비스 이용약관 동의", {200, -20}, name,
                                      &RECharacterNameTextInputUI::ShowServicePermission);
  name->_agreePersonal = WizardConsent("AgreePersonal", page->transform(), "개인정보 수집 및 이용 동의", {200, -120}, name,
                                       &RECharacterNameTextInputUI::ShowPersonalPermission);
  name->confirmButton = WizardBuild::Button("ConfirmButton", page->transform(), "확인", {200, -300}, {400, 100});
  PutWizardPage(panel, WizardState::CharacterName, page);
}

// Runs as a callback with an empty root: the popup root and its box come first, because the popup
// component stores the notification panel and its controls are children of the box.
void BuildVerifyTeacherPopup(Engine::GameObject& root) {
  UI::NotificationPanel* notice = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {860, 520});
  auto* popup = root.AddComponent<PlimoraUIRoadEducationVerifyTeacherPopup>();
  popup->notificationManager = notice;
  popup->content = WizardBuild::Label("Content", box, "선생님 확인코드를 입력해 주세요.", {0, 180}, {760, 80}, 34);
  popup->_verifyTeacherCodeInputField = WizardBuild::PasswordEntry("VerifyTeacherCodeInput", box, {0, 20});
  popup->confirmButton = UI::UIBuild::MakeButton("ConfirmButton", box, "확인", {260, 100}, {150, -180});
  popup->cancelButton = UI::UIBuild::MakeButton("CancelButton", box, "취소", {260, 100}, {-150, -180});
}

}  // namespace

// The panel component is added before the pages, because each page builder writes its references
// into it. The pages share one stretched parent, while the mascot and the back and close buttons
// hang on the root and so stay when pages change.
void RERegistRoadEducationUI::BuildTemplate(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  UI::UIBuild::Fill(root, Engine::Color::white());
  auto* panel = root.AddComponent<RERegistRoadEducationUI>();
  Engine::RectTransform* pages = UI::UIBuild::StretchChild("Pages", root.transform());
  BuildWizardIntro(pages, panel);
  BuildWizardNickname(pages, panel);
  Engine::GameObject* schoolPage = WizardBuild::Page("SchoolName", pages);
  // The shared school search parts are moved to x = 200, the column the nickname page's controls
  // use.
  SchoolSearchBlueprints::BuildNameInput(schoolPage->transform())->transform()->SetLocalPosition({200, 0, 0});
  PutWizardPage(panel, WizardState::SchoolName, schoolPage);
  Engine::GameObject* resultPage = WizardBuild::Page("SchoolSearchResult", pages);
  SchoolSearchBlueprints::BuildResultList(resultPage->transform())->transform()->SetLocalPosition({200, 0, 0});
  PutWizardPage(panel, WizardState::SchoolSearchResult, resultPage);
  panel->nimbiAnimationController = WizardBuild::Mascot(root.transform());
  panel->backButton = UI::UIBuild::MakeButton("BackButton", root.transform(), "<", {120, 100}, {-860, 440});
  Engine::Button* close = UI::UIBuild::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440});
  // The listener holds a Ref and tests it, so a click does nothing once the Ref is empty.
  close->onClick.AddPersistentListener([self = Engine::Ref<RERegistRoadEducationUI>(panel)] {
    if (self) self->CloseUI();
  });
}

void RERegistRoadEducationUI::RegisterVerifyTeacherPopup(const std::string& folder) {
  // The folder and the popup name are joined as they are, so the folder must bring its own
  // trailing separator. Only the builder's address is passed; nothing is built here.
  UI::UIBlueprints::AddLocalPopup(folder + PlimoraUIRoadEducationVerifyTeacherPopup::kPopupName, &BuildVerifyTeacherPopup);
}

}  // namespace Plimora
