// RESchoolSearchResult: the result list of a school search: the searched text as its title, one row
// per school under the scroll view's content, and a search-again button; a pick empties the list and
// raises OnSelectedItem with the school's id and short name. Search asks the backend for the public
// schools matching a name. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "plimora/education/RESchoolItemInfo.h"
#include "plimora/education/RESchoolNameSearchResultItem.h"

namespace Plimora {

class RESchoolSearchResult : public Engine::Behaviour {
 public:
  static constexpr const char* kSchoolTypeCode = "7601";

  // Set on the template.
  Engine::Ref<RESchoolNameSearchResultItem> schoolNameSearchResultItemBlueprint;
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::Button> _researchButton;

  Engine::Event<std::string, std::string> OnSelectedItem;

  RESchoolSearchResult() = default;
  // Listeners belong to the original.
  RESchoolSearchResult(const RESchoolSearchResult& other)
      : Engine::Behaviour(other), schoolNameSearchResultItemBlueprint(other.schoolNameSearchResultItemBlueprint),
        _titleText(other._titleText), scrollRect(other.scrollRect), _researchButton(other._researchButton) {}

  Engine::Button* ResearchButton() const { return _researchButton.get(); }
  // The schools matching the name, in the backend's order; none when the request fails.
  static Engine::Task<std::vector<RESchoolItemInfo>> Search(std::string schoolName);

  void Init(const std::string& schoolName, const std::vector<RESchoolItemInfo>& results);
  void Clear();
  // The rows shown, in order; a cleared row goes at the end of the frame but is no longer listed.
  std::vector<RESchoolNameSearchResultItem*> Rows() const;

 private:
  void OnItemSelected(const std::string& schoolId, const std::string& schoolName);

  std::vector<Engine::Ref<RESchoolNameSearchResultItem>> _rows;
};

}  // namespace Plimora
