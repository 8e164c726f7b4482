// RESearchSchoolUI: the school search panel: type a school's name, pick one of the matching public
// schools; the opener's callback gets the school's id and short name and the panel closes. Every
// closing forgets the callback, so an opener sets it after each opening. A managed panel, owned by
// its GameObject; main thread only.
//
//   auto* search = PlimoraUIManager::Instance().RequestGetUI<RESearchSchoolUI>(true);
//   search->StartService([](std::string id, std::string shortName) { ... });
#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/education/RESchoolNameTextInputUI.h"
#include "plimora/education/RESchoolSearchResult.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class RESearchSchoolUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kPanelName = "RESearchSchoolUI";
  enum class States { InputName = 0, SelectSchool = 1 };
  using SearchResultAction = std::function<void(std::string schoolId, std::string schoolName)>;

  // Set on the template.
  Engine::Ref<Engine::GameObject> _schoolNameInputPanel;
  Engine::Ref<RESchoolNameTextInputUI> _schoolNameTextInput;
  Engine::Ref<RESchoolSearchResult> _schoolSearchResult;
  Engine::Ref<Engine::Button> _backButton;

  SearchResultAction OnSchoolSearchResult;

  RESearchSchoolUI() = default;
  // The running search belongs to the original.
  RESearchSchoolUI(const RESearchSchoolUI& other)
      : UI::PlimoraUIPanelBase(other), _schoolNameInputPanel(other._schoolNameInputPanel),
        _schoolNameTextInput(other._schoolNameTextInput), _schoolSearchResult(other._schoolSearchResult),
        _backButton(other._backButton) {}

  static void BuildTemplate(Engine::GameObject& root);

  States State() const { return _state; }
  // Shows the input page in InputName and the result list in SelectSchool.
  void SetState(States state);
  void StartService(SearchResultAction schoolSearchResultAction) {
    OnSchoolSearchResult = std::move(schoolSearchResultAction);
  }

  void OnClickedSchoolNameInputConfirmButton();
  void OnSchoolItemSelected(const std::string& schoolId, const std::string& schoolName);
  void OnClickedBackButton();

  void OnEnable() override;
  void OnDisable() override;
  void OnCloseUI() override;

 private:
  static Engine::Task<> SearchSchools(Engine::Ref<RESearchSchoolUI> self);
  void ShowState();

  States _state = States::InputName;
  Engine::EventHandle _confirmListener = 0, _backListener = 0, _selectedListener = 0, _researchListener = 0;
};

}  // namespace Plimora
