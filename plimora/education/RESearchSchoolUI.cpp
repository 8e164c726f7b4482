/*
 * Runs the search as two pages, with _state deciding which one is active. OnEnable connects the
 * buttons and the list's pick event, and OnDisable takes the same listeners off by their stored
 * handles. A confirmed name starts a coroutine that asks the backend, fills the list and then
 * switches to it. A pick goes to the opener's callback and closes the panel, and OnCloseUI puts
 * everything back for the next opening.
 */
#include "plimora/education/RESearchSchoolUI.h"

#include <utility>
#include <vector>

namespace Plimora {

void RESearchSchoolUI::SetState(States state) {
  if (_state == state) return;
  _state = state;
  ShowState();
}

void RESearchSchoolUI::ShowState() {
  if (Engine::GameObject* input = _schoolNameInputPanel.get()) input->SetActive(_state == States::InputName);
  if (RESchoolSearchResult* list = _schoolSearchResult.get()) list->gameObject()->SetActive(_state == States::SelectSchool);
}

void RESearchSchoolUI::OnEnable() {
  auto self = Engine::Ref<RESearchSchoolUI>(this);
  if (RESchoolNameTextInputUI* input = _schoolNameTextInput.get())
    _confirmListener = input->confirmButtonEvent.Add([self] {
      if (self) self->OnClickedSchoolNameInputConfirmButton();
    });
  if (Engine::Button* back = _backButton.get()) _backListener = back->onClick.AddListener([self] {
      if (self) self->OnClickedBackButton();
    });
  if (RESchoolSearchResult* list = _schoolSearchResult.get()) {
    _selectedListener = list->OnSelectedItem.Add([self](std::string id, std::string name) {
      if (self) self->OnSchoolItemSelected(id, name);
    });
    // The search-again button shares the back handler: while the list shows, that handler's first
    // branch leads to the input page.
    if (Engine::Button* again = list->ResearchButton()) _researchListener = again->onClick.AddListener([self] {
        if (self) self->OnClickedBackButton();
      });
  }
}

void RESearchSchoolUI::OnDisable() {
  if (RESchoolNameTextInputUI* input = _schoolNameTextInput.get()) input->confirmButtonEvent.Remove(_confirmListener);
  if (Engine::Button* back = _backButton.get()) back->onClick.RemoveListener(_backListener);
  if (RESchoolSearchResult* list = _schoolSearchResult.get()) {
    list->OnSelectedItem.Remove(_selectedListener);
    if (Engine::Button* again = list->ResearchButton()) again->onClick.RemoveListener(_researchListener);
  }
  _confirmListener = _backListener = _selectedListener = _researchListener = 0;
}

void RESearchSchoolUI::OnClickedSchoolNameInputConfirmButton() { SearchSchools(this).Forget(); }

// A failed search shows the searched text over an empty list, from which the user searches again.
Engine::Task<> RESearchSchoolUI::SearchSchools(Engine::Ref<RESearchSchoolUI> self) {
  // Copied before the wait, so the title shows the text that was searched even if the field
  // changes meanwhile.
  const std::string name = self->_schoolNameTextInput ? self->_schoolNameTextInput->SchoolName() : std::string();
  std::vector<RESchoolItemInfo> schools = co_await RESchoolSearchResult::Search(name);
  // The panel can be destroyed while the request runs, so the Ref is tested again before any use.
  if (!self) co_return;
  // The rows are built before the page switches, so the list appears already filled.
  if (RESchoolSearchResult* list = self->_schoolSearchResult.get()) list->Init(name, schools);
  self->SetState(States::SelectSchool);
}

void RESearchSchoolUI::OnSchoolItemSelected(const std::string& schoolId, const std::string& schoolName) {
  // The call goes through a local copy: a callback that closes the panel or calls StartService
  // replaces the member, which would otherwise destroy the function while it runs.
  if (SearchResultAction action = OnSchoolSearchResult) action(schoolId, schoolName);
  CloseUI();
}

void RESearchSchoolUI::OnClickedBackButton() {
  // Back from the list only returns to the input page and keeps the typed text; back from the
  // input page empties the field and closes.
  if (_state == States::SelectSchool) {
    if (_schoolSearchResult) _schoolSearchResult->Clear();
    SetState(States::InputName);
    return;
  }
  if (_schoolNameTextInput) _schoolNameTextInput->Clear();
  CloseUI();
}

void RESearchSchoolUI::OnCloseUI() {
  OnSchoolSearchResult = {};
  if (_schoolSearchResult) _schoolSearchResult->Clear();
  if (_schoolNameTextInput) _schoolNameTextInput->Clear();
  SetState(States::InputName);
  PlimoraUIPanelBase::OnCloseUI();
}

}  // namespace Plimora
