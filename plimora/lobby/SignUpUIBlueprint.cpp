// The sign-up panel's template: its seven pages in chain order (introduction, terms, id, password,
// name, recommender, recommender search), the back button and the mascot. Buttons call the panel
// and its pages through listeners set here, which every copy keeps, pointed at its own panel.
#include "engine/assets/Blueprints.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/lobby/PasswordInputAndConfirmUI.h"
#include "plimora/lobby/RecommenderNameUI.h"
#include "plimora/lobby/RecommenderSearchUI.h"
#include "plimora/lobby/SignUpTermsUI.h"
#include "plimora/lobby/SignUpUI.h"
#include "plimora/lobby/StandardSignUpIntroUI.h"

namespace Plimora {
namespace {

namespace Build = LobbyUIBuild;
using State = SignUpUI::PanelState;

// Files the page under its state's number, where SetPanel looks for it, and leaves it hidden until
// then. PanelList must already be long enough for the index.
void Put(SignUpUI* panel, State state, Engine::GameObject* page) {
  page->SetActive(false);
  panel->PanelList[static_cast<std::size_t>(state)] = page;
}

void BuildIntro(Engine::Transform* at, SignUpUI* panel) {
  // The object names form the paths by which controls are found in the tests, such as
  // SignUpUI/Intro/ConfirmButton, so renaming one breaks those lookups.
  Engine::GameObject* page = Build::Page("Intro", at);
  auto* intro = page->AddComponent<StandardSignUpIntroUI>();
  Build::Label("Title", page->transform(), "웬들에 오신 것을 환영해요!", {200, 250}, {900, 90}, 44);
  intro->confirmButton = Build::Button("ConfirmButton", page->transform(), "시작하기", {200, -250}, {500, 100});
  Build::Bind(Build::Button("IDButton", page->transform(), "아이디로 가입하기", {200, -380}, {500, 100}), intro,
              [](StandardSignUpIntroUI& p) { p.OnIDButtonClicked(); });
  Engine::Text* talk = Build::Label("NimbiTalk", page->transform(), "안녕! 나는 님비야.\n같이 시작해 볼까?", {-450, 200},
                                    {500, 160});
  // Starts hidden, so that the bubble first appears when the page's wait ends.
  talk->gameObject()->SetActive(false);
  intro->nimbiTalk = talk->gameObject();
  panel->signUpIntroUI = intro;
  Put(panel, State::Intro, page);
}

// Shared by the id and nickname pages, which differ in their texts, their state and the panel
// method that confirm points to.
UI::TextInputUI* EntryPage(const char* name, Engine::Transform* at, const char* placeholder, SignUpUI* panel,
                           State state, Engine::Task<> (SignUpUI::*confirm)()) {
  Engine::GameObject* page = Build::Page(name, at);
  UI::TextInputUI* entry = Build::TextEntry("Entry", page->transform(), placeholder, {200, 100});
  // The lambda captures only the method pointer and gets the panel as its argument, so it is not
  // tied to the panel of the template. Forget lets the check run on, as a button listener cannot
  // wait for it.
  Build::Bind(entry->ConfirmBtn(), panel, [confirm](SignUpUI& p) { (p.*confirm)().Forget(); });
  Put(panel, state, page);
  return entry;
}

// The search page is built first because RecommenderNameUI::BuildInto takes it as an argument.
// This does not disturb the chain, since the pages are filed by state number and not by order of
// creation.
void BuildRecommenderPages(Engine::Transform* at, SignUpUI* panel) {
  Engine::GameObject* select = Build::Page("RecommenderSelect", at);
  auto* search = select->AddComponent<RecommenderSearchUI>();
  RecommenderSearchUI::BuildInto(*select, search);
  Engine::GameObject* name = Build::Page("RecommenderName", at);
  auto* page = name->AddComponent<RecommenderNameUI>();
  RecommenderNameUI::BuildInto(*name, page, search);
  panel->recommenderNameUI = page;
  panel->recommenderSearchUI = search;
  Put(panel, State::RecommenderName, name);
  Put(panel, State::RecommenderSelect, select);
}

}  // namespace

void SignUpUI::BuildTemplate(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  UI::UIBuild::Fill(root, Engine::Color::white());
  auto* panel = root.AddComponent<SignUpUI>();
  // Eight slots for the state numbers 0 to 7; slot 0, None, stays empty. This must run before the
  // first Put, which does not grow the list.
  panel->PanelList.resize(8);
  Engine::Transform* at = root.transform();
  BuildIntro(at, panel);
  Engine::GameObject* terms = Engine::GameObject::Create("Terms", at);
  SignUpTermsUI::BuildTemplate(*terms);
  // The terms page adds its own component in its BuildTemplate, so the panel can fetch it only
  // after that call.
  panel->signUpTermsUI = terms->GetComponent<SignUpTermsUI>();
  Put(panel, State::Permission, terms);
  panel->accountIDInputUI =
      EntryPage("InputID", at, "아이디 입력", panel, State::InputID, &SignUpUI::OnClickIDConfirmButton);
  PasswordInputAndConfirmUI* password = Build::PasswordPair("Password", at);
  panel->_passwordInputAndConfirmUI = password;
  Put(panel, State::Password, password->gameObject());
  panel->characterNameInputUI = EntryPage("CharacterName", at, "닉네임 입력", panel, State::CharacterName,
                                          &SignUpUI::OnClickCharacterNameConfirmButton);
  BuildRecommenderPages(at, panel);
  // The back button and the mascot hang on the root and not on a page, so they stay visible when
  // SetPanel hides the pages.
  panel->backButton = Build::Button("BackButton", at, "<", {-850, 450}, {100, 100});
  Build::Bind(panel->backButton.get(), panel, [](SignUpUI& p) { p.OnClickBackButton(); });
  panel->nimbiAnimationController = Build::Mascot(at);
}

void SignUpUI::RegisterTemplate() { Engine::Blueprints::Register(kTemplatePath, &SignUpUI::BuildTemplate); }

}  // namespace Plimora
