// The account page's rows and the modify container's template: the nickname page, the four ID
// pages, the three password pages and the recommender page with its result pane, each with its
// confirm and back buttons. Buttons call the pages through listeners set here, which every copy
// keeps, pointed at its own page.
#include "engine/assets/Blueprints.h"
#include "engine/ui/Image.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/lobby/AccountModifyUI.h"
#include "plimora/lobby/LobbyUIBuild.h"

namespace Plimora {
namespace {

namespace Build = LobbyUIBuild;

constexpr Engine::Vector2 kConfirmAt{0, -250};
constexpr Engine::Vector2 kBackAt{-850, 450};
// The recommender page's close button takes this size as well, at the mirrored x of 850.
constexpr Engine::Vector2 kBackSize{100, 100};

// Gives a page its two standard buttons. The handlers are template parameters, so lambdas and
// plain function pointers both fit, and each receives the target by reference. The target need not
// sit on the page itself: the password pages pass the container. The object names are part of the
// contract, since the tests press buttons by paths such as "IDConfirm/BackButton".
template <class Page, class Confirm, class Back>
void Buttons(Engine::GameObject* page, Page* target, Confirm confirm, Back back) {
  Build::Bind(Build::Button("ConfirmButton", page->transform(), "확인", kConfirmAt), target, confirm);
  Build::Bind(Build::Button("BackButton", page->transform(), "<", kBackAt, kBackSize), target, back);
}

void BuildNamePage(Engine::Transform* at, AccountModifyUI* modify) {
  Engine::GameObject* page = Build::Page("NameModifyUI", at, false);
  auto* name = page->AddComponent<NameModifyUI>();
  name->_nameModifyUI = Build::RichEntry("NameInput", page->transform(), "새 닉네임", {0, 100});
  // The confirm handler returns a task, which a button listener cannot await; Forget lets it run
  // on by itself.
  Buttons(page, name, [](NameModifyUI& p) { p.OnConfirmButtonClicked().Forget(); },
          [](NameModifyUI& p) { p.OnBackButtonClicked(); });
  modify->_nameModifyUI = name;
}

// One IDModifyUI on the root serves all four child pages. The container switches the root on and
// off, while IDModifyUI moves between the pages. Every back button calls the same method without
// saying which page it was pressed on, so that method has to tell from its own state.
void BuildIdPages(Engine::Transform* at, AccountModifyUI* modify) {
  Engine::GameObject* root = UI::UIBuild::StretchChild("IDModifyUI", at)->gameObject();
  // The root starts hidden; OnClickChangeIDButton on the container shows it through the IDModifyUI
  // component added below.
  root->SetActive(false);
  auto* id = root->AddComponent<IDModifyUI>();
  Engine::Transform* pages = root->transform();
  Engine::GameObject* current = Build::Page("IDConfirm", pages, false);
  id->_idConfirmUI = Build::RichEntry("IdInput", current->transform(), "현재 아이디", {0, 100});
  Buttons(current, id, [](IDModifyUI& p) { p.IDConfirm_ConfirmButtonClicked(); },
          [](IDModifyUI& p) { p.OnBackButtonClicked(); });
  Engine::GameObject* password = Build::Page("IDPasswordConfirm", pages, false);
  id->_idPasswordConfirmUI = Build::PasswordEntry("PasswordInput", password->transform(), {0, 100});
  Buttons(password, id, [](IDModifyUI& p) { p.PasswordConfirm_ConfirmButtonClicked().Forget(); },
          [](IDModifyUI& p) { p.OnBackButtonClicked(); });
  Engine::GameObject* target = Build::Page("TargetIDCheck", pages, false);
  id->_targetIdCheckUI = Build::RichEntry("IdInput", target->transform(), "새 아이디", {0, 100});
  Buttons(target, id, [](IDModifyUI& p) { p.TargetIDCheck_ConfirmButtonClicked().Forget(); },
          [](IDModifyUI& p) { p.OnBackButtonClicked(); });
  Engine::GameObject* finish = Build::Page("IDFinish", pages, false);
  // The caption is empty because this field shows a result: after a change to "newid777" it holds
  // that text.
  id->_idFinishUI = Build::RichEntry("IdInput", finish->transform(), "", {0, 100});
  Buttons(finish, id, [](IDModifyUI& p) { p.IDFinish_ConfirmButtonClicked(); },
          [](IDModifyUI& p) { p.OnBackButtonClicked(); });
  modify->_idModifyUI = id;
}

// Builds one password page and returns its input, not the page. The container later finds the page
// as the input's parent object, so the input must stay a direct child of the page; with a wrapper
// in between, ShowPasswordPage would switch the wrapper and leave the buttons as they were. The
// handlers are plain function pointers, so the lambdas passed in cannot capture anything.
UI::PlimoraPasswordInputUI_Rich* PasswordPage(const char* name, Engine::Transform* at, AccountModifyUI* modify,
                                              void (*confirm)(AccountModifyUI&), void (*back)(AccountModifyUI&)) {
  Engine::GameObject* page = Build::Page(name, at, false);
  auto* input = Build::PasswordEntry("PasswordInput", page->transform(), {0, 100});
  Buttons(page, modify, confirm, back);
  return input;
}

// These pages have no component of their own: their buttons call the container, which also holds
// the typed passwords between the steps.
void BuildPasswordPages(Engine::Transform* at, AccountModifyUI* modify) {
  Engine::GameObject* root = UI::UIBuild::StretchChild("PasswordModifyUIRoot", at)->gameObject();
  root->SetActive(false);
  modify->_passwordModifyUIRoot = root;
  Engine::Transform* pages = root->transform();
  // Back on this first page closes the whole container; on the next two it returns to the page
  // before.
  modify->_passwordConfirmUI = PasswordPage(
      "PasswordConfirm", pages, modify, [](AccountModifyUI& m) { m.OnClickCheckPasswordBtn().Forget(); },
      [](AccountModifyUI& m) { m.CloseModifyUI(); });
  modify->_passwordModifyUI = PasswordPage(
      "PasswordModify", pages, modify, [](AccountModifyUI& m) { m.OnClickPasswordModifyConfirmBtn(); },
      [](AccountModifyUI& m) { m.OnClickPasswordModifyBackBtn(); });
  modify->_passwordModifyConfirmUI = PasswordPage(
      "PasswordModifyConfirm", pages, modify, [](AccountModifyUI& m) { m.OnClickPasswordModifyFinalBtn().Forget(); },
      [](AccountModifyUI& m) { m.OnClickPasswordFinalBackBtn(); });
}

// Here the close button belongs to the container, while the page and its result pane wire their
// own controls in their BuildInto calls.
void BuildRecommenderPage(Engine::Transform* at, AccountModifyUI* modify) {
  Engine::GameObject* page = Build::Page("RecommenderNameUI", at, false);
  auto* name = page->AddComponent<RecommenderNameUI>();
  Engine::GameObject* pane =
      UI::UIBuild::Child("RecommenderSearchUI", page->transform(), {1000, 600}, {0, -150})->gameObject();
  auto* search = pane->AddComponent<RecommenderSearchUI>();
  // The pane is filled before the page, whose BuildInto takes the finished search component.
  RecommenderSearchUI::BuildInto(*pane, search);
  // The pane is a child of the page, so without this it would appear together with the page as
  // soon as StartRegistRecommender shows it.
  pane->SetActive(false);
  RecommenderNameUI::BuildInto(*page, name, search);
  Build::Bind(Build::Button("CloseButton", page->transform(), "X", {850, 450}, kBackSize), modify,
              [](AccountModifyUI& m) { m.CloseModifyUI(); });
  modify->_recommendNameUI = name;
}

}  // namespace

// The container component comes first because each builder stores its references in it. Those
// references are what the copy constructor carries over to an instance; the owner is absent here
// and arrives through Init on the copy.
void AccountModifyUI::BuildTemplate(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* modify = root.AddComponent<AccountModifyUI>();
  Engine::Transform* at = root.transform();
  BuildNamePage(at, modify);
  BuildIdPages(at, modify);
  BuildPasswordPages(at, modify);
  BuildRecommenderPage(at, modify);
}

void AccountModifyUI::RegisterTemplate() {
  Engine::Blueprints::Register(kTemplatePath, &AccountModifyUI::BuildTemplate);
}

// Labels are created empty, and UpdateAccount fills them when the page starts. The page's
// references have to be in place before Awake runs, since Awake hooks the picker's close event
// only if it finds the picker; the caller therefore keeps root inactive during this call.
void AccountManagerUI::BuildInto(Engine::GameObject& root, AccountManagerUI* page) {
  Engine::Transform* at = root.transform();
  Engine::RectTransform* icon = UI::UIBuild::Child("ProfileIcon", at, {160, 160}, {-600, 350});
  page->_profileIcon = icon->gameObject()->AddComponent<Engine::RawImage>();
  Build::Bind(Build::Button("EditProfileImgButton", at, "사진 변경", {-600, 220}, {200, 70}), page,
              [](AccountManagerUI& p) { p.OnClickShowEditProfileImg(); });
  page->_mainNameText = Build::Label("MainNameText", at, "", {-200, 350}, {500, 80}, 40);
  Engine::GameObject* nameRow = UI::UIBuild::Child("NameRow", at, {1200, 90}, {0, 150})->gameObject();
  page->_nameText = Build::Label("NameText", nameRow->transform(), "", {-200, 0}, {500, 80});
  Build::Bind(Build::Button("ChangeNameButton", nameRow->transform(), "변경", {400, 0}, {200, 80}), page,
              [](AccountManagerUI& p) { p.OnClickChangeNameButton(); });
  // The ID text must keep this row as its parent: UpdateAccount hides the text's parent for
  // accounts of another type. Placed directly under root, the text would take the whole account
  // page with it.
  Engine::GameObject* idRow = UI::UIBuild::Child("IdRow", at, {1200, 90}, {0, 50})->gameObject();
  page->_idText = Build::Label("IdText", idRow->transform(), "", {-200, 0}, {500, 80});
  Build::Bind(Build::Button("ChangeIDButton", idRow->transform(), "변경", {400, 0}, {200, 80}), page,
              [](AccountManagerUI& p) { p.OnClickChangeIDButton(); });
  Build::Bind(Build::Button("ChangePasswordButton", at, "비밀번호 변경", {0, -50}), page,
              [](AccountManagerUI& p) { p.OnClickChangePasswordButton(); });

  Engine::GameObject* recommender = UI::UIBuild::Child("RecommendMenuUI", at, {1200, 90}, {0, -150})->gameObject();
  auto* menu = recommender->AddComponent<RecommendMenuUI>();
  menu->descText = Build::Label("DescText", recommender->transform(), "", {-200, 0}, {500, 80});
  menu->registButton = Build::Button("RegistButton", recommender->transform(), "등록", {400, 0}, {200, 80});
  menu->registButtonImage = menu->registButton->GetComponent<Engine::Image>();
  // The button belongs to the menu but calls the page, because the page is what can open the
  // modify container.
  Build::Bind(menu->registButton.get(), page, [](AccountManagerUI& p) { p.OnClickRecommenderButton(); });
  page->recommenderMenuUI = menu;

  // The picker sits inside a holder, and the page keeps both references. Closing switches both
  // off, so opening has to switch both on again; showing the holder alone would leave the picker
  // hidden after the first close.
  Engine::GameObject* holder = Build::Page("ProfileSelectObj", at, false);
  Engine::GameObject* picker = UI::UIBuild::StretchChild("ProfileSelectUI", holder->transform())->gameObject();
  auto* select = picker->AddComponent<ProfileSelectUI>();
  ProfileSelectUI::BuildInto(*picker, select, true);
  // Confirm goes to the page, which starts the picture update and then closes the picker.
  Build::Bind(select->_confirmBtn.get(), page, [](AccountManagerUI& p) { p.OnClickEditConfirm(); });
  page->_profileSelectObj = holder;
  page->_profileSelectUI = select;
  // Registers the template only if nothing holds the path yet, so a page built later reuses the
  // existing one. This must precede Get, whose result is the blueprint the page copies on first
  // use.
  if (!Engine::Blueprints::IsRegistered(AccountModifyUI::kTemplatePath)) AccountModifyUI::RegisterTemplate();
  page->_accountModifiyUIBlueprint = Engine::Blueprints::Get(AccountModifyUI::kTemplatePath);
}

}  // namespace Plimora
