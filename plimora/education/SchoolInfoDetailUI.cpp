/*
 * Shows one of two faces of the settings' school page, chosen by UpdateUI from the signed-in
 * user's data. The buttons open a wizard or a search, whose callback starts a task that sends the
 * choice to the backend, stores the reply in the user data and calls UpdateUI again. The user data
 * is thus the one source for what is shown, and a request without a result simply redraws the old
 * state. BuildInto makes the parts that UpdateUI switches and fills.
 */
#include "plimora/education/SchoolInfoDetailUI.h"

#include <optional>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/education/RESearchSchoolUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

// Towns whose people the school decides: the school stays while the user is in one.
bool InSchoolBoundScene() {
  const SceneChangeManager* scenes = SceneChangeManager::Instance();
  // Without a scene manager the name is empty and matches no town, so the school counts as
  // changeable.
  const std::string scene = scenes ? scenes->CurrentSceneName() : std::string();
  for (std::string_view bound : {"MiboTown", "DownTown", "RoadEducationTown"})
    if (scene == bound) return true;
  return false;
}

void SetSchoolPart(const Engine::Ref<Engine::GameObject>& part, bool shown) {
  if (Engine::GameObject* object = part.get()) object->SetActive(shown);
}

}  // namespace

void SchoolInfoDetailUI::UpdateUI() {
  const auto& signIn = MiboNetworkManager::Instance().GetUserData().signInInfo();
  // This points into the sign-in record, so it must not be kept beyond this call or used after the
  // record is replaced.
  const Network::SchoolInfo* school = signIn && signIn->schoolInfo ? &*signIn->schoolInfo : nullptr;
  // Both the school id and the role code must be present and non-empty; a school with an empty
  // role code still shows the registration part.
  const bool member = school && !school->schoolId.value_or("").empty() &&
                      !signIn->userInfo.userSchoolRoleCode.value_or("").empty();
  SetSchoolPart(_changeAccountType, !member);
  SetSchoolPart(_schoolName, member);
  SetSchoolPart(_schoolAccountType, member);
  if (!member) return;
  // Names come from data, so they are escaped to keep any markup characters in them from being
  // read as rich text. The result reads like "서울햇살초등학교 (햇살초)".
  if (Engine::Text* name = _schoolNameText.get())
    name->SetText(Engine::RichTextMarkup::Escape(school->schoolName.value_or("") + " (" +
                                                 school->schoolAbbreviationName.value_or("") + ")"));
  if (Engine::Text* role = _schoolAccountTypeText.get())
    role->SetText(Engine::RichTextMarkup::Escape(signIn->userInfo.userSchoolRoleCodeName.value_or("")));
  // Set both ways: the same page shows again after the user left the town.
  if (Engine::Button* button = _schoolNameButton.get()) {
    const bool changeable = !InSchoolBoundScene();
    button->SetInteractable(changeable);
    if (Engine::Graphic* graphic = button->targetGraphic()) graphic->SetEnabled(changeable);
  }
}

void SchoolInfoDetailUI::OnClickChangeAccountTypeButton() {
  auto* wizard = UI::PlimoraUIManager::Instance().RequestGetUI<RERegistRoadEducationUI>(true);
  if (!wizard) return;
  wizard->StartService(RERegistRoadEducationUI::Modes::Regist,
                       [self = Engine::Ref<SchoolInfoDetailUI>(this)](AuthHelper::SignUpInfo info) {
                         if (self) self->RERegistRoadEducationUI_Complete(std::move(info)).Forget();
                       });
}

void SchoolInfoDetailUI::OnClickSchoolNameButton() {
  auto* search = UI::PlimoraUIManager::Instance().RequestGetUI<RESearchSchoolUI>(true);
  if (!search) return;
  search->StartService([self = Engine::Ref<SchoolInfoDetailUI>(this)](std::string id, std::string name) {
    if (self) self->OnSchoolNameChanged(std::move(id), std::move(name)).Forget();
  });
}

// The name from the search is ignored: the page shows the one in the backend's reply, read back
// from the user data.
Engine::Task<> SchoolInfoDetailUI::OnSchoolNameChanged(std::string schoolId, std::string /*schoolName*/) {
  // Taken before the await, because the page can be destroyed while the request is out. The user
  // data is updated either way; only the redraw needs the page.
  Engine::Ref<SchoolInfoDetailUI> self(this);
  std::optional<Network::SchoolInfo> school = co_await MiboNetworkManager::Instance().SetSchool(std::move(schoolId));
  if (school) MiboNetworkManager::Instance().GetUserData().UpdateSchoolInfo(*school);
  if (self) self->UpdateUI();
}

Engine::Task<> SchoolInfoDetailUI::RERegistRoadEducationUI_Complete(AuthHelper::SignUpInfo info) {
  Engine::Ref<SchoolInfoDetailUI> self(this);
  // A missing school id or role is sent as an empty string. As in OnSchoolNameChanged, the reply
  // is stored even if the page has gone.
  std::optional<Network::ResSetUserToSchoolUser> joined = co_await MiboNetworkManager::Instance().SetUserToSchoolUser(
      info.userSchoolId.value_or(""), info.userSchoolRoleCode.value_or(""));
  if (joined) MiboNetworkManager::Instance().GetUserData().UpdateSchoolUserInfo(*joined);
  if (self) self->UpdateUI();
}

void SchoolInfoDetailUI::BuildInto(Engine::GameObject& root, SchoolInfoDetailUI* page) {
  namespace B = UI::UIBuild;
  Engine::Ref<SchoolInfoDetailUI> self(page);
  // This block reaches from y 250 down to -50, over the same space as the school and role rows
  // below. They don't clash because UpdateUI shows either this block or those two rows.
  Engine::RectTransform* change = B::Child("ChangeAccountType", root.transform(), {900, 300}, {0, 100});
  B::MakeLabel("Info", change, "아직 학교가 등록되지 않았어요.", {800, 90}, 34)
      ->GetComponent<Engine::RectTransform>()
      ->SetAnchoredPosition({0, 60});
  B::MakeButton("ChangeButton", change, "학교 등록하기", {360, 100}, {0, -80})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickChangeAccountTypeButton();
  });
  page->_changeAccountType = change->gameObject();
  Engine::RectTransform* school = B::Child("SchoolName", root.transform(), {900, 120}, {0, 200});
  page->_schoolNameText = B::MakeLabel("Text", school, "", {600, 100}, 34);
  page->_schoolNameText->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-130, 0});
  page->_schoolNameButton = B::MakeButton("SchoolNameButton", school, "학교 변경", {240, 90}, {330, 0});
  page->_schoolNameButton->onClick.AddPersistentListener([self] {
    if (self) self->OnClickSchoolNameButton();
  });
  // The row's object is kept apart from its label and button, since UpdateUI hides the row as a
  // whole.
  page->_schoolName = school->gameObject();
  Engine::RectTransform* role = B::Child("SchoolAccountType", root.transform(), {900, 120}, {0, 60});
  page->_schoolAccountTypeText = B::MakeLabel("Text", role, "", {800, 100}, 34);
  page->_schoolAccountType = role->gameObject();
}

}  // namespace Plimora
